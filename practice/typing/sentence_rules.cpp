#include "practice/typing/sentence_rules.h"

#include "content/practice_files.h"

#include <cmath>

namespace qs {

QStringList sentenceLevelCaptions() {
    return content::levelCaptions();
}

QString sentenceLevelFileName(int index, int levelCount) {
    if (index == levelCount - 1)
        return QStringLiteral("proverb.QSD");
    if (index == levelCount - 2)
        return QStringLiteral("golden.QSD");
    return QStringLiteral("sentence%1.QSD").arg(index);
}

int sentencesPerLevel(int recurCount) {
    return recurCount * 5;
}

int drawSentenceIndex(double r, int count) {
    if (count <= 1)
        return 0;
    // A float times a count below 2^16 is exact in double precision.
    const double product = static_cast<double>(static_cast<float>(r)) * double(count - 1);
    const int k = static_cast<int>(std::nearbyint(product)); // half to even
    return k < 0 ? 0 : (k > count - 1 ? count - 1 : k);
}

} // namespace qs

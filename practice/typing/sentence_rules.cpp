#include "practice/typing/sentence_rules.h"

#include "content/practice_files.h"

#include <cmath>

namespace qs {

QStringList sentenceLevelCaptions() {
    return content::levelCaptions();
}

QString sentenceLevelFileName(int index, int levelCount) {
    // The last two positions are the sayings and the proverbs, whatever the count.
    if (index == levelCount - 1)
        return content::levelFileName(content::kLevelCount - 1);
    if (index == levelCount - 2)
        return content::levelFileName(content::kLevelCount - 2);
    return content::levelFileName(0).replace(u'0', QString::number(index));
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

// The typing judges driven like the pages drive them: a random model line and a
// random run of changes to the input box (a character typed, the last one replaced
// as a composed syllable changes, Backspace, the box emptied, a paste). Model and
// typed characters come from a small alphabet of ASCII, blanks, Hangul syllables and
// jamo, so right and wrong both happen.
#include "fuzz/fuzz_support.h"
#include "practice/typing/judge.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace qs;

namespace {

constexpr char16_t kAlphabet[] = {u'a',      u'b',      u' ',      u'.',      u'\uAC00', u'\uAC01',
                                  u'\uB098', u'\u3131', u'\u314F', u'\uFFFD', u'\0',     u'\uD55C'};

QChar pick(FuzzedDataProvider& in) {
    return QChar(kAlphabet[in.ConsumeIntegralInRange<size_t>(0, std::size(kAlphabet) - 1)]);
}

QString randomText(FuzzedDataProvider& in, int maxLen) {
    QString s;
    const int n = in.ConsumeIntegralInRange(0, maxLen);
    for (int i = 0; i < n; ++i)
        s += pick(in);
    return s;
}

// Text for a trace line: NUL and U+FFFD spelled out.
QByteArray shown(const QString& s) {
    QString out = s;
    out.replace(QChar(u'\0'), QLatin1String("<0>")).replace(QChar(u'\uFFFD'), QLatin1String("<?>"));
    return out.toUtf8();
}

void checkOutcome(const JudgeOutcome& out, int most) {
    QS_FUZZ_CHECK(out.right >= 0 && out.wrong >= 0 && out.right + out.wrong <= most);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool trace = qEnvironmentVariableIsSet("QS_FUZZ_TRACE"); // replaying a case
    FuzzedDataProvider in(data, size);
    const QString model = randomText(in, 70);
    const bool pasted = in.ConsumeBool(); // may start with a model-length paste

    QString typed = pasted ? randomText(in, 80) : QString();
    QString sentenceMarks, lineMarks;
    int sentencePrev = 0;
    LineJudgeState line{1, false};
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
        case 1:
            typed += pick(in);
            break;
        case 2: // a composed syllable changes in place
            if (!typed.isEmpty())
                typed.back() = pick(in);
            break;
        case 3:
            typed.chop(1);
            break;
        case 4:
            typed.clear();
            break;
        case 5:
            typed += randomText(in, 4);
            break;
        }

        if (trace)
            std::fprintf(stderr, "typed \"%s\" model \"%s\" line marks \"%s\" prevLen %d%s\n",
                         shown(typed).constData(), shown(model).constData(),
                         shown(lineMarks).constData(), line.prevLen,
                         line.pending ? " pending" : "");
        const JudgeOutcome s = judgeSentenceChange(typed, model, sentenceMarks, sentencePrev);
        checkOutcome(s, 1);
        QS_FUZZ_CHECK(sentenceMarks.size() <= model.size());
        for (const QChar m : sentenceMarks)
            QS_FUZZ_CHECK(m == kSentenceRight || m == kSentenceWrong);
        if (s.finished) { // the page starts the next sentence
            sentenceMarks.clear();
            sentencePrev = 0;
        }

        const bool timingReset = in.ConsumeIntegralInRange(0, 15) == 0;
        const QString before = lineMarks;
        const LineJudgeState stateBefore = line;
        const JudgeOutcome l = judgeLineChange(typed, model, lineMarks, line, timingReset);
        checkOutcome(l, 2);
        if (timingReset) {
            QS_FUZZ_CHECK(lineMarks == before && !l.finished && l.right + l.wrong == 0);
            QS_FUZZ_CHECK(line.prevLen == stateBefore.prevLen &&
                          line.pending == stateBefore.pending);
        }
        QS_FUZZ_CHECK(lineMarks.size() <= model.size());
        if (l.finished) { // the page empties the box and starts the next line
            typed.clear();
            lineMarks.clear();
            line = LineJudgeState{1, false};
        }
    }
    return 0;
}

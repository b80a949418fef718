#include "practice/typing/judge.h"

#include "practice/typing/double_byte.h"

namespace qs {

namespace {

// The character at a 1-based position, or an empty view past either end.
QStringView charAt(QStringView text, qsizetype pos) {
    if (pos < 1 || pos > text.size())
        return {};
    return text.mid(pos - 1, 1);
}

} // namespace

JudgeOutcome judgeSentenceChange(QStringView typed, QStringView model, QString& marks,
                                 int& prevLen) {
    JudgeOutcome out;
    const qsizetype n = typed.size();
    if (n > model.size()) {
        out.finished = true;
        return out;
    }
    if (n == 0) {
        marks.clear();
        return out;
    }
    if (n < prevLen) {
        marks.truncate(n);
        prevLen = int(n);
        return out;
    }
    if (n > marks.size()) {
        if (charAt(model, n) == typed.right(1)) {
            marks += kSentenceRight;
            out.right = 1;
        } else {
            marks += kSentenceWrong;
            out.wrong = 1;
        }
        prevLen = int(n);
        return out;
    }
    out.finished = true;
    return out;
}

JudgeOutcome judgeLineChange(QStringView typed, QStringView model, QString& marks,
                             LineJudgeState& state, bool timingReset) {
    JudgeOutcome out;
    if (timingReset)
        return out;
    const qsizetype n = typed.size();
    if (n == 0) {
        marks.clear();
        return out;
    }
    const QChar last = typed.back();
    if (n > model.size() && !isDoubleByte(last)) {
        out.finished = true;
        return out;
    }
    if (state.prevLen > n) {
        marks.truncate(n);
        state.prevLen = int(n);
        state.pending = false;
        if (!marks.isEmpty())
            return out;
    }
    if (state.pending) {
        if (state.prevLen >= n)
            return out; // the waiting character has not been followed yet
        // A character has followed the waiting one: judge the one before the last,
        // unless that position was judged already (a judged character replaced in place
        // by a syllable); judging it again would mark it twice.
        if (marks.size() < n - 1) {
            const QStringView expected = charAt(model, n - 1);
            if (expected == charAt(typed, n - 1)) {
                marks += kLineRightDouble;
                ++out.right;
            } else {
                marks += expected; // nothing to draw past the end of the model
                ++out.wrong;
            }
        }
        state.pending = false;
    }
    if (isDoubleByte(last)) {
        state.pending = true;
        state.prevLen = int(n);
        return out;
    }
    if (n <= model.size() && n > marks.size()) {
        const QStringView expected = charAt(model, n);
        if (expected == typed.right(1)) {
            marks += kLineRightSingle;
            ++out.right;
        } else {
            marks += expected;
            ++out.wrong;
        }
        if (n >= model.size())
            out.finished = true;
        else
            state.prevLen = int(n);
        return out;
    }
    out.finished = true;
    return out;
}

} // namespace qs

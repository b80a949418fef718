/*
 * Drives the two typing judges one change at a time and checks what each change leaves behind.
 * Each Scenario pairs a model text with Steps that the parameterized tests feed in order to one
 * judge, carrying the marks and the length state across calls. After each step they compare the
 * marks with the returned right, wrong and finished values. The sentence judge writes 'o' or 'x'
 * for each character it judges. The line judge writes '_' for a right single-byte character, the
 * wide mark for a right double-byte one, and the model character where the input was wrong.
 */
#include "practice/typing/double_byte.h"
#include "practice/typing/judge.h"

#include <gtest/gtest.h>
#include <vector>

using namespace qs;

namespace {

// One change of the input box and what it should leave behind.
struct Step {
    QString typed;
    QString marks; // expected marks after the change
    int right = 0; // characters judged right by this change
    int wrong = 0; // characters judged wrong by this change
    bool finished = false;
};

// A model text, the box contents typed against it in order, and whether the line judge runs with
// its timing reset set; name also labels the generated test.
struct Scenario {
    const char* name;
    QString model;
    std::vector<Step> steps;
    bool timingReset = false;
};

// Makes gtest show a failing parameter by its scenario name.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

// Each of these Hangul syllables is a single QChar; go differs from ga, so it serves as a wrong
// syllable.
const QString ga = QStringLiteral("가");
const QString na = QStringLiteral("나");
const QString go = QStringLiteral("고");
const QChar wide = kLineRightDouble;

class SentenceJudge : public ::testing::TestWithParam<Scenario> {};

TEST_P(SentenceJudge, Steps) {
    const Scenario& s = GetParam();
    QString marks;
    // marks and prevLen persist across steps because each call reads and updates them, as between
    // edits of one input box.
    int prevLen = 0;
    int i = 0;
    for (const Step& step : s.steps) {
        const JudgeOutcome out = judgeSentenceChange(step.typed, s.model, marks, prevLen);
        EXPECT_EQ(marks, step.marks) << "step " << i;
        EXPECT_EQ(out.right, step.right) << "step " << i;
        EXPECT_EQ(out.wrong, step.wrong) << "step " << i;
        EXPECT_EQ(out.finished, step.finished) << "step " << i;
        ++i;
    }
}

// In SeveralCharactersAtOnceJudgeOnlyTheLast, a jump from empty to "xyc" judges only 'c' against
// model index 2, giving a single 'o'. Marks therefore record judged changes rather than positions.
// A same-length change to other text, or one character beyond the model, finishes without adding a
// mark.
INSTANTIATE_TEST_SUITE_P(
    Changes, SentenceJudge,
    ::testing::Values(
        Scenario{"WrongThenBackspaceThenRight",
                 "abc",
                 {{"a", "o", 1},
                  {"ab", "oo", 1},
                  {"abd", "oox", 0, 1},
                  {"ab", "oo"},
                  {"abc", "ooo", 1}}},
        Scenario{"OneBeyondTheModelFinishesUnjudged",
                 "abc",
                 {{"a", "o", 1}, {"ab", "oo", 1}, {"abc", "ooo", 1}, {"abc ", "ooo", 0, 0, true}}},
        Scenario{"CaseSensitive", "Ab", {{"a", "x", 0, 1}, {"aB", "xx", 0, 1}}},
        Scenario{"EmptyBoxEmptiesMarksAndKeepsLength",
                 "abc",
                 {{"a", "o", 1}, {"", ""}, {"b", "x", 0, 1}, {"bb", "xo", 1}}},
        Scenario{
            "SameLengthOtherCharacterFinishes", "abc", {{"a", "o", 1}, {"b", "o", 0, 0, true}}},
        Scenario{"EmptyModelFinishesAtOnce", "", {{"x", "", 0, 0, true}}},
        Scenario{"HangulIsOneCharacter",
                 QStringLiteral("가나다"),
                 {{ga, "o", 1}, {ga + go, "ox", 0, 1}, {ga, "o"}, {ga + na, "oo", 1}}},
        Scenario{"SeveralCharactersAtOnceJudgeOnlyTheLast",
                 "abcd",
                 {{"xyc", "o", 1}, {"xycd", "oo", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

class LineJudge : public ::testing::TestWithParam<Scenario> {};

TEST_P(LineJudge, Steps) {
    const Scenario& s = GetParam();
    QString marks;
    LineJudgeState state{1, false}; // as a page sets it when a line starts
    int i = 0;
    for (const Step& step : s.steps) {
        // timingReset comes from the scenario; when it is set, every change is ignored, as the
        // last scenario checks.
        const JudgeOutcome out = judgeLineChange(step.typed, s.model, marks, state, s.timingReset);
        EXPECT_EQ(marks, step.marks) << "step " << i;
        EXPECT_EQ(out.right, step.right) << "step " << i;
        EXPECT_EQ(out.wrong, step.wrong) << "step " << i;
        EXPECT_EQ(out.finished, step.finished) << "step " << i;
        ++i;
    }
}

// A double-byte character waits until the next character arrives and is then judged at its model
// index. In ComposedSyllableCountsOnceFinished the jamo and then the syllable leave marks empty,
// and the space judges both for right 2. Past the end, a waiting double-byte character counts
// wrong but draws nothing, and a single-byte one finishes and leaves the waiting one unjudged. A
// same-length swap to a syllable neither recounts nor finishes.
INSTANTIATE_TEST_SUITE_P(
    Changes, LineJudge,
    ::testing::Values(
        Scenario{"WrongCharacterIsMarkedWithTheModelCharacter",
                 "ab ",
                 {{"a", "_", 1}, {"ax", "_b", 0, 1}, {"ax ", "_b_", 1, 0, true}}},
        Scenario{"DoubleByteWaitsForTheNextCharacter",
                 ga + na + " ",
                 {{ga, ""},
                  {ga + na, QString(wide), 1},
                  {ga + na + " ", QString(wide) + wide + "_", 2, 0, true}}},
        Scenario{
            "ComposedSyllableCountsOnceFinished",
            ga + " ",
            {{QStringLiteral("ㄱ"), ""}, {ga, ""}, {ga + " ", QString(wide) + "_", 2, 0, true}}},
        Scenario{"WrongDoubleByteMarkedWithModelSyllable",
                 ga + na + " ",
                 {{go, ""}, {go + na, ga, 0, 1}, {go + na + " ", ga + wide + "_", 2, 0, true}}},
        Scenario{"SingleByteAfterWaitingDoubleByteJudgesBoth",
                 ga + "b ",
                 {{ga, ""}, {ga + "x", QString(wide) + "b", 1, 1}}},
        Scenario{"LastModelCharacterSingleByteFinishesWhenJudged",
                 "ab",
                 {{"a", "_", 1}, {"ab", "__", 1, 0, true}}},
        Scenario{"SingleByteBeyondTheModelLeavesWaitingOneUnjudged",
                 "a" + ga,
                 {{"a", "_", 1}, {"a" + ga, "_"}, {"a" + ga + "b", "_", 0, 0, true}}},
        Scenario{"DoubleBytePastTheEndIsWrongAndDrawsNothing",
                 "ab",
                 {{"a", "_", 1},
                  {"a" + ga, "_"},
                  {"a" + ga + na, "_b", 0, 1},
                  {"a" + ga + na + go, "_b", 0, 1},
                  {"a" + ga + na + go + " ", "_b", 0, 0, true}}},
        Scenario{"BackspaceShortensMarks",
                 "abc ",
                 {{"a", "_", 1}, {"ab", "__", 1}, {"a", "_"}, {"ax", "_b", 0, 1}}},
        Scenario{"ShorteningToNoMarksJudgesTheRemainingCharacter",
                 "abc ",
                 {{"a", "_", 1}, {"ab", "__", 1}, {"", ""}, {"x", "a", 0, 1}}},
        Scenario{"ShorteningDropsTheWaitingCharacter",
                 "a" + ga + "c ",
                 {{"a", "_", 1}, {"a" + ga, "_"}, {"a", "_"}, {"ax", "_" + ga, 0, 1}}},
        Scenario{"JudgedCharacterReplacedBySyllableIsNotJudgedTwice",
                 "abc ",
                 {{"a", "_", 1},
                  {"ab", "__", 1},
                  {QStringLiteral("aㄱ"), "__"},
                  {"a" + ga, "__"},
                  {"a" + ga + "c", "___", 1}}},
        Scenario{
            "SameLengthSingleByteChangeFinishes", "abc ", {{"a", "_", 1}, {"b", "_", 0, 0, true}}},
        Scenario{"IgnoredWhileTimingResetIsSet", "abc", {{"a", ""}, {"ab", ""}, {"", ""}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// With the timing reset set, even an emptied box changes nothing: marks, prevLen and pending keep
// their values and the outcome is empty.
TEST(LineJudgeState, TimingResetLeavesStateUntouched) {
    QString marks = QStringLiteral("__");
    LineJudgeState state{2, true};
    const JudgeOutcome out = judgeLineChange(u"", u"abc", marks, state, true);
    EXPECT_EQ(marks, QStringLiteral("__"));
    EXPECT_EQ(state.prevLen, 2);
    EXPECT_TRUE(state.pending);
    EXPECT_EQ(out.right + out.wrong, 0);
    EXPECT_FALSE(out.finished);
}

// Hangul syllables and jamo, CJK ideographs, kana, fullwidth forms and CJK punctuation are
// double-byte; ASCII letters, digits, space, tab and an accented Latin-1 letter are not. The code
// is streamed so that a failure names the character.
TEST(DoubleByte, HangulAndWideFormsAreDoubleByte) {
    for (char16_t c : {u'가', u'힣', u'ㄱ', u'ㅏ', u'漢', u'あ', u'\uFF3F', u'\uFF01', u'\u3001'})
        EXPECT_TRUE(isDoubleByte(QChar(c))) << int(c);
    for (char16_t c : {u'a', u'Z', u'0', u' ', u'~', u'_', u'\t', u'\u00E9'})
        EXPECT_FALSE(isDoubleByte(QChar(c))) << int(c);
}

} // namespace

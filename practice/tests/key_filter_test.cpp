/*
 * Pins the verdict that the sentence and long-text key filters give each key, and how they rewrite
 * that key. Each FilterCase holds a key code and a modifier mask, the expected KeyVerdict, and the
 * code and mask expected afterwards. Both parameterized tests build a VKey, filter it in place and
 * compare all three values. In these tables Count leaves the key unchanged and CountOnly clears
 * only the code. Cancel clears the code, and for the long-text paste keys it clears the modifiers
 * too.
 */
#include "practice/typing/key_filter.h"

#include <gtest/gtest.h>

using namespace qs;

namespace {

// shift holds the whole modifier mask built from kShift, kCtrl and kAlt, not only Shift.
struct FilterCase {
    const char* what;
    int code;
    int shift;
    KeyVerdict verdict;
    int codeAfter;
    int shiftAfter;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.what;
}

class SentenceFilter : public ::testing::TestWithParam<FilterCase> {};
class LongTextFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(SentenceFilter, Verdict) {
    const FilterCase& c = GetParam();
    // The filter rewrites key in place, so its fields are checked after the call as well as the
    // returned verdict.
    VKey key{c.code, c.shift};
    EXPECT_EQ(filterSentenceKey(key), c.verdict);
    EXPECT_EQ(key.code, c.codeAfter);
    EXPECT_EQ(key.shift, c.shiftAfter);
}

TEST_P(LongTextFilter, Verdict) {
    const FilterCase& c = GetParam();
    VKey key{c.code, c.shift};
    EXPECT_EQ(filterLongTextKey(key), c.verdict);
    EXPECT_EQ(key.code, c.codeAfter);
    EXPECT_EQ(key.shift, c.shiftAfter);
}

using V = KeyVerdict;

// In sentence mode the navigation keys cancel and Enter blanks, while the paste keys, Tab and
// Delete still count. The undo, redo, select-all, cut and delete-line chords become CountOnly.
// Only the exact chords are caught: Ctrl+Backspace, Ctrl+Alt+Z and Shift+Z count as ordinary keys.
// The composition key passes through with its code unchanged.
INSTANTIATE_TEST_SUITE_P(
    Keys, SentenceFilter,
    ::testing::Values(
        FilterCase{"PageUp", 33, 0, V::Cancel, 0, 0},
        FilterCase{"PageDown", 34, 0, V::Cancel, 0, 0}, FilterCase{"End", 35, 0, V::Cancel, 0, 0},
        FilterCase{"ShiftHome", 36, kShift, V::Cancel, 0, kShift},
        FilterCase{"Left", 37, 0, V::Cancel, 0, 0}, FilterCase{"Down", 40, 0, V::Cancel, 0, 0},
        FilterCase{"Enter", 13, 0, V::Blank, 0, 0}, FilterCase{"Letter", 65, 0, V::Count, 65, 0},
        FilterCase{"Space", 32, 0, V::Count, 32, 0}, FilterCase{"Backspace", 8, 0, V::Count, 8, 0},
        FilterCase{"ShiftAlone", 16, kShift, V::Count, 16, kShift},
        FilterCase{"CtrlAlone", 17, kCtrl, V::Count, 17, kCtrl},
        FilterCase{"HangulComposition", kVkProcessKey, 0, V::Count, 229, 0},
        FilterCase{"TabCounts", 9, 0, V::Count, 9, 0},
        FilterCase{"ShiftInsertCounts", 45, kShift, V::Count, 45, kShift},
        FilterCase{"CtrlVCounts", 86, kCtrl, V::Count, 86, kCtrl},
        FilterCase{"Delete", 46, 0, V::Count, 46, 0},
        FilterCase{"CtrlZUndo", 90, kCtrl, V::CountOnly, 0, kCtrl},
        FilterCase{"AltBackspaceUndo", 8, kAlt, V::CountOnly, 0, kAlt},
        FilterCase{"CtrlYRedo", 89, kCtrl, V::CountOnly, 0, kCtrl},
        FilterCase{"CtrlShiftZRedo", 90, kCtrl | kShift, V::CountOnly, 0, kCtrl | kShift},
        FilterCase{"AltShiftBackspaceRedo", 8, kAlt | kShift, V::CountOnly, 0, kAlt | kShift},
        FilterCase{"CtrlASelectAll", 65, kCtrl, V::CountOnly, 0, kCtrl},
        FilterCase{"CtrlXCut", 88, kCtrl, V::CountOnly, 0, kCtrl},
        FilterCase{"ShiftDeleteCut", 46, kShift, V::CountOnly, 0, kShift},
        FilterCase{"CtrlUDeleteLine", 85, kCtrl, V::CountOnly, 0, kCtrl},
        FilterCase{"CtrlBackspaceCorrectsAtTheEnd", 8, kCtrl, V::Count, 8, kCtrl},
        FilterCase{"CtrlAltZ", 90, kCtrl | kAlt, V::Count, 90, kCtrl | kAlt},
        FilterCase{"ShiftZ", 90, kShift, V::Count, 90, kShift},
        FilterCase{"CtrlShiftInsertPastesHere", 45, kCtrl | kShift, V::Count, 45, kCtrl | kShift}),
    [](const auto& info) { return std::string(info.param.what); });

// Long-text mode differs in paste and Tab: Shift+Insert and Ctrl+V cancel and lose their
// modifiers, Tab cancels and Ctrl+Shift+Insert becomes CountOnly. Insert or V with any other
// modifiers still counts.
INSTANTIATE_TEST_SUITE_P(
    Keys, LongTextFilter,
    ::testing::Values(
        FilterCase{"ShiftInsert", 45, kShift, V::Cancel, 0, 0},
        FilterCase{"CtrlV", 86, kCtrl, V::Cancel, 0, 0},
        FilterCase{"PlainInsert", 45, 0, V::Count, 45, 0},
        FilterCase{"CtrlShiftInsert", 45, kShift | kCtrl, V::CountOnly, 0, kShift | kCtrl},
        FilterCase{"PlainV", 86, 0, V::Count, 86, 0},
        FilterCase{"ShiftV", 86, kShift, V::Count, 86, kShift},
        FilterCase{"CtrlShiftV", 86, kCtrl | kShift, V::Count, 86, kCtrl | kShift},
        FilterCase{"CtrlAltV", 86, kCtrl | kAlt, V::Count, 86, kCtrl | kAlt},
        FilterCase{"Tab", 9, 0, V::Cancel, 0, 0},
        FilterCase{"ShiftTab", 9, kShift, V::Cancel, 0, kShift},
        FilterCase{"Home", 36, 0, V::Cancel, 0, 0}, FilterCase{"PageUp", 33, 0, V::Cancel, 0, 0},
        FilterCase{"Up", 38, 0, V::Cancel, 0, 0}, FilterCase{"Right", 39, 0, V::Cancel, 0, 0},
        FilterCase{"Enter", 13, 0, V::Blank, 0, 0}, FilterCase{"Letter", 65, 0, V::Count, 65, 0},
        FilterCase{"Backspace", 8, 0, V::Count, 8, 0},
        FilterCase{"CtrlZUndo", 90, kCtrl, V::CountOnly, 0, kCtrl},
        FilterCase{"AltBackspaceUndo", 8, kAlt, V::CountOnly, 0, kAlt},
        FilterCase{"CtrlShiftZRedo", 90, kCtrl | kShift, V::CountOnly, 0, kCtrl | kShift},
        FilterCase{"CtrlASelectAll", 65, kCtrl, V::CountOnly, 0, kCtrl},
        FilterCase{"ShiftDeleteCut", 46, kShift, V::CountOnly, 0, kShift},
        FilterCase{"CtrlBackspaceCorrectsAtTheEnd", 8, kCtrl, V::Count, 8, kCtrl},
        FilterCase{"HangulComposition", kVkProcessKey, 0, V::Count, 229, 0}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace

// The swapped input mode rule: the model typed in the other mode is caught from the
// second wrong character on, both ways; typos, wrong case, digits and punctuation are not.
#include "practice/hint/swapped_input.h"

#include <gtest/gtest.h>

using namespace qs;

namespace {

// One table row: the model text, what was typed into the box, the expected verdict, and a reason
// that is printed when the row fails.
struct Case {
    const char* model;
    const char* typed;
    SwappedInput want;
    const char* why;
};

// Short aliases that keep each table row on one line.
constexpr SwappedInput kNone = SwappedInput::None;
constexpr SwappedInput kLatin = SwappedInput::LatinForHangul;
constexpr SwappedInput kHangul = SwappedInput::HangulForLatin;

// Both literals are converted from UTF-8 before the call; EXPECT_EQ rather than ASSERT_EQ lets the
// loop check every remaining row after a failure.
void check(const Case& c) {
    EXPECT_EQ(detectSwappedInput(QString::fromUtf8(c.model), QString::fromUtf8(c.typed)), c.want)
        << c.why << ": model \"" << c.model << "\", typed \"" << c.typed << "\"";
}

} // namespace

// A Hangul model typed with the keys that would produce it in Hangul mode, but with the box in
// Latin mode. The rows show a verdict from two keys on, across syllable boundaries (the final ㄱ or
// ㅇ carried into the following syllable), after a word typed correctly, and across blanks that
// line up with the model's blanks.
TEST(SwappedInput, LatinTypedForHangul) {
    const Case cases[] = {
        {"안녕하세요", "dk", kLatin, "two letters begin the first syllable"},
        {"안녕하세요", "dkssud", kLatin, "two whole syllables"},
        {"한글", "gksrmf", kLatin, "한글"},
        {"한글", "gksr", kLatin, "the ㄱ after 한 starts the next syllable"},
        {"아이", "dkd", kLatin, "앙 gives its ㅇ to the vowel that follows"},
        {"닭이", "ekfrd", kLatin, "a double final keeps its first part"},
        {"안녕 하세요", "안녕 gk", kLatin, "after a right word and blank"},
        {"안녕, 세상", "dkssud,", kLatin, "punctuation stands for itself"},
        {"까치", "Rkcl", kLatin, "a shifted consonant"},
        {"가나다라마바사아자차카타파하", "rkskekfkakqktkdkwkckzkxkvkgk", kLatin, "a long stretch"},
        {"아침 일찍 출발", "dkcla dlf", kLatin,
         "the blank lands on the model's blank and the stretch goes on"},
        {"아침 일찍", "dkcla dlfWlr", kLatin, "the whole phrase"},
        {"아침 일찍 출발", "dkcla dlfWlr cnfqkf", kLatin, "three words"},
        {"해가 뜬다", "gork Ems", kLatin, "the first syllable of the second word still open"},
    };
    // Each row is checked on its own, and a failure names its reason.
    for (const Case& c : cases)
        check(c);
}

// A Latin model typed with the box in Hangul mode. The typed strings are the jamo and syllables
// the Hangul input builds from those keys, and shifted keys give their shifted jamo.
TEST(SwappedInput, HangulTypedForLatin) {
    const Case cases[] = {
        {"hello", "ㅗ디", kHangul, "two characters of hello"},
        {"hello", "ㅗ디ㅣㅐ", kHangul, "the whole word"},
        {"Hello", "ㅗ디", kHangul, "Shift+H types ㅗ as well"},
        {"Go home", "Go ㅙㅡ", kHangul, "ㅗ and ㅐ make one vowel"},
        {"Quit", "뼈ㅑ", kHangul, "Shift+Q types ㅃ"},
        {"hello world", "hello ㅈㅐ", kHangul, "after a right word and blank"},
        {"hello", "ㅗ디ㅣㅐ ", kHangul, "typed past the model's end"},
        {"hello world", "ㅗ디ㅣㅐ 재깅", kHangul, "two words, the blank between them"},
    };
    for (const Case& c : cases)
        check(c);
}

// Every row here must give None: a single wrong character, wrong case, ordinary typos, a stretch
// typed in both modes, digits or punctuation, a Latin model asking for Latin, and an empty model
// or empty input. A verdict therefore needs a wrong stretch that matches the model in the other
// mode throughout.
TEST(SwappedInput, NearMissesStaySilent) {
    const Case cases[] = {
        {"안녕하세요", "d", kNone, "one wrong character"},
        {"hello", "ㅗ", kNone, "one wrong character"},
        {"hello", "Hello", kNone, "wrong case, the rest right"},
        {"hello", "HELLO", kNone, "wrong case all along"},
        {"hello", "helpp", kNone, "a typo inside a Latin word"},
        {"hello", "ㅗ디l", kNone, "a Latin letter: the typist has switched already"},
        {"아침 일찍 출발", "아칌 일찍", kNone, "a typo in a right Korean phrase"},
        {"아침 일찍 출발", "아침 일찌", kNone, "a syllable short of its final"},
        {"아침 일찍 출발", "dkcla dlfqq", kNone, "a typo after two swapped words"},
        {"아침 일찍 출발", "dkcla 일찍", kNone, "switched after the first word"},
        {"hello world", "ㅗ디ㅣㅐ wo", kNone, "switched after the first word"},
        {"안녕하세요", "안뇽", kNone, "a typo inside a Hangul word"},
        {"안녕하세요", "안녕허새", kNone, "two Hangul typos in a row"},
        {"안녕하세요", "dkssyd", kNone, "a typo inside the swapped letters"},
        {"안녕하세요", "dk녕", kNone, "a stretch typed in both modes"},
        {"안녕", "qwer", kNone, "letters that are not the model"},
        {"12:30", "13;4", kNone, "digits and punctuation"},
        {"가나다", "12", kNone, "digits where Hangul is wanted"},
        {"3시", "4ㅅ", kNone, "a wrong digit before the Hangul"},
        {"가나", ".,", kNone, "punctuation where Hangul is wanted"},
        {"hello", "gk", kNone, "a model without Hangul never asks for Hangul"},
        {"gksrmf", "gksrmx", kNone, "Latin model, Latin typo"},
        {"", "dk", kNone, "no model"},
        {"안녕", "", kNone, "nothing typed"},
    };
    for (const Case& c : cases)
        check(c);
}

// As the pairings show, the second argument is true for Hangul mode: LatinForHangul applies only
// with false, HangulForLatin only with true, and None never applies.
TEST(SwappedInput, TheHintHoldsOnlyWhileTheBoxIsInTheModeTheStretchWasTypedIn) {
    EXPECT_TRUE(swapHintApplies(kLatin, false));
    EXPECT_FALSE(swapHintApplies(kLatin, true));
    EXPECT_TRUE(swapHintApplies(kHangul, true));
    EXPECT_FALSE(swapHintApplies(kHangul, false));
    EXPECT_FALSE(swapHintApplies(kNone, false));
    EXPECT_FALSE(swapHintApplies(kNone, true));
}

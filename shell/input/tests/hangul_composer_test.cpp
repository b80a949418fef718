#include "shell/input/hangul_composer.h"

#include <gtest/gtest.h>

using namespace qs;

namespace {

// Feeds the keys and returns everything committed plus what is still composing,
// the latter in brackets.
QString type(HangulComposer& c, const char* keys) {
    QString out;
    for (const char* k = keys; *k; ++k)
        out += c.process(*k).commit;
    return out + QLatin1Char('[') + c.preedit() + QLatin1Char(']');
}

} // namespace

TEST(HangulComposer, TwoSetKeyboardSyllables) {
    struct Case {
        const char* keys;
        const char* expected;
    };
    const Case cases[] = {
        {"r", "[ㄱ]"},
        {"rk", "[가]"},
        {"rks", "[간]"},
        {"rksk", "가[나]"},
        {"dkssud", "안[녕]"},
        {"gksrmf", "한[글]"},
        {"Qk", "[빠]"},      // Shift gives the tense
                             // consonant
        {"rkT", "[갔]"},     // a shifted final
        {"dho", "[왜]"},     // ㅗ + ㅐ combine
        {"ekfr", "[닭]"},    // a double final
        {"ekfrk", "달[가]"}, // ...that splits when a vowel follows
        {"kk", "ㅏ[ㅏ]"},    // a lone vowel stands as a jamo
    };
    for (const Case& c : cases) {
        HangulComposer composer;
        EXPECT_EQ(type(composer, c.keys), QString::fromUtf8(c.expected)) << c.keys;
    }
}

TEST(HangulComposer, KeyOutsideTheKeyboardCommitsThePendingSyllableAndItself) {
    HangulComposer c;
    c.process('r');
    c.process('k');
    const HangulComposer::Step step = c.process('1');
    EXPECT_EQ(step.commit, QString::fromUtf8("가1"));
    EXPECT_TRUE(step.preedit.isEmpty());
    EXPECT_FALSE(c.composing());
}

TEST(HangulComposer, BackspaceTakesBackOneJamoAtATime) {
    HangulComposer c;
    type(c, "rks");
    ASSERT_TRUE(c.backspace());
    EXPECT_EQ(c.preedit(), QString::fromUtf8("가"));
    ASSERT_TRUE(c.backspace());
    EXPECT_EQ(c.preedit(), QString::fromUtf8("ㄱ"));
    ASSERT_TRUE(c.backspace());
    EXPECT_FALSE(c.composing());
    EXPECT_FALSE(c.backspace()); // nothing left: the caller deletes normally
}

TEST(HangulComposer, FlushAndReset) {
    HangulComposer c;
    type(c, "gks");
    EXPECT_EQ(c.flush(), QString::fromUtf8("한"));
    EXPECT_FALSE(c.composing());
    EXPECT_TRUE(c.flush().isEmpty());
    type(c, "gk");
    c.reset();
    EXPECT_FALSE(c.composing());
    EXPECT_EQ(type(c, "k"), QString::fromUtf8("[ㅏ]")); // nothing of the dropped syllable
}

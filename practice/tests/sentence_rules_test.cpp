/*
 * Tests the short-sentence level rules: the caption list, which file a list position reads, how
 * many sentences a level holds, how a random fraction picks a sentence index, and how blanks are
 * trimmed from a shown sentence. Each test calls a free function with fixed inputs; there is no
 * fixture and no shared state.
 */
#include "practice/typing/sentence_rules.h"

#include <gtest/gtest.h>

using namespace qs;

TEST(SentenceLevels, CaptionsInListOrder) {
    const QStringList c = sentenceLevelCaptions();
    ASSERT_EQ(c.size(), 8);
    EXPECT_EQ(c[0], QStringLiteral("Basic short sentence exercise"));
    EXPECT_EQ(c[1], QStringLiteral("Lefthand  upper row short sentence exercise"));
    EXPECT_EQ(c[2], QStringLiteral("second finger short sentence exercise"));
    EXPECT_EQ(c[3], QStringLiteral("Righthand upper row short sentence exercise"));
    EXPECT_EQ(c[4], QStringLiteral("Lefthand lower row short sentence exercise"));
    EXPECT_EQ(c[5], QStringLiteral("Righthand lower row short sentence exercise"));
    EXPECT_EQ(c[6], QStringLiteral("Short sentence exercise with golden saying"));
    EXPECT_EQ(c[7], QStringLiteral("Short sentence exercise with proverb"));
}

TEST(SentenceLevels, FileChosenByPosition) {
    EXPECT_EQ(sentenceLevelFileName(0, 8), QStringLiteral("sentence0.QSD"));
    EXPECT_EQ(sentenceLevelFileName(5, 8), QStringLiteral("sentence5.QSD"));
    // With 8 positions, 6 and 7 are the last two, so they read the sayings files instead of a
    // numbered sentence file.
    EXPECT_EQ(sentenceLevelFileName(6, 8), QStringLiteral("golden.QSD"));
    EXPECT_EQ(sentenceLevelFileName(7, 8), QStringLiteral("proverb.QSD"));
    // The last two positions always read the sayings, whatever the list's length.
    EXPECT_EQ(sentenceLevelFileName(3, 5), QStringLiteral("golden.QSD"));
    EXPECT_EQ(sentenceLevelFileName(4, 5), QStringLiteral("proverb.QSD"));
}

TEST(SentenceLevels, LengthOfALevel) {
    EXPECT_EQ(sentencesPerLevel(1), 5);
    EXPECT_EQ(sentencesPerLevel(3), 15);
    EXPECT_EQ(sentencesPerLevel(0), 0);
    // The count is five per level with no clamping, so a negative level gives a negative count.
    EXPECT_EQ(sentencesPerLevel(-2), -10);
    // 32767 × 5 = 163835 is far above 32767, so the product is computed wider than 16 bits.
    EXPECT_EQ(sentencesPerLevel(32767), 163835); // no 16-bit overflow
}

TEST(SentenceDraw, RoundsTheProductHalfToEven) {
    struct Case {
        double r;
        int count;
        int index;
    };
    // The index is r × (count − 1) rounded half to even: 0.125 × 4 = 0.5 gives 0, 0.375 × 4 = 1.5
    // gives 2, 0.625 × 4 = 2.5 gives 2, and 0.875 × 4 = 3.5 gives 4; a count of 1 always gives 0.
    for (const Case c : {Case{0.0, 5, 0}, Case{0.125, 5, 0} /* 0.5 */, Case{0.375, 5, 2} /* 1.5 */,
                         Case{0.625, 5, 2} /* 2.5 */, Case{0.875, 5, 4} /* 3.5 */,
                         Case{0.5, 4, 2} /* 1.5 */, Case{0.99, 5, 4}, Case{0.7, 1, 0},
                         Case{0.999999999, 10, 9}, Case{0.3, 2, 0}, Case{0.6, 2, 1}})
        EXPECT_EQ(drawSentenceIndex(c.r, c.count), c.index) << c.r << " x " << c.count - 1;
}

TEST(SentenceDraw, FirstAndLastComeUpHalfAsOften) {
    int hits[5] = {};
    for (int i = 0; i < 4000; ++i)
        ++hits[drawSentenceIndex((i + 0.5) / 4000.0, 5)];
    EXPECT_EQ(hits[0], 500);
    EXPECT_EQ(hits[1], 1000);
    EXPECT_EQ(hits[2], 1000);
    EXPECT_EQ(hits[3], 1000);
    EXPECT_EQ(hits[4], 500);
}

TEST(SentenceShown, OnlyBlanksAreTrimmed) {
    EXPECT_EQ(trimBlanks(u"  two words  "), QStringLiteral("two words"));
    // Only spaces count as blanks: tabs at either end stay.
    EXPECT_EQ(trimBlanks(u"\tkept\t"), QStringLiteral("\tkept\t"));
    // A text made only of blanks trims to an empty string.
    EXPECT_EQ(trimBlanks(u"   "), QString());
    EXPECT_EQ(trimBlanks(u""), QString());
    // Trimming works the same around Hangul text.
    EXPECT_EQ(trimBlanks(QStringLiteral(" 가는 말이 ")), QStringLiteral("가는 말이"));
}

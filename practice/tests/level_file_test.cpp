/*
 * Checks how level text is split into lines, decoded from CP949 and read from an application file.
 * splitCrLines is tested on plain strings and decodeCp949 on byte arrays. readLevelFile is tested
 * through ServicesFixture, which writes a file with writeAppFile and locates it with appFile.
 */
#include "practice/sentence/level_file.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

using namespace qs;
using qs::test::ServicesFixture;

TEST(LevelLines, CrEndsALineAndTheLfAfterItBelongsToTheEnd) {
    struct Case {
        QString text;
        QStringList lines;
    };
    // A CR ends a line and one LF right after it is swallowed. So a trailing CRLF adds no empty
    // line, a lone LF stays inside its line, and spaces are kept.
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}}, {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\r\n", {"a\nb"}}, {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},         {"", {}},
        {"a\rb", {"a", "b"}},   {" x \r\n\r\n y", {" x ", "", " y"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitCrLines(c.text, 2424), c.lines) << c.text.toStdString();
}

// With 3000 lines and a limit of 2424, the split returns exactly 2424 lines ending at w2423, so
// the later lines are dropped.
TEST(LevelLines, StopsAtTheLimit) {
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("w%1\r\n").arg(i);
    const QStringList lines = splitCrLines(text, 2424);
    ASSERT_EQ(lines.size(), 2424);
    EXPECT_EQ(lines.last(), QStringLiteral("w2423"));
}

TEST(LevelLines, DecodesCp949) {
    EXPECT_EQ(decodeCp949(QByteArray("\xB0\xA1"
                                     "a\xB3\xAA",
                                     5)),
              QStringLiteral("가a나"));
    EXPECT_EQ(decodeCp949(QByteArray("\x8C\x63", 2)), QStringLiteral("똠")); // beyond EUC-KR
    // A stray lead byte at the end does not swallow the text before it.
    EXPECT_EQ(decodeCp949(QByteArray("ab\xB0", 3)), QStringLiteral("ab\uFFFD"));
}

class LevelFile : public ServicesFixture {};

TEST_F(LevelFile, ReadsCp949LinesAsTheyAre) {
    writeAppFile(QStringLiteral("sentence0.QSD"),
                 QByteArray("  abc \r\n\r\n\xB0\xA1\xB3\xAA\r\nlast"));
    const auto lines = readLevelFile(appFile(QStringLiteral("sentence0.QSD")), 2424);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{"  abc ", "", QStringLiteral("가나"), "last"}));
}

// The file is written with a lower-case name and asked for with an upper-case extension, yet it is
// still found.
TEST_F(LevelFile, NameMatchedWithoutRegardToCase) {
    writeAppFile(QStringLiteral("golden.qsd"), "saying\r\n");
    const auto lines = readLevelFile(appFile(QStringLiteral("golden.QSD")), 2424);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, QStringList{"saying"});
}

// A missing file gives a false result rather than a list, whereas an empty file, in the next test,
// gives an empty list.
TEST_F(LevelFile, MissingFileIsNoList) {
    EXPECT_FALSE(readLevelFile(appFile(QStringLiteral("proverb.QSD")), 2424));
}

TEST_F(LevelFile, EmptyFileIsAnEmptyList) {
    writeAppFile(QStringLiteral("sentence1.QSD"), QByteArray());
    const auto lines = readLevelFile(appFile(QStringLiteral("sentence1.QSD")), 2424);
    ASSERT_TRUE(lines);
    EXPECT_TRUE(lines->isEmpty());
}

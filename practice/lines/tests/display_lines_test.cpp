/*
 * Tests the breaking of a prepared text into display lines and blocks of lines. The helpers build
 * prepared text by ending each paragraph with CR LF, then walk fillDisplayBlock from position 0,
 * passing each block's next into the following call until an empty block comes back. A
 * parameterised table compares the flattened lines with the expected ones and checks that none is
 * wider than 62 columns. Further tests cover block boundaries and lastLine, empty text and column
 * counting, and show that breaking deep inside a very large text gives the same lines as breaking
 * the same paragraph on its own.
 */
#include "practice/lines/display_lines.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

// breakDisplayLine turns this pair into one blank at the end of a line and steps over both
// characters.
const QString kCrLf = QStringLiteral("\r\n");

// The prepared text of a file: every paragraph followed by CR LF.
QString prepared(const QStringList& paragraphs) {
    QString text;
    for (const QString& p : paragraphs)
        text += p + kCrLf;
    return text;
}

// All display lines of a text, block by block.
QList<QStringList> allBlocks(const QString& text) {
    QList<QStringList> blocks;
    qsizetype pos = 0;
    // The guard bounds the walk, so a next that failed to advance shows up as a failed comparison
    // rather than a hang.
    for (int guard = 0; guard < 1000; ++guard) {
        const DisplayBlock b = fillDisplayBlock(text, pos);
        if (b.empty())
            break;
        blocks << b.lines;
        pos = b.next;
    }
    return blocks;
}

// Flattening the blocks makes the table cases independent of where one block of five ends and the
// next begins.
QStringList allLines(const QString& text) {
    QStringList lines;
    for (const QStringList& b : allBlocks(text))
        lines << b;
    return lines;
}

// "Hello world\r\n" has 13 characters: the CR becomes the trailing blank and the LF is skipped, so
// the line has 12 characters, next is 13 (the text's end) and lastLine is 0.
TEST(DisplayLines, HelloWorldIsOneLineEndingInABlank) {
    const QString text = prepared({QStringLiteral("Hello world")});
    const DisplayBlock b = fillDisplayBlock(text, 0);
    ASSERT_EQ(b.lines.size(), 1);
    EXPECT_EQ(b.lines[0], QStringLiteral("Hello world "));
    EXPECT_EQ(b.lines[0].size(), 12);
    EXPECT_EQ(b.lastLine, 0);
    EXPECT_EQ(b.next, text.size());
    EXPECT_TRUE(fillDisplayBlock(text, b.next).empty());
}

struct LineCase {
    const char* name;
    QString text;
    QStringList lines;
};

class DisplayLineTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(DisplayLineTable, BreaksAsExpected) {
    const LineCase& c = GetParam();
    const QStringList got = allLines(c.text);
    EXPECT_EQ(got, c.lines) << c.name << "\n got: " << got.join(u'|').toStdString()
                            << "\nwant: " << c.lines.join(u'|').toStdString();
    for (const QString& line : got)
        EXPECT_LE(displayColumns(line), 62) << c.name;
}

// Cycles from first through the alphabet with no blanks, so any break inside such a run is a plain
// cut at the line width.
QString letters(int n, char first = 'a') {
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(first + i % 26);
    return s;
}

QString syllables(int n) {
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(0xAC00 + i); // 가, 각, 갂, ...
    return s;
}

// Words of four letters: "aaaa bbbb cccc ..." 13 words take 64 columns.
QString fourLetterWords(int n) {
    QStringList words;
    for (int i = 0; i < n; ++i)
        words << QString(4, QChar('a' + i % 26));
    return words.join(u' ');
}

// Example for the "a blank in the first two positions" row: the blank is at index 1, below the
// first index where a break may happen, so the 61 characters "a " plus 59 letters stay whole and
// the next line starts at letter 59.
const LineCase kLineCases[] = {
    {"100 letters: 61 + 39 and the blank of the line break",
     prepared({letters(100)}),
     {letters(100).left(61), letters(100).mid(61) + u' '}},
    {"words break after the last blank within 61 columns",
     prepared({fourLetterWords(13)}),
     // 12 words with their blanks take 60 columns; the 13th word would end at 64.
     {fourLetterWords(12) + u' ', QStringLiteral("mmmm ")}},
    {"a word ending exactly at column 61 still moves: the break looks only at the line",
     prepared({letters(56) + QStringLiteral(" abcd efg")}),
     // 56 + blank + 4 = 61 columns; the line does not end in a blank, so it breaks.
     {letters(56) + QStringLiteral(" "), QStringLiteral("abcd efg ")}},
    {"hangul only: 31 syllables (62 columns) per line",
     prepared({syllables(40)}),
     {syllables(40).left(31), syllables(40).mid(31) + u' '}},
    {"30 syllables leave room for one letter, 61 columns",
     prepared({syllables(30) + QStringLiteral("xyz")}),
     {syllables(30) + u'x', QStringLiteral("yz ")}},
    {"a syllable starting at column 60 ends the line at 61 columns",
     prepared({letters(59) + syllables(3)}),
     {letters(59) + syllables(1), syllables(3).mid(1) + u' '}},
    {"a syllable starting at column 61 ends the line at 62 columns",
     prepared({letters(60) + syllables(3)}),
     {letters(60) + syllables(1), syllables(3).mid(1) + u' '}},
    {"hangul words break at blanks",
     prepared({QStringLiteral("가나다라 ").repeated(12).trimmed()}),
     // each word and blank takes 9 columns: 6 words = 54, the 7th would end at 62 + blank
     {QStringLiteral("가나다라 ").repeated(6), QStringLiteral("가나다라 ").repeated(6)}},
    {"a line of blanks only becomes one blank", prepared({QString()}), {QStringLiteral(" ")}},
    {"each paragraph ends its display line",
     prepared({QStringLiteral("ab"), QStringLiteral("c d")}),
     {QStringLiteral("ab "), QStringLiteral("c d ")}},
    {"a blank in the first two positions does not break",
     prepared({QStringLiteral("a ") + letters(70)}),
     {(QStringLiteral("a ") + letters(70)).left(61), letters(70).mid(59) + u' '}},
    {"a blank at the third position does break",
     prepared({QStringLiteral("ab ") + letters(70)}),
     {QStringLiteral("ab "), letters(70).left(61), letters(70).mid(61) + u' '}},
    {"a line feed inside a paragraph ends a display line too",
     QStringLiteral("ab\ncd") + kCrLf,
     {QStringLiteral("ab "), QStringLiteral("cd ")}},
    {"text without a final line break: the last word still breaks off",
     QStringLiteral("Hello world"),
     {QStringLiteral("Hello "), QStringLiteral("world")}},
};

// Runs BreaksAsExpected once for each table row.
INSTANTIATE_TEST_SUITE_P(Table, DisplayLineTable, ::testing::ValuesIn(kLineCases));

// Each "line N" paragraph makes one display line. A full block with text still remaining reports
// lastLine 5, the two-line third block reports index 1, and the block after the end is empty, with
// lastLine -1 and next left at text.size().
TEST(DisplayLines, TwelveLinesMakeBlocksOfFiveFiveAndTwo) {
    QStringList paragraphs;
    for (int i = 0; i < 12; ++i)
        paragraphs << QStringLiteral("line %1").arg(i + 1);
    const QString text = prepared(paragraphs);

    const DisplayBlock b1 = fillDisplayBlock(text, 0);
    EXPECT_EQ(b1.lines, QStringList({"line 1 ", "line 2 ", "line 3 ", "line 4 ", "line 5 "}));
    EXPECT_EQ(b1.lastLine, 5);
    const DisplayBlock b2 = fillDisplayBlock(text, b1.next);
    EXPECT_EQ(b2.lines, QStringList({"line 6 ", "line 7 ", "line 8 ", "line 9 ", "line 10 "}));
    EXPECT_EQ(b2.lastLine, 5);
    const DisplayBlock b3 = fillDisplayBlock(text, b2.next);
    EXPECT_EQ(b3.lines, QStringList({"line 11 ", "line 12 "}));
    EXPECT_EQ(b3.lastLine, 1);
    EXPECT_EQ(b3.next, text.size());
    const DisplayBlock b4 = fillDisplayBlock(text, b3.next);
    EXPECT_TRUE(b4.empty());
    EXPECT_EQ(b4.lastLine, -1);
    EXPECT_EQ(b4.next, text.size());
}

// The end of the text is reached while the fifth line is filled, so lastLine is its index 4 rather
// than the 5 that a full block with text remaining would report.
TEST(DisplayLines, TextEndingWithTheFifthLineLeavesAnEmptyNextBlock) {
    const QString text = prepared({"one", "two", "three", "four", "five"});
    const DisplayBlock b = fillDisplayBlock(text, 0);
    EXPECT_EQ(b.lines.size(), 5);
    EXPECT_EQ(b.lastLine, 4); // the text ended inside the block, at its fifth line
    EXPECT_TRUE(fillDisplayBlock(text, b.next).empty());
}

TEST(DisplayLines, EmptyTextGivesAnEmptyBlock) {
    EXPECT_TRUE(fillDisplayBlock(QString(), 0).empty());
    EXPECT_TRUE(breakDisplayLine(QString(), 0).text.isEmpty());
}

// 가a나 counts as 2 + 1 + 2 = 5 columns; U+FF3F counts as one double-byte character.
TEST(DisplayLines, ColumnsCountDoubleByteCharactersTwice) {
    EXPECT_EQ(displayColumns(u"abc"), 3);
    EXPECT_EQ(displayColumns(QStringLiteral("가a나")), 5);
    EXPECT_EQ(displayColumns(QString(QChar(0xFF3F))), 2); // full-width low line
}

TEST(DisplayLines, BreakingDeepInsideAHugeTextLooksOnlyAtItsOwnLine) {
    // The same paragraph at the start and after 50,000 others breaks the same way.
    const QString paragraph = fourLetterWords(30);
    // 50,000 paragraphs of "x\r\n" come to 150,000 characters ahead of the paragraph under test.
    QString text = prepared(QStringList(50000, QStringLiteral("x")));
    const qsizetype start = text.size();
    text += prepared({paragraph});
    const DisplayBlock deep = fillDisplayBlock(text, start);
    const DisplayBlock alone = fillDisplayBlock(prepared({paragraph}), 0);
    EXPECT_EQ(deep.lines, alone.lines);
    // The positions differ only by the offset start, so breaking depends only on the characters
    // from pos onwards.
    EXPECT_EQ(deep.next - start, alone.next);
    EXPECT_EQ(deep.lastLine, alone.lastLine);
}

} // namespace
} // namespace qs

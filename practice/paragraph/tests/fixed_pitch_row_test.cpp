// The fixed-pitch rows of the long-text page: columns, and edits at the end of the row.
#include "practice/paragraph/fixed_pitch_row.h"

#include <QFont>
#include <QImage>
#include <gtest/gtest.h>
#include <utility>

using namespace qs;

namespace {

// "a가b" puts a at column 0, 가 across columns 1 and 2, and b at 3, so the row ends at column 4; a
// count past the end (9 here) yields the width of the whole row.
TEST(FixedPitchRow, DoubleByteCharactersTakeTwoColumns) {
    FixedPitchRow row;
    row.setText(QStringLiteral("a가b"));
    EXPECT_EQ(row.columnsBefore(0), 0);
    EXPECT_EQ(row.columnsBefore(1), 1);
    EXPECT_EQ(row.columnsBefore(2), 3);
    EXPECT_EQ(row.columnsBefore(3), 4);
    EXPECT_EQ(row.columnsBefore(9), 4);
}

// Each edit is checked against a row given the target text outright, for every prefix length up to
// and including the full size, so any column bookkeeping left stale at the end of the row shows up
// as a mismatch.
TEST(FixedPitchRow, EditsAtTheEndKeepTheColumnsRight) {
    struct Case {
        const char* name;
        QString start;
        QString target;
        qsizetype keep; // what the caller knows to be unchanged
    };
    // "cautious keep" and "keep below the real prefix" pass a keep shorter than the true common
    // prefix, and the last case passes a keep larger than the new text.
    const Case cases[] = {
        {"append", QStringLiteral("__"), QStringLiteral("__x"), 2},
        {"append after a wide mark", QStringLiteral("\uFF3F"), QStringLiteral("\uFF3F_"), 1},
        {"shorten", QStringLiteral("_b_"), QStringLiteral("_"), 1},
        {"clear", QStringLiteral("_b_"), QString(), 0},
        {"cautious keep", QStringLiteral("abc"), QStringLiteral("abd"), 2},
        {"keep below the real prefix", QStringLiteral("abc"), QStringLiteral("abcd"), 1},
        {"keep past the end is clamped", QStringLiteral("ab"), QStringLiteral("a"), 5},
    };
    for (const Case& c : cases) {
        FixedPitchRow row;
        row.setText(c.start);
        row.replaceTail(c.target, c.keep);
        EXPECT_EQ(row.text(), c.target) << c.name;
        FixedPitchRow fresh;
        fresh.setText(c.target);
        for (qsizetype n = 0; n <= c.target.size(); ++n)
            EXPECT_EQ(row.columnsBefore(n), fresh.columnsBefore(n)) << c.name << " " << n;
    }
}

TEST(FixedPitchRow, CharacterRectanglesFollowTheColumns) {
    FixedPitchRow row;
    QFont f(QStringLiteral("NanumGothicCoding"));
    f.setPixelSize(16);
    row.setFont(f);
    row.resize(500, 18);
    row.setTextOrigin(8);
    row.setText(QStringLiteral("a가"));
    const qreal cell = row.columnWidth();
    // With a 16-pixel font the test expects a Latin advance of exactly 8 pixels, which the
    // rectangle bounds below rely on.
    EXPECT_DOUBLE_EQ(cell, 8.0);
    // 가 starts one column past the 8-pixel origin, at 16, and spans two columns to 31; the bounds
    // leave a few pixels of slack for rounding.
    const QRect wide = row.charRect(1, 2);
    EXPECT_LE(wide.left(), 8 + 8);
    EXPECT_GE(wide.right(), 8 + 8 + 16 - 1);
    EXPECT_LE(wide.width(), 16 + 3);
    EXPECT_TRUE(row.charRect(1, 1).isEmpty());
}

} // namespace

// The mark of a right double-byte character underlines both of its columns, like "_"
// underlines one, however narrow the font draws the full-width low line.
TEST(FixedPitchRow, WideRightMarkUnderlinesBothColumns) {
    QFont f(QStringLiteral("NanumGothicCoding"));
    f.setPixelSize(15);
    // Renders a row and returns the first and last x that hold any pixel darker than mid-grey; the
    // break moves on to the next x after the first dark pixel.
    auto inkSpan = [&f](const QString& text) {
        FixedPitchRow row;
        row.setFont(f);
        row.resize(100, 18);
        row.setTextOrigin(4);
        row.setText(text);
        const QImage img = row.grab().toImage();
        int first = -1, last = -1;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x, y)) < 128) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return std::pair{first, last};
    };
    const auto [narrowFirst, narrowLast] = inkSpan(QStringLiteral("_"));
    const auto [wideFirst, wideLast] = inkSpan(QStringLiteral("\uFF3F"));
    ASSERT_GE(narrowFirst, 0);
    ASSERT_GE(wideFirst, 0);
    EXPECT_LE(wideFirst, narrowFirst + 1);
    const int narrow = narrowLast - narrowFirst + 1;
    const int wide = wideLast - wideFirst + 1;
    // With a narrow span of 7 pixels, the wide mark must span at least 12.
    EXPECT_GE(wide, 2 * narrow - 2) << "narrow " << narrow << ", wide " << wide;
}

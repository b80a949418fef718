// Rules of the main window that need no window: elapsed-time text, the Retry count,
// the stored mode and level, page centring and the bar pictures.
#include "shell/core/services.h"
#include "shell/ui/frame_rules.h"

#include <QColor>
#include <gtest/gtest.h>

namespace qs {
namespace {

// Times are day counts held in doubles, as dateTimeFromParts gives them, so one second is 1/86400
// of a day and c.seconds * kSecond moves the end by that many seconds.
constexpr double kSecond = 1.0 / 86400.0;

// elapsedText rounds the difference to the nearest second and keeps only its time of day. So
// 86399.6 s rounds to 86400 s, a whole day, and shows 00:00:00, and 25 hours shows 01:00:00.
TEST(ElapsedText, ShowsTheTimeOfDayPartOfTheDifferenceRoundedToTheSecond) {
    const double start = dateTimeFromParts(2025, 3, 14, 9, 30, 0);
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},         {0.4, "00:00:00"},
        {0.6, "00:00:01"},       {59.6, "00:01:00"},
        {3723, "01:02:03"},      {86399.4, "23:59:59"},
        {86399.6, "00:00:00"},   {86400, "00:00:00"},
        {25 * 3600, "01:00:00"}, {3 * 86400 + 5, "00:00:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(elapsedText(start, start + c.seconds * kSecond), QString::fromLatin1(c.text))
            << c.seconds;
}

// From 23:59:30 to 00:01:00 on the next day is 90 seconds; the change of date adds nothing.
TEST(ElapsedText, CountsAcrossMidnight) {
    const double before = dateTimeFromParts(2025, 3, 14, 23, 59, 30);
    const double after = dateTimeFromParts(2025, 3, 15, 0, 1, 0);
    EXPECT_EQ(elapsedText(before, after), QStringLiteral("00:01:30"));
}

// Halves round to even (2.5 gives 2, 3.5 gives 4), and a leading number is read from 12abc, while
// text with none gives 0. Values beyond the 16-bit range, the infinite 1e999 included, are held at
// 32767 or -32768 and do not wrap.
TEST(RetryCount, ReadsTheRoundedNumberAndHoldsOverflowAtTheLimits) {
    struct Case {
        const char* text;
        int count;
    } cases[] = {
        {"1", 1},           {"07", 7},          {"2.5", 2},
        {"3.5", 4},         {"abc", 0},         {"", 0},
        {"12abc", 12},      {"-3", -3},         {"32767", 32767},
        {"32768", 32767},   {"99999", 32767},   {"1e9", 32767},
        {"-32768", -32768}, {"-40000", -32768}, {"1e999", 32767},
        {"-1e999", -32768},
    };
    for (const Case& c : cases)
        EXPECT_EQ(retryCountOf(QString::fromLatin1(c.text)), c.count) << c.text;
}

// A stored 5.5 rounds to the even 6 and is kept; 7, negatives, text and values too large for 16
// bits all fall back to mode 0.
TEST(StartMode, TakesStoredModesZeroToSixAndFallsBackToZero) {
    struct Case {
        const char* stored;
        int mode;
    } cases[] = {
        {"0", 0}, {"4", 4},  {"6", 6},   {"5.5", 6}, {"7", 0},
        {"9", 0}, {"-1", 0}, {"abc", 0}, {"", 0},    {"99999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startModeOf(QString::fromLatin1(c.stored)), c.mode) << c.stored;
}

// Unlike the Retry count, a level outside the 16-bit range is not clamped: 70000 gives -1, while
// unreadable text gives 0.
TEST(StoredLevel, IsTheSixteenBitNumberOrNone) {
    EXPECT_EQ(storedLevelOf(QStringLiteral("3")), 3);
    EXPECT_EQ(storedLevelOf(QStringLiteral("abc")), 0);
    EXPECT_EQ(storedLevelOf(QStringLiteral("-2")), -2);
    EXPECT_EQ(storedLevelOf(QStringLiteral("70000")), -1);
}

// The offset is (outer - inner) / 2 in twips with halves rounded to even: 15 spare gives 7.5 and
// rounds to 8, and 45 spare gives 22.5 and rounds to 22. No spare room, or a negative one, gives
// 0.
TEST(CentreOffset, HalvesTheSpareRoomRoundingHalfTwipsToEven) {
    EXPECT_EQ(centreOffsetTw(9000, 8100), 450);
    EXPECT_EQ(centreOffsetTw(8115, 8100), 8);  // 7.5 -> 8
    EXPECT_EQ(centreOffsetTw(8145, 8100), 22); // 22.5 -> 22
    EXPECT_EQ(centreOffsetTw(8100, 8100), 0);
    EXPECT_EQ(centreOffsetTw(6000, 8100), 0);
}

// The outer size is the larger of design and minimum on each side, centred with halves dropped:
// 1281 - 640 = 641 gives 320 across, and 901 - 450 = 451 gives 225 down. A 24-pixel panel gives 24
// + (876 - 450) / 2 = 237, and an area smaller than the window puts it at the area's top-left
// corner.
TEST(FrameRules, FirstOuterGeometryIsTheMinimumCentredInTheAvailableArea) {
    struct Case {
        QRect available;
        QSize design, minimum;
        QRect outer;
    } cases[] = {
        {{0, 0, 1280, 900}, {632, 423}, {640, 450}, {320, 225, 640, 450}},
        {{0, 24, 1280, 876}, {632, 423}, {640, 450}, {320, 237, 640, 450}},  // a panel on top
        {{0, 0, 1281, 901}, {632, 423}, {640, 450}, {320, 225, 640, 450}},   // odd: rounds down
        {{100, 0, 1280, 900}, {700, 500}, {640, 450}, {390, 200, 700, 500}}, // design larger
        {{0, 0, 600, 400}, {632, 423}, {640, 450}, {0, 0, 640, 450}},        // screen too small
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstOuterGeometry(c.available, c.design, c.minimum), c.outer)
            << c.available.width();
}

// The wanted size is the client size and the frame is added to it: 640 x 560 plus 8 x 28 makes 648
// x 588, centred at 636, 246 on 1920 x 1080. A side too big is cut to the area and starts at its
// edge, but the minimum client plus frame, 208 x 178, is kept even on a tiny area.
TEST(FrameRules, DialogsAreCutToTheAvailableAreaWithTheirFrameAndCentred) {
    const QMargins frame(4, 24, 4, 4);
    const QSize minimum(200, 150);
    struct Case {
        QRect available;
        QSize wanted;
        QRect outer;
    } cases[] = {
        {{0, 0, 1920, 1080}, {640, 560}, {636, 246, 648, 588}}, // fits as wanted
        {{0, 0, 960, 540}, {640, 560}, {156, 0, 648, 540}},     // a 1080-line screen at 2x
        {{0, 30, 960, 510}, {640, 560}, {156, 30, 648, 510}},   // with a panel on top
        {{0, 0, 600, 400}, {640, 560}, {0, 0, 600, 400}},       // both ways
        {{0, 0, 100, 100}, {640, 560}, {0, 0, 208, 178}},       // never below the minimum
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitDialogGeometry(c.available, c.wanted, frame, minimum), c.outer)
            << c.available.width() << "x" << c.available.height();
}

// By the table, codes 49 to 55 and the keypad codes 97 to 103 give modes 0 to 6 with Ctrl alone,
// and any added Shift or Alt cancels the shortcut. 81 closes only with Ctrl alone, 112 helps only
// with no modifier, and a zero code is no shortcut.
TEST(FrameShortcuts, CtrlDigitsChooseModesCtrlQClosesF1Helps) {
    using S = FrameShortcut;
    struct Case {
        int code, mask;
        S shortcut;
    } cases[] = {
        {49, kCtrl, {S::Mode, 0}},
        {55, kCtrl, {S::Mode, 6}},
        {97, kCtrl, {S::Mode, 0}},
        {103, kCtrl, {S::Mode, 6}}, // keypad
        {48, kCtrl, {}},
        {56, kCtrl, {}}, // 0 and 8: no mode
        {96, kCtrl, {}},
        {104, kCtrl, {}},
        {49, 0, {}},
        {49, kShift, {}},
        {49, kCtrl | kShift, {}},
        {49, kCtrl | kAlt, {}},
        {81, kCtrl, {S::Close}},
        {81, 0, {}},
        {81, kCtrl | kShift, {}},
        {112, 0, {S::Help}},
        {112, kCtrl, {}},
        {112, kAlt, {}},
        {113, 0, {}},
        {0, kCtrl, {}},
    };
    for (const Case& c : cases) {
        const S got = frameShortcutOf(VKey{c.code, c.mask});
        EXPECT_EQ(got.kind, c.shortcut.kind) << c.code << " mask " << c.mask;
        EXPECT_EQ(got.mode, c.shortcut.mode) << c.code << " mask " << c.mask;
    }
}

// Red and green hold the column number, as low and high byte, and blue holds the row, so every
// column and every row below 256 has a colour of its own.
QImage testPicture(int width, int height) {
    // every column its own colour, so copies can be traced to their source column
    QImage img(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            img.setPixel(x, y, qRgb(x % 256, x / 256, y));
    return img;
}

// Columns past the 632-pixel picture repeat its last 97 columns, 535 to 631: x = 700 takes 535 +
// 68 = 603, and x = 729 starts the cycle again at 535.
TEST(ModeBarImage, RepeatsTheLastNinetySevenColumnsToTheRightEdge) {
    const QImage pic = testPicture(632, 36);
    const QImage bar = modeBarImage(pic, 900, 36, true, Qt::magenta);
    ASSERT_EQ(bar.size(), QSize(900, 36));
    for (int x : {0, 300, 631})
        EXPECT_EQ(bar.pixel(x, 5), pic.pixel(x, 5)) << x;
    for (int x : {632, 700, 728, 729, 825, 826, 899}) {
        const int source = 632 - 97 + (x - 632) % 97;
        EXPECT_EQ(bar.pixel(x, 20), pic.pixel(source, 20)) << x;
    }
}

// Without extension the rest of the bar is the fill colour, and a null picture gives a bar of fill
// alone.
TEST(ModeBarImage, DrawsThePictureAloneWhenNotExtended) {
    const QImage pic = testPicture(632, 36);
    const QImage bar = modeBarImage(pic, 700, 36, false, Qt::magenta);
    EXPECT_EQ(bar.pixel(631, 0), pic.pixel(631, 0));
    EXPECT_EQ(QColor(bar.pixel(632, 0)), QColor(Qt::magenta));
    EXPECT_EQ(QColor(modeBarImage(QImage(), 50, 36, true, Qt::magenta).pixel(10, 10)),
              QColor(Qt::magenta));
}

// The tile repeats down the panel every 48 rows, so y = 100 reads tile row 4; column 65, just past
// the tile's width, is fill.
TEST(OptionsPanelImage, RepeatsTheTileDownToTheBottom) {
    const QImage tile = testPicture(65, 48);
    const QImage panel = optionsPanelImage(tile, 66, 330, Qt::magenta);
    for (int y : {0, 47, 48, 100, 329})
        EXPECT_EQ(panel.pixel(10, y), tile.pixel(10, y % 48)) << y;
    EXPECT_EQ(QColor(panel.pixel(65, 10)), QColor(Qt::magenta));
    // a panel lower than the tile still shows the tile's top
    EXPECT_EQ(optionsPanelImage(tile, 66, 20, Qt::magenta).pixel(3, 19), tile.pixel(3, 19));
}

} // namespace
} // namespace qs

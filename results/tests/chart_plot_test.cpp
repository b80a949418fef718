// Where the plot puts each record, through a recording canvas.
#include "results/chart_plot.h"
#include "results/tests/recording_canvas.h"

#include "results/tests/qstring_print.h"

#include <gtest/gtest.h>
#include <map>

using namespace qs;
using namespace qs::test;

namespace {

// Wraps a map as a SectionReader: a key not in the map gives back the caller's default, so a key
// left out looks the way an absent key looks in the store. The lambda holds this, so the Keys must
// outlive the reader; calls like records(...).reader() are safe only because the temporary lasts
// until the end of the full expression.
struct Keys {
    std::map<QString, QString> values;
    SectionReader reader() const {
        return [this](const QString& k, const QString& def) {
            auto it = values.find(k);
            return it == values.end() ? def : it->second;
        };
    }
};

// Pair i fills record i, speed first and accuracy second; a nullptr leaves that key missing, so a
// test can build a record that has only half of its keys.
Keys records(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    Keys k;
    int i = 0;
    for (const auto& [s, a] : pairs) {
        if (s)
            k.values[speedKey(i)] = s;
        if (a)
            k.values[accurKey(i)] = a;
        ++i;
    }
    return k;
}

} // namespace

// Speed rows follow 2310 - 3.9375 v and accuracy rows follow 4455 - 15.75 a, held at the top line:
// speedY(400) = 2310 - 1575 = 735, and speedY(100) = 1916.25 gives 1916. Columns follow 600 + 510
// i, so record 13 is at 600 + 6630 = 7230.
TEST(ChartScale, ValuesFallOnTheirLines) {
    struct Case {
        int value;
        int speedY, accurY;
    } cases[] = {{0, 2310, 4455},  {100, 1916, 2880}, {150, 1719, 2880},
                 {97, 1928, 2927}, {400, 735, 2880},  {401, 735, 2880},
                 {500, 735, 2880}, {25, 2212, 4061},  {2, 2302, 4424}};
    for (const auto& c : cases) {
        EXPECT_EQ(speedY(c.value), c.speedY) << c.value;
        EXPECT_EQ(accurY(c.value), c.accurY) << c.value;
    }
    EXPECT_EQ(chartX(0), 600);
    EXPECT_EQ(chartX(1), 1110);
    EXPECT_EQ(chartX(13), 7230);
}

// Ties go to the even neighbour, not upward, so 2278.5 becomes 2278 but 2215.5 becomes 2216.
TEST(ChartScale, HalfTwipsRoundToEven) {
    // 2310 - 3.9375 v and 4455 - 15.75 a land on halves for some values
    EXPECT_EQ(speedY(8), 2278);  // 2278.5
    EXPECT_EQ(speedY(24), 2216); // 2215.5
    EXPECT_EQ(accurY(2), 4424);  // 4423.5
    EXPECT_EQ(accurY(6), 4360);  // 4360.5
}

// A record's dot is drawn with a solid 3-pixel pen, and its value is printed 30 twips right of and
// below the dot with a leading space. There is no line because no earlier dot exists. pts keeps
// the last dot for the next record's line.
TEST(PlotHistory, FirstRecordIsADotWithItsValueBelowRightAndNoLine) {
    RecordingCanvas c;
    ChartPoints pts;
    plotHistory(c, records({{"150", "97"}}).reader(), pts);
    const std::vector<ChartCall> want{pen(3, false), plotAt(600, 1719), printAt(630, 1749, " 150"),
                                      pen(3, false), plotAt(600, 2927), printAt(630, 2957, " 97")};
    EXPECT_EQ(c.calls, want);
    EXPECT_EQ(pts.prevSpeedX, 600);
    EXPECT_EQ(pts.prevSpeedY, 1719);
    EXPECT_EQ(pts.prevAccurY, 2927);
}

// Record 13 is set back to 100, so its dot sits at chartX(13) = 7230 and speedY(100) = 1916, below
// the dot before it; lines are drawn from column to column, whichever way the value moves.
TEST(PlotHistory, FourteenRecordsGiveFourteenDotsAndThirteenDottedLinesPerPanel) {
    Keys k;
    for (int i = 0; i < kDayRecords; ++i) {
        k.values[speedKey(i)] = QString::number(100 + 10 * i);
        k.values[accurKey(i)] = QString::number(80 + i);
    }
    k.values[speedKey(13)] = "100";
    RecordingCanvas c;
    ChartPoints pts;
    plotHistory(c, k.reader(), pts);
    EXPECT_EQ(c.dots(true).size(), 14u);
    EXPECT_EQ(c.dots(false).size(), 14u);
    ASSERT_EQ(c.lines(true).size(), 13u);
    ASSERT_EQ(c.lines(false).size(), 13u);
    EXPECT_EQ(c.dots(true).back(), plotAt(7230, 1916));
    // each line joins the previous record's dot to this one's, drawn with a thin dotted pen
    EXPECT_EQ(c.lines(true)[0], lineFrom(600, speedY(100), 1110, speedY(110)));
    EXPECT_EQ(c.lines(false)[12], lineFrom(6720, accurY(92), 7230, accurY(93)));
    // Looking at calls[i - 1] needs a line never to come first; the plot begins with a pen call,
    // as the first test shows.
    for (size_t i = 0; i < c.calls.size(); ++i)
        if (c.calls[i].kind == ChartCall::Line) {
            EXPECT_EQ(c.calls[i - 1], pen(1, true));
        }
}

// 500 is held at the 400 line (735) and accuracy 150 at the 100 line (2880), but the printed text
// keeps the stored value.
TEST(PlotHistory, ValuesAboveTheScaleLieOnTheTopLineWithTheirTrueValue) {
    RecordingCanvas c;
    ChartPoints pts;
    plotHistory(c, records({{"500", "150"}}).reader(), pts);
    EXPECT_EQ(c.dots(true)[0], plotAt(600, 735));
    EXPECT_EQ(c.only(ChartCall::Print)[0], printAt(630, 765, " 500"));
    EXPECT_EQ(c.dots(false)[0], plotAt(600, 2880));
    EXPECT_EQ(c.only(ChartCall::Print)[1], printAt(630, 2910, " 150"));
}

// Keys are read speed first, then accuracy, so record 5's speed is drawn before its missing
// accuracy stops the loop; record 6 is never reached even though both of its keys are present.
TEST(PlotHistory, TheFirstMissingKeyEndsTheDrawing) {
    // record 5 has a speed but no accuracy: speeds 0..5, accuracies 0..4
    Keys k = records({{"10", "90"},
                      {"20", "91"},
                      {"30", "92"},
                      {"40", "93"},
                      {"50", "94"},
                      {"60", nullptr},
                      {"70", "96"}});
    RecordingCanvas c;
    ChartPoints pts;
    plotHistory(c, k.reader(), pts);
    EXPECT_EQ(c.dots(true).size(), 6u);
    EXPECT_EQ(c.dots(false).size(), 5u);
    EXPECT_EQ(c.dots(true).back(), plotAt(chartX(5), speedY(60)));
}

// A value that does not parse counts as 0 and falls on the bottom line: speedY(0) = 2310,
// accurY(0) = 4455.
TEST(PlotHistory, EmptyOrNonNumericValuesAreDrawnAsZero) {
    RecordingCanvas c;
    ChartPoints pts;
    plotHistory(c, records({{"", "abc"}, {"120", ""}}).reader(), pts);
    EXPECT_EQ(c.dots(true)[0], plotAt(600, 2310));
    EXPECT_EQ(c.dots(false)[0], plotAt(600, 4455));
    EXPECT_EQ(c.dots(false)[1], plotAt(1110, 4455));
    EXPECT_EQ(c.only(ChartCall::Print)[0].text, " 0");
}

// The dot for -5 is never drawn, and record 0's accuracy still is, so the stop comes only at
// record 1.
TEST(PlotHistory, ANegativeStoredValueEndsTheDrawingLikeAMissingOne) {
    RecordingCanvas c;
    ChartPoints pts;
    plotHistory(c, records({{"100", "90"}, {"-5", "90"}}).reader(), pts);
    EXPECT_EQ(c.dots(true).size(), 1u);
    EXPECT_EQ(c.dots(false).size(), 1u);
}

// The nonzero pts shows that an empty history leaves the caller's points as they were.
TEST(PlotHistory, NoRecordsDrawNothing) {
    RecordingCanvas c;
    ChartPoints pts{1, 2, 3, 4};
    plotHistory(c, Keys{}.reader(), pts);
    EXPECT_TRUE(c.calls.empty());
    EXPECT_EQ(pts.prevSpeedX, 1); // untouched, and never read for a first record
}

// The spoken text stops where the drawing stops: in the third case, Day 3 gives only its speed and
// record 4 is dropped. A value above the scale is spoken as stored.
TEST(HistoryText, SaysEachDrawnRecordAndStopsWhereTheDrawingStops) {
    struct Case {
        Keys keys;
        const char* text;
    } cases[] = {
        {records({}), "No days recorded yet."},
        {records({{"150", "97"}}), "Day 1: speed 150, accuracy 97."},
        {records({{"150", "97"}, {"", "abc"}, {"60", nullptr}, {"70", "96"}}),
         "Day 1: speed 150, accuracy 97. Day 2: speed 0, accuracy 0. Day 3: speed 60."},
        {records({{"100", "90"}, {"-5", "90"}}), "Day 1: speed 100, accuracy 90."},
        {records({{"500", "150"}}), "Day 1: speed 500, accuracy 150."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(historyText(c.keys.reader()), QString::fromLatin1(c.text)) << c.text;
}

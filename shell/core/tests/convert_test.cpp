/*
 * Table-driven tests of the number conversions. Val reads the number at the start of a text,
 * skipping blanks anywhere and stopping at any other character. CInt rounds half to even into a
 * 16-bit value and gives nullopt when the result does not fit. Saturate16 and CIntSaturated hold
 * out-of-range values at the 16-bit ends instead. Str writes plain decimal text that Val reads
 * back to the same value.
 */
#include "shell/core/convert.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

// Readable failure messages for QString comparisons.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace qs;

TEST(Val, ReadsTheNumberAtTheStartOfTheText) {
    const double inf = std::numeric_limits<double>::infinity();
    // Texts are UTF-16 literals so that cases can hold characters beyond Latin-1, whose cases show
    // that they end a number or prevent one.
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {
        // the documented examples
        {u"12abc", 12},
        {u" 1 2", 12},
        {u"abc", 0},
        {u"", 0},
        {u"-3", -3},
        {u"1.5e1", 15},
        // blanks (space, tab, line feed) are skipped anywhere, even inside the sign
        // and the exponent
        {u"\t-\n4", -4},
        {u"- 3", -3},
        {u"1 . 5", 1.5},
        {u"1 e 2", 100},
        {u"1e - 2", 0.01},
        {u"  ", 0},
        // any other character ends the number
        {u"12\r\n3", 12},
        {u"1\u00a02", 1},
        {u"\uff11", 0},
        {u"1,5", 1},
        {u"1_000", 1},
        // sign
        {u"+7", 7},
        {u"--3", 0},
        {u"-+3", 0},
        {u"+-3", 0},
        {u"3-2", 3},
        {u"-", 0},
        {u"+", 0},
        // decimal point: at most one, digits on either side optional
        {u"2.5", 2.5},
        {u"+.5", 0.5},
        {u".5", 0.5},
        {u"-.25", -0.25},
        {u"5.", 5},
        {u"1.2.3", 1.2},
        {u".", 0},
        {u"-.", 0},
        {u"07", 7},
        {u"007.50", 7.5},
        // exponent: E or D in either case, optional sign, digits
        {u"1d2", 100},
        {u"1D2", 100},
        {u"2E3", 2000},
        {u"1.5e+1", 15},
        {u"25e-1", 2.5},
        {u".5e1", 5},
        {u"5.e1", 50},
        {u"1e2e3", 100},
        {u"1e2.5", 100},
        {u"1e+-2", 1},
        // a marker without exponent digits adds nothing; a marker without mantissa
        // digits ends the text before any digit
        {u"1e", 1},
        {u"1e+", 1},
        {u"1ex", 1},
        {u"e5", 0},
        {u".e5", 0},
        {u"-e5", 0},
        {u"1x2", 1},
        // beyond the range of a double
        {u"1e400", inf},
        {u"-1e400", -inf},
        {u"1e-400", 0},
        {u"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const double v = Val(text);
        // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, which would let
        // the largest finite double pass for infinity, so the infinite cases compare exactly.
        if (std::isinf(c.value))
            EXPECT_EQ(v, c.value) << text.toStdString();
        else
            EXPECT_DOUBLE_EQ(v, c.value) << text.toStdString();
    }
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. At the ends this decides the
// range. -32768.5 rounds to -32768 and fits, while 32767.5 rounds to 32768 and does not.
TEST(CInt, RoundsHalfToEvenAndReportsOverflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        // nullopt stands for overflow, including infinities and NaN.
        std::optional<qint16> result;
    } cases[] = {
        {0, 0},
        {2.5, 2},
        {3.5, 4},
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999999, 2},
        {2.5000001, 3},
        {-0.4, 0},
        {-0.6, -1},
        {7, 7},
        {32767.4, 32767},
        {32766.5, 32766},
        {-32768.0, -32768},
        {-32768.5, -32768}, // rounds to the even -32768: still in range
        {32767.5, std::nullopt},
        {32768, std::nullopt},
        {-32768.6, std::nullopt},
        {-32769, std::nullopt},
        {1e300, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {nan, std::nullopt},
    };
    // Comparing optionals checks both whether a value came back and which value it is.
    for (const auto& c : cases)
        EXPECT_EQ(CInt(c.value), c.result) << c.value;
}

// Val of empty text is 0, so an empty stored value reads as 0 rather than as an overflow; 40000
// exceeds 32767 and does overflow.
TEST(CInt, OfValReadsStoredNumbers) {
    EXPECT_EQ(CInt(Val(u"-32768")), -32768);
    EXPECT_EQ(CInt(Val(u"32767")), 32767);
    EXPECT_FALSE(CInt(Val(u"40000")).has_value());
    EXPECT_EQ(CInt(Val(u"")), 0);
}

// Whole numbers clamp directly. CIntSaturated rounds half to even first and then clamps, so
// 32767.5 becomes 32768 and is held at 32767, and infinities hold at the ends instead of failing.
TEST(Saturate16, HoldsWholeNumbersAndRoundedValuesAtTheSixteenBitEnds) {
    const struct {
        qint64 value;
        qint16 held;
    } whole[] = {
        {0, 0},           {-5, -5},         {32767, 32767},     {32768, 32767},
        {-32768, -32768}, {-32769, -32768}, {1'000'000, 32767}, {-4'000'000'000LL, -32768}};
    for (const auto& c : whole)
        EXPECT_EQ(Saturate16(c.value), c.held) << c.value;
    const struct {
        double value;
        qint16 held;
    } rounded[] = {{2.5, 2},
                   {3.5, 4},
                   {32767.4, 32767},
                   {32767.5, 32767},
                   {40000, 32767},
                   {-40000, -32768},
                   {-32768.5, -32768},
                   {std::numeric_limits<double>::infinity(), 32767},
                   {-std::numeric_limits<double>::infinity(), -32768}};
    for (const auto& c : rounded)
        EXPECT_EQ(CIntSaturated(c.value), c.held) << c.value;
}

// The qint64 minimum has no positive counterpart, so it checks that the sign and every digit still
// come out.
TEST(Str, WritesPlainDecimalText) {
    const struct {
        qint64 value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-5, "-5"},
        {7, "7"},
        {1234567, "1234567"},
        {32767, "32767"},
        {-32768, "-32768"},
        {std::numeric_limits<qint64>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str(c.value), QString::fromLatin1(c.text));
        // Each case is a whole number a double holds exactly, -2^63 included, so reading the text
        // back must give the very same double.
        EXPECT_EQ(Val(Str(c.value)), double(c.value)) << c.text;
    }
}

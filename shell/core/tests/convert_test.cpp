#include "shell/core/convert.h"

#include <gtest/gtest.h>

using namespace qs;

TEST(Val, ReadsTheNumberAtTheStartOfTheText) {
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"12abc", 12},  {u" 1 2", 12}, {u"abc", 0},   {u"", 0},       {u"-3", -3},
        {u"1.5e1", 15},  {u"2.5", 2.5}, {u"07", 7},    {u"1.2.3", 1.2}, {u"1d2", 100},
        {u"\t-\n4", -4}, {u"+.5", 0.5}, {u"1e", 1},    {u"1e+", 1},    {u"e5", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf16(c.text)), c.value)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(CInt, RoundsHalfToEvenAndReportsOverflow) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.0), -32768);
    EXPECT_FALSE(CInt(32767.5).has_value());
    EXPECT_FALSE(CInt(-32768.6).has_value());
}

TEST(Str, WritesPlainDecimalText) {
    EXPECT_EQ(Str(0), "0");
    EXPECT_EQ(Str(-5), "-5");
    EXPECT_EQ(Str(1234567), "1234567");
}

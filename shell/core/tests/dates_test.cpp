/*
 * Checks the day conversions. sdateText writes a QDate as year-month-day with dashes, and sdateDay
 * reads it back, ignoring surrounding blanks and giving nullopt for impossible days or other
 * layouts. dayOfDateTime turns a day count from 1899-12-30 into its date.
 */
#include "shell/core/dates.h"
#include "shell/core/services.h"

#include <gtest/gtest.h>

using namespace qs;

TEST(SDate, WrittenAsIsoDayAndReadBackAsTheSameDay) {
    const QDate d(2024, 2, 29);
    EXPECT_EQ(sdateText(d), "2024-02-29");
    EXPECT_EQ(sdateDay(sdateText(d)), d);
    EXPECT_EQ(sdateDay(" 2024-02-29 "), d);
    for (const char* other :
         {"2023-02-29", "2024-13-01", "29/02/2024", "2024/02/29", "yesterday", ""})
        EXPECT_EQ(sdateDay(QString::fromLatin1(other)), std::nullopt) << other;
}

TEST(DayOfDateTime, TheFractionIsTheTimeOfDay) {
    EXPECT_EQ(dayOfDateTime(0.0), QDate(1899, 12, 30));
    EXPECT_EQ(dayOfDateTime(2.0), QDate(1900, 1, 1));
    // The fraction is dropped, not rounded: 45000.999 is still 15 March.
    EXPECT_EQ(dayOfDateTime(45000.999), QDate(2023, 3, 15));
    EXPECT_EQ(dayOfDateTime(45001.0), QDate(2023, 3, 16));
    EXPECT_EQ(dayOfDateTime(dateTimeFromParts(2024, 2, 29, 23, 59, 59)), QDate(2024, 2, 29));
}

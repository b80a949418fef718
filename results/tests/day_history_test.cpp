// The day history rules on their own: number texts, rounding, dates, record choice.
#include "results/day_history.h"
#include "shell/core/convert.h"

#include "results/tests/qstring_print.h"
#include <QLocale>
#include <clocale>

#include <gtest/gtest.h>
#include <map>

using namespace qs;

// The German locale is set in both Qt and the C library, so a formatter that follows either one
// would write a comma. Both are reset at the end, and because EXPECT does not return early, the
// reset always runs.
TEST(AverageText, PointDecimalsWithoutTrailingZerosInAnyLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // a comma locale where installed; harmless if not
    EXPECT_EQ(averageText(122.5), "122.5");
    EXPECT_EQ(averageText(110.0), "110");
    EXPECT_EQ(averageText(0.25), "0.25");
    EXPECT_EQ(averageText(1234567.0), "1234567");
    // many halvings give long binary fractions: the shortest text that reads back exactly
    const double v = 100.0 + 1.0 / 1048576.0;
    EXPECT_EQ(averageText(v), "100.00000095367432");
    EXPECT_EQ(Val(averageText(v)), v);
    // 2^-20 is written out in full with no exponent; its exact digits end at the twentieth decimal
    // place.
    EXPECT_EQ(averageText(1.0 / 1048576.0), "0.00000095367431640625");
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(saved);
}

// An average above zero becomes the mean with the shown value, with percent signs dropped ("97%"
// and "90%" give 93.5). At zero, empty or negative, the shown text is kept as it is, "%" included.
// An empty shown value counts as 0 ("80" and "" give 40).
TEST(FoldAverage, MeanWhenAboveZeroElseTheShownTextUnchanged) {
    struct Case {
        const char* average;
        const char* shown;
        const char* result;
    } cases[] = {
        {"0", "150", "150"},        {"", "97%", "97%"},    {"-3", "12", "12"},
        {"100", "120", "110"},      {"110", "120", "115"}, {"97%", "90%", "93.5"},
        {"125", "120", "122.5"},    {"0", "0%", "0%"},     {"80", "", "40"},
        {"122.5", "123", "122.75"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldAverage(c.average, c.shown), c.result) << c.average << " + " << c.shown;
}

// Halves round to the even neighbour (0.5 to 0, 1.5 to 2), a "%" is dropped, empty gives 0, and
// results are held to the signed 16-bit range -32768..32767.
TEST(RecordValue, HalvesGoToTheEvenNeighbourAndOverflowIsHeld) {
    struct Case {
        const char* average;
        int stored;
    } cases[] = {{"122.5", 122},   {"123.5", 124},    {"97%", 97}, {"0%", 0},
                 {"", 0},          {"0.5", 0},        {"1.5", 2},  {"32767", 32767},
                 {"40000", 32767}, {"-40000", -32768}};
    for (const auto& c : cases)
        EXPECT_EQ(recordValue(c.average), c.stored) << c.average;
}

// A full history and a later day give 13 shifted records (26 writes, Speed1 = 101 moving into
// Speed0), then the new record 13 with "99%" stored as 99, and SDate last. With both averages at
// "0", the shown values are stored as they are.
TEST(PlanDaySave, WritesComeInOrderShiftThenRecordThenDate) {
    std::map<QString, QString> keys{{"SDate", "2024-01-01"}};
    for (int i = 0; i < kDayRecords; ++i) {
        keys[speedKey(i)] = QString::number(100 + i);
        keys[accurKey(i)] = QString::number(50 + i);
    }
    const auto read = [&](const QString& k, const QString& def) {
        auto it = keys.find(k);
        return it == keys.end() ? def : it->second;
    };
    const DaySave plan =
        planDaySave({"00:00:03", "200", "99%"}, {"0", "0"}, QDate(2024, 1, 2), read);
    ASSERT_TRUE(plan.saves);
    EXPECT_TRUE(plan.shifted);
    EXPECT_EQ(plan.record, 13);
    ASSERT_EQ(plan.writes.size(), 26u + 3u);
    EXPECT_EQ(plan.writes[0], (KeyWrite{"Speed0", "101"}));
    EXPECT_EQ(plan.writes[1], (KeyWrite{"Accur0", "51"}));
    EXPECT_EQ(plan.writes[25], (KeyWrite{"Accur12", "63"}));
    EXPECT_EQ(plan.writes[26], (KeyWrite{"Speed13", "200"}));
    EXPECT_EQ(plan.writes[27], (KeyWrite{"Accur13", "99"}));
    EXPECT_EQ(plan.writes[28], (KeyWrite{"SDate", "2024-01-02"}));
}

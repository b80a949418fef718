// SaveDayRecord through the installed services: status captions from the frame, today
// from the clock, the history in the settings store.
#include "results/day_history.h"
#include "results/day_record.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "tests/support/fixtures.h"

#include "results/tests/qstring_print.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace qs;

namespace {

// A default that no stored value is expected to equal, so a missing key can be told apart from one
// that holds an empty text.
const QString kMissing = QStringLiteral("\x01missing");

// Every history key of a section: value, or nothing when the key is missing.
using History = std::map<QString, std::optional<QString>>;

QDate day(int y, int m, int d) {
    return QDate(y, m, d);
}
// Midday of d, well away from either midnight, used as the clock's time for a save on d.
double noonOf(const QDate& d) {
    return dateTimeFromParts(d.year(), d.month(), d.day(), 12);
}

// A history of records 0..count-1 (speed 100+i, accuracy 60+i) saved last on `last`.
History filled(int count, const QDate& last) {
    History h;
    for (int i = 0; i < count; ++i) {
        h[speedKey(i)] = QString::number(100 + i);
        h[accurKey(i)] = QString::number(60 + i);
    }
    h[kSDateKey] = sdateText(last);
    return h;
}

// Sets or replaces the listed keys; giving std::nullopt makes a key missing, because put skips it.
History with(History h, std::initializer_list<std::pair<QString, std::optional<QString>>> set) {
    for (const auto& [k, v] : set)
        h[k] = v;
    return h;
}

// UserNo 3 puts every save in section "user3".
class SaveDayRecordTest : public test::ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        QStrokeMain::UserNo = 3;
    }
    void put(const History& h) {
        for (const auto& [k, v] : h)
            if (v)
                store->write("user3", k, *v);
    }
    // Reads SDate and all 28 record keys and leaves out the missing ones, so comparing two
    // Histories checks which keys exist as well as their values.
    History snapshot() const {
        History h;
        auto take = [&](const QString& k) {
            // read through the other spelling: section names compare without case
            const QString v = store->read("User3", k, kMissing);
            if (v != kMissing)
                h[k] = v;
        };
        take(kSDateKey);
        for (int i = 0; i < kDayRecords; ++i) {
            take(speedKey(i));
            take(accurKey(i));
        }
        return h;
    }
    // tools[0] is the page's clock caption; the session holds the shown speed and accuracy that a
    // save folds in.
    void status(const QString& page, const QString& speed, const QString& accuracy) {
        frame.tools[0] = page;
        frame.session().setSpeed(speed);
        frame.session().setAccuracy(accuracy);
    }
};

std::string show(const History& h) {
    std::string s;
    for (const auto& [k, v] : h)
        s += k.toStdString() + "=" + (v ? v->toStdString() : "<missing>") + " ";
    return s;
}

} // namespace

// before and after are the store's history; avgSpeed and avgAccuracy are QStrokeMain's running
// averages before and after the save.
struct SaveCase {
    const char* name;
    History before;
    const char* avgSpeed;
    const char* avgAccuracy;
    const char* page;
    const char* speed;
    const char* accuracy;
    QDate today;
    DaySaveOutcome outcome;
    History after;
    const char* avgSpeedAfter;
    const char* avgAccuracyAfter;
};

// full was last saved yesterday, so today's save drops record 0 and moves records 1..13 down
// (speeds 101..113), puts 150 and 97 in record 13, and sets SDate to today, as in shifted.
TEST_F(SaveDayRecordTest, TableOfDays) {
    const QDate mon = day(2024, 3, 4), fri = day(2024, 3, 8), today = day(2024, 3, 8);
    const History full = filled(14, today.addDays(-1));
    History shifted;
    for (int i = 0; i < 13; ++i) {
        shifted[speedKey(i)] = QString::number(101 + i);
        shifted[accurKey(i)] = QString::number(61 + i);
    }
    shifted[speedKey(13)] = "150";
    shifted[accurKey(13)] = "97";
    shifted[kSDateKey] = "2024-03-08";

    // Same-day example: the averages 100 and 90 fold with the shown 120 and 80% into 110 and 85,
    // which replace record 2's old 102 and 62. An empty SDate writes record 0 even though records
    // exist, while an SDate that is not a date goes after the last record. An empty Speed2 ends
    // the history at 2, so Accur2 is overwritten.
    const SaveCase cases[] = {
        {"no history: record 0, averages take the shown texts",
         {},
         "0",
         "0",
         "00:00:09",
         "150",
         "97%",
         today,
         DaySaveOutcome::Saved,
         {{"Speed0", "150"}, {"Accur0", "97"}, {"SDate", "2024-03-08"}},
         "150",
         "97%"},
        {"same day: the day's record is folded in place", filled(3, today), "100", "90", "00:00:09",
         "120", "80%", today, DaySaveOutcome::Saved,
         with(filled(3, today), {{"Speed2", "110"}, {"Accur2", "85"}}), "110", "85"},
        {"records 0..4 from yesterday: today opens record 5", filled(5, today.addDays(-1)), "0",
         "0", "00:00:09", "150", "97%", today, DaySaveOutcome::Saved,
         with(filled(5, today), {{"Speed5", "150"}, {"Accur5", "97"}}), "150", "97%"},
        {"monday then friday: adjacent records", filled(1, mon), "0", "0", "00:00:09", "150", "97%",
         fri, DaySaveOutcome::Saved, with(filled(1, fri), {{"Speed1", "150"}, {"Accur1", "97"}}),
         "150", "97%"},
        {"full history on a new day shifts by one", full, "0", "0", "00:00:09", "150", "97%", today,
         DaySaveOutcome::Saved, shifted, "150", "97%"},
        {"full history on its own day overwrites record 13", filled(14, today), "0", "0",
         "00:00:09", "150", "97%", today, DaySaveOutcome::Saved,
         with(filled(14, today), {{"Speed13", "150"}, {"Accur13", "97"}}), "150", "97%"},
        {"122.5 is stored as 122",
         {},
         "125",
         "96",
         "00:00:09",
         "120",
         "97%",
         today,
         DaySaveOutcome::Saved,
         {{"Speed0", "122"}, {"Accur0", "96"}, {"SDate", "2024-03-08"}},
         "122.5",
         "96.5"},
        {"123.5 is stored as 124",
         {},
         "127",
         "95",
         "00:00:09",
         "120",
         "96%",
         today,
         DaySaveOutcome::Saved,
         {{"Speed0", "124"}, {"Accur0", "96"}, {"SDate", "2024-03-08"}},
         "123.5",
         "95.5"},
        {"a later SDate (clock set back) opens a new record", filled(2, today.addDays(3)), "0", "0",
         "00:00:09", "150", "97%", today, DaySaveOutcome::Saved,
         with(filled(2, today), {{"Speed2", "150"}, {"Accur2", "97"}}), "150", "97%"},
        {"0% with no average stays 0",
         {},
         "0",
         "0",
         "00:00:09",
         "40",
         "0%",
         today,
         DaySaveOutcome::Saved,
         {{"Speed0", "40"}, {"Accur0", "0"}, {"SDate", "2024-03-08"}},
         "40",
         "0%"},
        {"no speed shown yet: nothing changes", filled(2, mon), "100", "90", "00:00:09", "", "",
         today, DaySaveOutcome::NothingToSave, filled(2, mon), "100", "90"},
        {"clock not ticked yet: nothing changes", filled(2, mon), "100", "90", "", "150", "97%",
         today, DaySaveOutcome::NothingToSave, filled(2, mon), "100", "90"},
        {"an SDate that is not a date counts as another day",
         with(filled(3, mon), {{"SDate", "3/4/24"}}), "0", "0", "00:00:09", "150", "97%", today,
         DaySaveOutcome::Saved, with(filled(3, today), {{"Speed3", "150"}, {"Accur3", "97"}}),
         "150", "97%"},
        {"an empty SDate starts at record 0", with(filled(2, mon), {{"SDate", ""}}), "0", "0",
         "00:00:09", "150", "97%", today, DaySaveOutcome::Saved,
         with(filled(2, today), {{"Speed0", "150"}, {"Accur0", "97"}}), "150", "97%"},
        {"today's SDate without records writes record 0",
         {{"SDate", "2024-03-08"}},
         "0",
         "0",
         "00:00:09",
         "150",
         "97%",
         today,
         DaySaveOutcome::Saved,
         {{"Speed0", "150"}, {"Accur0", "97"}, {"SDate", "2024-03-08"}},
         "150",
         "97%"},
        {"an empty Speed key counts as absent", with(filled(3, mon), {{"Speed2", ""}}), "0", "0",
         "00:00:09", "150", "97%", today, DaySaveOutcome::Saved,
         with(filled(3, today), {{"Speed2", "150"}, {"Accur2", "97"}}), "150", "97%"},
        {"an average beyond 16 bits is held at 32767",
         {},
         "40000",
         "0",
         "00:00:09",
         "40000",
         "97%",
         today,
         DaySaveOutcome::Saved,
         {{"Speed0", "32767"}, {"Accur0", "97"}, {"SDate", "2024-03-08"}},
         "40000",
         "97%"},
    };
    // Each case gets a store file of its own, named by its index (&c - cases), so no case sees
    // keys that another case wrote.
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        store = std::make_unique<SettingsStore>(
            storeDir.filePath(QString("%1.sqlite3").arg(&c - cases)));
        services().settings = store.get();
        put(c.before);
        QStrokeMain::AvgSpeed = c.avgSpeed;
        QStrokeMain::AvgAccuracy = c.avgAccuracy;
        status(c.page, c.speed, c.accuracy);
        clock.dateTime = noonOf(c.today);

        // The averages keep the unrounded mean ("122.5") or the shown text ("97%", "40000"), while
        // the record holds the rounded or limited number.
        EXPECT_EQ(saveDayRecord(), c.outcome);
        EXPECT_EQ(snapshot(), c.after) << show(snapshot());
        EXPECT_EQ(QStrokeMain::AvgSpeed, c.avgSpeedAfter);
        EXPECT_EQ(QStrokeMain::AvgAccuracy, c.avgAccuracyAfter);
    }
}

// A measurement is folded once: saving again without a new figure (the results shown
// twice) leaves the day's record and the averages alone; the next measurement is folded
// into the same record.
TEST_F(SaveDayRecordTest, AMeasurementIsFoldedOnceAndTheNextOneIntoTheSameRecord) {
    // Records 0 and 1 are dated today, so record 1 is today's record and each save here goes into
    // it.
    put(filled(2, day(2024, 3, 8)));
    clock.dateTime = noonOf(day(2024, 3, 8));
    QStrokeMain::AvgSpeed = "100";
    QStrokeMain::AvgAccuracy = "90";
    status("00:01:00", "120", "94%");

    // 100 with 120 gives 110, and 90 with 94% gives 92.
    EXPECT_EQ(saveDayRecord(), DaySaveOutcome::Saved);
    EXPECT_EQ(store->read("user3", "Speed1", ""), "110");
    EXPECT_EQ(store->read("user3", "Accur1", ""), "92");
    // Once a save has taken the figure, the session counts it as folded, so the next save finds
    // nothing new and changes nothing.
    EXPECT_FALSE(frame.session().unfolded());
    EXPECT_EQ(saveDayRecord(), DaySaveOutcome::NothingToSave);
    EXPECT_EQ(store->read("user3", "Speed1", ""), "110");
    EXPECT_EQ(store->read("user3", "Accur1", ""), "92");
    EXPECT_EQ(QStrokeMain::AvgSpeed, "110");
    EXPECT_EQ(frame.tools[1], "120"); // still on show

    // A new clock caption with figures set again counts as a new measurement: 110 with 120 gives
    // 115, and 92 with 94 gives 93, still in record 1, with no record 2.
    status("00:01:30", "120", "94%"); // typed again, at the same pace
    QStrokeMain::SaveDayRecord();
    EXPECT_EQ(store->read("user3", "Speed1", ""), "115");
    EXPECT_EQ(store->read("user3", "Accur1", ""), "93");
    EXPECT_EQ(store->read("user3", "Speed2", kMissing), kMissing);
    EXPECT_EQ(QStrokeMain::AvgSpeed, "115");
}

// Moving 2 seconds past 23:59:59 gives the next day, so the second save opens record 1 and SDate
// moves to 2024-03-09. Each save starts from averages of "0", so it stores its own shown value.
TEST_F(SaveDayRecordTest, ASaveJustBeforeMidnightAndOneJustAfterAreTwoDays) {
    clock.dateTime = dateTimeFromParts(2024, 3, 8, 23, 59, 59);
    QStrokeMain::AvgSpeed = "0";
    QStrokeMain::AvgAccuracy = "0";
    status("00:00:01", "150", "97%");
    QStrokeMain::SaveDayRecord();
    clock.advance(2);
    QStrokeMain::AvgSpeed = "0";
    QStrokeMain::AvgAccuracy = "0";
    status("00:00:01", "160", "98%");
    QStrokeMain::SaveDayRecord();
    EXPECT_EQ(store->read("user3", "Speed0", ""), "150");
    EXPECT_EQ(store->read("user3", "Speed1", ""), "160");
    EXPECT_EQ(store->read("user3", "SDate", ""), "2024-03-09");
}

// With no frame there is nothing to read, so the save reports NotStored and the averages stay as
// they were.
TEST_F(SaveDayRecordTest, WithoutAMainFrameNothingIsSaved) {
    setFrame(nullptr);
    QStrokeMain::AvgSpeed = "100";
    EXPECT_EQ(saveDayRecord(), DaySaveOutcome::NotStored);
    EXPECT_EQ(store->read("user3", "SDate", kMissing), kMissing);
    EXPECT_EQ(QStrokeMain::AvgSpeed, "100");
}

// With UserNo 0 no section is written, not even "user0".
TEST_F(SaveDayRecordTest, WithNobodySignedInNothingIsSaved) {
    QStrokeMain::UserNo = 0;
    QStrokeMain::AvgSpeed = "100";
    status("00:00:05", "150", "97%");
    EXPECT_EQ(saveDayRecord(), DaySaveOutcome::NotStored);
    EXPECT_EQ(store->read("user0", "SDate", kMissing), kMissing);
    EXPECT_EQ(store->read("user0", "Speed0", kMissing), kMissing);
    EXPECT_EQ(QStrokeMain::AvgSpeed, "100");
}

// The averages are left unchanged and the measurement stays unfolded when the store refuses the
// save, so that a later save can still take it.
TEST_F(SaveDayRecordTest, AStoreThatCannotBeWrittenLeavesTheAveragesAsTheyWere) {
    // A store file under a plain file: its folder can never be created.
    const QString blocker = storeDir.filePath("plain-file");
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    store = std::make_unique<SettingsStore>(blocker + "/QStroke.sqlite3");
    services().settings = store.get();
    ASSERT_FALSE(store->isOpen());
    clock.dateTime = noonOf(day(2024, 3, 8));
    QStrokeMain::AvgSpeed = "100";
    QStrokeMain::AvgAccuracy = "90";
    status("00:00:05", "150", "97%");
    EXPECT_EQ(saveDayRecord(), DaySaveOutcome::NotStored);
    EXPECT_EQ(QStrokeMain::AvgSpeed, "100");
    EXPECT_EQ(QStrokeMain::AvgAccuracy, "90");
    EXPECT_TRUE(frame.session().unfolded()); // a later save may still take them
}

// The day's record survives a program killed in the middle of saving it, and two copies
// of the program saving at once do not mix their saves. Child processes (this executable
// re-run on its disabled child test) save in a loop on one store file; the parent kills
// them at random moments or lets them race, then checks the history it finds.
//
// Every save is made on a day of its own with values that encode who saved it and when:
// child c's k-th save is on day base + 2k + c with speed 10000 c + k and accuracy
// speed % 101. Any history the store holds after whole saves therefore has its records
// in save order, each record's accuracy matching its speed, and "SDate" the day of the
// last record. A half-done save breaks one of these.
#include "results/day_history.h"
#include "results/day_record.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/settings.h"
#include "tests/support/fakes.h"

#include "results/tests/qstring_print.h"
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace qs;

namespace {

const QString kSection = QStringLiteral("user1");
const QDate kBase(2020, 1, 1);
const QString kMissing = QStringLiteral("\x01missing");
const char* kReady = "QS-CHILD-READY";

QDate saveDay(int child, int k) {
    return kBase.addDays(2 * k + child);
}
int saveSpeed(int child, int k) {
    return 10000 * child + k;
}
int accurOf(int speed) {
    return speed % 101;
}

struct Record {
    int child;
    int k;
};

// Checks a history for a consistent state and returns its records.
testing::AssertionResult consistent(SettingsStore& store, std::vector<Record>* out = nullptr) {
    std::vector<Record> records;
    int count = 0;
    while (count < kDayRecords && store.read(kSection, speedKey(count), kMissing) != kMissing)
        ++count;
    for (int i = count; i < kDayRecords; ++i)
        if (store.read(kSection, speedKey(i), kMissing) != kMissing ||
            store.read(kSection, accurKey(i), kMissing) != kMissing)
            return testing::AssertionFailure() << "record " << i << " after a gap";
    for (int i = 0; i < count; ++i) {
        const int speed = store.read(kSection, speedKey(i), "").toInt();
        const QString accur = store.read(kSection, accurKey(i), kMissing);
        if (accur != QString::number(accurOf(speed)))
            return testing::AssertionFailure() << "record " << i << " speed " << speed
                                               << " with accuracy " << accur.toStdString();
        records.push_back({speed / 10000, speed % 10000});
    }
    const QString sdate = store.read(kSection, kSDateKey, kMissing);
    if (count == 0) {
        if (sdate != kMissing)
            return testing::AssertionFailure() << "SDate without records";
    } else {
        const Record last = records.back();
        if (sdate != sdateText(saveDay(last.child, last.k)))
            return testing::AssertionFailure()
                   << "SDate " << sdate.toStdString() << " is not the day of the last record";
    }
    std::map<int, int> lastK;
    for (const Record& r : records) {
        auto it = lastK.find(r.child);
        if (it != lastK.end() && r.k != it->second + 1)
            return testing::AssertionFailure()
                   << "child " << r.child << " save " << r.k << " follows save " << it->second;
        lastK[r.child] = r.k;
    }
    if (out)
        *out = records;
    return testing::AssertionSuccess();
}

// Whether the store keeps what was written after it is closed and opened again.
bool storeIsFileBacked(const QString& path) {
    {
        SettingsStore s(path);
        s.write("probe", "k", "kept");
    }
    SettingsStore s(path);
    const bool kept = s.read("probe", "k", "") == "kept" && QFileInfo::exists(path);
    return kept;
}

QProcess* startChild(const QString& storePath, int child, int saves, QObject* parent) {
    auto* p = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QS_DAY_CHILD_STORE", storePath);
    env.insert("QS_DAY_CHILD_ID", QString::number(child));
    env.insert("QS_DAY_CHILD_SAVES", QString::number(saves));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_also_run_disabled_tests", "--gtest_filter=DayRecordChild.DISABLED_SaveLoop"});
    return p;
}

} // namespace

// Not a test of its own: the body of the child processes.
TEST(DayRecordChild, DISABLED_SaveLoop) {
    const QString path = qEnvironmentVariable("QS_DAY_CHILD_STORE");
    ASSERT_FALSE(path.isEmpty()) << "run by the durability tests only";
    const int child = qEnvironmentVariableIntValue("QS_DAY_CHILD_ID");
    const int saves = qEnvironmentVariableIntValue("QS_DAY_CHILD_SAVES"); // 0: until killed

    SettingsStore store(path);
    store.setLockWait(60000); // racing another child on a loaded machine: never give up
    test::FakeClock clock;
    test::FakeFrame frame;
    services().clock = &clock;
    services().settings = &store;
    setFrame(&frame);
    QStrokeMain::UserNo = 1;

    // Go on after this child's latest save already in the store.
    int k = 1;
    for (int i = 0; i < kDayRecords; ++i) {
        const QString s = store.read(kSection, speedKey(i), "");
        if (!s.isEmpty() && s.toInt() / 10000 == child)
            k = std::max(k, s.toInt() % 10000 + 1);
    }
    int failed = 0;
    for (int n = 0; saves == 0 || n < saves; ++n, ++k) {
        const QDate d = saveDay(child, k);
        clock.dateTime = dateTimeFromParts(d.year(), d.month(), d.day(), 12);
        const int speed = saveSpeed(child, k);
        frame.tools[0] = "00:00:01";
        frame.session().setSpeed(QString::number(speed));
        frame.session().setAccuracy(QString::number(accurOf(speed)) + "%");
        QStrokeMain::AvgSpeed = "0";
        QStrokeMain::AvgAccuracy = "0";
        if (saveDayRecord() != DaySaveOutcome::Saved)
            ++failed;
        if (n == 0) {
            std::printf("%s\n", kReady);
            std::fflush(stdout);
        }
    }
    setFrame(nullptr);
    services() = {};
    EXPECT_EQ(failed, 0) << "saves the store refused";
}

class DayRecordDurability : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("QStroke.sqlite3");
        // A store that forgets on closing would leave a killed program nothing to lose,
        // and every check below would pass for nothing.
        ASSERT_TRUE(storeIsFileBacked(dir.filePath("probe.sqlite3")))
            << "the settings store keeps nothing across reopening";
    }
    QTemporaryDir dir;
    QString path;
    QObject owner;
};

TEST_F(DayRecordDurability, AProgramKilledWhileSavingLeavesTheOldHistoryOrTheNew) {
    {
        // A full history, so that every save shifts all fourteen records.
        SettingsStore store(path);
        for (int k = 1; k <= kDayRecords; ++k) {
            store.write(kSection, speedKey(k - 1), QString::number(saveSpeed(0, k)));
            store.write(kSection, accurKey(k - 1), QString::number(accurOf(saveSpeed(0, k))));
        }
        store.write(kSection, kSDateKey, sdateText(saveDay(0, kDayRecords)));
    }
    // The kill moments are drawn from a seed printed here; QS_KILL_SEED=<seed> replays them.
    const quint32 seed = qEnvironmentVariableIsSet("QS_KILL_SEED")
                             ? quint32(qEnvironmentVariable("QS_KILL_SEED").toUInt())
                             : QRandomGenerator::global()->generate();
    std::printf("kill moments from QS_KILL_SEED=%u\n", unsigned(seed));
    RecordProperty("QS_KILL_SEED", std::to_string(seed));
    QRandomGenerator moments(seed);
    int lastK = kDayRecords;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(testing::Message() << "QS_KILL_SEED=" << seed);
        SCOPED_TRACE(round);
        QProcess* p = startChild(path, 0, 0, &owner);
        ASSERT_TRUE(p->waitForStarted(10000));
        QByteArray out;
        while (!out.contains(kReady) && p->waitForReadyRead(20000))
            out += p->readAll();
        ASSERT_TRUE(out.contains(kReady)) << out.toStdString();
        QThread::msleep(moments.bounded(1, 250));
        p->kill(); // SIGKILL: no clean-up of any kind runs in the child
        ASSERT_TRUE(p->waitForFinished(10000));

        SettingsStore store(path);
        std::vector<Record> records;
        ASSERT_TRUE(consistent(store, &records));
        ASSERT_EQ(records.size(), size_t(kDayRecords));
        // One child: the history is its last fourteen saves, and it went forward.
        EXPECT_EQ(records.front().k, records.back().k - (kDayRecords - 1));
        EXPECT_GT(records.back().k, lastK);
        lastK = records.back().k;
    }
}

TEST_F(DayRecordDurability, TwoCopiesSavingAtOnceDoNotMixTheirSaves) {
    const int saves = 40;
    QProcess* a = startChild(path, 0, saves, &owner);
    QProcess* b = startChild(path, 1, saves, &owner);
    // While they race, look at the history again and again, each look a transaction of
    // its own so that it sees whole saves only: a save mixed with the other copy's shows
    // as a record out of order, a gap, an accuracy of another record or a wrong SDate.
    SettingsStore watcher(path);
    watcher.setLockWait(60000);
    int looks = 0;
    while (a->state() != QProcess::NotRunning || b->state() != QProcess::NotRunning) {
        testing::AssertionResult seen = testing::AssertionSuccess();
        ASSERT_TRUE(watcher.transaction([&] {
            seen = consistent(watcher);
            return true;
        }));
        ASSERT_TRUE(seen) << "after " << looks << " looks";
        ++looks;
        a->waitForFinished(2);
        b->waitForFinished(2);
    }
    for (QProcess* p : {a, b}) {
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    std::vector<Record> records;
    ASSERT_TRUE(consistent(watcher, &records));
    ASSERT_EQ(records.size(), size_t(kDayRecords));
    // No save was lost at the end either: a child that still has records in the history
    // has its last save among them.
    std::map<int, int> last;
    for (const Record& r : records)
        last[r.child] = r.k;
    for (const auto& [child, k] : last)
        EXPECT_EQ(k, saves) << "child " << child;
}

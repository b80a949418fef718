#include "shell/core/services.h"
#include "shell/core/settings.h"
#include "tests/support/ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <sqlite3.h>
#include <stdexcept>
#include <thread>

// Readable failure messages for QString comparisons.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace qs;

namespace {

const QString kFileName = QStringLiteral("QStroke.sqlite3");

QString S(const char* text) {
    return QString::fromUtf8(text);
}

// Runs sql on its own connection and returns the first column of every row.
QStringList rawQuery(const QString& path, const char* sql) {
    QStringList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const auto* text = sqlite3_column_text(stmt, 0);
                rows << (text ? QString::fromUtf8(reinterpret_cast<const char*>(text))
                              : QStringLiteral("<null>"));
            }
        } else {
            rows << QStringLiteral("<error> ") + QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

// What every healthy store file must look like: intact, and one table with this layout.
void expectSoundStoreFile(const QString& path) {
    EXPECT_EQ(rawQuery(path, "PRAGMA integrity_check"), QStringList{QStringLiteral("ok")});
    EXPECT_EQ(rawQuery(path, "SELECT sql FROM sqlite_master WHERE type = 'table'"),
              QStringList{S("CREATE TABLE settings(section TEXT NOT NULL COLLATE NOCASE, key "
                            "TEXT NOT NULL COLLATE NOCASE, value TEXT NOT NULL, PRIMARY "
                            "KEY(section, key))")});
    EXPECT_EQ(rawQuery(path, "PRAGMA journal_mode"), QStringList{QStringLiteral("wal")});
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files that an unusable store in folder was moved to, sorted by name.
QStringList movedAsideIn(const QString& folder) {
    return QDir(folder).entryList({kFileName + QStringLiteral(".corrupt-*")}, QDir::Files,
                                  QDir::Name);
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath(kFileName); }
    QStringList movedAside() const { return movedAsideIn(dir.path()); }
    QTemporaryDir dir;
};

TEST_F(SettingsStoreTest, EmptyStoreGivesEveryReaderItsDefault) {
    SettingsStore store(path());
    ASSERT_TRUE(store.isOpen());
    EXPECT_EQ(store.filePath(), path());
    const struct {
        const char *section, *key, *defaultValue;
    } reads[] = {
        {"Config", "Sound", "ON"},   {"Config", "Recur", "1"},   {"CurrentUser", "Name", ""},
        {"User1", "Name", ""},       {"user8", "SelPan", "0"},   {"user8", "SelLevel", "0"},
        {"User2", "SDate", "today"}, {"user2", "Speed13", "-1"}, {"user2", "Accur0", "0"},
        {"Score1", "Name", ""},      {"Score10", "Score", ""},   {"NoSuchSection", "x", "d"},
    };
    for (const auto& r : reads)
        EXPECT_EQ(store.read(S(r.section), S(r.key), S(r.defaultValue)), S(r.defaultValue))
            << r.section << "/" << r.key;
    // Reading a store that does not exist yet makes no file; the first write makes it.
    EXPECT_FALSE(QFileInfo::exists(path()));
    ASSERT_TRUE(store.write(S("Config"), S("Recur"), S("2")));
    expectSoundStoreFile(path());
    EXPECT_EQ(SettingsStore(path()).read(S("Config"), S("Recur"), S("1")), S("2"));
}

TEST_F(SettingsStoreTest, SectionAndKeyNamesIgnoreLetterCase) {
    SettingsStore store(path());
    const struct {
        const char *writeSection, *writeKey, *readSection, *readKey;
    } cases[] = {
        {"user3", "Name", "User3", "Name"},
        {"user4", "Speed4", "USER4", "speed4"},
        {"Config", "Sound", "config", "SOUND"},
        {"Score10", "Level", "score10", "level"},
    };
    for (const auto& c : cases) {
        const QString value = S(c.writeSection) + u'/' + S(c.writeKey);
        ASSERT_TRUE(store.write(S(c.writeSection), S(c.writeKey), value));
        EXPECT_EQ(store.read(S(c.readSection), S(c.readKey), S("missing")), value)
            << c.readSection << "/" << c.readKey;
    }
    // Writing under another spelling replaces the value instead of adding a second key.
    ASSERT_TRUE(store.write(S("USER3"), S("NAME"), S("Kim")));
    EXPECT_EQ(store.read(S("user3"), S("name"), S("")), S("Kim"));
    EXPECT_EQ(rawQuery(path(), "SELECT count(*) FROM settings WHERE section = 'user3'"),
              QStringList{S("1")});
    // Names that differ by more than case stay apart.
    EXPECT_EQ(store.read(S("user33"), S("Name"), S("none")), S("none"));
    EXPECT_EQ(store.read(S("user3"), S("Name "), S("none")), S("none"));
}

TEST_F(SettingsStoreTest, EmptyTextIsNotAMissingKey) {
    SettingsStore store(path());
    ASSERT_TRUE(store.write(S("user2"), S("Speed4"), QString()));
    const QString empty = store.read(S("user2"), S("Speed4"), S("-1"));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(store.read(S("user2"), S("Speed5"), S("-1")), S("-1"));
    EXPECT_EQ(store.read(S("user9"), S("Speed4"), S("-1")), S("-1"));
    // A later value replaces the empty text, and the empty text replaces a value.
    ASSERT_TRUE(store.write(S("user2"), S("Speed4"), S("250")));
    EXPECT_EQ(store.read(S("user2"), S("Speed4"), S("-1")), S("250"));
    ASSERT_TRUE(store.write(S("User2"), S("speed4"), S("")));
    EXPECT_EQ(store.read(S("user2"), S("Speed4"), S("-1")), S(""));
}

TEST_F(SettingsStoreTest, ValuesComeBackExactlyAfterARestart) {
    const QString values[] = {
        S(""),
        S(" padded\t "),
        S("한글 사용자"),
        S("line one\r\nline two"),
        S("-32768"),
        S("'; DROP TABLE settings; --"),
        QString(5000, u'x'),
        QString(QChar(0x1F600)) + S("\xF0\x9F\x98\x80"), // astral plane characters
    };
    {
        SettingsStore store(path());
        for (int i = 0; i < int(std::size(values)); ++i)
            ASSERT_TRUE(store.write(S("Values"), QString::number(i), values[i]));
    }
    SettingsStore reopened(path());
    for (int i = 0; i < int(std::size(values)); ++i)
        EXPECT_EQ(reopened.read(S("Values"), QString::number(i), S("missing")), values[i]) << i;
    expectSoundStoreFile(path());
}

TEST_F(SettingsStoreTest, AWriteIsSeenAtOnceByAnotherConnection) {
    SettingsStore first(path());
    SettingsStore second(path());
    EXPECT_EQ(second.read(S("Config"), S("Recur"), S("1")), S("1"));
    ASSERT_TRUE(first.write(S("Config"), S("Recur"), S("3")));
    EXPECT_EQ(second.read(S("Config"), S("Recur"), S("1")), S("3"));
    ASSERT_TRUE(second.write(S("Config"), S("Recur"), S("4")));
    EXPECT_EQ(first.read(S("config"), S("recur"), S("1")), S("4"));
}

TEST_F(SettingsStoreTest, GlobalOperationsUseTheInstalledStore) {
    const Services saved = services();
    SettingsStore store(path());
    services().settings = &store;
    WriteSetting(S("user1"), S("Name"), S("Lee"));
    EXPECT_EQ(ReadSetting(S("User1"), S("Name"), S("")), S("Lee"));
    EXPECT_EQ(store.read(S("user1"), S("Name"), S("")), S("Lee"));
    services().settings = nullptr;
    EXPECT_EQ(ReadSetting(S("User1"), S("Name"), S("dflt")), S("dflt"));
    WriteSetting(S("user1"), S("Name"), S("ignored")); // no store: skipped, no crash
    services() = saved;
}

TEST_F(SettingsStoreTest, TransactionCommitsEveryWriteTogether) {
    SettingsStore store(path());
    SettingsStore other(path());
    ASSERT_TRUE(store.write(S("user1"), S("Speed0"), S("old")));
    const Services saved = services();
    services().settings = &store;
    const bool committed = store.transaction([&] {
        EXPECT_TRUE(store.write(S("user1"), S("Speed0"), S("100")));
        WriteSetting(S("user1"), S("Accur0"), S("97")); // same connection, same transaction
        EXPECT_EQ(ReadSetting(S("user1"), S("Speed0"), S("")), S("100"));
        // Nothing is visible outside before the commit.
        EXPECT_EQ(other.read(S("user1"), S("Speed0"), S("")), S("old"));
        EXPECT_EQ(other.read(S("user1"), S("Accur0"), S("none")), S("none"));
        return true;
    });
    services() = saved;
    EXPECT_TRUE(committed);
    EXPECT_EQ(other.read(S("user1"), S("Speed0"), S("")), S("100"));
    EXPECT_EQ(other.read(S("user1"), S("Accur0"), S("")), S("97"));
}

TEST_F(SettingsStoreTest, TransactionRollsBackWhenTheBodySaysSo) {
    SettingsStore store(path());
    ASSERT_TRUE(store.write(S("user1"), S("Speed0"), S("old")));
    enum class Outcome { BodyFalse, NestedFalse, Throws };
    for (const Outcome outcome : {Outcome::BodyFalse, Outcome::NestedFalse, Outcome::Throws}) {
        const auto body = [&] {
            EXPECT_TRUE(store.write(S("user1"), S("Speed0"), S("new")));
            EXPECT_TRUE(store.write(S("user1"), S("Speed1"), S("1")));
            EXPECT_EQ(store.read(S("user1"), S("Speed0"), S("")), S("new"));
            bool nested = store.transaction([&] {
                EXPECT_TRUE(store.write(S("user1"), S("Speed2"), S("2")));
                return outcome != Outcome::NestedFalse;
            });
            EXPECT_EQ(nested, outcome != Outcome::NestedFalse);
            if (outcome == Outcome::Throws)
                throw std::runtime_error("body failed");
            return outcome != Outcome::BodyFalse;
        };
        if (outcome == Outcome::Throws)
            EXPECT_THROW(store.transaction(body), std::runtime_error);
        else
            EXPECT_FALSE(store.transaction(body));
        EXPECT_EQ(store.read(S("user1"), S("Speed0"), S("")), S("old"));
        EXPECT_EQ(store.read(S("user1"), S("Speed1"), S("none")), S("none"));
        EXPECT_EQ(store.read(S("user1"), S("Speed2"), S("none")), S("none"));
    }
    // The store goes on working after every kind of rollback.
    EXPECT_TRUE(store.transaction([&] { return store.write(S("user1"), S("Speed1"), S("x")); }));
    EXPECT_TRUE(store.write(S("user1"), S("Speed2"), S("y")));
    SettingsStore reopened(path());
    EXPECT_EQ(reopened.read(S("user1"), S("Speed1"), S("")), S("x"));
    EXPECT_EQ(reopened.read(S("user1"), S("Speed2"), S("")), S("y"));
}

TEST_F(SettingsStoreTest, NestedTransactionsJoinTheOuterOne) {
    SettingsStore store(path());
    SettingsStore other(path());
    EXPECT_TRUE(store.transaction([&] {
        EXPECT_TRUE(store.transaction([&] { return store.write(S("a"), S("1"), S("x")); }));
        EXPECT_EQ(other.read(S("a"), S("1"), S("none")), S("none")); // not committed yet
        return store.write(S("a"), S("2"), S("y"));
    }));
    EXPECT_EQ(other.read(S("a"), S("1"), S("")), S("x"));
    EXPECT_EQ(other.read(S("a"), S("2"), S("")), S("y"));
}

TEST_F(SettingsStoreTest, AWriteWaitsForALockHeldElsewhere) {
    SettingsStore store(path());
    ASSERT_TRUE(store.isOpen());
    // Another connection holds the write lock for a moment, as another copy of the
    // program does while it saves.
    std::atomic<bool> locked{false};
    std::thread other([&] {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(path()).constData(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "INSERT INTO settings VALUES('Other', 'Key', 'first')", nullptr, nullptr,
                     nullptr);
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    while (!locked)
        std::this_thread::yield();
    EXPECT_TRUE(store.write(S("Other"), S("Key"), S("second")));
    EXPECT_TRUE(store.transaction([&] { return store.write(S("Other"), S("Key2"), S("x")); }));
    other.join();
    EXPECT_EQ(store.read(S("Other"), S("Key"), S("")), S("second"));
    EXPECT_EQ(store.read(S("Other"), S("Key2"), S("")), S("x"));
}

// A lock another program keeps: the write gives up after a short wait, says why, and the
// store stops waiting for that lock until a write lands again.
TEST_F(SettingsStoreTest, ALockHeldOnGivesUpSaysSoAndLandsAgainOnceReleased) {
    SettingsStore store(path());
    ASSERT_TRUE(store.createNow()); // a store that exists, as one in use does
    ASSERT_TRUE(store.isOpen());
    int troubles = 0;
    store.setTroubleHandler([&] { ++troubles; });
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.write(S("Config"), S("Sound"), S("OFF")));
    EXPECT_FALSE(store.transaction([&] { return store.write(S("Score1"), S("Name"), S("Kim")); }));
    EXPECT_EQ(store.read(S("Config"), S("Sound"), S("ON")), S("ON")); // reading goes on
    StoreHealth h = store.health();
    EXPECT_EQ(h.state, StoreState::Usable);
    EXPECT_TRUE(h.locked);
    EXPECT_TRUE(h.writeFailure.contains(S("locked"))) << h.writeFailure.toStdString();
    EXPECT_EQ(h.notStored, (QStringList{S("Config/Sound"), S("Score1/Name")}));
    EXPECT_EQ(troubles, 2);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.write(S("Config"), S("Sound"), S("OFF")));
    EXPECT_EQ(store.read(S("Config"), S("Sound"), S("ON")), S("OFF"));
    EXPECT_EQ(troubles, 2);
}

TEST_F(SettingsStoreTest, MissingFoldersAreCreated) {
    const QString nested = dir.filePath(S("config/QStroke/QStroke.sqlite3"));
    SettingsStore store(nested);
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(store.write(S("Config"), S("Sound"), S("OFF")));
    EXPECT_TRUE(QFileInfo(nested).isFile());
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeOpenedGivesDefaultsAndSkipsWrites) {
    writeFile(dir.filePath(S("plainfile")), "not a folder");
    QDir(dir.path()).mkdir(S("folder"));
    const QString unreachable[] = {
        dir.filePath(S("plainfile/QStroke/QStroke.sqlite3")), // parent is a regular file
        dir.filePath(S("plainfile/QStroke.sqlite3")),
        dir.filePath(S("folder")), // the store's name is taken by a folder
        QString(),
    };
    const Services saved = services();
    for (const QString& p : unreachable) {
        SettingsStore store(p);
        EXPECT_FALSE(store.isOpen()) << p.toStdString();
        EXPECT_EQ(store.read(S("Config"), S("Sound"), S("ON")), S("ON"));
        EXPECT_FALSE(store.write(S("Config"), S("Sound"), S("OFF")));
        EXPECT_EQ(store.read(S("Config"), S("Sound"), S("ON")), S("ON"));
        int runs = 0;
        EXPECT_FALSE(store.transaction([&] {
            ++runs;
            return !store.write(S("a"), S("b"), S("c"));
        }));
        EXPECT_EQ(runs, 1); // the caller's own work still happens
        services().settings = &store;
        WriteSetting(S("user1"), S("Name"), S("Park"));
        EXPECT_EQ(ReadSetting(S("user1"), S("Name"), S("")), S(""));
        const StoreHealth h = store.health();
        EXPECT_EQ(h.state, StoreState::Unavailable);
        EXPECT_FALSE(h.reason.isEmpty());
        EXPECT_EQ(h.notStored, (QStringList{S("Config/Sound"), S("a/b"), S("user1/Name")}));
    }
    services() = saved;
    // Nothing was moved aside or replaced.
    EXPECT_EQ(readFile(dir.filePath(S("plainfile"))), QByteArray("not a folder"));
    EXPECT_TRUE(QFileInfo(dir.filePath(S("folder"))).isDir());
    EXPECT_TRUE(movedAside().isEmpty());
}

// Bytes of a real store whose table pages have been overwritten.
QByteArray damagedStore(const QString& scratchPath) {
    {
        SettingsStore store(scratchPath);
        store.transaction([&] {
            for (int i = 0; i < 400; ++i)
                store.write(S("user1"), QString::number(i), QString(40, u'v'));
            return true;
        });
    } // closing the last connection folds the WAL into the file
    QByteArray bytes = readFile(scratchPath);
    const int pageSize = 4096;
    if (bytes.size() >= 3 * pageSize)
        bytes.replace(pageSize, pageSize, QByteArray(pageSize, '\x5a'));
    return bytes;
}

// A real store whose header names a schema format no SQLite knows ("unsupported file
// format", SQLITE_ERROR rather than SQLITE_CORRUPT).
QByteArray unknownSchemaFormat(const QString& scratchPath) {
    SettingsStore(scratchPath).write(S("user1"), S("Name"), S("Kim"));
    QByteArray bytes = readFile(scratchPath);
    if (bytes.size() >= 100)
        bytes.replace(44, 4, QByteArray("\x7f\x00\x00\x09", 4));
    return bytes;
}

// A real store whose table and primary-key index disagree: one copy of a key name
// is changed, the other not. Its pages are each sound, so only the full check sees it.
QByteArray indexOutOfStep(const QString& scratchPath) {
    SettingsStore(scratchPath).write(S("user1"), S("Name"), S("Kim"));
    QByteArray bytes = readFile(scratchPath);
    const qsizetype at = bytes.indexOf("user1Name", 4096); // past the schema page
    if (at >= 0)
        bytes[at + 6] = 'b';
    return bytes;
}

// A real store whose header names a write format no SQLite knows (byte 18 above 2):
// SQLite reads it but refuses every write.
QByteArray unknownWriteFormat(const QString& scratchPath) {
    SettingsStore(scratchPath).write(S("user1"), S("Name"), S("Kim"));
    QByteArray bytes = readFile(scratchPath);
    if (bytes.size() >= 100)
        bytes[18] = 3;
    return bytes;
}

QByteArray foreignDatabase(const QString& scratchPath, const char* createTable) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(scratchPath).constData(), &db);
    sqlite3_exec(db, createTable, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "INSERT INTO settings VALUES('user1', 'Name', 'Kim')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    return readFile(scratchPath);
}

TEST_F(SettingsStoreTest, AFileThatIsNoStoreIsMovedAsideAndAFreshStoreBegins) {
    QTemporaryDir scratch;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"text", QByteArray("This is not a database.\n").repeated(200)},
        {"short", QByteArray("hello")},
        {"zeros", QByteArray(8192, '\0')},
        {"damaged store", damagedStore(scratch.filePath(S("a")))},
        {"other table layout",
         foreignDatabase(scratch.filePath(S("b")), "CREATE TABLE settings(name TEXT, data BLOB)")},
        {"unknown schema format", unknownSchemaFormat(scratch.filePath(S("c")))},
        {"index out of step with its table", indexOutOfStep(scratch.filePath(S("d")))},
        // Found by fuzz_settings_store: same columns, but keys that compare with case;
        // a write format SQLite does not know, so it refuses every write; a damaged
        // schema record SQLite answers with "out of memory".
        {"keys not case-blind",
         foreignDatabase(scratch.filePath(S("e")),
                         "CREATE TABLE settings(section TEXT NOT NULL COLLATE NOCASE, "
                         "key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(section, key))")},
        {"unknown write format", unknownWriteFormat(scratch.filePath(S("f")))},
        {"schema record answered with out of memory",
         readFile(S(QS_FUZZ_CORPUS_DIR "/fuzz_settings_store/schema_out_of_memory"))},
    };
    const QRegularExpression asideName(
        QStringLiteral("^QStroke\\.sqlite3\\.corrupt-\\d{8}-\\d{6}(-\\d+)?$"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseDir;
        const QString file = caseDir.filePath(kFileName);
        writeFile(file, c.bytes);
        writeFile(file + S("-wal"), "stale journal");
        StoreHealth health;
        {
            SettingsStore store(file);
            ASSERT_TRUE(store.isOpen());
            EXPECT_EQ(store.read(S("user1"), S("0"), S("default")), S("default"));
            EXPECT_TRUE(store.write(S("Config"), S("Sound"), S("OFF")));
            health = store.health();
        }
        // The file and its journal files moved together, under one name, which the
        // store's health gives for the user to be told.
        const QStringList aside = movedAsideIn(caseDir.path());
        ASSERT_GE(aside.size(), 2);
        const QString base = aside[0];
        EXPECT_EQ(health.state, StoreState::MovedAside);
        EXPECT_EQ(health.keptName, base);
        EXPECT_TRUE(health.notStored.isEmpty());
        EXPECT_TRUE(asideName.match(base).hasMatch()) << base.toStdString();
        EXPECT_EQ(readFile(caseDir.filePath(base)), c.bytes);
        EXPECT_TRUE(aside.contains(base + S("-wal")));
        EXPECT_EQ(readFile(caseDir.filePath(base + S("-wal"))), QByteArray("stale journal"));
        for (const QString& name : aside)
            EXPECT_TRUE(name == base || name == base + S("-wal") || name == base + S("-shm"))
                << name.toStdString();
        expectSoundStoreFile(file);
        EXPECT_EQ(SettingsStore(file).read(S("Config"), S("Sound"), S("ON")), S("OFF"));

        // The same again within the same second: a second name, nothing overwritten.
        writeFile(file, c.bytes);
        EXPECT_TRUE(SettingsStore(file).isOpen());
        const QStringList mains =
            movedAsideIn(caseDir.path()).filter(QRegularExpression(QStringLiteral("\\d$")));
        EXPECT_EQ(mains.size(), 2);
        for (const QString& name : mains)
            EXPECT_EQ(readFile(caseDir.filePath(name)), c.bytes) << name.toStdString();
        expectSoundStoreFile(file);
    }
}

TEST_F(SettingsStoreTest, AnEmptyFileIsAnEmptyStore) {
    writeFile(path(), QByteArray());
    SettingsStore store(path());
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(store.write(S("a"), S("b"), S("c")));
    EXPECT_TRUE(movedAside().isEmpty());
    expectSoundStoreFile(path());
}

// A store its user may not write (a file or folder made read-only, or the store of
// another user) is never changed or moved aside, and every write to it is refused and
// recorded. It is still read, also in a read-only folder where SQLite cannot make its
// shared-memory file, so no user seems to vanish. Its health says it is read-only and
// why. Permissions do not bind the superuser, so under it the store is opened by the user
// "nobody" in a child process.
TEST_F(SettingsStoreTest, AReadOnlyStoreIsLeftAsItWasAndRefusesWrites) {
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions searchable =
        readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const QFile::Permissions openToAll =
        searchable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const struct {
        const char* name;
        QFile::Permissions file, folder;
        const char* reason; // the reason the health gives
    } cases[] = {
        {"read-only file, writable folder", readable, openToAll, "the file cannot be written"},
        {"read-only file and folder", readable, searchable, "cannot be written"},
        {"writable file, read-only folder", openToAll, searchable, "its folder"},
    };
    ASSERT_TRUE(QFile::setPermissions(dir.path(), searchable | QFile::WriteOwner));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir.path()).mkdir(S(c.name));
        const QString folder = dir.filePath(S(c.name));
        const QString file = QDir(folder).filePath(kFileName);
        {
            SettingsStore store(file);
            ASSERT_TRUE(store.write(S("user1"), S("Name"), S("Kim")));
        } // closing the last connection folds the WAL into the file
        const QByteArray before = readFile(file);
        ASSERT_TRUE(QFile::setPermissions(file, c.file));
        ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
        const QString reason = S(c.reason);
        const bool asExpected = test::runAsOrdinaryUser([file, reason] {
            SettingsStore store(file);
            int troubles = 0;
            store.setTroubleHandler([&] { ++troubles; });
            const bool read = store.read(S("user1"), S("Name"), S("")) == S("Kim");
            const bool written =
                store.write(S("user1"), S("Name"), S("Park")) ||
                store.transaction([&] { return store.write(S("Config"), S("Sound"), S("OFF")); });
            const StoreHealth h = store.health();
            return read && !written && h.state == StoreState::ReadOnly &&
                   h.reason.contains(reason) && h.path == file &&
                   h.notStored == QStringList{S("user1/Name"), S("Config/Sound")} && troubles == 2;
        });
        QFile::setPermissions(folder, openToAll);
        EXPECT_TRUE(asExpected);
        EXPECT_EQ(readFile(file), before);
        EXPECT_TRUE(movedAsideIn(folder).isEmpty());
        SettingsStore store(file); // the owner finds the store as it was
        EXPECT_EQ(store.read(S("user1"), S("Name"), S("")), S("Kim"));
        EXPECT_EQ(store.read(S("Config"), S("Sound"), S("ON")), S("ON"));
    }
}

// A store that does not exist yet, in a folder its user may not write, is not usable
// from the start (so that this can be told at start-up, not only at the first write),
// and no write makes it. Permissions do not bind the superuser: see above.
TEST_F(SettingsStoreTest, AStoreToBeMadeInAFolderThatCannotBeWrittenIsNotUsable) {
    const QFile::Permissions searchable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther |
                                          QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), searchable));
    const QString file = path();
    const bool asExpected = test::runAsOrdinaryUser([file] {
        SettingsStore store(file);
        return !store.isOpen() && store.read(S("Config"), S("Sound"), S("ON")) == S("ON") &&
               !store.write(S("Config"), S("Sound"), S("OFF")) && !store.createNow();
    });
    QFile::setPermissions(dir.path(), searchable | QFile::WriteOwner);
    EXPECT_TRUE(asExpected);
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(SettingsStorePath, FollowsXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QString home = QDir::homePath() + S("/.config/QStroke/QStroke.sqlite3");
    qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
    EXPECT_EQ(SettingsStore::defaultPath(), S("/tmp/cfg/QStroke/QStroke.sqlite3"));
    qputenv("XDG_CONFIG_HOME", "");
    EXPECT_EQ(SettingsStore::defaultPath(), home);
    qputenv("XDG_CONFIG_HOME", "relative/dir"); // not absolute: ignored
    EXPECT_EQ(SettingsStore::defaultPath(), home);
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsStore::defaultPath(), home);
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
}

// ---- other processes on the same file ----

QProcess* startWriter(QObject* parent, const QStringList& args) {
    auto* p = new QProcess(parent);
    p->setProgram(QStringLiteral(QS_SETTINGS_WRITER));
    p->setArguments(args);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start();
    return p;
}

TEST_F(SettingsStoreTest, ProgramsWritingAtOnceLoseNoWrite) {
    const int keys = 80;
    const int increments = 60;
    QObject owner;
    SettingsStore store(path()); // created first, so the children share one fresh file
    QList<QProcess*> writers = {
        startWriter(&owner, {path(), S("keys"), S("A"), QString::number(keys)}),
        startWriter(&owner, {path(), S("keys"), S("B"), QString::number(keys)}),
        startWriter(&owner, {path(), S("increment"), QString::number(increments)}),
        startWriter(&owner, {path(), S("increment"), QString::number(increments)}),
    };
    // Meanwhile this process writes too.
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(store.write(S("Parent"), QString::number(i), QString::number(i)));
    for (QProcess* w : writers) {
        ASSERT_TRUE(w->waitForFinished(60000));
        EXPECT_EQ(w->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().toStdString();
    }
    for (const char* section : {"A", "B"})
        for (int i = 0; i < keys; ++i)
            ASSERT_EQ(store.read(S(section), S("k") + QString::number(i), S("missing")),
                      S("v") + QString::number(i))
                << section << i;
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(store.read(S("Parent"), QString::number(i), S("")), QString::number(i));
    const QString last = store.read(S("Shared"), S("Last"), S(""));
    const QString lastIndex = QString::number(keys - 1);
    EXPECT_TRUE(last == S("A:") + lastIndex || last == S("B:") + lastIndex) << last.toStdString();
    // Every read-increment-write ran alone: no increment was lost.
    EXPECT_EQ(store.read(S("Counter"), S("N"), S("0")), QString::number(2 * increments));
    expectSoundStoreFile(path());
}

// Starts a writer, waits until it has reported at least threshold finished writes,
// kills it with SIGKILL and returns the last count it reported.
long killWriterAfter(const QStringList& args, long threshold) {
    QObject owner;
    QProcess* writer = startWriter(&owner, args);
    QByteArray out;
    const auto lastReported = [&] {
        const QList<QByteArray> lines = out.split('\n'); // the last one may be cut off
        return lines.size() >= 2 ? lines[lines.size() - 2].toLong() : 0L;
    };
    while (lastReported() < threshold) {
        if (!writer->waitForReadyRead(20000)) {
            ADD_FAILURE() << "writer stalled: " << writer->readAllStandardError().toStdString();
            return -1;
        }
        out += writer->readAllStandardOutput();
    }
    writer->kill(); // SIGKILL, somewhere inside a later write
    EXPECT_TRUE(writer->waitForFinished(20000));
    EXPECT_EQ(writer->exitStatus(), QProcess::CrashExit);
    out += writer->readAllStandardOutput();
    return lastReported();
}

TEST_F(SettingsStoreTest, AKilledProgramLosesNoWriteItHadFinished) {
    const struct {
        const char* mode; // keys: one key per write; batches: five keys per transaction
        long threshold;
    } rounds[] = {{"keys", 1}, {"batches", 1}, {"keys", 23}, {"batches", 37}, {"keys", 60}};
    struct Done {
        QString mode, section;
        long reported;
    };
    QList<Done> done;
    for (const auto& r : rounds) {
        const QString section = S(r.mode) + QString::number(r.threshold);
        SCOPED_TRACE(section.toStdString());
        const long reported =
            killWriterAfter({path(), S(r.mode), section, S("1000000")}, r.threshold);
        ASSERT_GE(reported, r.threshold);
        done.append({S(r.mode), section, reported});

        EXPECT_EQ(rawQuery(path(), "PRAGMA integrity_check"), QStringList{S("ok")});
        SettingsStore store(path());
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(movedAside().isEmpty());
        // Everything any killed writer reported is there, this round's and earlier ones'.
        for (const Done& d : done) {
            const auto batchKeysPresent = [&](long i) {
                int present = 0;
                for (int j = 0; j < 5; ++j) {
                    const QString v =
                        store.read(d.section, QStringLiteral("b%1_%2").arg(i).arg(j), S("missing"));
                    if (v != S("missing")) {
                        EXPECT_EQ(v, QString::number(i));
                        ++present;
                    }
                }
                return present;
            };
            for (long i = 0; i < d.reported; ++i) {
                if (d.mode == S("keys"))
                    ASSERT_EQ(store.read(d.section, S("k") + QString::number(i), S("missing")),
                              S("v") + QString::number(i))
                        << i;
                else
                    ASSERT_EQ(batchKeysPresent(i), 5) << i;
            }
            // The write in flight landed whole or not at all; none came after it.
            if (d.mode == S("keys")) {
                EXPECT_EQ(
                    store.read(d.section, S("k") + QString::number(d.reported + 1), S("missing")),
                    S("missing"));
            } else {
                const int inFlight = batchKeysPresent(d.reported);
                EXPECT_TRUE(inFlight == 0 || inFlight == 5) << inFlight;
                EXPECT_EQ(batchKeysPresent(d.reported + 1), 0);
            }
        }
    }
    expectSoundStoreFile(path());
}

} // namespace

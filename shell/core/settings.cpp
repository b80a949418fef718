// The settings store lives in one SQLite file per operating-system user, with a single
// table settings(section, key, value). Both name columns use COLLATE NOCASE, so "user3"
// and "User3" are the same section (ASCII case folding, which covers every section and
// key the program uses).
//
// Durability: the file runs in WAL mode with synchronous=FULL, so a write has been
// synced to the WAL when write() returns; a process killed afterwards, or a power cut,
// keeps it, and SQLite's journal keeps the file consistent whenever the process dies.
// Every write takes the write lock up front (BEGIN IMMEDIATE); a lock held by another
// program is waited for by SQLite's busy handler, and a SQLITE_BUSY that still comes
// back is retried until a short time budget runs out. Only one copy of the program runs
// per user, so a lock that outlasts the budget is a foreign program's: after one such
// wait the store stops waiting (and the user is told) until a write lands again.
//
// Start-up cost: a store file that does not exist yet is not made when the store is
// opened but by its first write (a fresh home has nothing to read, and making the file
// costs disk syncs). A fresh file is switched to WAL before its table is made, so that
// making it is one synced commit.
//
// Health: the state found at opening and every failed write are kept for the main
// window, which tells the user once, and logged under the category quillstroke.store.
#include "shell/core/settings.h"

#include "shell/core/services.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcStore, "quillstroke.store")

namespace qs {

namespace {

// How long SQLite's busy handler waits for another process's lock in one attempt.
constexpr int kBusyTimeoutMs = 1000;
// How long a read or a write keeps retrying a SQLITE_BUSY in all. A program holds the
// lock for a few milliseconds per write, so this is only reached when a lock is stuck;
// the operation then fails (default value, write skipped) and the user is told.
constexpr qint64 kRetryBudgetMs = 2000;
// At most this many unstored keys are remembered for the message.
constexpr qsizetype kNotStoredLimit = 64;

QString sqliteReason(int rc) {
    return QString::fromUtf8(sqlite3_errstr(rc));
}

QString systemReason(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings("
                                     "section TEXT NOT NULL COLLATE NOCASE, "
                                     "key TEXT NOT NULL COLLATE NOCASE, "
                                     "value TEXT NOT NULL, "
                                     "PRIMARY KEY(section, key))";

// Another connection holds a lock that it will release: worth another try.
bool isBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY;
}

// Runs attempt() until it returns something other than a busy code or the budget is
// spent; returns the last result.
template <class F> int retryBusy(F attempt, qint64 budgetMs = kRetryBudgetMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    int pauseMs = 1;
    for (;;) {
        const int rc = attempt();
        if (!isBusy(rc) || elapsed.elapsed() >= budgetMs)
            return rc;
        QThread::msleep(static_cast<unsigned long>(pauseMs));
        pauseMs = qMin(pauseMs * 2, 50);
    }
}

// Binds a QString as UTF-16 text; SQLite copies it.
void bindText(sqlite3_stmt* stmt, int index, const QString& text) {
    sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                        SQLITE_TRANSIENT);
}

// Executes one statement that returns no rows (or whose rows are ignored).
int execSql(sqlite3* db, const char* sql) {
    return retryBusy([&] { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); });
}

// Runs a statement that yields one text row and returns that text, or empty on error.
QString queryText(sqlite3* db, const char* sql, int* rcOut) {
    QString result;
    sqlite3_stmt* stmt = nullptr;
    int rc = retryBusy([&] { return sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); });
    if (rc == SQLITE_OK) {
        rc = retryBusy([&] {
            sqlite3_reset(stmt);
            return sqlite3_step(stmt);
        });
        if (rc == SQLITE_ROW) {
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    *rcOut = rc;
    return result;
}

// Holds an exclusive flock on a folder while alive; does nothing when the folder
// cannot be opened. Serialises moving a damaged store aside between two copies of
// the program that start at the same moment.
class FolderLock {
  public:
    explicit FolderLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FolderLock() {
        if (fd_ >= 0)
            ::close(fd_); // releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_;
};

enum class OpenResult { Ok, Unusable, Failed };

} // namespace

struct SettingsStore::Impl {
    QString path;
    sqlite3* db = nullptr;
    sqlite3_stmt* readStmt = nullptr;
    sqlite3_stmt* writeStmt = nullptr;
    sqlite3_stmt* beginStmt = nullptr;
    sqlite3_stmt* commitStmt = nullptr;
    sqlite3_stmt* rollbackStmt = nullptr;

    // Transaction state of transaction(): depth of nested calls, whether the
    // transaction could be begun, and whether it must roll back.
    int depth = 0;
    bool txActive = false;
    bool txDoomed = false;
    bool txWriteFailed = false; // a write or the commit failed (not the body's own false)
    int lastOpenRc = SQLITE_OK; // why the last tryOpen() failed
    int txBeginRc = SQLITE_OK;
    QStringList txKeys; // written inside the running transaction
    bool troubleDuringTx = false;

    StoreHealth health;
    std::function<void()> trouble;
    bool lockedOut = false; // a lock outlasted the budget: do not wait until a write lands
    // The file did not exist when the store was opened, and its folder may be written:
    // the first write (or the file appearing, made by another copy) opens it.
    bool deferred = false;

    ~Impl() { close(); }

    // allowDefer: a file that does not exist yet is left to be made by the first write.
    void open(bool allowDefer);
    // Opens the file put off at opening, when the store is to be written (create) or
    // when another process has made it meanwhile; true when db is open afterwards.
    bool openDeferred(bool create);
    OpenResult tryOpen();
    bool tryOpenReadOnly();
    QString moveAside(); // the name the file was given, or empty
    void close();

    qint64 lockWaitMs = kRetryBudgetMs;
    qint64 budget() const { return lockedOut ? 0 : lockWaitMs; }
    bool canWrite() const { return db && health.state != StoreState::ReadOnly; }
    // The reason a write failed with rc.
    QString reasonFor(int rc) {
        if (isBusy(rc)) {
            if (!lockedOut && db)
                sqlite3_busy_timeout(db, 0);
            lockedOut = true;
            health.locked = true;
            return QStringLiteral("the file is locked by another program");
        }
        if ((rc & 0xff) == SQLITE_FULL)
            return QStringLiteral("the disk is full");
        return sqliteReason(rc);
    }
    void landed() {
        if (lockedOut && db)
            sqlite3_busy_timeout(db, int(qMin<qint64>(lockWaitMs, kBusyTimeoutMs)));
        lockedOut = false;
    }
    void notStored(const QStringList& keys, const QString& reason) {
        for (const QString& k : keys) {
            if (!health.notStored.contains(k) && health.notStored.size() < kNotStoredLimit)
                health.notStored.append(k);
        }
        health.writeFailure = reason;
        qCWarning(lcStore).noquote()
            << "not stored in" << path << ":" << keys.join(u' ') << "-" << reason;
        if (depth > 0)
            troubleDuringTx = true;
        else if (trouble)
            trouble();
    }
    // Why nothing can be written, for a write skipped without trying.
    QString cannotWrite() const {
        return health.reason.isEmpty() ? QStringLiteral("the settings file could not be opened")
                                       : health.reason;
    }

    int step(sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        return rc;
    }
    int upsert(const QString& section, const QString& key, const QString& value) {
        bindText(writeStmt, 1, section);
        bindText(writeStmt, 2, key);
        bindText(writeStmt, 3, value);
        const int rc = step(writeStmt);
        sqlite3_clear_bindings(writeStmt);
        return rc;
    }
    void rollback() {
        if (!sqlite3_get_autocommit(db)) // SQLite may have rolled back by itself
            step(rollbackStmt);
    }
    int begin() {
        return retryBusy([&] { return step(beginStmt); }, budget());
    }
};

void SettingsStore::Impl::open(bool allowDefer) {
    health.path = path;
    const auto unavailable = [this](const QString& reason) {
        health.state = StoreState::Unavailable;
        health.reason = reason;
        qCWarning(lcStore).noquote() << "cannot open" << path << ":" << reason;
    };
    if (path.isEmpty())
        return unavailable(QStringLiteral("no folder for it is known"));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        // mkpath gives no reason; the last step tells it.
        const int err = ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 ? 0 : errno;
        return unavailable(QStringLiteral("its folder %1 cannot be made (%2)")
                               .arg(folder, systemReason(err ? err : EACCES)));
    }
    if (allowDefer && !QFileInfo::exists(path) &&
        ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0) {
        deferred = true;
        return;
    }
    // Why a store that opens only for reading cannot be written.
    const auto readOnlyReason = [&] {
        if (!QFileInfo(folder).isWritable())
            return QStringLiteral("its folder %1 cannot be written").arg(folder);
        return QStringLiteral("the file cannot be written");
    };
    OpenResult r = tryOpen();
    if (r == OpenResult::Unusable) {
        // The file is not a store we can use. Look again under the folder lock: another
        // copy of the program may already have moved it aside and begun a fresh one.
        FolderLock lock(folder);
        r = tryOpen();
        if (r == OpenResult::Unusable) {
            const QString kept = moveAside();
            if (kept.isEmpty())
                return unavailable(QStringLiteral("it is damaged and could not be moved aside"));
            r = tryOpen();
            if (r == OpenResult::Ok) {
                health.state = StoreState::MovedAside;
                health.keptName = kept;
                qCWarning(lcStore).noquote()
                    << "the unusable store" << path << "was kept as" << kept;
            }
        }
    }
    if (r == OpenResult::Ok) {
        if (sqlite3_db_readonly(db, "main") == 1) {
            health.state = StoreState::ReadOnly;
            health.reason = readOnlyReason();
            qCWarning(lcStore).noquote() << path << "is read-only:" << health.reason;
        }
        return;
    }
    // A store SQLite cannot open for writing, typically in a folder where it may not
    // make its journal files: read what it holds all the same.
    const int openRc = lastOpenRc;
    if (QFileInfo(path).isFile() && tryOpenReadOnly()) {
        health.state = StoreState::ReadOnly;
        health.reason = readOnlyReason();
        qCWarning(lcStore).noquote() << path << "is read-only:" << health.reason;
        return;
    }
    unavailable(sqliteReason(openRc));
}

// Opens the file for reading only, ignoring any journal (which could not be written in
// a folder like this one either). Only a file laid out as our store is taken.
bool SettingsStore::Impl::tryOpenReadOnly() {
    close();
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(path, "/") + "?immutable=1";
    if (sqlite3_open_v2(uri.constData(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        close();
        return false;
    }
    sqlite3_extended_result_codes(db, 1);
    if (sqlite3_prepare_v3(db, "SELECT value FROM settings WHERE section = ?1 AND key = ?2", -1,
                           SQLITE_PREPARE_PERSISTENT, &readStmt, nullptr) != SQLITE_OK) {
        close();
        return false;
    }
    return true;
}

bool SettingsStore::Impl::openDeferred(bool create) {
    if (db || !deferred)
        return db != nullptr;
    if (!create && !QFileInfo::exists(path))
        return false;
    deferred = false;
    open(false);
    return db != nullptr;
}

OpenResult SettingsStore::Impl::tryOpen() {
    close();
    const QByteArray file = QFile::encodeName(path);
    int rc =
        sqlite3_open_v2(file.constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        lastOpenRc = rc;
        close();
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    const auto unusable = [this] {
        // Closing would fold the WAL into the damaged file and delete it; leave both
        // as they are, to be moved aside together.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        close();
        return OpenResult::Unusable;
    };
    const auto fail = [&](int code) {
        // The statements below are fixed, so SQLITE_ERROR can only come from the file's
        // own schema (a schema format this SQLite does not know, a clashing object);
        // SQLite also answers SQLITE_NOMEM to some damaged schema records, and a store
        // of a few KiB gives no other reason for it. Either way the content is unusable,
        // like a damaged file. Busy, I/O and permission failures leave the file where
        // it is.
        const int primary = code & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
            primary == SQLITE_FORMAT || primary == SQLITE_NOMEM)
            return unusable();
        lastOpenRc = code;
        close();
        return OpenResult::Failed;
    };

    // synchronous is per connection: FULL syncs the WAL on every commit.
    if ((rc = execSql(db, "PRAGMA synchronous=FULL")) != SQLITE_OK)
        return fail(rc);
    // A file without a page (new, or empty) holds nothing that could be found unusable:
    // in WAL from the start, making the table below is one synced commit instead of a
    // journalled write plus a second one that changes the journal mode.
    const QString pages = queryText(db, "PRAGMA page_count", &rc);
    if (rc != SQLITE_OK)
        return fail(rc);
    if (pages == QLatin1String("0")) {
        queryText(db, "PRAGMA journal_mode=WAL", &rc);
        if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_READONLY)
            return fail(rc);
    }
    // Nothing is written before the file has proved to be our store. Damage beyond the
    // header only shows when pages are read; the store is small, so checking it on
    // every start costs next to nothing. The full check, not quick_check: an index out
    // of step with its table passes quick_check, then every write fails as corrupt.
    const QString check = queryText(db, "PRAGMA integrity_check", &rc);
    if (rc != SQLITE_OK)
        return fail(rc);
    if (check != QLatin1String("ok"))
        return unusable();
    if ((rc = execSql(db, kCreateTable)) != SQLITE_OK)
        return fail(rc);
    // A settings table with the same columns but other collations or constraints would
    // quietly break the case-blind names: only a table laid out as ours is a store.
    const QString layout = queryText(
        db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'settings'", &rc);
    if (rc != SQLITE_OK)
        return fail(rc);
    // SQLite keeps the statement as given, less "IF NOT EXISTS".
    static const QString ours =
        QString::fromLatin1(kCreateTable)
            .replace(QLatin1String("CREATE TABLE IF NOT EXISTS "), QLatin1String("CREATE TABLE "));
    if (layout != ours)
        return unusable();

    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&readStmt, "SELECT value FROM settings WHERE section = ?1 AND key = ?2"},
        {&writeStmt, "INSERT INTO settings(section, key, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(section, key) DO UPDATE SET value = excluded.value"},
        {&beginStmt, "BEGIN IMMEDIATE"},
        {&commitStmt, "COMMIT"},
        {&rollbackStmt, "ROLLBACK"},
    };
    for (const auto& s : statements) {
        rc = retryBusy([&] {
            return sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
        });
        if (rc == SQLITE_ERROR) // a database whose settings table has another layout
            return unusable();
        if (rc != SQLITE_OK)
            return fail(rc);
    }
    // WAL is a property of the file; setting it again is a no-op. A file system that
    // cannot do WAL leaves the rollback journal, which is just as safe, only slower.
    // Switched last: a file found unusable above is left exactly as it was.
    queryText(db, "PRAGMA journal_mode=WAL", &rc);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_READONLY)
        return fail(rc);
    // SQLite also treats a file as read-only when its header names a write format it
    // does not know. A file the user may write to that SQLite will not write is
    // damaged, not protected: every write would fail.
    if (sqlite3_db_readonly(db, "main") == 1 && QFileInfo(path).isWritable())
        return unusable();
    return OpenResult::Ok;
}

// Renames the unusable file to "<name>.corrupt-yyyyMMdd-HHmmss" (with "-2", "-3", ...
// when that name is taken) and takes its journal files along, so that a fresh store
// can begin. Never deletes or overwrites a file.
QString SettingsStore::Impl::moveAside() {
    close();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path + QStringLiteral(".corrupt-") + stamp;
    QString target = base;
    const auto taken = [](const QString& name) {
        return QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-wal")) ||
               QFileInfo::exists(name + QStringLiteral("-shm"));
    };
    for (int n = 2; taken(target); ++n)
        target = base + u'-' + QString::number(n);
    if (!QFile::rename(path, target))
        return QString();
    // A WAL left beside a fresh file would be replayed into it.
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, target + suffix))
            return QString();
    }
    return QFileInfo(target).fileName();
}

void SettingsStore::Impl::close() {
    for (sqlite3_stmt** stmt : {&readStmt, &writeStmt, &beginStmt, &commitStmt, &rollbackStmt}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db) {
        sqlite3_close_v2(db);
        db = nullptr;
    }
}

SettingsStore::SettingsStore(const QString& filePath) : d(new Impl) {
    d->path = filePath;
    d->open(true);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::read(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    if (!d->db && !d->openDeferred(false))
        return defaultValue;
    sqlite3_stmt* stmt = d->readStmt;
    bindText(stmt, 1, section);
    bindText(stmt, 2, key);
    QString value = defaultValue;
    const int rc = retryBusy(
        [&] {
            sqlite3_reset(stmt);
            return sqlite3_step(stmt);
        },
        d->budget());
    if (rc == SQLITE_ROW) {
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(stmt, 0));
        const int bytes = sqlite3_column_bytes16(stmt, 0);
        value = bytes > 0 ? QString::fromUtf16(text, bytes / qsizetype(sizeof(char16_t)))
                          : QStringLiteral(""); // stored empty text: empty, never null
    }
    sqlite3_reset(stmt); // ends the read transaction at once
    sqlite3_clear_bindings(stmt);
    return value;
}

bool SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    const QString what = section + u'/' + key;
    d->openDeferred(true);
    if (!d->canWrite()) {
        d->notStored({what}, d->cannotWrite());
        return false;
    }
    if (d->depth > 0) {
        // Inside transaction(): part of that one transaction, which rolls back as a
        // whole when any of its writes fails.
        if (!d->txActive) {
            d->notStored({what}, d->reasonFor(d->txBeginRc));
            return false;
        }
        d->txKeys.append(what);
        if (d->txDoomed)
            return false;
        const int rc = d->upsert(section, key, value);
        if (rc == SQLITE_DONE)
            return true;
        d->txDoomed = true;
        d->txWriteFailed = true;
        d->txBeginRc = rc; // the reason the whole transaction is lost
        return false;
    }
    const int rc = retryBusy(
        [&] {
            int r = d->step(d->beginStmt);
            if (r != SQLITE_DONE)
                return r;
            r = d->upsert(section, key, value);
            if (r == SQLITE_DONE)
                r = d->step(d->commitStmt);
            if (r != SQLITE_DONE)
                d->rollback();
            return r;
        },
        d->budget());
    if (rc == SQLITE_DONE) {
        d->landed();
        return true;
    }
    d->notStored({what}, d->reasonFor(rc));
    return false;
}

bool SettingsStore::transaction(const std::function<bool()>& body) {
    if (d->depth > 0) {
        // A nested call joins the running transaction; its false rolls back the whole.
        ++d->depth;
        bool ok = false;
        try {
            ok = body();
        } catch (...) {
            --d->depth;
            d->txDoomed = true;
            throw;
        }
        --d->depth;
        if (!ok)
            d->txDoomed = true;
        return ok && d->txActive && !d->txDoomed;
    }

    // The body runs even when the store is unusable or the transaction cannot begin,
    // so the caller's own state moves on; its writes are then skipped.
    d->txBeginRc = SQLITE_OK;
    d->txActive = false;
    d->openDeferred(true);
    if (d->canWrite()) {
        d->txBeginRc = d->begin();
        d->txActive = d->txBeginRc == SQLITE_DONE;
    }
    d->txDoomed = false;
    d->txWriteFailed = false;
    d->txKeys.clear();
    d->troubleDuringTx = false;
    d->depth = 1;
    // Tells the trouble handler, outside the body, of writes that failed in it.
    const auto tellTrouble = [this] {
        const bool tell = d->troubleDuringTx;
        d->troubleDuringTx = false;
        if (tell && d->trouble)
            d->trouble();
    };
    bool ok = false;
    try {
        ok = body();
    } catch (...) {
        d->depth = 0;
        if (d->txActive)
            d->rollback();
        d->txActive = false;
        tellTrouble();
        throw;
    }
    d->depth = 0;
    const bool wasActive = d->txActive;
    d->txActive = false;
    if (!wasActive) {
        tellTrouble();
        return false;
    }
    if (ok && !d->txDoomed) {
        const int rc = d->step(d->commitStmt);
        if (rc == SQLITE_DONE) {
            d->landed();
            return true;
        }
        d->txWriteFailed = true;
        d->txBeginRc = rc;
    }
    d->rollback();
    // A write that failed loses the whole transaction; the body's own false is its
    // choice and loses nothing it did not mean to.
    if (d->txWriteFailed && !d->txKeys.isEmpty())
        d->notStored(d->txKeys, d->reasonFor(d->txBeginRc));
    tellTrouble();
    return false;
}

QString SettingsStore::filePath() const {
    return d->path;
}

bool SettingsStore::isOpen() const {
    return d->db != nullptr || d->deferred;
}

bool SettingsStore::createNow() {
    return d->openDeferred(true);
}

void SettingsStore::setLockWait(int milliseconds) {
    d->lockWaitMs = qMax(0, milliseconds);
    if (d->db && !d->lockedOut)
        sqlite3_busy_timeout(d->db, int(qMin<qint64>(d->lockWaitMs, kBusyTimeoutMs)));
}

StoreHealth SettingsStore::health() const {
    return d->health;
}

void SettingsStore::setTroubleHandler(std::function<void()> handler) {
    d->trouble = std::move(handler);
}

QString SettingsStore::defaultPath() {
    // A relative XDG_CONFIG_HOME is invalid and ignored, as every desktop does.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        // Without HOME, Qt's home is the root folder; the user's own is in passwd.
        QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || QDir::isRelativePath(home)) {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw && pw->pw_dir ? QFile::decodeName(pw->pw_dir) : QDir::homePath();
        }
        base = home + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/QStroke/QStroke.sqlite3");
}

QString userSection(int userNo) {
    return QStringLiteral("user") + QString::number(userNo);
}

} // namespace qs

QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue) {
    auto* store = qs::services().settings;
    return store ? store->read(section, key, defaultValue) : defaultValue;
}

void WriteSetting(const QString& section, const QString& key, const QString& value) {
    if (auto* store = qs::services().settings)
        store->write(section, key, value);
}

bool WriteSettingsTogether(const std::function<void()>& writes) {
    auto* store = qs::services().settings;
    if (!store) {
        writes();
        return false;
    }
    return store->transaction([&] {
        writes();
        return true;
    });
}

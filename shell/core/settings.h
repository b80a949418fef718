#pragma once
// The per-user settings store: application "QStroke" -> section -> key -> text value.
// Section and key names compare without regard to case; a missing key and a key
// holding the empty text are different. Every write is durable when it returns.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace qs {

// How the store fared in this run; the main window tells the user from here.
enum class StoreState {
    Usable,      // opened, and every write so far landed
    ReadOnly,    // what is stored can be read, but nothing can be written (reason)
    Unavailable, // no store could be opened: readers get their defaults (reason)
    MovedAside,  // the file was no usable store: it was kept as keptName, a fresh one began
};

struct StoreHealth {
    StoreState state = StoreState::Usable;
    QString path;     // the store file
    QString reason;   // ReadOnly, Unavailable: why, in the system's or SQLite's words
    QString keptName; // MovedAside: the name the unusable file now bears (file name only)
    // Writes that did not land in this run, as "section/key" in the order they failed
    // (each once), and why the last one failed.
    QStringList notStored;
    QString writeFailure;
    bool locked = false; // a write gave up waiting for another program's lock
};

class SettingsStore {
  public:
    // Opens the store file, creating its folder as needed. A file that does not exist yet
    // is made by the first write (or transaction), not here: until then reads give their
    // defaults, or what another process has stored once it has made the file. A file that
    // is not a usable store is renamed to "<file>.corrupt-yyyyMMdd-HHmmss" (never deleted)
    // and a fresh store begins. A store that cannot be opened still works: reads give
    // their defaults and writes are skipped. Other processes may use the same file at
    // the same time; within one process, use one object per file.
    explicit SettingsStore(const QString& filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored value, or defaultValue when the key is missing. Cheap: start-up reads
    // many keys. A store whose folder cannot be written is still read (without its
    // journal), so users and results stay visible.
    QString read(const QString& section, const QString& key, const QString& defaultValue) const;
    // False when the value could not be stored. Waits a moment (see setLockWait) while
    // another process holds the store's write lock; once a wait has run out, later
    // operations no longer wait until a write lands again, so a stuck lock never holds
    // the user up for more than one wait.
    bool write(const QString& section, const QString& key, const QString& value);

    // Runs body inside one store transaction: every write body makes (through this
    // object or WriteSetting) lands together or not at all, and no other process's
    // save interleaves with it. Reads inside body see its own writes. Body returns
    // false to roll back; a failed write or an exception rolls back too. Body always
    // runs exactly once, so the caller's own state moves on even when the store is
    // unusable; its writes are then skipped. A nested call joins the outer
    // transaction, and its false rolls back the whole. Returns whether the
    // transaction committed (for a nested call: whether it can still commit).
    bool transaction(const std::function<bool()>& body);

    QString filePath() const;
    // Whether the store can be used: its file is open, or is still to be made in a
    // folder that may be written.
    bool isOpen() const;
    // Makes the file now if its making was put off; whether it is open afterwards.
    bool createNow();

    // How long a write waits for another process's lock (about two seconds unless set).
    // The program keeps the default; a helper process that stands for a second program
    // writing at the same moment may wait longer.
    void setLockWait(int milliseconds);

    // What this run has met: the state found at opening and every write that failed.
    StoreHealth health() const;
    // Called after every write that did not land (also one skipped because the store is
    // read-only or unavailable), on the thread that wrote. Not called from inside the
    // write's transaction body.
    void setTroubleHandler(std::function<void()> handler);

    // $XDG_CONFIG_HOME/QStroke/QStroke.sqlite3, or ~/.config/QStroke/QStroke.sqlite3;
    // with HOME unset, the home folder is the one the user database gives.
    static QString defaultPath();

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The section of the user in slot userNo: "user" followed by the slot number ("user3").
// Every reader and writer of a user's keys takes the name from here.
QString userSection(int userNo);

} // namespace qs

// The program's two store operations; they use the store installed in qs::services().
QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue);
void WriteSetting(const QString& section, const QString& key, const QString& value);
// Runs writes, made through WriteSetting, as one transaction of the installed store: they
// land together or not at all. Returns whether they landed.
bool WriteSettingsTogether(const std::function<void()>& writes);

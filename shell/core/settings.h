#pragma once
// The per-user settings store: application "QStroke" -> section -> key -> text value.
// Section and key names compare without regard to case; a missing key and a key
// holding the empty text are different. Every write is durable when it returns.
#include <QString>
#include <functional>
#include <memory>

namespace qs {

class SettingsStore {
public:
    // Opens (or creates) the store file. A store that cannot be opened still works:
    // reads give their defaults and writes are skipped.
    explicit SettingsStore(const QString& filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString read(const QString& section, const QString& key, const QString& defaultValue) const;
    // False when the value could not be stored.
    bool write(const QString& section, const QString& key, const QString& value);

    // Runs body inside one store transaction: every write body makes lands together or
    // not at all, and no other process's save interleaves with it. Body returns false
    // to roll back. Returns whether the transaction committed.
    bool transaction(const std::function<bool()>& body);

    QString filePath() const;
    bool isOpen() const;

    // $XDG_CONFIG_HOME/QStroke/QStroke.sqlite3, or ~/.config/QStroke/QStroke.sqlite3.
    static QString defaultPath();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace qs

// The program's two store operations; they use the store installed in qs::services().
QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue);
void WriteSetting(const QString& section, const QString& key, const QString& value);

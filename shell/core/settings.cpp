// Placeholder in-memory store so the rest of the program links; replaced by the
// SQLite store.
#include "shell/core/settings.h"

#include "shell/core/services.h"

#include <QDir>
#include <QMap>
#include <QStandardPaths>

namespace qs {

struct SettingsStore::Impl {
    QString path;
    QMap<QString, QString> values;
    static QString id(const QString& s, const QString& k) { return (s + u'\x1f' + k).toLower(); }
};

SettingsStore::SettingsStore(const QString& filePath) : d(new Impl) { d->path = filePath; }
SettingsStore::~SettingsStore() = default;

QString SettingsStore::read(const QString& s, const QString& k, const QString& def) const {
    return d->values.value(Impl::id(s, k), def);
}
bool SettingsStore::write(const QString& s, const QString& k, const QString& v) {
    d->values.insert(Impl::id(s, k), v);
    return true;
}
bool SettingsStore::transaction(const std::function<bool()>& body) { return body(); }
QString SettingsStore::filePath() const { return d->path; }
bool SettingsStore::isOpen() const { return true; }

QString SettingsStore::defaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/QStroke/QStroke.sqlite3");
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

#include "assets/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace qs {

// Base name (lower case) -> resource path, for one resource folder.
static const QHash<QString, QString>& index(const QString& folder) {
    static QHash<QString, QHash<QString, QString>> cache;
    auto it = cache.find(folder);
    if (it == cache.end()) {
        QHash<QString, QString> names;
        const QDir dir(folder);
        for (const QFileInfo& fi : dir.entryInfoList(QDir::Files))
            names.insert(fi.completeBaseName().toLower(), fi.filePath());
        it = cache.insert(folder, names);
    }
    return *it;
}

QString bitmapPath(const QString& name) {
    return index(QStringLiteral(":/bitmaps")).value(name.toLower());
}

QPixmap loadBitmap(const QString& name) {
    const QString path = bitmapPath(name);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QString soundPath(const QString& name) {
    return index(QStringLiteral(":/sounds")).value(name.toLower());
}

QByteArray loadSound(const QString& name) {
    QFile f(soundPath(name));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace qs

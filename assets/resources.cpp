#include "assets/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <cmath>

namespace qs {

namespace {

// The scales at which every bitmap is carried: "Name", "Name@2x", "Name@3x".
constexpr int kLargestCopy = 3;

// Base name (lower case) -> resource path, for one resource folder.
const QHash<QString, QString>& index(const QString& folder) {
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

// The path of a bitmap's copy at a scale: the 1x copy as listed in :/bitmaps; the 2x and
// 3x copies, never listed, beside it under :/dense ("Name@2x.png"), which may not exist.
QString copyPath(const QString& name, int scale) {
    const QString path = index(QStringLiteral(":/bitmaps")).value(name.toLower());
    if (scale == 1 || path.isEmpty())
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return QStringLiteral(":/dense") + path.mid(1, dot - 1) + QStringLiteral("@%1x").arg(scale) +
           path.mid(dot);
}

// Reads a picture in the format its name ends in, and only that: Qt's reader otherwise
// asks every image-format plugin installed whether it reads the file, loading them all
// (and Qt Svg with its plugin) before the first window. PNG is read by Qt Gui itself;
// an SVG loads the svg plugin, and Qt Svg, when one is drawn. size: the SVG's pixel size.
QImage readPicture(const QString& path, const QSize& size = QSize()) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

} // namespace

QImage renderPicture(const QString& name, const QSize& pixels) {
    return readPicture(bitmapPath(name), pixels);
}

QString bitmapPath(const QString& name) {
    return copyPath(name, 1);
}

QPixmap loadBitmap(const QString& name, qreal ratio) {
    if (ratio <= 0)
        ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QString key = QStringLiteral("qs-bitmap:%1@%2").arg(name.toLower()).arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // The smallest copy at least as dense as the screen; beyond 3x the 3x copy.
    int scale = qBound(1, int(std::ceil(ratio - 1e-6)), kLargestCopy);
    while ((pixmap = QPixmap::fromImage(readPicture(copyPath(name, scale)))).isNull()) {
        if (scale == 1)
            return {};
        --scale; // a picture carried at fewer scales
    }
    const QSizeF logical = QSizeF(pixmap.size()) / scale;
    if (!qFuzzyCompare(ratio, qreal(scale))) {
        const QSize pixels((logical * ratio).toSize());
        pixmap = pixmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

qreal paintedRatio(QPainter& painter, qreal fallback) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    return target ? target->devicePixelRatioF() : fallback;
}

QIcon loadIcon(const QString& name) {
    QIcon icon;
    for (int scale = 1; scale <= kLargestCopy; ++scale) {
        QPixmap copy = QPixmap::fromImage(readPicture(copyPath(name, scale)));
        if (!copy.isNull()) {
            copy.setDevicePixelRatio(scale);
            icon.addPixmap(copy);
        }
    }
    return icon;
}

QString soundFolder(const QString& executableDir, const QString& installedDir) {
    const QString beside = QDir(executableDir).filePath(QStringLiteral("sounds"));
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir(installedDir).filePath(QStringLiteral("sounds"));
}

QString soundPath(const QString& folder, const QString& name) {
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    const QString path = index(folder).value(name.toLower());
    return path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) ? path : QString();
}

QByteArray loadSound(const QString& folder, const QString& name) {
    QFile f(soundPath(folder, name));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace qs

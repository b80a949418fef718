#pragma once
// Named pictures and sounds, found without regard to letter case ("sndStart" finds
// SNDSTART.wav, "button3p" finds Button3P). Bitmaps are resources under :/bitmaps; sounds
// are wave files in a folder of the program's data (see soundFolder).
//
// Every bitmap is carried at 1x, 2x and 3x its logical size ("Name", "Name@2x",
// "Name@3x"). loadBitmap gives the copy made for the device pixel ratio it is asked for,
// marked with that ratio, so a picture painted at its logical size is as sharp as the
// text on a high-density screen.
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

class QPainter;

namespace qs {

// Resource path of a bitmap's 1x copy ("Button3P") or an empty text when there is none.
QString bitmapPath(const QString& name);
// The picture for a device pixel ratio (0: the application's, the highest of its screens):
// ratio x its logical size in pixels, with that devicePixelRatio, so that its
// deviceIndependentSize() is the logical size. Between the carried copies (1.5) the next
// larger copy is scaled down smoothly. Null when there is no such picture. Each size is
// made once and kept in QPixmapCache. Needs a QGuiApplication.
QPixmap loadBitmap(const QString& name, qreal ratio = 0);
// A vector picture ("Hands", an SVG) drawn at a size in device pixels; null when there is
// none. Drawn with the ratio it was made for, it is as sharp as the screen.
QImage renderPicture(const QString& name, const QSize& pixels);
// The device pixel ratio of what a painter paints on: the screen's backing store when a
// widget paints itself, an image's or pixmap's when it is rendered into one; fallback
// when the painter is not active.
qreal paintedRatio(QPainter& painter, qreal fallback);
// An icon holding every carried copy of a bitmap, for buttons and windows; null when
// there is no such picture.
QIcon loadIcon(const QString& name);
// The folder of the program's sounds: "sounds" beside the executable when it runs where it
// was built (the folder exists there), else "sounds" in the installed data folder.
QString soundFolder(const QString& executableDir, const QString& installedDir);
// The wave file of a sound ("sndKey") in folder, or an empty text when there is none.
QString soundPath(const QString& folder, const QString& name);
// The RIFF WAVE bytes of a sound in folder, or empty when there is none.
QByteArray loadSound(const QString& folder, const QString& name);

} // namespace qs

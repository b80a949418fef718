#pragma once
// Named resources, found without regard to letter case ("sndStart" finds SNDSTART,
// "button3p" finds Button3P). Bitmaps live under :/bitmaps, sounds under :/sounds.
//
// Every bitmap is carried at 1x, 2x and 3x its logical size ("Name", "Name@2x",
// "Name@3x"). loadBitmap gives the copy made for the device pixel ratio it is asked for,
// marked with that ratio, so a picture painted at its logical size is as sharp as the
// text on a high-density screen.
#include <QByteArray>
#include <QIcon>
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
// The device pixel ratio of what a painter paints on: the screen's backing store when a
// widget paints itself, an image's or pixmap's when it is rendered into one; fallback
// when the painter is not active.
qreal paintedRatio(QPainter& painter, qreal fallback);
// An icon holding every carried copy of a bitmap, for buttons and windows; null when
// there is no such picture.
QIcon loadIcon(const QString& name);
// Resource path of a sound ("sndKey") or an empty text when there is none.
QString soundPath(const QString& name);
// The RIFF WAVE bytes of a sound, or empty when there is none.
QByteArray loadSound(const QString& name);

} // namespace qs

#pragma once
// Named resources, found without regard to letter case ("sndStart" finds SNDSTART,
// "button3p" finds Button3P). Bitmaps live under :/bitmaps, sounds under :/sounds.
#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace qs {

// Resource path of a bitmap ("Button3P") or an empty text when there is none.
QString bitmapPath(const QString& name);
// The picture, or a null pixmap when there is none. Needs a QGuiApplication.
QPixmap loadBitmap(const QString& name);
// Resource path of a sound ("sndKey") or an empty text when there is none.
QString soundPath(const QString& name);
// The RIFF WAVE bytes of a sound, or empty when there is none.
QByteArray loadSound(const QString& name);

} // namespace qs

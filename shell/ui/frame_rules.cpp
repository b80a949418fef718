#include "shell/ui/frame_rules.h"

#include "shell/core/convert.h"

#include <QPainter>
#include <cmath>
#include <limits>

namespace qs {

QString elapsedText(double fromDateTime, double toDateTime) {
    const double days = std::fabs(toDateTime - fromDateTime);
    if (!std::isfinite(days))
        return QStringLiteral("00:00:00");
    // Rounding the whole difference first makes 23:59:59.6 show 00:00:00, as a whole day.
    const double seconds = std::round(days * 86400.0);
    const qint64 ofDay = static_cast<qint64>(std::fmod(seconds, 86400.0));
    return QStringLiteral("%1:%2:%3")
        .arg(ofDay / 3600, 2, 10, QLatin1Char('0'))
        .arg(ofDay / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(ofDay % 60, 2, 10, QLatin1Char('0'));
}

qint16 retryCountOf(const QString& text) {
    const double value = Val(text);
    if (const auto n = CInt(value))
        return *n;
    if (std::isnan(value))
        return 0;
    return value < 0 ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint16>::max();
}

int startModeOf(const QString& storedSelPan) {
    const auto mode = CInt(Val(storedSelPan));
    if (!mode || *mode < 0 || *mode > 6)
        return 0;
    return *mode;
}

int storedLevelOf(const QString& storedSelLevel) {
    const auto level = CInt(Val(storedSelLevel));
    return level ? *level : -1;
}

int centreOffsetTw(int clientTw, int pageTw) {
    const int diff = clientTw - pageTw;
    if (diff <= 0)
        return 0;
    // diff / 2 is whole or ends in .5; the half goes to the even neighbour
    const int half = diff / 2;
    if (diff % 2 == 0)
        return half;
    return half % 2 == 0 ? half : half + 1;
}

QImage modeBarImage(const QImage& picture, int barWidth, int barHeight, bool extend, QColor fill) {
    QImage out(qMax(barWidth, 1), qMax(barHeight, 1), QImage::Format_RGB32);
    out.fill(fill);
    if (picture.isNull())
        return out;
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    if (!extend)
        return out;
    const int w = picture.width();
    const int strip = qMin(97, w);
    const QImage band = picture.copy(w - strip, 0, strip, picture.height());
    int x = w;
    do {
        p.drawImage(x, 0, band);
        x += strip;
    } while (x <= barWidth);
    return out;
}

QImage optionsPanelImage(const QImage& tile, int width, int height, QColor fill) {
    QImage out(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
    out.fill(fill);
    if (tile.isNull() || tile.height() <= 0)
        return out;
    QPainter p(&out);
    p.drawImage(0, 0, tile);
    const int h = tile.height();
    int y = h;
    do {
        p.drawImage(0, y, tile);
        y += h;
    } while (y <= height);
    return out;
}

} // namespace qs

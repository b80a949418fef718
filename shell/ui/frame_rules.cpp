/*
 * Holds pure helpers for the main window. They format an elapsed time, turn stored text into
 * numbers through Val and CInt, and centre pages and dialogs. They also map virtual keys to frame
 * shortcuts and build the mode bar and options panel images by repeating part of a picture. Image
 * sizes and places are in logical pixels, and each result carries the source picture's device
 * pixel ratio.
 */
#include "shell/ui/frame_rules.h"

#include "shell/core/convert.h"

#include <QPainter>
#include <cmath>
#include <limits>

namespace qs {

QString elapsedText(double fromDateTime, double toDateTime) {
    const double days = std::fabs(toDateTime - fromDateTime);
    // A difference that is NaN or infinite shows all zeros instead of reaching the integer
    // conversion.
    if (!std::isfinite(days))
        return QStringLiteral("00:00:00");
    // Rounding the whole difference first makes 23:59:59.6 show 00:00:00, as a whole day.
    const double seconds = std::round(days * 86400.0);
    // For example, 1.5 days is 129600 seconds; the remainder after whole days is 43200, which
    // shows 12:00:00.
    const qint64 ofDay = static_cast<qint64>(std::fmod(seconds, 86400.0));
    return QStringLiteral("%1:%2:%3")
        .arg(ofDay / 3600, 2, 10, QLatin1Char('0'))
        .arg(ofDay / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(ofDay % 60, 2, 10, QLatin1Char('0'));
}

qint16 retryCountOf(const QString& text) {
    const double value = Val(text);
    // When CInt gives no value, NaN reads as 0 and any other value is held at the qint16 limit on
    // its side.
    if (const auto n = CInt(value))
        return *n;
    if (std::isnan(value))
        return 0;
    return value < 0 ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint16>::max();
}

int startModeOf(const QString& storedSelPan) {
    const auto mode = CInt(Val(storedSelPan));
    // A missing value and one outside 0..6, including 7, both fall back to mode 0.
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
    // For example, a difference of 5 gives 2 (2.5 goes to the even 2), and 7 gives 4 (3.5 goes to
    // 4).
    if (diff % 2 == 0)
        return half;
    return half % 2 == 0 ? half : half + 1;
}

QRect firstOuterGeometry(const QRect& available, QSize designOuter, QSize minimumOuter) {
    const QSize size = designOuter.expandedTo(minimumOuter);
    // qMax keeps the window at the area's left or top edge when it is larger than the area.
    const int left = available.left() + qMax(0, (available.width() - size.width()) / 2);
    const int top = available.top() + qMax(0, (available.height() - size.height()) / 2);
    return QRect(QPoint(left, top), size);
}

QRect fitDialogGeometry(const QRect& available, QSize wantedInner, QMargins frame,
                        QSize minimumInner) {
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The size is cut to what fits inside the frame first, and minimumInner is applied last, so
    // the minimum wins and the outer size can exceed the area.
    const QSize inner = wantedInner.boundedTo(available.size() - extra).expandedTo(minimumInner);
    const QSize outer = inner + extra;
    const int left = available.left() + qMax(0, (available.width() - outer.width()) / 2);
    const int top = available.top() + qMax(0, (available.height() - outer.height()) / 2);
    return QRect(QPoint(left, top), outer);
}

FrameShortcut frameShortcutOf(VKey key) {
    // Windows virtual-key codes: '1', numpad 1, 'Q' and F1. Ctrl+1 gives mode 0 and Ctrl+7 gives
    // mode 6.
    constexpr int kVk1 = 49, kVkNumpad1 = 97, kVkQ = 81, kVkF1 = 112;
    // Exact equality, so Ctrl combined with any other modifier does not match.
    if (key.shift == kCtrl) {
        if (key.code >= kVk1 && key.code < kVk1 + 7)
            return {FrameShortcut::Mode, key.code - kVk1};
        if (key.code >= kVkNumpad1 && key.code < kVkNumpad1 + 7)
            return {FrameShortcut::Mode, key.code - kVkNumpad1};
        if (key.code == kVkQ)
            return {FrameShortcut::Close};
    }
    if (key.shift == 0 && key.code == kVkF1)
        return {FrameShortcut::Help};
    return {};
}

// An image of width x height logical pixels at the picture's device pixel ratio.
static QImage imageLike(const QImage& picture, int width, int height, QColor fill) {
    // A null picture gives ratio 1, and a zero size is raised to 1, so the image is never empty.
    const qreal ratio = picture.isNull() ? 1.0 : picture.devicePixelRatio();
    QImage out(QSizeF(qMax(width, 1) * ratio, qMax(height, 1) * ratio).toSize(),
               QImage::Format_RGB32);
    out.setDevicePixelRatio(ratio);
    out.fill(fill);
    return out;
}

QImage modeBarImage(const QImage& picture, int barWidth, int barHeight, bool extend, QColor fill) {
    QImage out = imageLike(picture, barWidth, barHeight, fill);
    if (picture.isNull())
        return out;
    // Places and the 97 columns are logical pixels; the copies keep the picture's density.
    const qreal ratio = picture.devicePixelRatio();
    const QSizeF size = picture.deviceIndependentSize();
    QPainter p(&out);
    p.drawImage(QPointF(0, 0), picture);
    if (!extend)
        return out;
    const int w = qRound(size.width());
    // A picture narrower than 97 columns is copied whole.
    const int strip = qMin(97, w);
    // The source band is in device pixels, hence the multiplication by ratio and the use of the
    // picture's full pixel height.
    const QRectF band((w - strip) * ratio, 0, strip * ratio, picture.height());
    int x = w;
    // The do-while copies at least once. For example, with a picture width of 300 and a bar of
    // 500, copies start at 300, 397 and 494, then 591 stops the loop.
    do {
        p.drawImage(QRectF(x, 0, strip, size.height()), picture, band);
        x += strip;
    } while (x <= barWidth);
    return out;
}

QImage optionsPanelImage(const QImage& tile, int width, int height, QColor fill) {
    QImage out = imageLike(tile, width, height, fill);
    // This guard also keeps the loop below from running on a tile with no height.
    if (tile.isNull() || tile.height() <= 0)
        return out;
    QPainter p(&out);
    p.drawImage(QPointF(0, 0), tile);
    const int h = qRound(tile.deviceIndependentSize().height());
    int y = h;
    // For example, a 40-pixel tile on a panel 100 high is drawn at 0, 40 and 80; 120 is past the
    // height, so the loop stops.
    do {
        p.drawImage(QPointF(0, y), tile);
        y += h;
    } while (y <= height);
    return out;
}

} // namespace qs

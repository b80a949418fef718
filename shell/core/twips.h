#pragma once
// Positions and sizes are designed in twips; 15 twips make one logical pixel.
// Qt scales logical pixels for high-DPI screens, so this is the only conversion.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace qs {

constexpr int kTwipsPerPixel = 15;

constexpr int tw(int twips) {
    // round half away from zero, so -15 -> -1 and 7 -> 0, 8 -> 1
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int toTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}
inline QRect twRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
inline QSize twSize(int width, int height) {
    return QSize(tw(width), tw(height));
}
inline QPoint twPoint(int left, int top) {
    return QPoint(tw(left), tw(top));
}

// Every exercise page is 8100 x 5100 twips (540 x 340 pixels).
constexpr int kPageWidthTw = 8100;
constexpr int kPageHeightTw = 5100;

} // namespace qs

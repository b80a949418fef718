#include "keyboard/key_painter.h"

#include "assets/resources.h"
#include "shell/core/twips.h"
#include "shell/ui/fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace qs {

namespace {

struct CapColours {
    QColor border, skirt, face, ink;
};

// The plain key follows the artwork's palette (paper and sand); the lit looks are red,
// and grey for a key held or pressed wrongly.
const CapColours kPlain{QColor(0xC9, 0xA8, 0x77), QColor(0xE8, 0xD2, 0xA8),
                        QColor(0xFF, 0xFD, 0xF8), QColor(0x21, 0x48, 0x6A)};
const CapColours kTarget{QColor(0x8E, 0x1C, 0x15), QColor(0xB3, 0x26, 0x1E),
                         QColor(0xE8, 0x44, 0x3A), QColor(0xFF, 0xFF, 0xFF)};
const CapColours kPressed{QColor(0x73, 0x73, 0x73), QColor(0x95, 0x95, 0x95),
                          QColor(0xB4, 0xB4, 0xB4), QColor(0x4A, 0x4A, 0x4A)};
const CapColours kCrossed{QColor(0x86, 0x86, 0x86), QColor(0xA8, 0xA8, 0xA8),
                          QColor(0xCC, 0xCC, 0xCC), QColor(0x6E, 0x6E, 0x6E)};
const QColor kCross(0xE0, 0x26, 0x1C);
const QColor kMark(0xE8, 0x3C, 0x2D);

// Pixel sizes of the key labels: single letters and digits, and symbols and key names.
constexpr int kLetterLabelPixels = 12;
constexpr int kSymbolLabelPixels = 9;

QFont labelFont(int pixelSize, bool bold) {
    return arialPixels(pixelSize, bold);
}

// The labels of the lit (target) cap: white with a dark ring around every glyph, so that
// thin symbols stay readable on the red; a key with a shifted symbol shows both of its
// symbols as large as a letter, the shifted one top left and the key's own bottom right,
// so that neither is smaller than any other label of the keyboard.
void paintLitLabels(QPainter& p, const QRectF& face, const QString& label, const QString& shifted,
                    const CapColours& c) {
    const bool letters = !shifted.isEmpty() || label.size() == 1;
    const QFont font = labelFont(letters ? kLetterLabelPixels : kSymbolLabelPixels, letters);
    const QFontMetricsF m(font);
    QPainterPath path;
    if (!shifted.isEmpty()) {
        path.addText(QPointF(face.left() + 3, face.top() + m.ascent() - 1), font, shifted);
        path.addText(QPointF(face.right() - 3 - m.horizontalAdvance(label), face.bottom() - 1.5),
                     font, label);
    } else if (!label.isEmpty()) {
        // centred, as the plain cap centres it
        const QRectF ink = m.tightBoundingRect(label);
        path.addText(face.center() - ink.center(), font, label);
    }
    p.setPen(QPen(c.border, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    p.drawPath(path);
}

// A key cap filling rect: a skirt below a face; a sunk cap has its face pressed down. The
// lit one is the target.
void paintCap(QPainter& p, const QRect& rect, const KeyInfo& key, const CapColours& c, bool sunk,
              bool lit = false) {
    p.save();
    p.setClipRect(rect, Qt::IntersectClip); // antialiased edges never bleed past the key
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(c.border, 1));
    p.setBrush(c.skirt);
    p.drawRoundedRect(outer, 3, 3);
    const QRectF face =
        sunk ? outer.adjusted(1.5, 2.5, -1.5, -1.5) : outer.adjusted(1.5, 1, -1.5, -3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(c.face);
    p.drawRoundedRect(face, 2.5, 2.5);

    const QString label = QString::fromUtf8(key.label);
    const QString shifted = QString::fromUtf8(key.shiftLabel);
    if (lit) {
        paintLitLabels(p, face, label, shifted, c);
    } else if (!shifted.isEmpty()) {
        // Shifted symbol above, the key's own below, as on a real key cap; baselines
        // placed so that brackets and underscores of the two never touch.
        p.setPen(c.ink);
        p.setFont(labelFont(kSymbolLabelPixels, true));
        const qreal x = face.left() + 3.5;
        p.drawText(QPointF(x, face.top() + 8), shifted);
        p.drawText(QPointF(x, face.bottom() - 2.5), label);
    } else if (label.size() == 1) {
        p.setPen(c.ink);
        p.setFont(labelFont(kLetterLabelPixels, true));
        p.drawText(face, Qt::AlignCenter, label);
    } else if (!label.isEmpty()) {
        p.setPen(c.ink);
        p.setFont(labelFont(kSymbolLabelPixels, false));
        p.drawText(face.adjusted(2, 0, -2, 0), Qt::AlignCenter, label);
    }
    p.restore();
}

} // namespace

QRect keyRect(const KeyInfo& key) {
    return twRect(key.left, key.top, key.width, key.height);
}

QRect fingerMarkRect(const FingerInfo& finger) {
    return twRect(finger.left, finger.top, finger.width, finger.height);
}

void paintKeyboard(QPainter& p) {
    for (const KeyInfo& key : keyboardKeys())
        paintCap(p, keyRect(key), key, kPlain, false);
}

void paintHands(QPainter& p) {
    // Drawn for the density of what is painted on (the page paints it once per ratio).
    const QSize logical(tw(kPageWidthTw), tw(kPageHeightTw));
    const qreal ratio = paintedRatio(p, 1.0);
    QImage hands = renderPicture(QStringLiteral("Hands"), (QSizeF(logical) * ratio).toSize());
    if (hands.isNull())
        return;
    hands.setDevicePixelRatio(ratio);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(logical)), hands);
}

void paintKeyPicture(QPainter& p, const KeyInfo& key, KeyLook look) {
    const QRect r = keyRect(key);
    switch (look) {
    case KeyLook::Hidden:
        return;
    case KeyLook::Target:
        paintCap(p, r, key, kTarget, false, true);
        return;
    case KeyLook::Pressed:
        paintCap(p, r, key, kPressed, true);
        return;
    case KeyLook::Wrong: {
        paintCap(p, r, key, kCrossed, false);
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kCross, 2.4, Qt::SolidLine, Qt::RoundCap));
        // Square in the middle of the key, so the cross looks the same on wide keys.
        const qreal side = std::min(r.width(), r.height()) - 8.0;
        const QRectF box(QPointF(r.center()) + QPointF(0.5, 0.5) - QPointF(side / 2, side / 2),
                         QSizeF(side, side));
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
        p.restore();
        return;
    }
    }
}

void paintFingerMark(QPainter& p, const FingerInfo& finger) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(kMark);
    p.drawEllipse(QRectF(fingerMarkRect(finger)).adjusted(0.6, 0.6, -0.6, -0.6));
    p.restore();
}

} // namespace qs

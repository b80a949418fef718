/*
 * Wraps the platform style and lets it draw first, then paints a 2-pixel ring in ringColour over
 * push buttons, combo boxes and line-edit frames whose option state has focus. A requested focus
 * rectangle is replaced by the ring instead of being drawn by the base style.
 */
#include "shell/ui/focus_style.h"

#include <QPainter>
#include <QStyleOption>

namespace qs {

namespace {

void drawRing(QPainter* p, const QRect& r) {
    p->save();
    // Antialiasing is off so the ring's edges stay sharp.
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(FocusRingStyle::ringColour(), 2));
    p->setBrush(Qt::NoBrush);
    // Insetting by 1 keeps the 2-pixel pen, which is centred on the outline, entirely inside r.
    p->drawRect(QRectF(r).adjusted(1, 1, -1, -1));
    p->restore();
}

bool focused(const QStyleOption* option) {
    return option && (option->state & QStyle::State_HasFocus);
}

} // namespace

FocusRingStyle::FocusRingStyle() : QProxyStyle() {}

QColor FocusRingStyle::ringColour() {
    return QColor(0, 70, 160);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && focused(option))
        drawRing(painter, option->rect);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && focused(option))
        drawRing(painter, option->rect);
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    // Check boxes, list rows and the like ask for a focus rectangle of their own.
    if (element == PE_FrameFocusRect) {
        // Drawn without checking the focus state, and the base style never gets this element.
        drawRing(painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit && focused(option))
        drawRing(painter, option->rect);
}

} // namespace qs

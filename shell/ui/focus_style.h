#pragma once
// The program's widget style: the platform's own, with a focus ring that can be seen. The
// usual rings (a faint dotted line, or a slightly darker outline) are easily missed by
// someone working with the keyboard alone; this draws a dark, 2-pixel ring inside every
// push button, check box, combo box, list and text box that has the keyboard focus.
#include <QProxyStyle>

namespace qs {

class FocusRingStyle final : public QProxyStyle {
  public:
    // Wraps the style the application would use anyway.
    FocusRingStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The ring's colour; it stands out from the light faces of buttons and boxes.
    static QColor ringColour();
};

} // namespace qs

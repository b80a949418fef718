// The focus ring of the program's style: drawn around each kind of control that has the
// keyboard focus, and only then.
#include "shell/ui/focus_style.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <functional>
#include <gtest/gtest.h>

namespace qs {
namespace {

// How many pixels of the ring's colour a drawing into a 60 x 24 picture leaves.
int ringPixels(const std::function<void(QPainter&, QStyle::State)>& draw, QStyle::State state) {
    QImage image(60, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        draw(p, state);
    }
    const QRgb ring = FocusRingStyle::ringColour().rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == ring;
    return n;
}

TEST(FocusRingStyle, RingsEveryKindOfFocusedControlAndNoOther) {
    FocusRingStyle style;
    const QRect r(0, 0, 60, 24);
    const QStyle::State base = QStyle::State_Enabled | QStyle::State_Active;
    struct Case {
        const char* control;
        std::function<void(QPainter&, QStyle::State)> draw;
    } cases[] = {
        {"push button",
         [&](QPainter& p, QStyle::State s) {
             QStyleOptionButton o;
             o.rect = r;
             o.state = s;
             o.text = QStringLiteral("Ok");
             style.drawControl(QStyle::CE_PushButton, &o, &p);
         }},
        {"combo box",
         [&](QPainter& p, QStyle::State s) {
             QStyleOptionComboBox o;
             o.rect = r;
             o.state = s;
             o.subControls = QStyle::SC_All;
             style.drawComplexControl(QStyle::CC_ComboBox, &o, &p);
         }},
        {"text box frame",
         [&](QPainter& p, QStyle::State s) {
             QStyleOptionFrame o;
             o.rect = r;
             o.state = s;
             o.lineWidth = 1;
             style.drawPrimitive(QStyle::PE_FrameLineEdit, &o, &p);
         }},
    };
    for (const Case& c : cases) {
        // a whole ring: at least its four sides' length
        EXPECT_GE(ringPixels(c.draw, base | QStyle::State_HasFocus), 2 * (58 + 22)) << c.control;
        EXPECT_EQ(ringPixels(c.draw, base), 0) << c.control;
    }
    // Check boxes and list rows ask for a focus rectangle only when they have the focus.
    QStyleOptionFocusRect focus;
    focus.rect = r;
    focus.state = base | QStyle::State_HasFocus;
    EXPECT_GE(ringPixels(
                  [&](QPainter& p, QStyle::State) {
                      style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p);
                  },
                  {}),
              2 * (58 + 22));
}

} // namespace
} // namespace qs

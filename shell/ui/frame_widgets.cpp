#include "shell/ui/frame_widgets.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

namespace qs {

void fitListToItems(QListWidget* list) {
    constexpr int kSmallestPixels = 9;
    constexpr int kTextMargin = 6; // the view's own margin around an item's text
    const QRect inner = list->contentsRect();
    const int rows = qMax(1, list->count());
    const int rowHeight = inner.height() / rows;
    QFont font = list->font();
    int pixels = QFontInfo(font).pixelSize();
    for (;;) {
        const QFontMetrics m(font);
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = qMax(widest, m.horizontalAdvance(list->item(i)->text()));
        const bool fits =
            widest + kTextMargin <= inner.width() && m.ascent() + m.descent() <= rowHeight + 1;
        if (fits || pixels <= kSmallestPixels)
            break;
        font.setPixelSize(--pixels);
    }
    list->setFont(font);
    const int height = qMin(QFontMetrics(font).height(), rowHeight);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(QSize(inner.width() - 2, height));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->pos());
    pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click)
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click is no click of its own: QLabel would hand it to
    // mousePressEvent, and its release would click (switch a page, save a record) again.
    pressed_ = false;
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
    e->accept();
}

void ClickLabel::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (!e->isAutoRepeat() && e->modifiers() == Qt::NoModifier &&
        (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ClickLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    // Dark and light together, so that the ring shows on any picture under it.
    QPainter p(this);
    const QRect r = rect().adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::white, 3));
    p.drawRect(r);
    p.setPen(QPen(QColor(0, 0, 160), 1, Qt::DashLine));
    p.drawRect(r);
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {}

void PictureBox::setImage(const QImage& image) {
    image_ = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent* e) {
    {
        QPainter p(this);
        p.setClipRect(contentsRect());
        if (!image_.isNull())
            p.drawImage(contentsRect().topLeft(), image_);
    }
    QFrame::paintEvent(e); // the border over the picture
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    if (window()->isMinimized())
        return;
    if (onResize)
        onResize();
}

} // namespace qs

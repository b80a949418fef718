#include "shell/ui/frame_widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace qs {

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

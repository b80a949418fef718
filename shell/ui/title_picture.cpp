#include "shell/ui/title_picture.h"

#include "assets/resources.h"
#include "shell/core/version.h"
#include "shell/ui/fonts.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace qs {

TitlePicture::TitlePicture(QWidget* parent)
    : QWidget(parent), picture_(loadBitmap(QStringLiteral("Title"))) {}

void TitlePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Loaded for the application's ratio; a window on a screen of another density paints
    // that screen's copy.
    if (!picture_.isNull() && picture_.devicePixelRatio() != devicePixelRatioF())
        picture_ = loadBitmap(QStringLiteral("Title"), devicePixelRatioF());
    if (!picture_.isNull()) {
        p.drawPixmap(0, 0, picture_);
        return;
    }
    // Stand-in title: warm paper with the product name, drawn over the full artwork size
    // so that the cut-off edges match those of the real picture.
    const QRect art(0, 0, kTitleWidthPx, kTitleHeightPx);
    QLinearGradient paper(art.topLeft(), art.bottomLeft());
    paper.setColorAt(0.0, QColor(254, 246, 228));
    paper.setColorAt(1.0, QColor(236, 214, 170));
    p.fillRect(art, paper);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(arialPixels(40, true, true));
    p.setPen(QColor(192, 192, 192));
    p.drawText(art.adjusted(2, 2, 2, -118), Qt::AlignHCenter | Qt::AlignBottom, programName());
    p.setPen(QColor(0, 96, 128));
    p.drawText(art.adjusted(0, 0, 0, -120), Qt::AlignHCenter | Qt::AlignBottom, programName());
    p.setFont(arialPixels(14));
    p.setPen(QColor(96, 64, 32));
    p.drawText(art.adjusted(0, 162, 0, 0), Qt::AlignHCenter | Qt::AlignTop, programVersion());
}

void TitlePicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TitlePicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace qs

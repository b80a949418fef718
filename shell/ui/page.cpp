#include "shell/ui/page.h"

#include "assets/resources.h"
#include "shell/core/twips.h"

#include <QPainter>

namespace qs {

Page::Page(const QString& backgroundName, QWidget* parent)
    : QWidget(parent), background_(backgroundName) {
    setFixedSize(twSize(kPageWidthTw, kPageHeightTw));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

void Page::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The copy made for the density painted on: the screen's (a move to another screen
    // picks another), or an image's when the page is rendered into one.
    const qreal ratio = paintedRatio(p, devicePixelRatioF());
    if (!pictureLoaded_ || pictureRatio_ != ratio) {
        picture_ = loadBitmap(background_, ratio);
        pictureRatio_ = ratio;
        pictureLoaded_ = true;
    }
    if (!picture_.isNull())
        p.drawPixmap(rect(), picture_);
}

} // namespace qs

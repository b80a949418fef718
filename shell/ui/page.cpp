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
    if (!pictureLoaded_) {
        picture_ = loadBitmap(background_);
        pictureLoaded_ = true;
    }
    if (!picture_.isNull())
        p.drawPixmap(rect(), picture_);
}

} // namespace qs

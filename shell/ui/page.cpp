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
    const QPixmap bg = loadBitmap(background_);
    if (!bg.isNull())
        p.drawPixmap(rect(), bg);
}

} // namespace qs

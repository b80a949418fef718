#include "keyboard/frm_keyboard.h"

#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/twips.h"
#include "shell/ui/frame_widgets.h"

#include <QListWidget>

namespace qs {

QStringList frmKeyboard::levelCaptions() {
    return {QStringLiteral(" Basic sentence"), QStringLiteral(" Left upper row"),
            QStringLiteral(" 2'nd finger"),    QStringLiteral(" Right upper row"),
            QStringLiteral(" Left lower row"), QStringLiteral(" Right lower row"),
            QStringLiteral(" Number / Code")};
}

frmKeyboard::frmKeyboard(QWidget* parent) : Page(QStringLiteral("BackKeyboard"), parent) {
    lstLevel_ = new QListWidget(this);
    lstLevel_->setGeometry(twRect(5925, 3540, 2085, 1470));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    lstLevel_->setFont(font);
    lstLevel_->addItems(levelCaptions());
    fitListToItems(lstLevel_); // all seven levels show at once
    connect(lstLevel_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            SetLevel(static_cast<qint16>(row));
    });
    lstLevel_->setCurrentRow(0);
}

void frmKeyboard::SetLevel(qint16 level) {
    mLevel_ = level;
}

void frmKeyboard::FormActivate() {
    QStrokeMain::SetHangulMode(this, false);
    if (MainFrame* f = frame())
        f->setHelperSay(QStringLiteral("Exercise each key's position on keyboard.Important "
                                       "thing is used of appointed fingers. Press the "
                                       "indicated red key."));
}

void frmKeyboard::focusInEvent(QFocusEvent* e) {
    Page::focusInEvent(e);
    QStrokeMain::SetHangulMode(this, false);
}

} // namespace qs

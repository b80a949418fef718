#include "content/editor/frm_add_sel.h"

#include "content/editor/frm_add_item.h"
#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/twips.h"
#include "shell/ui/frame_widgets.h"

namespace qs {

namespace {

// The click areas over the three disks of the picture (twips).
// What each disk adds, for a screen reader (the picture says it only in pictures).
constexpr const char* kDiskNames[3] = {"Add sentences", "Add a long text", "Add game words"};

constexpr QRect kAreas[3] = {
    {1560, 1800, 1215, 1245}, // x, y, width, height
    {3480, 1800, 1155, 1245},
    {5355, 1860, 1200, 1125},
};

} // namespace

frmAddSel::frmAddSel(QWidget* parent) : Page(QStringLiteral("BackAddSel"), parent) {
    setObjectName(QStringLiteral("frmAddSel"));
    for (int i = 0; i < 3; ++i) {
        auto* area = new ClickLabel(this);
        area->setObjectName(QStringLiteral("imgSelItem%1").arg(i));
        const QRect& a = kAreas[i];
        area->setGeometry(twRect(a.x(), a.y(), a.width(), a.height()));
        area->setCursor(Qt::PointingHandCursor);
        area->setAttribute(Qt::WA_TranslucentBackground);
        // Tab reaches each disk and Enter or Space opens it, as a click does.
        area->setFocusPolicy(Qt::StrongFocus);
        area->setAccessibleName(QString::fromLatin1(kDiskNames[i]));
        connect(area, &ClickLabel::clicked, this, [this, i] { imgSelItem_Click(i); });
        imgSelItem_[i] = area;
    }
}

void frmAddSel::FormActivate() {
    if (MainFrame* f = frame())
        f->setHelperSay(QStringLiteral("Add Your Own Sentences, Paragraphs and Game Words."));
}

void frmAddSel::imgSelItem_Click(int index) {
    Dialogs* dialogs = services().dialogs;
    if (editing_ || !dialogs)
        return;
    editing_ = true;
    QStrokeMain::AddItemKind = qint16(index);
    MainFrame* f = frame();
    QWidget* owner = f && f->window() ? f->window() : window();
    frmAddItem dialog(owner);
    dialogs->exec(dialog);
    editing_ = false;
}

} // namespace qs

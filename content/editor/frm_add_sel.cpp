#include "content/editor/frm_add_sel.h"

#include "shell/core/mainframe.h"

namespace qs {

frmAddSel::frmAddSel(QWidget* parent) : Page(QStringLiteral("BackAddSel"), parent) {}

void frmAddSel::FormActivate() {
    if (MainFrame* f = frame())
        f->setHelperSay(QStringLiteral("Add Your Own Sentences, Paragraphs and Game Words."));
}

} // namespace qs

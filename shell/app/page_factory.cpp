#include "shell/app/page_factory.h"

#include "content/editor/frm_add_sel.h"
#include "game/frm_game.h"
#include "keyboard/frm_keyboard.h"
#include "practice/sentence/frm_sentence.h"

namespace qs {

namespace {

// TEMPORARY: stands in for the tutorial, long-text and results pages until
// they are wired in here. It shows the mode's background and leaves the help line as
// it was.
class TemporaryPage final : public Page {
  public:
    using Page::Page;
    void FormActivate() override {}
};

} // namespace

PageFactory programPages() {
    return [](int mode, QWidget* parent) -> Page* {
        switch (mode) {
        case 0:
            return new TemporaryPage(QStringLiteral("BackReady"), parent); // TEMPORARY
        case 1:
            return new frmKeyboard(parent);
        case 2:
            return new FrmSentence(parent);
        case 3:
            return new TemporaryPage(QStringLiteral("BackParagraph"), parent); // TEMPORARY
        case 4:
            return new frmGame(parent);
        case 5:
            return new TemporaryPage(QStringLiteral("BackResult"), parent); // TEMPORARY
        case 6:
            return new frmAddSel(parent);
        default:
            return nullptr;
        }
    };
}

} // namespace qs

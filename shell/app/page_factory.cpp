#include "shell/app/page_factory.h"

#include "content/editor/frm_add_sel.h"
#include "game/frm_game.h"
#include "keyboard/frm_keyboard.h"
#include "practice/sentence/frm_sentence.h"
#include "practice/tutorial/frm_ready.h"
#include "results/frm_result.h"

namespace qs {

namespace {

// TEMPORARY: stands in for the long-text page until it is wired in here. It shows the mode's
// background and leaves the help line as it was.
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
            return new FrmReady(parent);
        case 1:
            return new frmKeyboard(parent);
        case 2:
            return new FrmSentence(parent);
        case 3:
            return new TemporaryPage(QStringLiteral("BackParagraph"), parent); // TEMPORARY
        case 4:
            return new frmGame(parent);
        case 5:
            return new FrmResult(parent);
        case 6:
            return new frmAddSel(parent);
        default:
            return nullptr;
        }
    };
}

} // namespace qs

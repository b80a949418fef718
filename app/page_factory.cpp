/*
 * Turns a mode number from 0 to 6 into a newly made page under the given parent, each mode with
 * its own page class. The keyboard and sentence pages also get a source for the typist that the
 * weak-key levels read.
 */
#include "app/page_factory.h"

#include "content/editor/frm_add_sel.h"
#include "game/frm_game.h"
#include "keyboard/adaptive/weak_keys_settings.h"
#include "keyboard/frm_keyboard.h"
#include "practice/paragraph/frm_paragraph.h"
#include "practice/sentence/frm_sentence.h"
#include "practice/tutorial/frm_ready.h"
#include "results/frm_result.h"
#include "shell/core/qstrokemain.h"

namespace qs {

namespace {

// What the weak-key levels know of the signed-in typist.
adaptive::Typist signedInTypist() {
    return adaptive::storedChoices(QStrokeMain::UserNo);
}

} // namespace

PageFactory programPages() {
    return [](int mode, QWidget* parent) -> Page* {
        switch (mode) {
        case 0:
            return new frmReady(parent);
        case 1: {
            auto* page = new frmKeyboard(parent);
            // The function itself is passed, not its result, so QStrokeMain::UserNo is read
            // whenever the page calls it, and a change of user is seen.
            page->setTypistSource(signedInTypist);
            return page;
        }
        case 2: {
            auto* page = new frmSentence(parent);
            page->setTypistSource(signedInTypist);
            return page;
        }
        case 3:
            return new frmParagraph(parent);
        case 4:
            return new frmGame(parent);
        case 5:
            return new frmResult(parent);
        case 6:
            return new frmAddSel(parent);
        // Any other mode gives no page, so the caller must check for null.
        default:
            return nullptr;
        }
    };
}

} // namespace qs

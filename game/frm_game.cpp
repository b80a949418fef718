#include "game/frm_game.h"

#include "shell/core/mainframe.h"

namespace qs {

frmGame::frmGame(QWidget* parent) : Page(QStringLiteral("BackGame"), parent) {}

void frmGame::FormActivate() {
    if (MainFrame* f = frame())
        f->setHelperSay(QStringLiteral("Yor are practiced more interesting through keyboard "
                                       "tutor.\r\nThe degree of difficult is increaed each "
                                       "stages."));
}

} // namespace qs

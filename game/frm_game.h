#pragma once
// frmGame: the Game mode's page, the falling-words shooting game.
#include "shell/ui/page.h"

namespace qs {

class frmGame : public Page {
    Q_OBJECT
  public:
    explicit frmGame(QWidget* parent = nullptr);

    // The game's help sentence (two lines) in the help line; the game does not start.
    void FormActivate() override;
};

} // namespace qs

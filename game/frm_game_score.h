#pragma once
// frmGameScore, the modal score board: the ten best game scores of all users with rank,
// name, score and level. Each opening reads the board from the store and, when the game
// that opened it has ended (shield below 1), enters its score if it ranks. However the
// board is closed (Ok, Enter, Escape or the close box), a board that took a new score has
// all ten ranks written back in one store transaction; an unchanged board is not written. The game
// page runs it through services().dialogs->exec().
#include "game/rules/score_board.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace qs {

class frmGameScore final : public QDialog {
    Q_OBJECT
  public:
    // gLife, mScore and mLevel of the game page; userName enters with a new score.
    frmGameScore(qint16 gLife, qint16 mScore, qint16 mLevel, const QString& userName,
                 QWidget* parent = nullptr);
    // A board that was never closed (never shown) is saved here.
    ~frmGameScore() override;

    const ScoreBoard& board() const { return mBoard_; }
    // Rank entered by this opening (0 for rank 1), or -1.
    int enteredIndex() const { return entered_; }
    // The labels: column 1 rank, 2 name, 3 score, 4 level; row 0 is the header, 1..10
    // the ranks.
    QLabel* label(int column, int row) const;
    QPushButton* cmdOK() const { return cmdOK_; }

    void done(int result) override;

  private:
    void save();

    ScoreBoard mBoard_;
    int entered_ = -1;
    QLabel* labels_[4][kScoreRanks + 1] = {};
    QPushButton* cmdOK_;
    bool saved_ = false;
};

} // namespace qs

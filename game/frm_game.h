#pragma once
// frmGame: the Game mode's page, the falling-words shooting game. Words fall down the
// battle area; typing one into txtFire and ending it with a blank or Enter shoots it.
//
// The page is thin: the rules (GameRules) hold the state and decide everything, the page
// turns the timer, keys and clicks into calls on them and shows the result. One widget,
// picBattleArea, paints every invader, so a tick costs one repaint whatever the count.
#include "game/rules/game_rules.h"
#include "shell/core/services.h"
#include "shell/ui/page.h"
#include "shell/ui/spoken.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPixmap>
#include <QStaticText>
#include <array>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;

namespace qs {

class HangulLineEdit;
struct VKey;

// The battle area: a light ground inside a thin border, and the invaders of the rules
// painted in Arial 12 in their kind's colour at their Top and Left (twips, inside the
// border). The rules' coordinates are scaled, never rounded to a pixel grid, so the
// words fall smoothly and stay crisp at any scale.
class BattleArea final : public QWidget, public Spoken {
    Q_OBJECT
  public:
    BattleArea(const GameRules& game, QWidget* parent);
    // For a screen reader: the shield, the score and the word to shoot first.
    QString spokenName() const override;
    QString spokenText() const override;
    // The rules' state changed: repaint, and tell a screen reader what changed in words.
    void showRules();
    // The invaders' font, normal or bold (special kinds blink between the two).
    static QFont invaderFont(bool bold);
    int paintCount() const { return paints_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    // The ground and border, drawn once per size and pixel ratio.
    const QPixmap& ground();
    // Laid-out captions of each slot, normal and bold: a caption is shaped once, not at
    // every tick.
    struct Caption {
        QString text;
        QStaticText laidOut[2];
    };
    const QStaticText& caption(int slot, const QString& text, int bold);

    const GameRules& game_;
    QFont font_[2];
    QPixmap ground_;
    std::array<Caption, kInvaderSlots + 1> captions_;
    QHash<QRgb, QColor> plates_; // the plate behind each ink, or an invalid colour for none
    int paints_ = 0;
};

class frmGame final : public Page, private GameHost {
    Q_OBJECT
  public:
    // Loading fills the level list, chooses level 1, reads "game.QSD" from AppPath (a
    // message box when it is missing) and leaves the page idle: AppPath and the
    // services must be set before.
    explicit frmGame(QWidget* parent = nullptr);
    ~frmGame() override;

    // The game's help sentence (two lines) in the help line; the game does not start.
    void FormActivate() override;
    // A running game ends: "End game current being progress.", then the whole game-over
    // sequence. In every case the input goes back to alphanumeric.
    void Deactivate() override;

    // Public for symmetry with the other pages; nothing calls it and it does nothing.
    void SetLevel(qint16 level);

    // One tick of tmZergQeen (the timer calls it; tests and the benchmark may too).
    void tmZergQeen_Timer();

    GameRules& rules() { return game_; }
    BattleArea* picBattleArea() const { return picBattleArea_; }
    HangulLineEdit* txtFire() const { return txtFire_; }
    QListWidget* levelList() const { return lstLevel_; }
    QTimer* tmZergQeen() const { return tmZergQeen_; }
    QPushButton* cmdStart() const { return cmdStart_; }
    QPushButton* Command1() const { return Command1_; }
    QLabel* lblSay() const { return lblSay_; }
    QLabel* lblScore() const { return lblScore_; }
    QLabel* lblLife() const { return lblLife_; }
    QProgressBar* pbLife() const { return pbLife_; }

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // GameHost
    void timerChanged(bool on, int intervalMs) override;
    int captionWidthTw(const QString& caption) override;
    void levelUpPause() override;
    void levelChosen(int level) override;
    void gameOver() override;

    void LoadWords();
    void lstLevel_Click();
    void cmdStart_Click();
    void Command1_Click();
    void txtFire_KeyDown(VKey& key);
    void txtFire_Change();
    void showScoreBoard();
    void focusFire();
    // Labels, meter and battle area show the rules' state.
    void showState();
    // Parent of the boxes: the page, or its window while the page is hidden (leaving).
    QWidget* boxParent();
    // A message box with an Ok button. Like the score board, it opens under a
    // TypeAheadGuard: keys typed before it appeared do not close it.
    void showBox(const QString& text, MsgIcon icon, const QString& title);

    GameRules game_{this};
    BattleArea* picBattleArea_;
    HangulLineEdit* txtFire_;
    QLabel* lblSay_;
    QLabel* lblCont_;
    QLabel* lblLife_;
    QProgressBar* pbLife_;
    QListWidget* lstLevel_;
    QLabel* lblScore_;
    QPushButton* Command1_;
    QPushButton* cmdStart_;
    QTimer* tmZergQeen_;
    QFontMetricsF captionMetrics_;
    bool loading_ = true; // no tick is handled until the page has loaded
};

} // namespace qs

#pragma once
// frmKeyboard: the Key mode's page, the key-position drill on a drawn keyboard. It shows
// the character to type, lights its key (and the Shift to hold) and the finger to use,
// and judges every key pressed on the page, Tab and Enter included; the rules live in
// KeyDrill. Its level list holds the seven levels; choosing an entry (also by the shell's
// setCurrentRow at start-up) starts that level through SetLevel.
//
// The page keeps the keyboard focus (the list never takes it). Up and Down, judged like
// any other key, also move through the level list. A key held down counts once: its
// repeated presses are not judged. Hangul mode (the Hangul key or
// Shift+Space) makes a letter key report 229, which switches the page back to
// alphanumeric input without counting.
#include "keyboard/model/key_drill.h"
#include "shell/ui/page.h"

#include <QPixmap>
#include <QStringList>
#include <bitset>
#include <vector>

class QLabel;
class QListWidget;

namespace qs {

class frmKeyboard : public Page {
    Q_OBJECT
  public:
    explicit frmKeyboard(QWidget* parent = nullptr);

    // Alphanumeric input for the page, and the drill's help sentence in the help line.
    // The drill goes on where it was left.
    void FormActivate() override;
    // Crossed keys go dark; the target, its Shift and the finger stay.
    void Deactivate() override;
    QListWidget* lstLevel() override { return lstLevel_; }
    qint16 mLevel() const override { return qint16(drill_.level()); }

    // Starts level 0..6 afresh (and selects it in the list); other values do nothing.
    void SetLevel(qint16 level);

    // Captions of the seven levels, in level order, exactly as the list shows them.
    static QStringList levelCaptions();

    // What the page shows, for tests and benchmarks.
    const KeyDrill& drill() const { return drill_; }
    QLabel* lblChr() const { return lblChr_; }
    QLabel* lblIndicator() const { return lblIndicator_; }
    QLabel* lblScore() const { return lblScore_; }
    QLabel* lblFault() const { return lblFault_; }
    bool hangulMode() const { return hangul_; }

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    void keyPress(const QKeyEvent& e);
    void keyRelease(const QKeyEvent& e);
    void Form_KeyDown(int key, int mask);
    void Form_KeyUp(int key);
    void NextKey();
    void setHangul(bool on);
    void selectRow(int row);
    // Brings the labels and the drawing up to date with the drill: only keys whose
    // picture changed are repainted.
    void showDrill();
    void buildLayer(qreal dpr);

    KeyDrill drill_;
    std::vector<KeyLook> shown_; // the looks painted last, in keyboardKeys() order
    int shownFinger_ = -1;       // the finger mark painted last, -1 none
    QPixmap layer_;              // background, keyboard and hands at the device pixel ratio
    bool hangul_ = false;
    std::bitset<256> held_; // keys pressed on the page and not released yet
    struct {
        int code = 0;
        quint64 time = 0;
    } lastRelease_;             // the last key released, with the platform's event time
    bool selectingRow_ = false; // the page itself moves the list: no SetLevel

    QLabel* lblChr_ = nullptr;
    QLabel* lblIndicator_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QLabel* lblFault_ = nullptr;
    QListWidget* lstLevel_ = nullptr;
};

} // namespace qs

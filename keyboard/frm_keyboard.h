#pragma once
// frmKeyboard: the Key mode's page, the key-position drill on a drawn keyboard. It shows
// the character to type, lights its key (and the Shift to hold) and the finger to use,
// and judges every key pressed on the page, Tab and Enter included; the rules live in
// KeyDrill. Beside the Right and Wrong counts it shows the right keys the level still
// needs. Its level list holds the seven levels and then "My weak keys", which draws from
// the keys of all seven by how far each is from learnt; a click on any entry, the current
// one included, starts that level through SetLevel, and so does the shell's setCurrentRow
// at start-up.
//
// The page keeps the keyboard focus (the list never takes it). Every key is judged, Up and
// Down included; Ctrl+Up and Ctrl+Down move to the level above or below and are not
// judged. A key held down counts once: its repeated presses are not judged, and the
// releases of its repeats do not darken it. Hangul mode (the Hangul key or Shift+Space)
// makes a letter key report 229, which switches the page back to alphanumeric input
// without counting.
#include "keyboard/adaptive/weak_keys.h"
#include "keyboard/model/key_drill.h"
#include "shell/ui/page.h"
#include "shell/ui/spoken.h"

#include <QPixmap>
#include <QStringList>
#include <bitset>
#include <vector>

class QLabel;
class QListWidget;

namespace qs {

class frmKeyboard : public Page, public Spoken {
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

    // Starts level 0..7 afresh (and selects it in the list); other values do nothing.
    void SetLevel(qint16 level);

    // Captions of the eight levels, in level order, exactly as the level list shows them.
    static QStringList levelCaptions();

    // Where the weak-key level learns about the typist, read each time the page is shown;
    // the presses made on the page are added as they come. Not set: nothing is known
    // beyond this page's presses.
    void setTypistSource(adaptive::TypistSource source) { typistSource_ = std::move(source); }
    // The weak-key level's focus keys of the last draw.
    const std::vector<int>& focusKeys() const { return focus_; }

    // What the page shows, for tests and benchmarks.
    const KeyDrill& drill() const { return drill_; }
    QLabel* lblChr() const { return lblChr_; }
    QLabel* lblIndicator() const { return lblIndicator_; }
    QLabel* lblScore() const { return lblScore_; }
    QLabel* lblFault() const { return lblFault_; }
    QLabel* lblToGo() const { return lblToGo_; } // right keys the level still needs
    bool hangulMode() const { return hangul_; }

    // For a screen reader, which follows the page (it keeps the focus): the target with its
    // finger and Shift in the name, so that each new target is said; the counts and the
    // level in the description.
    QString spokenName() const override;
    QString spokenText() const override;

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    void keyPress(const QKeyEvent& e);
    void keyRelease(const QKeyEvent& e);
    void Form_KeyDown(int key, int mask);
    void Form_KeyUp(int key);
    void NextKey();
    void drawWeakTarget();
    void loadTypist();
    void countPress(KeyDrill::Press verdict);
    void showHelp();
    void setHangul(bool on);
    void selectRow(int row);
    // Brings the labels and the drawing up to date with the drill: only keys whose
    // picture changed are repainted.
    void showDrill();
    void buildLayer(qreal dpr);

    KeyDrill drill_;
    adaptive::TypistSource typistSource_;
    adaptive::Typist typist_;
    adaptive::ConfidenceTable confidence_; // the typist's history and this page's presses
    std::vector<int> focus_;
    double lastPressAt_ = -1; // clock seconds of the last judged press, -1 none
    bool lastPressRight_ = false;
    QString helpShown_;          // what the page last wrote into the help line
    std::vector<KeyLook> shown_; // the looks painted last, in keyboardKeys() order
    int shownFinger_ = -1;       // the finger mark painted last, -1 none
    QPixmap layer_;              // background, keyboard and hands at the device pixel ratio
    bool hangul_ = false;
    std::bitset<256> held_; // keys pressed on the page and not released yet
    // The key released by the last key event, with the platform's event time; 0 when the
    // last key event was not a release.
    struct {
        int code = 0;
        quint64 time = 0;
    } lastRelease_;
    bool selectingRow_ = false; // the page itself moves the list: no SetLevel
    int pressedRow_ = -1;       // the list entry under the mouse button pressed on it

    QLabel* lblChr_ = nullptr;
    QLabel* lblIndicator_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QLabel* lblFault_ = nullptr;
    QLabel* lblToGo_ = nullptr;
    QListWidget* lstLevel_ = nullptr;
};

} // namespace qs

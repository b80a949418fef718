#pragma once
// The typing behaviour the Hangul text boxes share, without a widget: the mode, the
// key-down handler, the syllable being composed, what a key press does before the box
// sees it, and which textChanged() is the box's own. Each box owns one, forwards its
// events here first, and shows the composition steps its own way (a QLineEdit takes a
// step in one input method event, a QPlainTextEdit needs the commit and the preedit
// apart). Used by hangul_edit.cpp only.
#include "shell/input/keycodes.h"

#include <QString>
#include <functional>
#include <memory>

class QEvent;
class QFocusEvent;
class QKeyEvent;

namespace qs {

class HangulComposer;

class HangulInput {
  public:
    using KeyDownHandler = std::function<void(VKey&)>;
    // Puts commit into the box's text and shows preedit in place of the syllable shown so
    // far (both may be empty). The first textChanged() the box emits meanwhile is taken
    // for its own (see textChanged()).
    using ShowStep = std::function<void(const QString& commit, const QString& preedit)>;
    // Runs after the mode changed: the box repaints its badge and emits its signal.
    using ModeChanged = std::function<void(bool on)>;

    HangulInput(ShowStep show, ModeChanged modeChanged);
    ~HangulInput();
    HangulInput(const HangulInput&) = delete;
    HangulInput& operator=(const HangulInput&) = delete;

    // Commits the syllable being composed before the mode changes.
    void setMode(bool on);
    bool mode() const;
    void setKeyDownHandler(KeyDownHandler handler);

    // Commits the syllable being composed, if any.
    void commit();
    // Drops the syllable being composed, if any, leaving the text as it is.
    void drop();
    bool composing() const;
    QString preedit() const;

    // For the box's event(), before its base class sees the event. Commits before a
    // page's Alt shortcut acts (it acts without a key press reaching the box). Returns
    // true for a Tab or Backtab press, which the box then hands to its own
    // keyPressEvent() and consumes, so that Tab reaches the key-down handler instead of
    // moving the focus.
    bool preview(QEvent& e);

    // For the box's keyPressEvent(): runs the key-down handler, then composes. Returns
    // true when the key is done with (accepted). Otherwise the box handles the key as
    // usual; the syllable has then been committed, except after a bare modifier (holding
    // Shift for ㅃ keeps it open).
    bool keyPress(QKeyEvent& e, bool readOnly);

    // For the box's keyReleaseEvent(): Right Alt pressed and released with no other key
    // between switches the mode when the keyboard layout is Korean (where that key is
    // the Hangul key, but an X server may report it as Alt).
    void keyRelease(const QKeyEvent& e);

    // For the box's focusOutEvent(): focus moving inside the window ends the syllable.
    // The window losing activation (another program, a message box, the window closing
    // or being destroyed) leaves it open and shown: committing then would run change
    // handlers while a dialog is up or while the window is half destroyed.
    void focusOut(const QFocusEvent& e);

    // Connect to the box's textChanged() before any page can: a change that is not the
    // box's own composition step replaced the text from outside (through a base-class
    // pointer, or by a change handler during a commit), and the syllable belonged to the
    // old text.
    void textChanged();

  private:
    void show(const QString& commit, const QString& preedit);

    ShowStep show_;
    ModeChanged modeChanged_;
    KeyDownHandler keyDown_;
    std::unique_ptr<HangulComposer> composer_;
    bool hangul_ = false;
    bool ownSignalPending_ = false; // a composition step may still emit its textChanged
    bool rightAltAlone_ = false;    // Right Alt is down and no other key came since
};

} // namespace qs

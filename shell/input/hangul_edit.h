#pragma once
// Text boxes for practice text, game words, editor entries and user names.
// While Hangul mode is on they compose Hangul syllables themselves with libhangul's
// two-set keyboard, so no system input method is needed (the system one is kept off
// these boxes): the syllable being composed shows underlined in place, and
// text()/textChanged() change only when a syllable is committed. Every key press
// first reaches the key-down handler as a virtual-key code.
//
// A syllable is committed by the letter that starts the next one, by any key that is not
// a letter or a bare modifier (the key then acts as usual: space after 가 gives "가 "),
// by a mouse click in the box, by the focus moving to another widget and by a change of
// mode. When the whole window loses activation the syllable stays open until the user
// comes back. Backspace takes back one jamo of the syllable being composed. The user
// switches modes with the Hangul key, Shift+Space and Ctrl+Space (they reach the key-down
// handler first, as 21 and as 32 with Shift or Ctrl), and with Right Alt pressed alone
// when the keyboard layout is Korean; a small badge at the box's right edge
// shows the mode and switches it when clicked. Letters are read from the virtual-key
// code and Shift, never from the typed character, so QTest events work and a non-Latin
// layout composes by the key's place on a US keyboard.
//
// The handler's changes of code other than to 0, and of shift, do not change what the
// key does in the box.
#include "shell/input/keycodes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <memory>

namespace qs {

class HangulInput;

class HangulLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit HangulLineEdit(QWidget* parent = nullptr);
    ~HangulLineEdit() override;

    // Commits the syllable being composed before the mode changes.
    void setHangulMode(bool on);
    bool hangulMode() const;

    // Runs for every key press (Tab included) before the box handles it. A letter key
    // pressed in Hangul mode arrives as kVkProcessKey (229). Setting code to 0 cancels
    // the key; the handler may also clear shift.
    using KeyDownHandler = std::function<void(VKey&)>;
    void setKeyDownHandler(KeyDownHandler handler);

    // Commits the syllable being composed, if any.
    void commitComposition();

    // Tab and Shift+Tab: on a typing page they are keys like any other (the key-down
    // handler judges them and the box takes no tab character); in a form, where the box is
    // one field among others, they move the focus on instead, after the handler.
    void setTabChangesFocus(bool on) { tabChangesFocus_ = on; }

    // True while a syllable is being composed; preeditText() is that syllable (shown in
    // the box, not part of text()).
    bool isComposing() const;
    QString preeditText() const;

    // These drop the syllable being composed before they replace the text, so that no
    // half-typed syllable outlives a new line, and forget the undo/redo history, so that
    // Ctrl+Z never brings the old line back. Call them on the HangulLineEdit: through a
    // QLineEdit pointer the composition is still dropped, but only when the text actually
    // changes, and QLineEdit::clear() can be undone.
    void setText(const QString& text);
    void clear();

    // The mode badge (on by default) keeps a few pixels free at the right edge; boxes
    // that need their full width for text can hide it. A click on the badge switches
    // the mode.
    void setModeIndicatorVisible(bool visible);
    bool modeIndicatorVisible() const;

    // Draws the mode badge (in the box or beside it) emphasised, to draw the eye to the
    // mode; the mode itself is not changed. Off by default.
    void setModeEmphasised(bool on);
    bool modeEmphasised() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  signals:
    void hangulModeChanged(bool on);
    void modeEmphasisChanged(bool on);

  protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void showComposition(const QString& commit, const QString& preedit);
    void updateIndicatorMargin();
    QRect indicatorRect() const;
    bool overIndicator(const QPoint& pos) const;

    std::unique_ptr<HangulInput> input_; // what both boxes share of typing
    bool indicator_ = true;
    bool emphasised_ = false;
    bool tabChangesFocus_ = false;
};

// The mode badge of a HangulLineEdit shown beside the box instead of in it, for a box that
// needs its whole width for text (its own badge hidden). It shows the box's mode, follows
// its changes and its enabled state, and switches the mode when clicked without taking
// the focus from the box. The page places it; sizeHint() is the in-box badge's size.
class HangulModeBadge : public QWidget {
    Q_OBJECT
  public:
    HangulModeBadge(HangulLineEdit* box, QWidget* parent);
    QSize sizeHint() const override;

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    HangulLineEdit* box_;
};

// The multi-line box (long texts in the content editor), composing exactly as
// HangulLineEdit does. Enter starts a new line after committing; Tab reaches the
// handler and then inserts a tab, or moves the focus when tabChangesFocus() is set.
// textChanged() is emitted for committed text only, never for a composition step.
class HangulTextEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    using KeyDownHandler = HangulLineEdit::KeyDownHandler;

    explicit HangulTextEdit(QWidget* parent = nullptr);
    ~HangulTextEdit() override;

    void setHangulMode(bool on);
    bool hangulMode() const;
    void setKeyDownHandler(KeyDownHandler handler);
    void commitComposition();
    bool isComposing() const;
    QString preeditText() const;

    // Drop the syllable being composed, then replace the text; the undo/redo history
    // starts afresh.
    void setPlainText(const QString& text);
    void clear();

    void setModeIndicatorVisible(bool visible);
    bool modeIndicatorVisible() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  signals:
    void hangulModeChanged(bool on);

  protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void showComposition(const QString& commit, const QString& preedit);
    void placeIndicator();

    std::unique_ptr<HangulInput> input_;
    QWidget* badge_ = nullptr;
};

} // namespace qs

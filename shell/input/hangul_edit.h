#pragma once
// Text boxes for practice text, game words, editor entries and user names.
// While Hangul mode is on they compose Hangul syllables themselves with libhangul's
// two-set keyboard, so no system input method is needed: the syllable being composed
// shows underlined in place, and text()/textChanged() change only when a syllable is
// committed. Every key press first reaches the key-down handler as a virtual-key code.
#include "shell/input/keycodes.h"

#include <QLineEdit>
#include <functional>

namespace qs {

class HangulLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit HangulLineEdit(QWidget* parent = nullptr);
    ~HangulLineEdit() override;

    void setHangulMode(bool on);
    bool hangulMode() const;

    // Runs for every key press (Tab included) before the box handles it. A letter key
    // pressed in Hangul mode arrives as kVkProcessKey (229). Setting code to 0 cancels
    // the key; the handler may also clear shift.
    using KeyDownHandler = std::function<void(VKey&)>;
    void setKeyDownHandler(KeyDownHandler handler);

    // Commits the syllable being composed, if any.
    void commitComposition();

signals:
    void hangulModeChanged(bool on);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    KeyDownHandler keyDown_;
    bool hangul_ = false;
};

} // namespace qs

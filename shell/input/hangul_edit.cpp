#include "shell/input/hangul_edit.h"

#include "shell/core/qstrokemain.h"

#include <QKeyEvent>

namespace qs {

HangulLineEdit::HangulLineEdit(QWidget* parent) : QLineEdit(parent) {}
HangulLineEdit::~HangulLineEdit() = default;

void HangulLineEdit::setHangulMode(bool on) {
    if (hangul_ == on)
        return;
    commitComposition();
    hangul_ = on;
    emit hangulModeChanged(on);
}

bool HangulLineEdit::hangulMode() const { return hangul_; }

void HangulLineEdit::setKeyDownHandler(KeyDownHandler handler) { keyDown_ = std::move(handler); }

void HangulLineEdit::commitComposition() {}

bool HangulLineEdit::event(QEvent* e) {
    // Tab and Backtab go to the key handler instead of moving the focus.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QLineEdit::event(e);
}

void HangulLineEdit::keyPressEvent(QKeyEvent* e) {
    VKey v = toVKey(*e);
    if (keyDown_)
        keyDown_(v);
    if (v.code == 0)
        return;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        return; // a single-line box has no use for a tab character
    QLineEdit::keyPressEvent(e);
}

} // namespace qs

namespace QStrokeMain {

void SetHangulMode(QWidget* window, bool hangul) {
    if (!window)
        return;
    if (auto* own = qobject_cast<qs::HangulLineEdit*>(window))
        own->setHangulMode(hangul);
    for (auto* edit : window->findChildren<qs::HangulLineEdit*>())
        edit->setHangulMode(hangul);
}

} // namespace QStrokeMain

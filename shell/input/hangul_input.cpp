#include "shell/input/hangul_input.h"

#include "shell/core/services.h"
#include "shell/input/hangul_composer.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace qs {

namespace {

// Keys that never end a syllable: holding Shift for ㅃ or ㅆ must keep it open.
bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

bool takesBackJamo(const QKeyEvent& e) {
    return e.key() == Qt::Key_Backspace &&
           !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// An Alt accelerator of the page acts without a key press reaching the box: the
// syllable typed so far must be in the text before it does.
bool commitsBeforeShortcut(const QKeyEvent& e) {
    return (e.modifiers() & Qt::AltModifier) && !isModifierKey(e.key());
}

} // namespace

HangulInput::HangulInput(ShowStep show, ModeChanged modeChanged)
    : show_(std::move(show)), modeChanged_(std::move(modeChanged)),
      composer_(std::make_unique<HangulComposer>()) {}

HangulInput::~HangulInput() = default;

void HangulInput::setMode(bool on) {
    if (hangul_ == on)
        return;
    commit();
    hangul_ = on;
    modeChanged_(on);
}

bool HangulInput::mode() const {
    return hangul_;
}

void HangulInput::setKeyDownHandler(KeyDownHandler handler) {
    keyDown_ = std::move(handler);
}

void HangulInput::commit() {
    if (!composer_->composing())
        return;
    const QString done = composer_->flush();
    show(done, QString());
}

void HangulInput::drop() {
    if (!composer_->composing())
        return;
    composer_->reset();
    show(QString(), QString());
}

bool HangulInput::composing() const {
    return composer_->composing();
}

QString HangulInput::preedit() const {
    return composer_->preedit();
}

bool HangulInput::preview(QEvent& e) {
    if (e.type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent&>(e).key();
        return key == Qt::Key_Tab || key == Qt::Key_Backtab;
    }
    if (e.type() == QEvent::ShortcutOverride && commitsBeforeShortcut(static_cast<QKeyEvent&>(e))) {
        rightAltAlone_ = false; // Right Alt held for a shortcut: its release switches nothing
        commit();
    }
    return false;
}

bool HangulInput::keyPress(QKeyEvent& e, bool readOnly) {
    rightAltAlone_ = isRightAlt(e);
    char letter = hangul_ && !readOnly ? compositionLetter(e) : 0;
    VKey v = toVKey(e);
    const int code = v.code;
    if (letter)
        v.code = kVkProcessKey;
    if (keyDown_) {
        const KeyDownHandler handler = keyDown_; // it may replace itself
        handler(v);
    }
    if (code != 0 && v.code == 0) { // cancelled: nothing else happens
        e.accept();
        return true;
    }
    // The mode is read again after the handler: a handler that switches it (a page that
    // wants Latin letters after all) has the key act under the new mode.
    if (letter && hangul_) {
        const HangulComposer::Step step = composer_->process(letter);
        show(step.commit, step.preedit);
        e.accept();
        return true;
    }
    if (isModifierKey(e.key()))
        return false;
    if (composer_->composing() && takesBackJamo(e)) {
        composer_->backspace();
        show(QString(), composer_->preedit());
        e.accept();
        return true;
    }
    if (isHangulModeSwitch(e)) {
        setMode(!hangul_); // commits first
        e.accept();
        return true;
    }
    commit();
    return false;
}

void HangulInput::keyRelease(const QKeyEvent& e) {
    if (!rightAltAlone_ || !isRightAlt(e))
        return;
    rightAltAlone_ = false;
    InputEnvironment* env = services().input;
    if (env && env->koreanLayout())
        setMode(!hangul_);
}

void HangulInput::focusOut(const QFocusEvent& e) {
    rightAltAlone_ = false;
    if (e.reason() != Qt::ActiveWindowFocusReason)
        commit();
}

void HangulInput::textChanged() {
    if (ownSignalPending_) {
        ownSignalPending_ = false;
        return;
    }
    drop();
}

void HangulInput::show(const QString& commit, const QString& preedit) {
    // The first textChanged() that this step emits is the box's own; any later one
    // during the step comes from a change handler that replaced the text.
    const bool outer = ownSignalPending_;
    ownSignalPending_ = true;
    show_(commit, preedit);
    ownSignalPending_ = outer;
}

} // namespace qs

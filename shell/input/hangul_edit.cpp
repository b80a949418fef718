#include "shell/input/hangul_edit.h"

#include "shell/core/qstrokemain.h"
#include "shell/input/hangul_composer.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTextCharFormat>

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

bool isModeSwitchKey(const QKeyEvent& e) {
    if (e.key() == Qt::Key_Hangul)
        return true;
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    return e.key() == Qt::Key_Space && mods == Qt::ShiftModifier;
}

QList<QInputMethodEvent::Attribute> preeditAttributes(const QString& preedit) {
    QList<QInputMethodEvent::Attribute> attrs;
    if (!preedit.isEmpty()) {
        QTextCharFormat f;
        f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        attrs.append({QInputMethodEvent::TextFormat, 0, int(preedit.size()), f});
    }
    // The caret stays visible, after the syllable.
    attrs.append({QInputMethodEvent::Cursor, int(preedit.size()), 1, QVariant()});
    return attrs;
}

// The badge's text and colours for one mode.
struct Badge {
    QString text;
    QColor fill;
    QColor border;
    QColor ink;
};

Badge badgeFor(bool hangul, const QPalette& pal, bool enabled) {
    Badge b;
    if (hangul) {
        b.text = QStringLiteral("한");
        b.fill = QColor(0x2f, 0x6f, 0xd0);
        b.border = b.fill;
        b.ink = Qt::white;
    } else {
        b.text = QStringLiteral("A");
        b.fill = Qt::transparent;
        b.border = pal.color(QPalette::Mid);
        b.ink = pal.color(QPalette::PlaceholderText);
    }
    if (!enabled) {
        b.fill.setAlphaF(b.fill.alphaF() * 0.4f);
        b.border.setAlphaF(0.4f);
        b.ink.setAlphaF(0.5f);
    }
    return b;
}

} // namespace

HangulLineEdit::HangulLineEdit(QWidget* parent)
    : QLineEdit(parent), composer_(std::make_unique<HangulComposer>()) {
    // The box composes Hangul itself; a system input method would compose a second time.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, &HangulLineEdit::onTextChanged);
    updateIndicatorMargin();
}

HangulLineEdit::~HangulLineEdit() = default;

void HangulLineEdit::setHangulMode(bool on) {
    if (hangul_ == on)
        return;
    commitComposition();
    hangul_ = on;
    update();
    emit hangulModeChanged(on);
}

bool HangulLineEdit::hangulMode() const {
    return hangul_;
}

void HangulLineEdit::setKeyDownHandler(KeyDownHandler handler) {
    keyDown_ = std::move(handler);
}

void HangulLineEdit::commitComposition() {
    if (!composer_->composing())
        return;
    const QString done = composer_->flush();
    showComposition(done, QString());
}

bool HangulLineEdit::isComposing() const {
    return composer_->composing();
}

QString HangulLineEdit::preeditText() const {
    return composer_->preedit();
}

void HangulLineEdit::setText(const QString& text) {
    dropComposition();
    QLineEdit::setText(text);
}

void HangulLineEdit::clear() {
    dropComposition();
    QLineEdit::clear();
}

void HangulLineEdit::setModeIndicatorVisible(bool visible) {
    if (indicator_ == visible)
        return;
    indicator_ = visible;
    updateIndicatorMargin();
    update();
}

bool HangulLineEdit::modeIndicatorVisible() const {
    return indicator_;
}

QVariant HangulLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

bool HangulLineEdit::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        // Tab and Backtab go to the key handler instead of moving the focus.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    } else if (e->type() == QEvent::ShortcutOverride) {
        // An Alt accelerator of the page acts without a key press reaching the box:
        // the syllable typed so far must be in the text before it does.
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->modifiers() & Qt::AltModifier) && !isModifierKey(k->key()))
            commitComposition();
    }
    return QLineEdit::event(e);
}

void HangulLineEdit::keyPressEvent(QKeyEvent* e) {
    const char letter = hangul_ && !isReadOnly() ? compositionLetter(*e) : 0;
    VKey v = toVKey(*e);
    const int code = v.code;
    if (letter)
        v.code = kVkProcessKey;
    if (keyDown_)
        keyDown_(v);
    if (code != 0 && v.code == 0) {
        e->accept(); // cancelled: neither the composition nor the box sees the key
        return;
    }
    if (letter) {
        const HangulComposer::Step step = composer_->process(letter);
        showComposition(step.commit, step.preedit);
        e->accept();
        return;
    }
    const int key = e->key();
    if (isModifierKey(key)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (key == Qt::Key_Backspace && composer_->composing() &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        composer_->backspace();
        showComposition(QString(), composer_->preedit());
        e->accept();
        return;
    }
    commitComposition();
    if (isModeSwitchKey(*e)) {
        setHangulMode(!hangul_);
        e->accept();
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        e->accept(); // a single-line box has no use for a tab character
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void HangulLineEdit::inputMethodEvent(QInputMethodEvent* e) {
    // Only a foreign input method gets here (the box's own steps bypass this).
    commitComposition();
    QLineEdit::inputMethodEvent(e);
}

void HangulLineEdit::focusOutEvent(QFocusEvent* e) {
    commitComposition();
    QLineEdit::focusOutEvent(e);
}

void HangulLineEdit::mousePressEvent(QMouseEvent* e) {
    commitComposition();
    QLineEdit::mousePressEvent(e);
}

void HangulLineEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    commitComposition();
    QLineEdit::mouseDoubleClickEvent(e);
}

void HangulLineEdit::dropEvent(QDropEvent* e) {
    commitComposition();
    QLineEdit::dropEvent(e);
}

void HangulLineEdit::showComposition(const QString& commit, const QString& preedit) {
    QInputMethodEvent ime(preedit, preeditAttributes(preedit));
    ime.setCommitString(commit);
    // The first textChanged() that this step emits is the box's own; any later one
    // during the step comes from a change handler that replaced the text.
    const bool outer = ownSignalPending_;
    ownSignalPending_ = true;
    QLineEdit::inputMethodEvent(&ime);
    ownSignalPending_ = outer;
}

void HangulLineEdit::dropComposition() {
    if (!composer_->composing())
        return;
    composer_->reset();
    showComposition(QString(), QString());
}

void HangulLineEdit::onTextChanged() {
    // The text was replaced from outside while a syllable was open (setText() called
    // through a QLineEdit pointer, possibly by a change handler during a commit): the
    // syllable belongs to the old text. This slot is connected first, so it runs before
    // any page's change handler.
    if (ownSignalPending_) {
        ownSignalPending_ = false;
        return;
    }
    dropComposition();
}

QRect HangulLineEdit::indicatorRect() const {
    const QFontMetrics fm(font());
    const int fw = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int room = height() - 2 * fw - 2;
    const int h = qMax(8, qMin(fm.height() - 2, room));
    const int w = h + 2;
    const int x = width() - fw - 2 - w;
    return QRect(x, (height() - h) / 2, w, h);
}

void HangulLineEdit::updateIndicatorMargin() {
    QMargins m = textMargins();
    const int want = indicator_ ? QFontMetrics(font()).height() + 4 : 0;
    if (m.right() == want)
        return;
    m.setRight(want);
    setTextMargins(m);
}

void HangulLineEdit::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    if (!indicator_)
        return;
    const QRect r = indicatorRect();
    if (r.height() < 8 || r.left() < width() / 2)
        return; // a box too small for the badge goes without
    const Badge b = badgeFor(hangul_, palette(), isEnabled());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(b.border, 1));
    p.setBrush(b.fill);
    const qreal radius = r.height() / 4.0;
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    QFont f = font();
    f.setPixelSize(qMax(6, int(r.height() * 0.68)));
    f.setBold(hangul_);
    p.setFont(f);
    p.setPen(b.ink);
    p.drawText(r, Qt::AlignCenter, b.text);
}

void HangulLineEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        updateIndicatorMargin();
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

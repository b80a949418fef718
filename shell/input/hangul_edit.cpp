/*
 * Implements the Hangul-composing line and multi-line boxes and the badges that show their mode.
 * Each box owns a HangulInput that sees keys, clicks and focus loss first. It calls back with each
 * composition step, which the box turns into a QInputMethodEvent handed straight to its base
 * class, and with each mode change, which repaints the badge, emits hangulModeChanged and spreads
 * the mode to the whole top-level window. The window keeps the mode in a dynamic property, so a
 * box shown or focused later takes it up. paintBadge draws every badge.
 */
#include "shell/input/hangul_edit.h"

#include "shell/core/qstrokemain.h"
#include "shell/input/hangul_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTextCharFormat>
#include <QToolTip>

namespace qs {

namespace {

// An empty preedit gives only the Cursor attribute at 0, so that step clears the shown syllable.
// For preedit "가" the underline and tint cover position 0 to 1, and the cursor sits at 1.
QList<QInputMethodEvent::Attribute> preeditAttributes(const QString& preedit) {
    QList<QInputMethodEvent::Attribute> attrs;
    if (!preedit.isEmpty()) {
        QTextCharFormat f;
        f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        f.setBackground(QColor(0x2f, 0x6f, 0xd0, 0x30)); // a light tint of the badge's blue
        attrs.append({QInputMethodEvent::TextFormat, 0, int(preedit.size()), f});
    }
    // The caret stays visible, after the syllable.
    attrs.append({QInputMethodEvent::Cursor, int(preedit.size()), 1, QVariant()});
    return attrs;
}

// The caller owns the returned event, and both boxes wrap it in a unique_ptr. The base class
// inserts the commit string at the cursor and shows the preedit after it.
QInputMethodEvent* newCompositionEvent(const QString& commit, const QString& preedit) {
    auto* ime = new QInputMethodEvent(preedit, preeditAttributes(preedit));
    ime->setCommitString(commit);
    return ime;
}

// Built once, on first use; both box kinds and both badge widgets show this same text.
const QString& badgeToolTip() {
    static const QString text = QStringLiteral(
        "Hangul / English input: click here, or press the Hangul key, Shift+Space or "
        "Ctrl+Space");
    return text;
}

// emphasised: amber ground and a heavy border, to draw the eye when the mode seems wrong.
void paintBadge(QPainter& p, const QRect& r, bool hangul, const QWidget& w,
                bool emphasised = false) {
    // Hangul mode is a blue badge with a white 한; English mode is a transparent badge with the
    // palette's Mid border and PlaceholderText ink. Emphasis adds an orange 2 px border, plus an
    // amber fill with black ink in English mode. A disabled widget fades fill, border and ink.
    QColor fill, border, ink;
    QString text;
    int pen = 1;
    if (hangul) {
        text = QStringLiteral("한");
        fill = QColor(0x2f, 0x6f, 0xd0);
        border = fill;
        ink = Qt::white;
    } else {
        text = QStringLiteral("A");
        fill = Qt::transparent;
        border = w.palette().color(QPalette::Mid);
        ink = w.palette().color(QPalette::PlaceholderText);
    }
    if (emphasised) {
        border = QColor(0xd0, 0x40, 0x00);
        pen = 2;
        if (!hangul) {
            fill = QColor(0xff, 0xc8, 0x40);
            ink = Qt::black;
        }
    }
    if (!w.isEnabled()) {
        fill.setAlphaF(fill.alphaF() * 0.4f);
        border.setAlphaF(0.4f);
        ink.setAlphaF(0.5f);
    }
    // save() and restore() leave the caller's pen, brush, font and hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border, pen));
    p.setBrush(fill);
    // The inset of half the pen keeps the stroke inside r: a 2 px pen gives an inset of 1 on every
    // side. The letter is 70% of the badge's height, at least 6 px: a 16 px badge gets an 11 px
    // font.
    const qreal radius = r.height() / 4.0;
    const qreal inset = pen / 2.0;
    p.drawRoundedRect(QRectF(r).adjusted(inset, inset, -inset, -inset), radius, radius);
    QFont f = w.font();
    f.setPixelSize(qMax(6, int(r.height() * 0.7)));
    p.setFont(f);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

// The column kept free between the multi-line box's text and its scroll bar, with the
// mode badge at its top; a click on the badge switches the mode.
class ModeBadge : public QWidget {
  public:
    // The column never takes the focus, so a click on it leaves typing in the text area. Mouse
    // tracking lets the cursor change with no button held.
    explicit ModeBadge(HangulTextEdit* owner) : QWidget(owner), owner_(owner) {
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
    }

    // Font height h tall and h + 2 wide, 2 px in from the left. In the column of width h + 6 this
    // leaves 2 px on the right.
    QRect badgeRect() const {
        const int h = QFontMetrics(owner_->font()).height();
        return QRect(2, 3, h + 2, h);
    }

  protected:
    // The column lies outside the viewport, so it paints its own Base ground. HangulTextEdit has
    // no emphasis, so the badge is always drawn plain.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), owner_->palette().color(QPalette::Base));
        paintBadge(p, badgeRect(), owner_->hangulMode(), *owner_);
    }
    // A click outside the badge is still accepted, so it never reaches the text area. A disabled
    // owner ignores the click.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && owner_->isEnabled() &&
            badgeRect().contains(e->position().toPoint()))
            owner_->setHangulMode(!owner_->hangulMode());
        e->accept();
    }
    // Each click of a double click switches the mode, so two quick clicks end in the mode they
    // started from.
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void mouseMoveEvent(QMouseEvent* e) override {
        setCursor(badgeRect().contains(e->position().toPoint()) ? Qt::PointingHandCursor
                                                                : Qt::ArrowCursor);
    }
    // Returns true for every tooltip event; away from the badge, a tooltip already shown is
    // hidden.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(e);
            if (badgeRect().contains(help->pos()))
                QToolTip::showText(help->globalPos(), badgeToolTip(), this, badgeRect());
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(e);
    }

  private:
    HangulTextEdit* owner_;
};

// The window's input mode, kept on the top-level window as an input method context
// keeps it: every box of the window types in that mode.
constexpr char kWindowModeProperty[] = "qsHangulMode";

// Declared ahead because windowFollows calls it before its definition.
void setEveryBoxOf(QWidget* window, bool on);

// A box's mode changed (a switch key, the badge, SetHangulMode or the box's own
// setHangulMode): the window and its other boxes follow. A box already in that mode
// stops the round, so the calls it sets off end.
void windowFollows(QWidget* box, bool on) {
    // The property is set before any box changes, so a box that adopts the mode during the round
    // already reads the new value.
    QWidget* window = box->window();
    window->setProperty(kWindowModeProperty, on);
    setEveryBoxOf(window, on);
}

// findChildren searches the whole tree below window, so boxes on every page are reached, the one
// that started the round included.
void setEveryBoxOf(QWidget* window, bool on) {
    for (auto* edit : window->findChildren<HangulLineEdit*>())
        edit->setHangulMode(on);
    for (auto* edit : window->findChildren<HangulTextEdit*>())
        edit->setHangulMode(on);
}

// A box that joins a window (shown, or given the focus, after the window's mode was set)
// takes up the window's mode.
void adoptWindowMode(QWidget* box, const std::function<void(bool)>& setMode) {
    // A window whose property was never set leaves the box in its own mode.
    const QVariant mode = box->window()->property(kWindowModeProperty);
    if (mode.isValid())
        setMode(mode.toBool());
}

} // namespace

// HangulInput gets two callbacks: each composition step goes to showComposition, and each mode
// change repaints, emits, then spreads the mode to the window.
HangulLineEdit::HangulLineEdit(QWidget* parent)
    : QLineEdit(parent), input_(std::make_unique<HangulInput>(
                             [this](const QString& commit, const QString& preedit) {
                                 showComposition(commit, preedit);
                             },
                             [this](bool on) {
                                 update();
                                 emit hangulModeChanged(on);
                                 windowFollows(this, on);
                             })) {
    // The box composes Hangul itself; a system input method would compose a second time.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMouseTracking(true); // the pointer changes over the mode badge
    // Every change of text, by the user or by code, is passed on to HangulInput.
    connect(this, &QLineEdit::textChanged, this, [this] { input_->textChanged(); });
    // indicator_ starts true, so the right margin for the badge is reserved at once.
    updateIndicatorMargin();
}

HangulLineEdit::~HangulLineEdit() = default;

void HangulLineEdit::setHangulMode(bool on) {
    input_->setMode(on);
}

bool HangulLineEdit::hangulMode() const {
    return input_->mode();
}

void HangulLineEdit::setKeyDownHandler(KeyDownHandler handler) {
    input_->setKeyDownHandler(std::move(handler));
}

void HangulLineEdit::commitComposition() {
    input_->commit();
}

bool HangulLineEdit::isComposing() const {
    return input_->composing();
}

QString HangulLineEdit::preeditText() const {
    return input_->preedit();
}

void HangulLineEdit::setText(const QString& text) {
    input_->drop();
    QLineEdit::setText(text);
}

void HangulLineEdit::clear() {
    input_->drop();
    // QLineEdit::clear() can be undone; setText() starts a fresh history.
    QLineEdit::setText(QString());
}

// An unchanged setting returns early, without changing the margins or repainting.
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

// modeEmphasisChanged is emitted only on a real change; HangulModeBadge repaints on it.
void HangulLineEdit::setModeEmphasised(bool on) {
    if (emphasised_ == on)
        return;
    emphasised_ = on;
    update();
    emit modeEmphasisChanged(on);
}

bool HangulLineEdit::modeEmphasised() const {
    return emphasised_;
}

// Answering false to ImEnabled backs up the attribute cleared in the constructor; every other
// query goes to QLineEdit.
QVariant HangulLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

// An event that HangulInput::preview claims is handled here as a key press and is not passed on to
// QLineEdit::event.
bool HangulLineEdit::event(QEvent* e) {
    if (e->type() == QEvent::Show || e->type() == QEvent::FocusIn)
        adoptWindowMode(this, [this](bool on) { input_->setMode(on); });
    if (input_->preview(*e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        if (overIndicator(help->pos())) {
            QToolTip::showText(help->globalPos(), badgeToolTip(), this, indicatorRect());
            return true;
        }
    }
    return QLineEdit::event(e);
}

// HangulInput sees the key first, told whether the box is read-only; a key it consumes goes no
// further. Tab and Backtab are always accepted, and they move the focus only when tabChangesFocus_
// is set.
void HangulLineEdit::keyPressEvent(QKeyEvent* e) {
    if (input_->keyPress(*e, isReadOnly()))
        return;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        e->accept(); // a single-line box has no use for a tab character
        if (tabChangesFocus_)
            focusNextPrevChild(e->key() == Qt::Key_Tab);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void HangulLineEdit::keyReleaseEvent(QKeyEvent* e) {
    input_->keyRelease(*e);
    QLineEdit::keyReleaseEvent(e);
}

void HangulLineEdit::inputMethodEvent(QInputMethodEvent* e) {
    // Only a foreign input method gets here (the box's own steps bypass this).
    input_->commit();
    QLineEdit::inputMethodEvent(e);
}

// HangulInput decides what happens to the open syllable before QLineEdit handles the focus loss.
void HangulLineEdit::focusOutEvent(QFocusEvent* e) {
    input_->focusOut(*e);
    QLineEdit::focusOutEvent(e);
}

// Allows 2 px of slack around the badge. A hidden badge or a disabled box is never hit.
bool HangulLineEdit::overIndicator(const QPoint& pos) const {
    return indicator_ && isEnabled() && indicatorRect().adjusted(-2, -2, 2, 2).contains(pos);
}

// The syllable is committed before QLineEdit moves the caret, so it lands where it was typed. A
// click on the badge switches the mode and leaves the caret where it was.
void HangulLineEdit::mousePressEvent(QMouseEvent* e) {
    input_->commit();
    if (e->button() == Qt::LeftButton && overIndicator(e->position().toPoint())) {
        setHangulMode(!hangulMode()); // the badge is also a switch
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void HangulLineEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    input_->commit();
    if (e->button() == Qt::LeftButton && overIndicator(e->position().toPoint())) {
        setHangulMode(!hangulMode()); // the second click of a double click
        e->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(e);
}

// The cursor is set only while no button is held, so a drag across the badge keeps QLineEdit's
// selection cursor.
void HangulLineEdit::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() == Qt::NoButton)
        setCursor(overIndicator(e->position().toPoint()) ? Qt::PointingHandCursor
                                                         : Qt::IBeamCursor);
    QLineEdit::mouseMoveEvent(e);
}

void HangulLineEdit::dropEvent(QDropEvent* e) {
    input_->commit();
    QLineEdit::dropEvent(e);
}

// Calls QLineEdit::inputMethodEvent directly: the box's own override would first commit the
// syllable that this step is building.
void HangulLineEdit::showComposition(const QString& commit, const QString& preedit) {
    std::unique_ptr<QInputMethodEvent> ime(newCompositionEvent(commit, preedit));
    QLineEdit::inputMethodEvent(ime.get());
}

// With height 30, frame width 2 and font height 17: room is 24, so h is 17, w is 19, x is width −
// 23 and y is 6. h never goes below 8, nor above the room or the font height.
QRect HangulLineEdit::indicatorRect() const {
    const QFontMetrics fm(font());
    const int fw = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int room = height() - 2 * fw - 2;
    const int h = qMax(8, qMin(fm.height(), room));
    const int w = h + 2;
    const int x = width() - fw - 2 - w;
    return QRect(x, (height() - h) / 2, w, h);
}

// The right margin is font height + 6 (23 for a 17 px font, matching the badge's 19 px width plus
// its 4 px from the edge), or 0 when hidden. The other margins are kept, and an unchanged margin
// is not set again.
void HangulLineEdit::updateIndicatorMargin() {
    QMargins m = textMargins();
    const int want = indicator_ ? QFontMetrics(font()).height() + 6 : 0;
    if (m.right() == want)
        return;
    m.setRight(want);
    setTextMargins(m);
}

// The badge is painted after QLineEdit so that it lies on top. It is skipped when it would start
// left of the box's middle: a 40 px box with frame width 2 and font height 17 gives x = 17, below
// 20.
void HangulLineEdit::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    if (!indicator_)
        return;
    const QRect r = indicatorRect();
    if (r.height() < 8 || r.left() < width() / 2)
        return; // a box too small for the badge goes without
    QPainter p(this);
    paintBadge(p, r, hangulMode(), *this, emphasised_);
}

// A font or style change alters the font height or the frame width, so the margin is worked out
// again.
void HangulLineEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        updateIndicatorMargin();
}

// ---- HangulModeBadge ----

HangulModeBadge::HangulModeBadge(HangulLineEdit* box, QWidget* parent)
    : QWidget(parent), box_(box) {
    // NoFocus keeps the focus in the box when the badge is clicked. The box's enabled state comes
    // with no signal, hence the event filter that watches the box's EnabledChange events.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(box_, &HangulLineEdit::hangulModeChanged, this, qOverload<>(&QWidget::update));
    connect(box_, &HangulLineEdit::modeEmphasisChanged, this, qOverload<>(&QWidget::update));
    box_->installEventFilter(this); // its enabled state
    resize(sizeHint());
}

// The same h + 2 by h as the badge drawn in the line box.
QSize HangulModeBadge::sizeHint() const {
    const int h = QFontMetrics(box_->font()).height();
    return QSize(h + 2, h);
}

bool HangulModeBadge::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), badgeToolTip(), this);
        return true;
    }
    return QWidget::event(e);
}

bool HangulModeBadge::eventFilter(QObject* watched, QEvent* e) {
    if (watched == box_ && e->type() == QEvent::EnabledChange)
        update();
    return QWidget::eventFilter(watched, e);
}

// The badge fills the whole widget, drawn with the box's mode, palette, enabled state and
// emphasis.
void HangulModeBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBadge(p, rect(), box_->hangulMode(), *box_, box_->modeEmphasised());
}

// The click is accepted even when the box is disabled, so it never reaches the parent.
void HangulModeBadge::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && box_->isEnabled())
        box_->setHangulMode(!box_->hangulMode());
    e->accept();
}

// ---- HangulTextEdit ----

HangulTextEdit::HangulTextEdit(QWidget* parent)
    : QPlainTextEdit(parent), input_(std::make_unique<HangulInput>(
                                  [this](const QString& commit, const QString& preedit) {
                                      showComposition(commit, preedit);
                                  },
                                  [this](bool on) {
                                      badge_->update();
                                      emit hangulModeChanged(on);
                                      windowFollows(this, on);
                                  })) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { input_->textChanged(); });
    // Created after input_, before placeIndicator, which reads the badge's visibility and sets its
    // geometry.
    badge_ = new ModeBadge(this);
    placeIndicator();
}

HangulTextEdit::~HangulTextEdit() = default;

void HangulTextEdit::setHangulMode(bool on) {
    input_->setMode(on);
}

bool HangulTextEdit::hangulMode() const {
    return input_->mode();
}

void HangulTextEdit::setKeyDownHandler(KeyDownHandler handler) {
    input_->setKeyDownHandler(std::move(handler));
}

void HangulTextEdit::commitComposition() {
    input_->commit();
}

bool HangulTextEdit::isComposing() const {
    return input_->composing();
}

QString HangulTextEdit::preeditText() const {
    return input_->preedit();
}

void HangulTextEdit::setPlainText(const QString& text) {
    input_->drop();
    QPlainTextEdit::setPlainText(text);
}

void HangulTextEdit::clear() {
    input_->drop();
    QPlainTextEdit::clear();
}

// A hidden badge also gives the viewport its right margin back. modeIndicatorVisible reads
// isHidden, so it reports the setting even before the box is shown.
void HangulTextEdit::setModeIndicatorVisible(bool visible) {
    badge_->setVisible(visible);
    placeIndicator();
}

bool HangulTextEdit::modeIndicatorVisible() const {
    return !badge_->isHidden();
}

QVariant HangulTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled)
        return false;
    return QPlainTextEdit::inputMethodQuery(query);
}

// Same path as the line box, without the tooltip: ModeBadge handles its own.
bool HangulTextEdit::event(QEvent* e) {
    if (e->type() == QEvent::Show || e->type() == QEvent::FocusIn)
        adoptWindowMode(this, [this](bool on) { input_->setMode(on); });
    if (input_->preview(*e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QPlainTextEdit::event(e);
}

// Unlike the line box, a Tab with tabChangesFocus() off goes on to QPlainTextEdit, which inserts a
// tab character.
void HangulTextEdit::keyPressEvent(QKeyEvent* e) {
    if (input_->keyPress(*e, isReadOnly()))
        return;
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && tabChangesFocus()) {
        focusNextPrevChild(e->key() == Qt::Key_Tab);
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void HangulTextEdit::keyReleaseEvent(QKeyEvent* e) {
    input_->keyRelease(*e);
    QPlainTextEdit::keyReleaseEvent(e);
}

void HangulTextEdit::inputMethodEvent(QInputMethodEvent* e) {
    input_->commit();
    QPlainTextEdit::inputMethodEvent(e);
}

void HangulTextEdit::focusOutEvent(QFocusEvent* e) {
    input_->focusOut(*e);
    QPlainTextEdit::focusOutEvent(e);
}

// The syllable is committed before QPlainTextEdit moves the caret, so it lands where it was typed.
void HangulTextEdit::mousePressEvent(QMouseEvent* e) {
    input_->commit();
    QPlainTextEdit::mousePressEvent(e);
}

void HangulTextEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    input_->commit();
    QPlainTextEdit::mouseDoubleClickEvent(e);
}

void HangulTextEdit::dropEvent(QDropEvent* e) {
    input_->commit();
    QPlainTextEdit::dropEvent(e);
}

void HangulTextEdit::showComposition(const QString& commit, const QString& preedit) {
    // QPlainTextEdit reports a composition step as a text change; only the commit is
    // one. So the commit goes in on its own, and the new preedit follows with the
    // box's signals held back.
    if (!commit.isEmpty()) {
        std::unique_ptr<QInputMethodEvent> done(newCompositionEvent(commit, QString()));
        QPlainTextEdit::inputMethodEvent(done.get());
        // A change handler that replaced the text during the commit dropped the new
        // syllable with the old text: it is not shown.
        if (preedit.isEmpty() || !input_->composing())
            return;
    }
    std::unique_ptr<QInputMethodEvent> step(newCompositionEvent(QString(), preedit));
    // blockSignals returns the earlier state, and restoring it keeps a block set by the caller in
    // force.
    const bool blocked = blockSignals(true);
    QPlainTextEdit::inputMethodEvent(step.get());
    blockSignals(blocked);
}

// With font height 17 the viewport gives up 23 px on the right, and the badge column fills that
// strip from the viewport's first pixel past its right edge, as tall as the viewport.
void HangulTextEdit::placeIndicator() {
    const int h = QFontMetrics(font()).height();
    const bool shown = !badge_->isHidden();
    setViewportMargins(0, 0, shown ? h + 6 : 0, 0);
    const QRect vp = viewport()->geometry();
    badge_->setGeometry(vp.right() + 1, vp.top(), h + 6, vp.height());
}

// The viewport's geometry is only final after the base resize, so the column is placed afterwards.
void HangulTextEdit::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    placeIndicator();
}

// ModeBadge paints with the owner's enabled state, not its own, so it must be repainted when the
// owner's state changes.
void HangulTextEdit::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        placeIndicator();
    else if (e->type() == QEvent::EnabledChange)
        badge_->update();
}

} // namespace qs

namespace QStrokeMain {

// A null window is ignored. findChild does not match the top-level widget itself, so a top-level
// box is checked on its own.
void SetHangulMode(QWidget* window, bool hangul) {
    if (!window)
        return;
    // The mode belongs to the top-level window: a page's boxes and those of every other
    // page in the main window type in it. A window without a box has nothing to set.
    QWidget* top = window->window();
    const bool hasBox =
        top->findChild<qs::HangulLineEdit*>() || top->findChild<qs::HangulTextEdit*>() ||
        qobject_cast<qs::HangulLineEdit*>(top) || qobject_cast<qs::HangulTextEdit*>(top);
    if (!hasBox)
        return;
    // The property is set first, so boxes shown or focused later take up this mode. A window with
    // no box gets no property at all.
    top->setProperty(qs::kWindowModeProperty, hangul);
    if (auto* own = qobject_cast<qs::HangulLineEdit*>(top))
        own->setHangulMode(hangul);
    else if (auto* own = qobject_cast<qs::HangulTextEdit*>(top))
        own->setHangulMode(hangul);
    qs::setEveryBoxOf(top, hangul);
}

} // namespace QStrokeMain

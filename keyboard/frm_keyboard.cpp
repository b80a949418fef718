#include "keyboard/frm_keyboard.h"

#include "assets/resources.h"
#include "keyboard/key_painter.h"
#include "shell/core/convert.h"
#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/twips.h"
#include "shell/core/version.h"
#include "shell/input/keycodes.h"
#include "shell/ui/fonts.h"
#include "shell/ui/frame_widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace qs {

namespace {

const QString kHelp = QStringLiteral("Exercise each key's position on keyboard.Important thing "
                                     "is used of appointed fingers. Press the indicated red key.");
const QString kFingerPosition = QStringLiteral("Finger Position");
const QString kNextStage = QStringLiteral("Go on the next stage.");
const QString kFinished = QStringLiteral("Finish exercise of keyboard");
const QString kTitle = programName();

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& place, const QFont& font,
                  Qt::Alignment align, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align);
    label->setTextFormat(Qt::PlainText); // "&" and "<" show as themselves
    return label;
}

} // namespace

QStringList frmKeyboard::levelCaptions() {
    return keyLevelCaptions() << adaptive::kWeakKeysCaption;
}

frmKeyboard::frmKeyboard(QWidget* parent)
    : Page(QStringLiteral("BackKeyboard"), parent), shown_(keyboardKeys().size()) {
    setObjectName(QStringLiteral("frmKeyboard"));
    setAttribute(Qt::WA_OpaquePaintEvent); // paintEvent covers the whole page

    lblChr_ = makeLabel(this, "lblChr", twRect(3330, 150, 1290, 585), arialFont(26.25, true),
                        Qt::AlignCenter);
    lblIndicator_ = makeLabel(this, "lblIndicator", twRect(4620, 930, 3360, 300),
                              arialFont(12, true), Qt::AlignCenter, kFingerPosition);
    lblIndicator_->setFrameShape(QFrame::Box);
    QPalette teal = lblIndicator_->palette();
    teal.setColor(QPalette::WindowText, QColor(0, 128, 128));
    lblIndicator_->setPalette(teal);
    makeLabel(this, "Label2", twRect(5610, 150, 900, 300), arialFont(9.75),
              Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Right "));
    lblScore_ = makeLabel(this, "lblScore", twRect(6585, 150, 510, 300), arialFont(9.75),
                          Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    makeLabel(this, "Label1", twRect(5610, 390, 900, 300), arialFont(9.75),
              Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Wrong "));
    lblFault_ = makeLabel(this, "lblFault", twRect(6585, 390, 510, 300), arialFont(9.75),
                          Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    // A third row under Right and Wrong, at their spacing: how far the level has to go.
    makeLabel(this, "Label3", twRect(5610, 630, 900, 300), arialFont(9.75),
              Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("To go "));
    lblToGo_ = makeLabel(this, "lblToGo", twRect(6585, 630, 510, 300), arialFont(9.75),
                         Qt::AlignRight | Qt::AlignVCenter);
    lblToGo_->setToolTip(QStringLiteral("Right keys still needed to finish this level"));

    lstLevel_ = new QListWidget(this);
    lstLevel_->setObjectName(QStringLiteral("lstLevel"));
    lstLevel_->setAccessibleName(QStringLiteral("Level"));
    lstLevel_->setGeometry(twRect(5925, 3540, 2085, 1470));
    lstLevel_->setFont(arialFont(9.75));
    // Every key belongs to the drill: the page keeps the focus, and a click on the list
    // chooses a level without taking it.
    lstLevel_->setFocusPolicy(Qt::NoFocus);
    lstLevel_->addItems(levelCaptions());
    fitListToItems(lstLevel_); // all seven levels show at once
    // The page takes the list's mouse buttons itself (see eventFilter), so that a click
    // chooses even the current entry and the highlight is never left on another row.
    lstLevel_->viewport()->installEventFilter(this);
    connect(lstLevel_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !selectingRow_)
            SetLevel(static_cast<qint16>(row));
    });
    lstLevel_->setCurrentRow(0);
}

bool frmKeyboard::eventFilter(QObject* watched, QEvent* e) {
    if (watched != lstLevel_->viewport())
        return Page::eventFilter(watched, e);
    // A click on an entry (pressed and released over it) starts that level. The list's
    // own handling never runs: it would select the clicked row after a level end had
    // moved the level on, and it ignores a click on the current row.
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(e);
        pressedRow_ =
            m->button() == Qt::LeftButton ? lstLevel_->indexAt(m->position().toPoint()).row() : -1;
        return true;
    }
    case QEvent::MouseButtonDblClick:
        pressedRow_ = -1; // the first click of the two has chosen already
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* m = static_cast<QMouseEvent*>(e);
        const int row = pressedRow_;
        pressedRow_ = -1;
        if (m->button() == Qt::LeftButton && row >= 0 &&
            lstLevel_->indexAt(m->position().toPoint()).row() == row)
            SetLevel(static_cast<qint16>(row));
        return true;
    }
    case QEvent::MouseMove:
        return static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

void frmKeyboard::selectRow(int row) {
    const bool outer = selectingRow_;
    selectingRow_ = true;
    lstLevel_->setCurrentRow(row);
    selectingRow_ = outer;
}

void frmKeyboard::SetLevel(qint16 level) {
    if (level < 0 || level > kWeakKeysLevel)
        return;
    if (lstLevel_->currentRow() != level)
        selectRow(level);
    drill_.beginLevel(level);
    NextKey();
    showHelp();
}

void frmKeyboard::NextKey() {
    // A level that is over moves on to the next one here, in a loop rather than through
    // the list's signal, so that a Retry count that ends every level at once runs through
    // the remaining levels one message each.
    while (drill_.levelOver(QStrokeMain::RecurCount)) {
        showDrill();
        Dialogs* dialogs = services().dialogs;
        const int row = lstLevel_->currentRow();
        if (row == kWeakKeysLevel && drill_.levelHits() > 0) {
            // The weak keys go on round after round, each from the figures as they stand.
            if (dialogs)
                dialogs->msgBox(this, kNextStage, MsgButtons::Ok, MsgIcon::Information, kTitle);
            drill_.beginLevel(kWeakKeysLevel);
            continue;
        }
        // The seven levels end the course; so does a weak-key level too short for one key.
        if (row >= kKeyLevelCount - 1) {
            if (dialogs)
                dialogs->msgBox(this, kFinished, MsgButtons::Ok, MsgIcon::Information, kTitle);
            return; // the last target stays
        }
        if (dialogs)
            dialogs->msgBox(this, kNextStage, MsgButtons::Ok, MsgIcon::Information, kTitle);
        selectRow(row + 1);
        drill_.beginLevel(row + 1);
    }
    if (drill_.level() == kWeakKeysLevel)
        drawWeakTarget();
    else
        drill_.drawTarget([] { return services().random ? services().random->next() : 0.0; });
    showDrill();
}

void frmKeyboard::loadTypist() {
    typist_ = typistSource_ ? typistSource_() : adaptive::Typist{};
    confidence_ = adaptive::ConfidenceTable();
    confidence_.fold(typist_.history);
    lastPressAt_ = -1;
}

void frmKeyboard::drawWeakTarget() {
    const double targetMs = adaptive::targetTimeMs(typist_.targetSpeed);
    focus_ = adaptive::focusKeys(confidence_, targetMs, typist_.ticked);
    const std::vector<adaptive::WeightedTarget> targets =
        adaptive::weakKeyTargets(confidence_, targetMs, focus_);
    const int at = adaptive::drawWeighted(targets, drill_.lastTarget(), [] {
        return services().random ? services().random->next() : 0.0;
    });
    if (at >= 0)
        drill_.lightTarget(targets[size_t(at)].character);
    showHelp();
}

void frmKeyboard::countPress(KeyDrill::Press verdict) {
    // The target's key was pressed right or wrong. Its time is the interval since the
    // previous judged press, counted only for a target hit at the first try, and only
    // between 40 ms and 12 s: a roll-over or a pause says nothing about the key.
    const int key = drill_.targetKey();
    if (key <= 0)
        return;
    const bool right = verdict == KeyDrill::Press::Right;
    const double now = services().clock ? services().clock->seconds() : 0.0;
    const double interval = lastPressAt_ >= 0 ? now - lastPressAt_ : -1;
    const bool timed = right && lastPressRight_ && interval >= 0.040 && interval <= 12.0;
    confidence_.fold(adaptive::KeyFigures{key, 1, right ? 0 : 1, timed ? 1 : 0,
                                          timed ? interval * 1000.0 : 0.0});
    lastPressAt_ = now;
    lastPressRight_ = right;
}

void frmKeyboard::showHelp() {
    MainFrame* f = frame();
    if (!f || !isVisible())
        return;
    QString help = kHelp;
    if (drill_.level() == kWeakKeysLevel) {
        QStringList names;
        for (int key : focus_)
            if (const KeyInfo* k = findKey(key))
                names << QString::fromUtf8(k->label);
        help += QStringLiteral(" Weak keys now: ") + names.join(QStringLiteral(", ")) + u'.';
    } else if (helpShown_.isEmpty() || helpShown_ == kHelp) {
        return; // the seven levels keep the sentence FormActivate wrote
    }
    if (help != helpShown_) {
        helpShown_ = help;
        f->setHelperSay(help);
    }
}

void frmKeyboard::FormActivate() {
    setHangul(false);
    showDrill(); // the Retry count may have changed meanwhile
    if (MainFrame* f = frame())
        f->setHelperSay(kHelp);
    helpShown_ = kHelp;
    loadTypist(); // the figures saved since the page was last shown
    if (drill_.level() == kWeakKeysLevel) {
        focus_ = adaptive::focusKeys(confidence_, adaptive::targetTimeMs(typist_.targetSpeed),
                                     typist_.ticked);
        showHelp();
    }
}

void frmKeyboard::Deactivate() {
    drill_.leave();
    showDrill();
}

void frmKeyboard::focusInEvent(QFocusEvent* e) {
    Page::focusInEvent(e);
    setHangul(false);
}

void frmKeyboard::focusOutEvent(QFocusEvent* e) {
    Page::focusOutEvent(e);
    held_.reset(); // releases from now on go elsewhere (a message box, another page)
}

void frmKeyboard::setHangul(bool on) {
    hangul_ = on;
    QStrokeMain::SetHangulMode(this, on);
}

bool frmKeyboard::event(QEvent* e) {
    // Taken before focus navigation and the base class, so that Tab and Enter are drilled.
    switch (e->type()) {
    case QEvent::KeyPress:
        keyPress(*static_cast<QKeyEvent*>(e));
        e->accept();
        return true;
    case QEvent::KeyRelease:
        keyRelease(*static_cast<QKeyEvent*>(e));
        e->accept();
        return true;
    default:
        return Page::event(e);
    }
}

void frmKeyboard::keyPress(const QKeyEvent& e) {
    if (e.isAutoRepeat() || !isVisible())
        return; // a held key counts once; a hidden page has no drill on show
    VKey v = toVKey(e);
    const auto released = lastRelease_;
    lastRelease_ = {};
    // Repeats the platform does not flag: a second press without a release, or a release
    // and a press of the same key carrying the same time (X11 repeats a held key as such
    // pairs, and does not always say so). Such a release was no release: the key shows
    // again what it showed while held.
    if (v.code > 0 && v.code < int(held_.size())) {
        if (held_.test(size_t(v.code)))
            return;
        held_.set(size_t(v.code));
        if (v.code == released.code && e.timestamp() != 0 && e.timestamp() == released.time) {
            drill_.undoRelease(v.code);
            showDrill();
            return;
        }
    }
    // Ctrl+Up and Ctrl+Down choose the level above or below; the drill never sees them.
    if (v.shift == kCtrl && (e.key() == Qt::Key_Up || e.key() == Qt::Key_Down)) {
        const int row = lstLevel_->currentRow() + (e.key() == Qt::Key_Up ? -1 : 1);
        if (row >= 0 && row < lstLevel_->count())
            SetLevel(static_cast<qint16>(row));
        return;
    }
    if (hangul_ && compositionLetter(e))
        v.code = kVkProcessKey;
    const bool switchesMode = isHangulModeSwitch(e);
    Form_KeyDown(v.code, v.shift);
    if (switchesMode)
        setHangul(!hangul_);
}

void frmKeyboard::keyRelease(const QKeyEvent& e) {
    if (e.isAutoRepeat() || !isVisible())
        return;
    const int code = toVKey(e).code;
    if (code > 0 && code < int(held_.size()))
        held_.reset(size_t(code));
    Form_KeyUp(code);
    lastRelease_ = {code, e.timestamp()};
}

void frmKeyboard::Form_KeyDown(int key, int mask) {
    switch (drill_.press(key, mask)) {
    case KeyDrill::Press::Composing:
        setHangul(false);
        return;
    case KeyDrill::Press::Ignored:
        return;
    case KeyDrill::Press::Right:
        QStrokeMain::PlayResSound(QStringLiteral("sndKey"));
        countPress(KeyDrill::Press::Right);
        showDrill();
        NextKey();
        return;
    case KeyDrill::Press::Wrong:
        QStrokeMain::PlayResSound(QStringLiteral("sndWKey"));
        countPress(KeyDrill::Press::Wrong);
        showDrill();
        return;
    }
}

void frmKeyboard::Form_KeyUp(int key) {
    drill_.release(key);
    showDrill();
}

void frmKeyboard::showDrill() {
    const QString chr = drill_.character().isNull() ? QString() : QString(drill_.character());
    if (lblChr_->text() != chr)
        lblChr_->setText(chr);
    const auto fingers = keyboardFingers();
    const int finger = drill_.fingerShown() ? drill_.finger() : -1;
    const QString indicator =
        finger >= 0 ? QString::fromLatin1(fingers[size_t(finger)].name) : kFingerPosition;
    if (lblIndicator_->text() != indicator)
        lblIndicator_->setText(indicator);
    const QString right = Str(drill_.rightTotal());
    if (lblScore_->text() != right)
        lblScore_->setText(right);
    const QString wrong = Str(drill_.wrongTotal());
    if (lblFault_->text() != wrong)
        lblFault_->setText(wrong);
    const QString toGo = Str(drill_.rightKeysLeft(QStrokeMain::RecurCount));
    if (lblToGo_->text() != toGo)
        lblToGo_->setText(toGo);

    const auto keys = keyboardKeys();
    const std::vector<KeyLook>& looks = drill_.looks();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (looks[i] != shown_[i]) {
            shown_[i] = looks[i];
            update(keyRect(keys[i]));
        }
    }
    if (finger != shownFinger_) {
        if (shownFinger_ >= 0)
            update(fingerMarkRect(fingers[size_t(shownFinger_)]));
        if (finger >= 0)
            update(fingerMarkRect(fingers[size_t(finger)]));
        shownFinger_ = finger;
    }
    spokenChanged(this);
}

QString frmKeyboard::spokenName() const {
    const QString target = drill_.spokenTarget();
    return target.isEmpty() ? QStringLiteral("Key drill") : QStringLiteral("Key drill: ") + target;
}

QString frmKeyboard::spokenText() const {
    const QListWidgetItem* level = lstLevel_->currentItem();
    return QStringLiteral("Right %1, wrong %2. Level:%3. Ctrl+Up and Ctrl+Down choose the level.")
        .arg(drill_.rightTotal())
        .arg(drill_.wrongTotal())
        .arg(level ? level->text() : QString());
}

void frmKeyboard::buildLayer(qreal dpr) {
    layer_ = QPixmap(size() * dpr);
    layer_.setDevicePixelRatio(dpr);
    layer_.fill(QColor(254, 246, 228));
    QPainter p(&layer_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap background = loadBitmap(backgroundName(), dpr); // the copy for this ratio
    if (!background.isNull())
        p.drawPixmap(rect(), background);
    paintKeyboard(p);
    paintHands(p);
}

void frmKeyboard::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The ratio of what is painted on: the screen's, or an image's when the page is
    // rendered into one.
    const qreal dpr = paintedRatio(p, devicePixelRatioF());
    if (layer_.isNull() || layer_.devicePixelRatio() != dpr)
        buildLayer(dpr);
    for (const QRect& r : e->region())
        p.drawPixmap(r, layer_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    const auto keys = keyboardKeys();
    const QRect dirty = e->rect();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (shown_[i] == KeyLook::Hidden)
            continue;
        const QRect r = keyRect(keys[i]);
        if (r.intersects(dirty))
            paintKeyPicture(p, keys[i], shown_[i]);
    }
    if (shownFinger_ >= 0) {
        const FingerInfo& f = keyboardFingers()[size_t(shownFinger_)];
        if (fingerMarkRect(f).intersects(dirty))
            paintFingerMark(p, f);
    }
}

} // namespace qs

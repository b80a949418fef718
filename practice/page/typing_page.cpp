#include "practice/page/typing_page.h"

#include "practice/typing/judge.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/input/hangul_edit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <algorithm>

namespace qs {

namespace {

bool isKeyInput(const QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

TypingPage::TypingPage(const QString& backgroundName, Tally::Width width, QWidget* parent)
    : Page(backgroundName, parent), meter_(width) {}

TypingPage::~TypingPage() = default;

void TypingPage::addTypingBox(HangulLineEdit* box, std::function<void(VKey&)> keyDown,
                              std::function<void()> onChange) {
    box->installEventFilter(this);
    box->setKeyDownHandler([this, keyDown = std::move(keyDown)](VKey& key) {
        if (!isVisible()) {
            key.code = 0;
            key.shift = 0;
            return;
        }
        keyDown(key);
    });
    connect(box, &QLineEdit::textChanged, this, [this, onChange = std::move(onChange)] {
        if (isVisible()) // nothing on show to judge against
            onChange();
    });
}

void TypingPage::beginShowing() {
    ++showingNo_;
}

bool TypingPage::stillShowing(Showing s) const {
    // A page that was shown and is hidden now was left, even without a Deactivate (the
    // main window closing). One not shown yet is still being made: its loading goes on.
    return showingNo_ == s.number && (!s.visible || isVisible());
}

TypingPage::Change::Change(TypingPage& page) : page_(&page) {
    ++page.changing_;
}

TypingPage::Change::~Change() {
    if (page_)
        page_->endChange();
}

void TypingPage::endChange() {
    --changing_;
    if (changing_ == 0 && !held_.empty() && !replayQueued_) {
        // Handled from the event loop, once the key whose handling made the change (and
        // everything it is inside of) has returned.
        replayQueued_ = true;
        QMetaObject::invokeMethod(this, &TypingPage::replayHeld, Qt::QueuedConnection);
    }
}

void TypingPage::replayHeld() {
    replayQueued_ = false;
    // One at a time: a held key may start another change (it finishes a sentence), which
    // holds what comes meanwhile behind the keys still waiting here.
    while (!held_.empty() && changing_ == 0 && !replaying_) {
        HangulLineEdit* box = typingBox();
        if (!isVisible() || !box || !box->isEnabled()) {
            held_.clear(); // the page was left: the keys belong to nothing on show
            return;
        }
        std::unique_ptr<QEvent> event = std::move(held_.front().event);
        held_.pop_front();
        replaying_ = true;
        QCoreApplication::sendEvent(box, event.get());
        replaying_ = false;
    }
    if (!held_.empty() && changing_ == 0 && !replayQueued_) {
        replayQueued_ = true;
        QMetaObject::invokeMethod(this, &TypingPage::replayHeld, Qt::QueuedConnection);
    }
}

void TypingPage::handleHeldKeys() {
    if (changing_ == 0 && !replaying_)
        replayHeld();
}

bool TypingPage::eventFilter(QObject* watched, QEvent* e) {
    if (isKeyInput(e)) {
        // Held during a change, and behind keys that are still waiting, so the order of
        // the keys is kept.
        if (changing_ > 0 || (!held_.empty() && !replaying_)) {
            held_.push_back({watched, std::unique_ptr<QEvent>(e->clone())});
            return true;
        }
        if (e->type() == QEvent::KeyPress)
            keyStamp_ = static_cast<QKeyEvent*>(e)->timestamp();
    }
    return Page::eventFilter(watched, e);
}

bool TypingPage::letPendingEventsRun() {
    // Not within itself: a key handled meanwhile must not start another round (which
    // could go on handling keys out of order, deeper and deeper).
    if (runningPending_)
        return true;
    const Showing s = showing();
    {
        Change change(*this);
        runningPending_ = true;
        QCoreApplication::processEvents();
        runningPending_ = false;
    }
    return stillShowing(s);
}

double TypingPage::keySeconds() {
    const double now = services().clock ? services().clock->seconds() : 0.0;
    double t = now;
    // Time stamps are milliseconds of the window system's own clock: only their
    // differences mean something, and only from one stamped key to the next.
    if (anyKeyCounted_ && keyStamp_ != 0 && lastStamp_ != 0 && keyStamp_ >= lastStamp_)
        t = std::min(now, lastKeySeconds_ + double(keyStamp_ - lastStamp_) / 1000.0);
    if (anyKeyCounted_)
        t = std::max(t, lastKeySeconds_); // never before the key before it
    anyKeyCounted_ = true;
    lastStamp_ = keyStamp_;
    lastKeySeconds_ = t;
    return t;
}

void TypingPage::countKey() {
    showReport(meter_.countKey(keySeconds()));
}

void TypingPage::addJudged(const JudgeOutcome& outcome) {
    meter_.tally().add(outcome);
    if (outcome.right + outcome.wrong == 0)
        return;
    if (const std::optional<float> accuracy = meter_.tally().accuracy())
        QStrokeMain::ShowAccuracy(*accuracy);
}

void TypingPage::injectBlank(QWidget* box) {
    // Queued, so that it arrives after this key's handling like a typed blank.
    auto* blank = new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                QStringLiteral(" "));
    blank->setTimestamp(keyStamp_);
    QCoreApplication::postEvent(box, blank);
}

void TypingPage::focusBox(QWidget* box) {
    if (isVisible() && box)
        box->setFocus();
}

void TypingPage::focusInEvent(QFocusEvent* e) {
    Page::focusInEvent(e);
    HangulLineEdit* box = typingBox();
    if (box && box->isEnabled())
        box->setFocus(e->reason());
}

} // namespace qs

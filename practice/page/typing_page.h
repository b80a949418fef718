#pragma once
// What the two text pages (short sentences, long texts) share: counting and timing the
// keys typed into their boxes, showing the figures, judging once, passing the focus on,
// and letting pending events run without ever handling a key in the middle of another.
//
// A page changes its model (the next sentence, the next line or block, a new level) from
// within the handling of the key that finished the old one, and lets pending events run
// while it does. A key that arrives then must not be handled against a model that is on
// its way out: while a change runs (and until the keys held meanwhile are through), keys
// for the page's boxes are held, and once the change is over they are handled in the
// order they came, by the box that takes the keys then. So every key is counted once and
// judged once, against the model that is on show when it is handled.
//
// Timing: a key is timed by the window system's time stamp of its event where the event
// has one, so that keys that waited (typed during the pause between two sentences, or
// held during a change) keep the intervals at which they were typed; otherwise, and never
// later than it, by the clock (services().clock).
#include "practice/typing/typing_meter.h"
#include "shell/ui/page.h"

#include <QPointer>
#include <deque>
#include <functional>
#include <memory>

class QEvent;

namespace qs {

class HangulLineEdit;
struct JudgeOutcome;
struct VKey;

class TypingPage : public Page {
    Q_OBJECT
  public:
    TypingPage(const QString& backgroundName, Tally::Width width, QWidget* parent = nullptr);
    ~TypingPage() override;

    qint64 rightCount() const { return meter_.tally().right(); }
    qint64 wrongCount() const { return meter_.tally().wrong(); }
    // Keys held while the page changes its model, not yet handled.
    size_t heldKeys() const { return held_.size(); }

    // A frameless QLineEdit draws its text this many pixels inside its left edge; rows
    // drawn above a box start their text as far in, so that columns line up.
    static constexpr int kLineEditTextInset = 2;

  protected:
    // Makes box one of the page's typing boxes: its key-down handler gets the keys (none
    // while the page is hidden: such a key, a blank injected just before the page was
    // left, belongs to nothing on show and is cancelled), its text changes reach
    // onChange (none while the page is hidden), and its keys are held during a change.
    void addTypingBox(HangulLineEdit* box, std::function<void(VKey&)> keyDown,
                      std::function<void()> onChange);
    // The box that takes the keys now, or nullptr; held keys are handed to it, and so is
    // the focus given to the page.
    virtual HangulLineEdit* typingBox() const = 0;

    // FormActivate and Deactivate begin a new showing of the page. Steps that let pending
    // events run stop when the showing they began in has ended meanwhile (another page
    // chosen, or this one chosen again and restarted).
    void beginShowing();
    struct Showing {
        quint64 number;
        bool visible;
    };
    Showing showing() const { return {showingNo_, isVisible()}; }
    bool stillShowing(Showing s) const;

    // While one lives the page is changing its model: keys for its boxes are held.
    class Change {
      public:
        explicit Change(TypingPage& page);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

      private:
        QPointer<TypingPage> page_;
    };

    // Lets pending events run, holding the keys for the page's boxes meanwhile; not
    // within itself (a nested call returns at once). False when the page was left (or
    // chosen again and restarted) while they ran: the caller stops too.
    bool letPendingEventsRun();

    // Handles the keys held so far, now and in order, unless a change or another such
    // round is running (then they follow it). For a page that lets pending events run
    // once a key has been handled completely: the keys that came meanwhile follow it at
    // once, as they would have without the wait.
    void handleHeldKeys();

    // The key being handled is counted and timed; the speed and the accuracy are shown.
    void countKey();
    // The characters judged by a change are counted; when there were any, the accuracy
    // shown includes them at once, so that the figures shown after a key cover it.
    void addJudged(const JudgeOutcome& outcome);

    // Enter: one blank is queued for box, to arrive after this key like a typed blank
    // (counted by the key-down handler, judged by the change handler), with the Enter
    // key's time stamp.
    void injectBlank(QWidget* box);
    // Puts the focus into box, only while the page is shown: a hidden box given the focus
    // would take the keys that the page shown in its place should get.
    void focusBox(QWidget* box);

    // The focus handed to the page (by the shell after a choice or a change in the
    // options panel, or by a click on the page's ground) goes on to typingBox(), so that
    // keys typed next are practised; with no such box the page keeps it.
    void focusInEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    TypingMeter meter_;

  private:
    void endChange();
    void replayHeld();
    double keySeconds();

    struct Held {
        QPointer<QObject> box;
        std::unique_ptr<QEvent> event;
    };
    std::deque<Held> held_;
    int changing_ = 0;
    bool replayQueued_ = false;
    bool replaying_ = false;
    bool runningPending_ = false;
    quint64 showingNo_ = 0;    // FormActivate and Deactivate calls so far
    quint64 keyStamp_ = 0;     // time stamp (ms) of the key being handled; 0: none
    quint64 lastStamp_ = 0;    // time stamp of the last counted key; 0: none
    double lastKeySeconds_ = 0; // when the last counted key was typed
    bool anyKeyCounted_ = false;
};

} // namespace qs

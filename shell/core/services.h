#pragma once
// Seams: everything a test must control reaches the program through services().
// main() installs the real implementations; tests install fakes (tests/support).
#include <QString>
#include <QtGlobal>
#include <functional>

class QDialog;
class QWidget;

namespace qs {

class SettingsStore;

// Date-times are double-precision day counts since 1899-12-30 whose fraction is the
// local time of day.
class Clock {
  public:
    virtual ~Clock() = default;
    // The current local date-time.
    virtual double now() const = 0;
    // Keystroke and game timing, in seconds. Counts from midnight of the day the
    // program started and keeps counting past midnight: it never wraps or goes back.
    virtual double seconds() const = 0;
};

class Random {
  public:
    virtual ~Random() = default;
    // Uniform in 0 <= r < 1.
    virtual double next() = 0;
    // Resets to a fixed state, then mixes in the seed (start-up passes the time of day).
    virtual void seed(double value) = 0;
};

enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgIcon { None, Information, Critical };
enum class MsgResult { Ok, Cancel, Yes, No };

// Every modal window the program opens goes through here, so that no test waits on one.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // text may hold CR LF line breaks; an empty title shows "QStroke".
    // defaultButton picks the button Enter chooses; Ok/Yes when not given.
    virtual MsgResult msgBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                             const QString& title = QString(),
                             MsgResult defaultButton = MsgResult::Ok) = 0;
    // One line of text, or the empty text when the user cancels.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText = QString()) = 0;
    // Runs one of the program's own modal windows (sign-in, user dialog, chooser, ...)
    // and returns QDialog's result code.
    virtual int exec(QDialog& dialog) = 0;
};

// Plays one named sound resource asynchronously; a new sound cuts off one playing.
// Failures are silent. Callers go through QStrokeMain::PlayResSound, which honours SoundOn.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& name) = 0;
};

// A blocking pause (the short-sentence page waits 200 ms between sentences).
class Pause {
  public:
    virtual ~Pause() = default;
    virtual void pause(int milliseconds) = 0;
};

// What the desktop says about keyboard input, for the Hangul text boxes.
class InputEnvironment {
  public:
    virtual ~InputEnvironment() = default;
    // The system input method this program talks to ("IBus", "Fcitx 5"), or the empty
    // text when none is active. The practice boxes keep it off and compose themselves.
    virtual QString systemInputMethod() = 0;
    // True when the keyboard layouts include Korean: a Right Alt pressed alone then
    // switches between Hangul and English, as the Hangul key in that place does.
    virtual bool koreanLayout() = 0;
};

struct Services {
    Clock* clock = nullptr;
    Random* random = nullptr;
    Dialogs* dialogs = nullptr;
    SoundPlayer* sound = nullptr;
    Pause* pause = nullptr;
    SettingsStore* settings = nullptr;
    InputEnvironment* input = nullptr; // none: no system input method, no Korean layout
};

// The installed services. Pointers are owned by whoever installed them.
Services& services();

// Real, widget-free implementations (the widget ones live in shell/ui).
// The date-time follows the local wall clock, which may jump (summer time, a clock set
// by hand or by the network). The timing seconds start at the wall clock's time of day
// and then advance with a monotonic timer only, so an interval is never negative or an
// hour long because the wall clock moved.
class SystemClock final : public Clock {
  public:
    // Local date-time as a day count.
    using WallSource = std::function<double()>;
    // Nanoseconds from any fixed point; never goes back.
    using MonotonicSource = std::function<qint64()>;

    SystemClock();
    SystemClock(WallSource wall, MonotonicSource monotonic);
    double now() const override;
    double seconds() const override;

  private:
    WallSource wall_;
    MonotonicSource monotonic_;
    double startSeconds_ = 0; // seconds since midnight of the start day, at construction
    qint64 startNanos_ = 0;
};

class SystemRandom final : public Random {
  public:
    double next() override;
    void seed(double value) override;

  private:
    quint64 state_ = 0x2545F4914F6CDD1DULL;
};

class SleepPause final : public Pause {
  public:
    void pause(int milliseconds) override;
};

// Converts between QDateTime-free date-times and calendar parts.
double dateTimeFromParts(int year, int month, int day, int hour = 0, int minute = 0,
                         double second = 0);

} // namespace qs

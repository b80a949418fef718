#pragma once
// How sure the program is that a key is learnt, from the typist's own figures for it: a
// smoothed time per press against a target time, and the smoothed share of right presses.
// No widgets, files or clock: the caller folds in figures oldest first and asks.
#include <QtGlobal>

#include <map>
#include <span>

namespace qs::adaptive {

// Figures of one key over one stretch of practice (one press, a page visit, a day):
// presses and the wrong ones among them, and the timed presses with their time sum.
// A press may be counted without a time (an interval outside the timed range).
struct KeyFigures {
    int key = 0; // virtual-key code of the physical key (Shift not part of it)
    qint64 presses = 0;
    qint64 errors = 0;
    qint64 timedPresses = 0;
    double timeSumMs = 0.0;
};

inline constexpr double kDefaultTargetSpeed = 175.0; // keys per minute
inline constexpr double kTimeAlpha = 0.1;            // smoothing of the time per press
// Smoothing of the right/wrong record: about the last twenty presses count, so one slip
// among twenty is exactly the 95 % a learnt key needs.
inline constexpr double kAccuracyAlpha = 0.05;
inline constexpr double kMasteredAccuracy = 0.95;
// A key pressed fewer times than this is still being learnt, however it went.
inline constexpr qint64 kMinPresses = 10;

// Target time per press in milliseconds for a speed in keys per minute (175 gives
// 342.9 ms). A speed of 0 or less falls back to the default.
double targetTimeMs(double keysPerMinute);

// One key's smoothed figures. Both averages are exponential moving averages that start
// from nothing and are divided by the weight gathered so far, so the first presses give
// their plain mean rather than being pulled towards zero.
class KeyConfidence {
  public:
    // Folds in a stretch of practice. A stretch of n presses counts as n measurements of
    // its mean (its order inside the stretch is not known); one press at a time gives the
    // exact per-press average.
    void fold(const KeyFigures& f);

    qint64 presses() const { return presses_; }
    bool timed() const { return timeWeight_ > 0.0; }
    // Smoothed time per press in ms; 0 before the first timed press.
    double timeMs() const;
    // Smoothed share of right presses, 0..1; 0 before the first press.
    double accuracy() const;

    // Learnt: pressed at least kMinPresses times, smoothed time at or under the target and
    // smoothed accuracy at least 95 %. A key never timed is not learnt.
    bool mastered(double targetMs) const;
    // How far the key is from learnt, 0 exactly when mastered(): the time over target in
    // multiples of the target, plus the accuracy under 95 % in steps of 5 %, plus the share
    // of kMinPresses still missing. A key never timed counts as twice the target time, a
    // key never pressed as accurate enough (its missing presses already count).
    double gap(double targetMs) const;

  private:
    qint64 presses_ = 0;
    double timeAvg_ = 0.0, timeWeight_ = 0.0;
    double rightAvg_ = 0.0, rightWeight_ = 0.0;
};

// The confidence of every key met so far, by key code.
class ConfidenceTable {
  public:
    void fold(const KeyFigures& f) { keys_[f.key].fold(f); }
    void fold(std::span<const KeyFigures> figures) {
        for (const KeyFigures& f : figures)
            fold(f);
    }
    // The key's confidence; an unknown key gives an empty one (not mastered).
    const KeyConfidence& of(int key) const;
    const std::map<int, KeyConfidence>& keys() const { return keys_; }

  private:
    std::map<int, KeyConfidence> keys_;
};

} // namespace qs::adaptive

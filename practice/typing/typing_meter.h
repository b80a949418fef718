#pragma once
// Keystroke timing, speed and accuracy of the two text pages.
//
// The measurement itself (TimingReset, StrokeCount, TypingSeconds) is shared by both
// pages through QStrokeMain; each page owns one TypingMeter for its own last key time
// and its own right/wrong counts, which live as long as the page (they are never reset,
// so a page's accuracy covers everything judged on it since the program started).
#include <QtGlobal>
#include <optional>

namespace qs {

struct JudgeOutcome;

// Characters judged right and wrong on one page.
class Tally {
  public:
    enum class Width {
        Narrow, // short-sentence page: 16-bit counts; each count stops at 32767, and once
                // right + wrong passes 32767 no accuracy is given (the display keeps its
                // last value)
        Wide,   // long-text page: 64-bit counts, always an accuracy
    };
    explicit Tally(Width width) : width_(width) {}

    void addRight();
    void addWrong();
    // Adds the outcome's right and wrong characters.
    void add(const JudgeOutcome& outcome);

    qint64 right() const { return right_; }
    qint64 wrong() const { return wrong_; }

    // right / (right + wrong), rounded to single precision: the value handed to
    // ShowAccuracy. Empty before anything was judged, and past the narrow guard.
    std::optional<float> accuracy() const;

  private:
    Width width_;
    qint64 right_ = 0;
    qint64 wrong_ = 0;
};

// What a counted key asks the page to show; an empty field leaves that label as it is.
struct KeyReport {
    std::optional<qint16> speed;   // keystrokes per minute, for ShowSpeed
    std::optional<float> accuracy; // fraction, for ShowAccuracy
};

class TypingMeter {
  public:
    explicit TypingMeter(Tally::Width width) : tally_(width) {}

    // The steps of one counted key. now: services().clock->seconds(), read once by the
    // caller (a clock that never wraps, so an interval is never negative).
    //  - if TimingReset: TypingSeconds <- 0, StrokeCount <- 0, TimingReset <- false and
    //    the last key time <- now, so the first key of a measurement adds no time;
    //  - StrokeCount + 1; TypingSeconds <- (now - last key time) + TypingSeconds, stored
    //    in single precision; last key time <- now;
    //  - speed = StrokeCount / TypingSeconds * 60 in double precision, rounded half to
    //    even to 16 bits; none while TypingSeconds is 0 or when out of 16-bit range;
    //  - accuracy from the tally as judged so far (the key's own character is judged
    //    afterwards, in the box's change handler).
    KeyReport countKey(double now);

    Tally& tally() { return tally_; }
    const Tally& tally() const { return tally_; }

    // Clock reading at the last counted key. Kept in double precision: the clock counts
    // on past midnight, and single precision would lose milliseconds after ~2 hours of
    // seconds; the accumulated TypingSeconds stays single precision.
    double lastKeyTime() const { return lastKeyTime_; }

  private:
    Tally tally_;
    double lastKeyTime_ = 0;
};

// ShowSpeed / ShowAccuracy for the fields that are set.
void showReport(const KeyReport& report);

} // namespace qs

/*
 * Tally keeps one page's right and wrong counts, with 16-bit caps for the narrow width.
 * TypingMeter::countKey advances the timing shared through QStrokeMain. It then packs the speed
 * and the tally's accuracy into a KeyReport, which showReport passes on to the display.
 */
#include "practice/typing/typing_meter.h"

#include "practice/typing/judge.h"
#include "shell/core/convert.h"
#include "shell/core/qstrokemain.h"

namespace qs {

namespace {
constexpr qint64 kMax16 = 32767;
}

void Tally::addRight() {
    if (width_ == Width::Wide || right_ < kMax16)
        ++right_;
}

void Tally::addWrong() {
    if (width_ == Width::Wide || wrong_ < kMax16)
        ++wrong_;
}

void Tally::add(const JudgeOutcome& outcome) {
    for (int i = 0; i < outcome.right; ++i)
        addRight();
    for (int i = 0; i < outcome.wrong; ++i)
        addWrong();
}

std::optional<float> Tally::accuracy() const {
    const qint64 judged = right_ + wrong_;
    if (judged == 0)
        return std::nullopt;
    // For example, 32767 right and 1 wrong make 32768 judged, so no accuracy is given.
    if (width_ == Width::Narrow && judged > kMax16)
        return std::nullopt;
    return static_cast<float>(static_cast<double>(right_) / static_cast<double>(judged));
}

KeyReport TypingMeter::countKey(double now) {
    using namespace QStrokeMain;
    if (TimingReset) {
        TypingSeconds = 0;
        StrokeCount = 0;
        TimingReset = false;
        lastKeyTime_ = now;
    }
    StrokeCount += 1;
    TypingSeconds = static_cast<float>((now - lastKeyTime_) + static_cast<double>(TypingSeconds));
    lastKeyTime_ = now;

    KeyReport report;
    // The first key after a reset adds no time, so TypingSeconds is 0 and no speed is given.
    // Later, 30 strokes over 12 seconds give 30 / 12 × 60 = 150.
    if (TypingSeconds != 0.0f) {
        const double speed =
            static_cast<double>(StrokeCount) / static_cast<double>(TypingSeconds) * 60.0;
        report.speed = CInt(speed);
    }
    report.accuracy = tally_.accuracy();
    return report;
}

void showReport(const KeyReport& report) {
    if (report.speed)
        QStrokeMain::ShowSpeed(*report.speed);
    if (report.accuracy)
        QStrokeMain::ShowAccuracy(*report.accuracy);
}

} // namespace qs

#include "keyboard/adaptive/key_confidence.h"

#include <algorithm>
#include <cmath>

namespace qs::adaptive {

namespace {

// Folds n equal measurements of value into an average that started from 0 with weight 0:
// old entries keep (1 - alpha)^n of their weight.
void smooth(double& avg, double& weight, double alpha, double value, qint64 n) {
    const double keep = std::pow(1.0 - alpha, double(n));
    avg = keep * avg + (1.0 - keep) * value;
    weight = keep * weight + (1.0 - keep);
}

} // namespace

double targetTimeMs(double keysPerMinute) {
    if (!(keysPerMinute > 0.0))
        keysPerMinute = kDefaultTargetSpeed;
    return 60000.0 / keysPerMinute;
}

void KeyConfidence::fold(const KeyFigures& f) {
    const qint64 presses = std::max<qint64>(f.presses, 0);
    const qint64 errors = std::clamp<qint64>(f.errors, 0, presses);
    if (presses > 0) {
        presses_ += presses;
        smooth(rightAvg_, rightWeight_, kAccuracyAlpha, double(presses - errors) / double(presses),
               presses);
    }
    if (f.timedPresses > 0 && f.timeSumMs >= 0.0)
        smooth(timeAvg_, timeWeight_, kTimeAlpha, f.timeSumMs / double(f.timedPresses),
               f.timedPresses);
}

double KeyConfidence::timeMs() const {
    return timeWeight_ > 0.0 ? timeAvg_ / timeWeight_ : 0.0;
}

double KeyConfidence::accuracy() const {
    return rightWeight_ > 0.0 ? rightAvg_ / rightWeight_ : 0.0;
}

bool KeyConfidence::mastered(double targetMs) const {
    return gap(targetMs) == 0.0;
}

double KeyConfidence::gap(double targetMs) const {
    const double slowness = timed() ? std::max(0.0, timeMs() / targetMs - 1.0) : 1.0;
    // Rounded to a millionth so that an accuracy of exactly 95 % is not lost to the
    // binary fractions of the average.
    const double shortfall = std::round((kMasteredAccuracy - accuracy()) * 1e6) / 1e6;
    const double inaccuracy =
        presses_ > 0 ? std::max(0.0, shortfall / (1.0 - kMasteredAccuracy)) : 0.0;
    const double unpracticed =
        double(std::max<qint64>(0, kMinPresses - presses_)) / double(kMinPresses);
    return slowness + inaccuracy + unpracticed;
}

const KeyConfidence& ConfidenceTable::of(int key) const {
    static const KeyConfidence unknown;
    const auto it = keys_.find(key);
    return it == keys_.end() ? unknown : it->second;
}

} // namespace qs::adaptive

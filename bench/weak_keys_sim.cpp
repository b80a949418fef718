// Simulated learners trained by the key drill's seven levels in their fixed order and by
// its "My weak keys" level, for the same number of keystrokes. Not a timing benchmark:
// it reports how many keystrokes each drill needs until every key is learnt, by the
// program's own rule, and how often learnt keys are still mistyped.
//
// The learner: every key of the drill has its own learning pace tau (log-uniform between
// 10 and 150 presses of that key), a starting error chance p0 (0.15 .. 0.35) and starting
// time t0 (700 .. 1400 ms), and a floor it approaches, 1 % errors and t1 (220 .. 300 ms,
// under the 343 ms target of 175 keys a minute). After n presses of the key:
//     error chance  p(n) = 0.01 + (p0 - 0.01) exp(-n / tau)
//     time          t(n) = (t1 + (t0 - t1) exp(-n / tau)) x noise,  noise log-normal, sigma 0.15
// A wrong press is pressed again until right; every press counts as practice of the
// target key and as a keystroke. The wrong press is an untimed error of the key, the
// right one a timed press. Learners are the same for both drills (same seed).
//
// Also reports the short-sentence "My weak keys" pick on the practice files the program
// ships: the focus share in the picked lines over the share in all the material, for
// the focus each simulated learner has after a tenth of the keystrokes.
#include "content/practice_files.h"
#include "keyboard/adaptive/line_picker.h"
#include "keyboard/adaptive/weak_keys.h"
#include "keyboard/model/key_drill.h"
#include "shell/input/keycodes.h"
#include "shell/input/two_set_keys.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

using namespace qs;
using namespace qs::adaptive;

namespace {

constexpr int kSeeds = 15;
constexpr qint64 kBudget = 60000; // keystrokes per learner and drill
constexpr int kRetryCount = 1;    // the Retry count the program starts with

struct KeyTraits {
    double tau, p0, t0, t1;
};

class Learner {
  public:
    explicit Learner(unsigned seed) : rng_(seed) {
        std::uniform_real_distribution<double> u(0.0, 1.0);
        for (int key : drillKeys())
            traits_[key] = {10.0 * std::pow(15.0, u(rng_)), 0.15 + 0.2 * u(rng_),
                            700 + 700 * u(rng_), 220 + 80 * u(rng_)};
    }
    // One attempt at the key: right or wrong, and the time of a right press.
    std::pair<bool, double> attempt(int key) {
        const KeyTraits& k = traits_.at(key);
        const double n = double(practice_[key]++);
        const double fade = std::exp(-n / k.tau);
        const double p = 0.01 + (k.p0 - 0.01) * fade;
        std::uniform_real_distribution<double> u(0.0, 1.0);
        std::normal_distribution<double> noise(0.0, 0.15);
        const bool wrong = u(rng_) < p;
        return {!wrong, (k.t1 + (k.t0 - k.t1) * fade) * std::exp(noise(rng_))};
    }

  private:
    std::mt19937_64 rng_;
    std::map<int, KeyTraits> traits_;
    std::map<int, qint64> practice_;
};

struct Outcome {
    qint64 allLearntAt = -1;       // keystrokes until every key had been learnt; -1 never
    qint64 errorsAfterLearnt = 0;  // wrong presses of keys already learnt
    qint64 pressesAfterLearnt = 0; // presses of keys already learnt
    ConfidenceTable early;         // the learner's figures after a tenth of the budget
};

// Presses the target until right, folding every press into the table.
void practise(Learner& learner, ConfidenceTable& table, int key, qint64& keystrokes,
              std::map<int, qint64>& learntAt, Outcome& out, double targetMs) {
    for (;;) {
        const auto [right, ms] = learner.attempt(key);
        ++keystrokes;
        if (learntAt.count(key)) {
            ++out.pressesAfterLearnt;
            out.errorsAfterLearnt += right ? 0 : 1;
        }
        table.fold(right ? KeyFigures{key, 1, 0, 1, ms} : KeyFigures{key, 1, 1, 0, 0.0});
        if (!learntAt.count(key) && table.of(key).mastered(targetMs)) {
            learntAt[key] = keystrokes;
            if (learntAt.size() == drillKeys().size() && out.allLearntAt < 0)
                out.allLearntAt = keystrokes;
        }
        if (right || keystrokes >= kBudget)
            return;
    }
}

Outcome run(unsigned seed, bool weakKeys) {
    Learner learner(seed);
    std::mt19937_64 drawRng(seed * 7919u + (weakKeys ? 1 : 2));
    auto next = [&] { return std::uniform_real_distribution<double>(0.0, 1.0)(drawRng); };
    const double targetMs = targetTimeMs(kDefaultTargetSpeed);
    ConfidenceTable table;
    std::map<int, qint64> learntAt;
    Outcome out;
    qint64 keystrokes = 0;

    KeyDrill drill;
    int level = weakKeys ? -1 : 0;
    if (!weakKeys)
        drill.beginLevel(0);
    int last = 0;
    while (keystrokes < kBudget) {
        int key = 0;
        if (weakKeys) {
            // The weights follow every press, as on the page.
            const std::vector<int> focus = focusKeys(table, targetMs);
            const std::vector<WeightedTarget> targets = weakKeyTargets(table, targetMs, focus);
            const int at = drawWeighted(targets, last, next);
            last = targets[size_t(at)].code;
            key = keyOfCharacter(targets[size_t(at)].character);
        } else {
            // The seven levels in order, each of 2 x L x Retry + 1 right keys; after the
            // last the course starts again from the first.
            if (drill.levelOver(kRetryCount)) {
                level = (level + 1) % kKeyLevelCount;
                drill.beginLevel(level);
            }
            drill.drawTarget(next);
            key = drill.targetKey();
            // The drill counts the right press (its Shift as wanted).
            drill.press(key, drill.shiftState() ? kShift : 0);
            drill.release(key);
        }
        const bool early = keystrokes < kBudget / 10;
        practise(learner, table, key, keystrokes, learntAt, out, targetMs);
        if (early && keystrokes >= kBudget / 10)
            out.early = table;
    }
    return out;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::printf("Weak keys simulation: %d learners, %lld keystrokes each, Retry count %d, "
                "target 175 keys/min\n",
                kSeeds, static_cast<long long>(kBudget), kRetryCount);
    std::printf("%6s %22s %22s %24s %24s\n", "seed", "fixed: all learnt at", "weak: all learnt at",
                "fixed: errors learnt (/1000)", "weak: errors learnt (/1000)");
    std::vector<double> fixedAt, weakAt, fixedErr, weakErr, fixedRate, weakRate;
    std::vector<ConfidenceTable> earlyTables;
    bool censored = false;
    for (int s = 1; s <= kSeeds; ++s) {
        const Outcome f = run(unsigned(s), false);
        const Outcome w = run(unsigned(s), true);
        auto at = [&](const Outcome& o) {
            censored = censored || o.allLearntAt < 0;
            return double(o.allLearntAt < 0 ? kBudget + 1 : o.allLearntAt);
        };
        auto rate = [](const Outcome& o) {
            return o.pressesAfterLearnt
                       ? 1000.0 * double(o.errorsAfterLearnt) / double(o.pressesAfterLearnt)
                       : 0.0;
        };
        fixedAt.push_back(at(f));
        weakAt.push_back(at(w));
        fixedErr.push_back(double(f.errorsAfterLearnt));
        weakErr.push_back(double(w.errorsAfterLearnt));
        fixedRate.push_back(rate(f));
        weakRate.push_back(rate(w));
        earlyTables.push_back(w.early);
        std::printf("%6d %22lld %22lld %15lld (%5.1f) %15lld (%5.1f)\n", s,
                    static_cast<long long>(f.allLearntAt), static_cast<long long>(w.allLearntAt),
                    static_cast<long long>(f.errorsAfterLearnt), rate(f),
                    static_cast<long long>(w.errorsAfterLearnt), rate(w));
    }
    const double mf = median(fixedAt), mw = median(weakAt);
    std::printf("median keystrokes until every key learnt: fixed %.0f, weak keys %.0f, "
                "ratio %.2f%s\n",
                mf, mw, mw / mf,
                censored ? " (-1: not within the budget, counted as budget+1)" : "");
    std::printf("median errors on learnt keys: fixed %.0f (%.1f per 1000 presses), weak keys "
                "%.0f (%.1f per 1000 presses)\n",
                median(fixedErr), median(fixedRate), median(weakErr), median(weakRate));

    // The line picker on the practice files the program ships.
    const QString folder = QStringLiteral(QS_CONTENT_DATA_DIR);
    std::vector<QString> material;
    for (int level = 0; level < content::kLevelCount; ++level) {
        const content::LinesResult r = content::readLevelFile(folder, level);
        for (const QString& line : r.lines)
            material.push_back(line);
    }
    if (material.empty()) {
        std::printf("line picker: no practice files in %s\n", qPrintable(folder));
        return 0;
    }
    // The sentence level's focus: the weakest keys that the material holds.
    std::vector<int> held;
    for (const QString& line : material)
        appendLineKeys(line, held);
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    std::vector<double> ratios;
    for (int s = 1; s <= kSeeds; ++s) {
        const ConfidenceTable& table = earlyTables[size_t(s - 1)];
        const double targetMs = targetTimeMs(kDefaultTargetSpeed);
        const std::vector<int> focus = focusKeys(table, targetMs, {}, held);
        const LinePick pick = pickFocusLines(material, focus);
        ratios.push_back(pick.ratio());
        std::printf("line picker, learner %2d: focus", s);
        for (int k : focus)
            std::printf(" %s", findKey(k) ? findKey(k)->label : "?");
        const auto korean = std::count_if(pick.lines.begin(), pick.lines.end(), [&](int i) {
            const QString& line = material[size_t(i)];
            return std::any_of(line.begin(), line.end(),
                               [](QChar c) { return twoset::isHangul(c); });
        });
        std::printf(", %zu of %zu lines (%lld Korean), focus ratio %.2f\n", pick.lines.size(),
                    material.size(), static_cast<long long>(korean), pick.ratio());
    }
    std::printf("line picker focus ratio: median %.2f, lowest %.2f (%zu lines of material)\n",
                median(ratios), *std::min_element(ratios.begin(), ratios.end()), material.size());
    return 0;
}

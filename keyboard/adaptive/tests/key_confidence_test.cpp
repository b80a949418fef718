// When a key counts as learnt: the time gate, the accuracy gate over recent presses, the
// fewest presses, keys never met, and figures folded in day by day.
#include "keyboard/adaptive/key_confidence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs::adaptive {
namespace {

constexpr int kKey = 74; // J

// n single presses of ms each, right or wrong.
std::vector<KeyFigures> presses(int n, double ms, bool right = true) {
    return std::vector<KeyFigures>(size_t(n), KeyFigures{kKey, 1, right ? 0 : 1, 1, ms});
}
std::vector<KeyFigures> operator+(std::vector<KeyFigures> a, const std::vector<KeyFigures>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* name;
    std::vector<KeyFigures> figures; // oldest first
    double speed;                    // target keys per minute
    bool mastered;
    double gap; // expected gap, or -1 to check only that it is 0 exactly when mastered
};

TEST(KeyConfidence, LearntNeedsTimeAccuracyAndPresses) {
    const std::vector<Case> cases = {
        {"never pressed", {}, 175, false, 2.0},
        {"fast and right", presses(20, 300), 175, true, 0.0},
        {"right but slow", presses(20, 400), 175, false, 400.0 / (60000.0 / 175) - 1},
        {"exactly at target time", presses(20, 300), 200, true, 0.0},
        {"the same presses against a higher target", presses(20, 300), 250, false, 0.25},
        {"one press short of enough", presses(9, 300), 175, false, 0.1},
        {"just enough presses", presses(10, 300), 175, true, 0.0},
        // One slip among twenty: long ago it has faded under 5 %, just now it has not.
        {"an old slip", presses(1, 300, false) + presses(19, 300), 175, true, 0.0},
        {"a fresh slip", presses(19, 300) + presses(1, 300, false), 175, false, -1},
        // The smoothing forgets a slow start: ten fast presses are not enough to pull the
        // average under target, twenty are.
        {"slow start, ten fast", presses(50, 600) + presses(10, 250), 175, false, -1},
        {"slow start, twenty fast", presses(50, 600) + presses(20, 250), 175, true, 0.0},
        // A day's figures in one piece: 95 % right exactly passes, 94.5 % does not.
        {"a day at 95 %", {{kKey, 200, 10, 200, 200 * 300.0}}, 175, true, 0.0},
        {"a day at 94.5 %", {{kKey, 200, 11, 200, 200 * 300.0}}, 175, false, 0.1},
        // Pressed but never timed (every interval out of range): not learnt.
        {"pressed, never timed", {{kKey, 30, 0, 0, 0.0}}, 175, false, 1.0},
        // A target speed of 0 means the default.
        {"no target speed set", presses(20, 330), 0, true, 0.0},
    };
    for (const Case& c : cases) {
        KeyConfidence k;
        for (const KeyFigures& f : c.figures)
            k.fold(f);
        const double target = targetTimeMs(c.speed);
        EXPECT_EQ(k.mastered(target), c.mastered) << c.name;
        EXPECT_EQ(k.gap(target) == 0.0, c.mastered) << c.name;
        if (c.gap >= 0) {
            EXPECT_NEAR(k.gap(target), c.gap, 1e-6) << c.name;
        }
    }
}

TEST(KeyConfidence, AveragesStartFromTheFirstMeasurementsNotFromZero) {
    KeyConfidence k;
    k.fold({kKey, 1, 0, 1, 500});
    EXPECT_DOUBLE_EQ(k.timeMs(), 500);
    EXPECT_DOUBLE_EQ(k.accuracy(), 1.0);
    k.fold({kKey, 1, 1, 1, 300});
    // Two measurements: the newer weighs 1 against 0.9 for time, 1 against 0.95 for
    // right and wrong.
    EXPECT_NEAR(k.timeMs(), (300 + 0.9 * 500) / 1.9, 1e-9);
    EXPECT_NEAR(k.accuracy(), 0.95 / 1.95, 1e-9);
    EXPECT_EQ(k.presses(), 2);
}

TEST(KeyConfidence, TableKeepsKeysApartAndKnowsNothingOfOthers) {
    ConfidenceTable table;
    const std::vector<KeyFigures> figures = {{65, 20, 0, 20, 20 * 200.0},
                                             {83, 20, 0, 20, 20 * 900.0}};
    table.fold(figures);
    const double target = targetTimeMs(kDefaultTargetSpeed);
    EXPECT_TRUE(table.of(65).mastered(target));
    EXPECT_FALSE(table.of(83).mastered(target));
    EXPECT_FALSE(table.of(68).mastered(target));
    EXPECT_EQ(table.of(68).presses(), 0);
}

} // namespace
} // namespace qs::adaptive

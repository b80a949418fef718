// The "My weak keys" draw: which characters it may ask for, the focus, exact draws on a
// small table, and the frequencies over a fixed random sequence.
#include "keyboard/adaptive/weak_keys.h"
#include "keyboard/model/keyboard_model.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace qs::adaptive {
namespace {

const double kTarget = targetTimeMs(kDefaultTargetSpeed);

// Every drill key learnt (fast, right, often pressed), then the given keys at ms each.
ConfidenceTable learntExcept(std::map<int, double> slow) {
    ConfidenceTable t;
    for (int key : drillKeys()) {
        const auto it = slow.find(key);
        const double ms = it == slow.end() ? 250.0 : it->second;
        t.fold({key, 40, 0, 40, 40 * ms});
    }
    return t;
}

TEST(WeakKeys, TheLevelAsksForEveryCharacterOfTheSevenLevelsOnce) {
    const QString group = weakKeysGroup();
    EXPECT_TRUE(group.startsWith(QStringLiteral("ASDFJKLQWER")));
    for (int level = 0; level < kKeyLevelCount; ++level)
        for (QChar c : keyLevelGroup(level))
            EXPECT_EQ(group.count(c), 1) << c.toLatin1();
    // 26 letters, 10 digits, 32 symbols on 47 keys.
    EXPECT_EQ(group.size(), 68);
    EXPECT_EQ(drillKeys().size(), 47u);
    EXPECT_EQ(keyOfCharacter(u':'), 186);
    EXPECT_EQ(keyOfCharacter(u'?'), 191);
    EXPECT_EQ(keyOfCharacter(u'a'), 0);
}

TEST(WeakKeys, FocusIsTheWeakestOrTheTickedKeys) {
    struct Case {
        const char* name;
        ConfidenceTable table;
        std::vector<int> ticked;
        std::vector<int> focus;
        std::vector<int> among = {};
    } cases[] = {
        // Nothing known: the home row comes first.
        {"fresh typist", ConfidenceTable{}, {}, {65, 83, 68}},
        {"three slow keys, slowest first",
         learntExcept({{80, 500}, {90, 900}, {186, 600}}),
         {},
         {90, 186, 80}},
        // Only one key short of learnt: the two slowest learnt keys join it.
        {"one weak key", learntExcept({{77, 700}, {66, 330}, {78, 320}}), {}, {77, 66, 78}},
        // Ticked keys win, in drill order; a key the drill never asks for is left out.
        {"ticked", learntExcept({{90, 900}}), {80, 81, 32}, {81, 80}},
        // Only keys the material holds: the slow Z and the ticked P are not among them.
        {"among some keys", learntExcept({{90, 900}, {75, 400}}), {}, {75, 65, 83}, {65, 83, 75}},
        {"ticked keys not among them", learntExcept({{90, 900}}), {80}, {65, 83}, {65, 83}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(focusKeys(c.table, kTarget, c.ticked, c.among), c.focus) << c.name;
}

TEST(WeakKeys, DrawPicksByWeightAndSkipsTheLastTarget) {
    const std::vector<WeightedTarget> targets = {
        {u'A', 65, 1.0}, {u'B', 66, 3.0}, {u'C', 67, 0.0}, {u'D', 68, 1.0}};
    struct Case {
        int last;
        double r;
        int index;
    } cases[] = {
        {0, 0.0, 0},    {0, 0.19, 0},  {0, 0.2, 1},  {0, 0.79, 1}, {0, 0.8, 3},
        {0, 0.9999, 3}, {66, 0.49, 0}, {66, 0.5, 3}, // B was last: A and D share the draw
        {65, 0.0, 1},   {65, 0.75, 3}, {0, 1.0, 3},  // a fraction of 1 (out of range) still draws
                                                     // the last drawable one
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawWeighted(targets, c.last, [&] { return c.r; }), c.index)
            << "last " << c.last << " r " << c.r;
    const std::vector<WeightedTarget> one = {{u'N', 78, 1.0}};
    EXPECT_EQ(drawWeighted(one, 78, [] { return 0.5; }), -1);
    EXPECT_EQ(drawWeighted({}, 0, [] { return 0.5; }), -1);
}

// Draws n targets the way the level does, with a fixed random sequence.
std::map<int, int> drawKeys(const ConfidenceTable& table, std::span<const int> ticked, int n) {
    const std::vector<int> focus = focusKeys(table, kTarget, ticked);
    const std::vector<WeightedTarget> targets = weakKeyTargets(table, kTarget, focus);
    std::mt19937 gen(20);
    auto next = [&] { return double(gen()) / 4294967296.0; };
    std::map<int, int> perKey;
    int last = 0;
    for (int i = 0; i < n; ++i) {
        const int at = drawWeighted(targets, last, next);
        EXPECT_NE(targets[size_t(at)].code, last);
        last = targets[size_t(at)].code;
        ++perKey[keyOfCharacter(targets[size_t(at)].character)];
    }
    return perKey;
}

double share(const std::map<int, int>& perKey, std::initializer_list<int> keys, int n) {
    int sum = 0;
    for (int k : keys)
        sum += perKey.count(k) ? perKey.at(k) : 0;
    return double(sum) / n;
}

TEST(WeakKeys, FrequenciesFollowDistanceFromLearnt) {
    constexpr int n = 40000;
    struct Case {
        const char* name;
        ConfidenceTable table;
        std::vector<int> ticked;
        std::initializer_list<int> focus;
        // At least: the weights give the focus half, and as a target never comes twice in a
        // row the strongest focus keys lose a few of their draws.
        double focusShare;
        int weakest; // drawn more than any other key
    } cases[] = {
        {"fresh typist", ConfidenceTable{}, {}, {65, 83, 68}, 0.42, 0},
        {"three slow keys",
         learntExcept({{80, 500}, {90, 900}, {186, 600}}),
         {},
         {80, 90, 186},
         0.42,
         90},
        {"ticked learnt keys", learntExcept({{90, 900}}), {81, 80}, {81, 80}, 0.42, 0},
    };
    for (const Case& c : cases) {
        const std::map<int, int> perKey = drawKeys(c.table, c.ticked, n);
        EXPECT_GE(share(perKey, c.focus, n), c.focusShare) << c.name;
        // Every key of the drill still comes up.
        for (int key : drillKeys())
            EXPECT_GT(perKey.count(key) ? perKey.at(key) : 0, 0) << c.name << " key " << key;
        for (const auto& [key, count] : perKey) {
            if (c.weakest && key != c.weakest) {
                EXPECT_GT(perKey.at(c.weakest), count) << c.name << " key " << key;
            }
        }
    }
    // A key drawn by two characters (';' and ':') comes up as often as a one-character key
    // of the same weight.
    const std::map<int, int> even = drawKeys(learntExcept({}), {}, n);
    EXPECT_NEAR(share(even, {186}, n), share(even, {76}, n), 0.006);
    EXPECT_NEAR(share(even, {76}, n), 0.5 / 44, 0.006);
}

} // namespace
} // namespace qs::adaptive

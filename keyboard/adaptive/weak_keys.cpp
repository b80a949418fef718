/*
 * Builds the "My weak keys" level from the characters of one level group: each character is mapped
 * to its physical key, and keys are ranked to choose a focus. focusKeys returns the ticked keys
 * when any are in range; otherwise it ranks keys by gap from learnt, then by slowness.
 * weakKeyTargets gives each key a capped weight, splits it among that key's characters, and scales
 * the focus characters up to their share. drawWeighted then picks one index by weight, skipping
 * the last target.
 */
#include "keyboard/adaptive/weak_keys.h"

#include "keyboard/model/keyboard_model.h"

#include <algorithm>
#include <map>

namespace qs::adaptive {

QString weakKeysGroup() {
    return keyLevelGroup(kWeakKeysLevel);
}

int keyOfCharacter(QChar c) {
    if (!weakKeysGroup().contains(c))
        return 0;
    return decodeTarget(GetKeyCode(c)).key;
}

const std::vector<int>& drillKeys() {
    // Built once, on the first call, and kept for the life of the program.
    static const std::vector<int> keys = [] {
        std::vector<int> out;
        for (QChar c : weakKeysGroup()) {
            const int key = keyOfCharacter(c);
            // Keys that type more than one character (';' and ':') are listed once, where they
            // first appear.
            if (std::find(out.begin(), out.end(), key) == out.end())
                out.push_back(key);
        }
        return out;
    }();
    return keys;
}

std::vector<int> focusKeys(const ConfidenceTable& table, double targetMs,
                           std::span<const int> ticked, std::span<const int> among) {
    std::vector<int> keys;
    for (int key : drillKeys())
        if (among.empty() || std::find(among.begin(), among.end(), key) != among.end())
            keys.push_back(key);
    std::vector<int> focus;
    for (int key : keys)
        if (std::find(ticked.begin(), ticked.end(), key) != ticked.end())
            focus.push_back(key);
    // Ticked keys override the ranking completely.
    if (!focus.empty())
        return focus;

    struct Rank {
        int key;
        double gap;
        double slowness;
    };
    std::vector<Rank> ranks;
    for (int key : keys) {
        const KeyConfidence& c = table.of(key);
        // An untimed key counts as twice the target time, so among keys with equal gaps it ranks
        // as slow.
        ranks.push_back({key, c.gap(targetMs), c.timed() ? c.timeMs() / targetMs : 2.0});
    }
    // A stable sort keeps drill order among keys that tie on both gap and slowness.
    std::stable_sort(ranks.begin(), ranks.end(), [](const Rank& a, const Rank& b) {
        if (a.gap != b.gap)
            return a.gap > b.gap;
        return a.slowness > b.slowness;
    });
    // With fewer than kFocusCount keys in range, every one of them is focus.
    for (size_t i = 0; i < ranks.size() && i < size_t(kFocusCount); ++i)
        focus.push_back(ranks[i].key);
    return focus;
}

std::vector<WeightedTarget> weakKeyTargets(const ConfidenceTable& table, double targetMs,
                                           std::span<const int> focus) {
    const QString group = weakKeysGroup();
    std::map<int, int> charactersOfKey;
    for (QChar c : group)
        ++charactersOfKey[keyOfCharacter(c)];

    auto isFocus = [&](int key) {
        return std::find(focus.begin(), focus.end(), key) != focus.end();
    };
    std::vector<WeightedTarget> targets;
    double focusWeight = 0.0, otherWeight = 0.0;
    for (QChar c : group) {
        const int key = keyOfCharacter(c);
        const double keyWeight = kFloorWeight + std::min(table.of(key).gap(targetMs), kGapCap);
        // A key with gap 1.5 and two characters gives (0.1 + 1.5) / 2 = 0.8 to each.
        const double w = keyWeight / charactersOfKey[key];
        targets.push_back({c, GetKeyCode(c), w});
        (isFocus(key) ? focusWeight : otherWeight) += w;
    }
    // Raise the focus to its share; never lower it.
    if (focusWeight > 0.0 && otherWeight > 0.0) {
        // A share of 0.5 makes wanted equal otherWeight: with other 3.0 and focus 1.2, scale is
        // 2.5.
        const double wanted = otherWeight * kFocusShare / (1.0 - kFocusShare);
        if (focusWeight < wanted) {
            const double scale = wanted / focusWeight;
            for (WeightedTarget& t : targets)
                if (isFocus(keyOfCharacter(t.character)))
                    t.weight *= scale;
        }
    }
    return targets;
}

int drawWeighted(std::span<const WeightedTarget> targets, int lastTarget,
                 const std::function<double()>& next) {
    double total = 0.0;
    for (const WeightedTarget& t : targets)
        if (t.code != lastTarget && t.weight > 0.0)
            total += t.weight;
    // This test also catches a total that is NaN.
    if (!(total > 0.0))
        return -1;
    // Without a generator, r is 0 and the first drawable target is chosen.
    const double r = next ? std::clamp(next(), 0.0, 1.0) : 0.0;
    const double x = r * total;
    double sum = 0.0;
    int chosen = -1;
    for (size_t i = 0; i < targets.size(); ++i) {
        const WeightedTarget& t = targets[i];
        if (t.code == lastTarget || !(t.weight > 0.0))
            continue;
        chosen = int(i); // the last drawable one when rounding leaves x at the very end
        sum += t.weight;
        // With weights 1, 2, 1 and r = 0.6, x is 2.4; the sums are 1, then 3, so index 1 is
        // chosen.
        if (x < sum)
            break;
    }
    return chosen;
}

} // namespace qs::adaptive

#pragma once
// The key drill's "My weak keys" level without a widget: which characters it may ask for,
// which keys are the focus, how much each character weighs, and the draw itself.
#include "keyboard/adaptive/key_confidence.h"

#include <QChar>
#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace qs::adaptive {

// Every character of the seven levels' key groups, once each, in level order (home row
// first): keyLevelGroup(kWeakKeysLevel). Its length is the level's L in the Retry rule.
QString weakKeysGroup();
// The level's caption in the key drill's list, and the short-sentence page's.
inline const QString kWeakKeysCaption = QStringLiteral(" My weak keys");
inline const QString kWeakSentencesCaption =
    QStringLiteral("Short sentence exercise with my weak keys");
// The physical key of a character of that group (Shift taken off: ':' gives 186), 0 for
// a character outside it.
int keyOfCharacter(QChar c);
// The physical keys of weakKeysGroup(), once each, in the order they first appear.
const std::vector<int>& drillKeys();

// What the weak-key levels know of a typist: their figures so far, oldest first, the
// keys they ticked to drill and their target speed.
struct Typist {
    std::vector<KeyFigures> history;
    std::vector<int> ticked;
    double targetSpeed = kDefaultTargetSpeed;
};
using TypistSource = std::function<Typist()>;

// The focus is this many keys unless the typist chose others.
inline constexpr int kFocusCount = 3;
// The focus keys hold at least this share of the weight together. (They are drawn a
// little less often, as a target is never drawn twice in a row.)
inline constexpr double kFocusShare = 0.5;
// Every key keeps at least this weight (a learnt key still comes up now and then), and a
// key's distance from learnt counts up to kGapCap, so one very poor key cannot crowd out
// the others.
inline constexpr double kFloorWeight = 0.1;
inline constexpr double kGapCap = 4.0;

// The focus among the keys `among` (the drill's keys when empty): the ticked ones when
// there are any, in drill order; otherwise the kFocusCount keys farthest from learnt
// (ties: the slower first, then drill order; once every key is learnt, the slowest).
std::vector<int> focusKeys(const ConfidenceTable& table, double targetMs,
                           std::span<const int> ticked = {}, std::span<const int> among = {});

struct WeightedTarget {
    QChar character; // as shown
    int code = 0;    // target code (key plus the Shift side)
    double weight = 0.0;
};
// Every character of weakKeysGroup() with its weight: its key's kFloorWeight plus its
// capped gap, shared equally by the characters of that key (';' and ':'), so a key is
// drawn by its own weight however many characters it types. The focus keys' weights are
// then raised, if needed, until they hold kFocusShare of the whole.
std::vector<WeightedTarget> weakKeyTargets(const ConfidenceTable& table, double targetMs,
                                           std::span<const int> focus);

// Draws an index into targets, each with a chance proportional to its weight, never one
// whose code is lastTarget (a target does not come twice in a row). next gives fractions
// 0 <= r < 1; one fraction is taken per draw. -1 when nothing can be drawn.
int drawWeighted(std::span<const WeightedTarget> targets, int lastTarget,
                 const std::function<double()>& next);

} // namespace qs::adaptive

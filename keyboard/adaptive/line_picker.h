#pragma once
// The short-sentence page's "My weak keys" level without a widget: from the lines of all
// the level files, the real lines that drill the focus keys. No line is made up.
#include <QString>
#include <QStringView>
#include <functional>
#include <span>
#include <vector>

namespace qs::adaptive {

// Appends the physical keys (virtual-key codes, Shift taken off) that type the line:
// a Latin letter in either case its letter key, a digit or symbol its key, a Hangul
// syllable or jamo the keys of its two-set jamo (닭 gives E, K, F, R). Blanks and
// characters no key of the drawing types add nothing.
void appendLineKeys(QStringView line, std::vector<int>& out);

// The focus keys should come up at least this many times as often in the picked lines
// as in all the material.
inline constexpr double kWantedFocusRatio = 3.0;

struct LinePick {
    std::vector<int> lines; // indices into the material, densest in focus keys first
    qint64 materialKeys = 0, materialFocus = 0; // keys and focus keys in all the material
    qint64 pickedKeys = 0, pickedFocus = 0;     // ... in the picked lines
    // Focus share in the picked lines over focus share in the material; 0 when the
    // material holds no focus key.
    double ratio() const;
};

// Picks the lines to draw from: lines are ranked by their share of focus keys, and the
// pick is the longest run from the top whose focus share is still at least
// kWantedFocusRatio times the material's, so that as many lines as possible give variety.
// When no run reaches that ratio, the lines of the highest share are picked. Lines are
// judged as shown (without leading and trailing blanks). Empty when no line holds a focus
// key.
LinePick pickFocusLines(std::span<const QString> material, std::span<const int> focus);

// The next line: uniform over count lines, never last again when there are others.
// -1 for no lines.
int drawLine(int count, int last, const std::function<double()>& next);

} // namespace qs::adaptive

/*
 * Turns text lines into the physical keys that type them, and picks from a set of material lines
 * those that drill given focus keys. appendLineKeys maps each character, taking Hangul apart into
 * two-set jamo keys. pickFocusLines runs it on each space-trimmed line, ranks the lines holding
 * focus keys by density and keeps the longest top run that meets kWantedFocusRatio. drawLine then
 * chooses uniformly among the picked lines without repeating the last one.
 */
#include "keyboard/adaptive/line_picker.h"

#include "keyboard/adaptive/weak_keys.h"
#include "keyboard/model/keyboard_model.h"
#include "shell/input/two_set_keys.h"

#include <algorithm>
#include <cmath>

namespace qs::adaptive {

namespace {

// Lower-case Latin letters are raised to capitals before the lookup; a code of 0 from GetKeyCode
// means the character has no key.
int keyOfLatin(QChar c) {
    if (c.unicode() >= u'a' && c.unicode() <= u'z')
        c = QChar(char16_t(c.unicode() - u'a' + u'A'));
    const int code = GetKeyCode(c);
    if (code == 0)
        return 0;
    const int key = decodeTarget(code).key;
    // The drill's keys only: the Hangul jamo GetKeyCode knows are typed in Hangul mode
    // and are taken apart below instead.
    return std::find(drillKeys().begin(), drillKeys().end(), key) != drillKeys().end() ? key : 0;
}

// Only spaces are stripped; tabs stay and simply add no key.
QStringView trimmed(QStringView line) {
    qsizetype b = 0, e = line.size();
    while (b < e && line[b] == u' ')
        ++b;
    while (e > b && line[e - 1] == u' ')
        --e;
    return line.mid(b, e - b);
}

} // namespace

void appendLineKeys(QStringView line, std::vector<int>& out) {
    QString hangulKeys;
    for (QChar c : line) {
        if (twoset::isHangul(c)) {
            // The buffer is reused across syllables, so it is emptied first or earlier jamo keys
            // would be counted again.
            hangulKeys.clear();
            twoset::appendKeys(c, hangulKeys);
            for (QChar k : hangulKeys)
                if (const int key = keyOfLatin(k))
                    out.push_back(key);
        } else if (const int key = keyOfLatin(c)) {
            out.push_back(key);
        }
    }
}

double LinePick::ratio() const {
    if (materialFocus == 0 || materialKeys == 0 || pickedKeys == 0)
        return 0.0;
    return (double(pickedFocus) / double(pickedKeys)) /
           (double(materialFocus) / double(materialKeys));
}

LinePick pickFocusLines(std::span<const QString> material, std::span<const int> focus) {
    LinePick pick;
    struct Line {
        int index;
        qint64 keys;
        qint64 focus;
    };
    std::vector<Line> candidates;
    std::vector<int> keys;
    for (size_t i = 0; i < material.size(); ++i) {
        keys.clear();
        appendLineKeys(trimmed(material[i]), keys);
        const auto f = std::count_if(keys.begin(), keys.end(), [&](int k) {
            return std::find(focus.begin(), focus.end(), k) != focus.end();
        });
        pick.materialKeys += qint64(keys.size());
        pick.materialFocus += f;
        // Lines without focus keys still count towards the material totals but never become
        // candidates.
        if (f > 0)
            candidates.push_back({int(i), qint64(keys.size()), f});
    }
    if (candidates.empty())
        return pick;

    // Densest first; equal shares keep file order. Shares compared as cross products.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Line& a, const Line& b) {
        // Compares a.focus/a.keys with b.focus/b.keys without dividing; each candidate has keys >=
        // focus > 0.
        return a.focus * b.keys > b.focus * a.keys;
    });
    // wanted: pickedFocus / pickedKeys >= ratio x materialFocus / materialKeys
    auto reaches = [&](qint64 f, qint64 n) {
        return double(f) * double(pick.materialKeys) >=
               kWantedFocusRatio * double(pick.materialFocus) * double(n);
    };
    size_t take = 0;
    qint64 f = 0, n = 0;
    // The last prefix that reaches wins. With the test material's share of 8/49, the three lines
    // of 6 focus in 12 keys reach (6*49=294 >= 3*8*12=288), but adding "zoo" does not (7*49=343 <
    // 3*8*15=360).
    for (size_t i = 0; i < candidates.size(); ++i) {
        f += candidates[i].focus;
        n += candidates[i].keys;
        if (reaches(f, n))
            take = i + 1;
    }
    // With focus A over "aa", "ab", "aaa" the material share is 6/7, so three times it is over 1;
    // the tied top lines "aa" and "aaa" are taken.
    if (take == 0) { // the ratio is out of reach: the densest lines, as close as it gets
        take = 1;
        while (take < candidates.size() && candidates[take].focus * candidates[0].keys ==
                                               candidates[0].focus * candidates[take].keys)
            ++take;
    }
    for (size_t i = 0; i < take; ++i) {
        pick.lines.push_back(candidates[i].index);
        pick.pickedFocus += candidates[i].focus;
        pick.pickedKeys += candidates[i].keys;
    }
    return pick;
}

int drawLine(int count, int last, const std::function<double()>& next) {
    if (count <= 0)
        return -1;
    if (count == 1)
        return 0;
    // Without a generator r is 0, giving the first allowed line.
    const double r = next ? std::clamp(next(), 0.0, 1.0) : 0.0;
    const bool skipLast = last >= 0 && last < count;
    const int choices = skipLast ? count - 1 : count;
    // The cap keeps r = 1 in range: count 3, last 0, r 1.0 gives floor(2)=2, capped to 1, then
    // shifted to 2.
    int i = std::min(int(std::floor(r * choices)), choices - 1);
    // Indices at or past last move up one, skipping it: count 3, last 1, r 0.5 gives 1, then 2.
    if (skipLast && i >= last)
        ++i;
    return i;
}

} // namespace qs::adaptive

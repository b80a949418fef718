/*
 * Two key filters, one per text page, sort a key-down by virtual-key code and shift mask into a
 * KeyVerdict, setting the code to 0 for every key the input box must not act on. Both use the
 * navigation range test and the box-editing test. The long-text filter puts its paste and Tab
 * checks in front of them. The checks run in order, and the first match decides.
 */
#include "practice/typing/key_filter.h"

namespace qs {

namespace {
constexpr int kVkBackspace = 8;
constexpr int kVkTab = 9;
constexpr int kVkEnter = 13;
constexpr int kVkPageUp = 33; // 33..40: Page Up, Page Down, End, Home, the four arrows
constexpr int kVkDown = 40;
constexpr int kVkInsert = 45;
constexpr int kVkDelete = 46;
constexpr int kVkA = 65;
constexpr int kVkU = 85;
constexpr int kVkV = 86;
constexpr int kVkX = 88;
constexpr int kVkY = 89;
constexpr int kVkZ = 90;

bool isNavigation(int code) {
    return code >= kVkPageUp && code <= kVkDown;
}

// Undo, redo, select all, cut and delete-line as the desktops bind them; Shift may be
// held with Ctrl or Alt.
bool isBoxEditingKey(const VKey& key) {
    // Only the Ctrl and Alt bits choose the branch, so an added Shift still matches: Ctrl+Shift+Z
    // gives held == kCtrl and is an editing key.
    const int held = key.shift & (kCtrl | kAlt);
    if (held == kCtrl)
        return key.code == kVkZ || key.code == kVkY || key.code == kVkA || key.code == kVkX ||
               key.code == kVkU;
    if (held == kAlt)
        return key.code == kVkBackspace;
    // Any other mix reaches here, Ctrl and Alt together included. Only Shift+Delete with a mask of
    // exactly kShift qualifies.
    return key.code == kVkDelete && key.shift == kShift;
}
} // namespace

KeyVerdict filterSentenceKey(VKey& key) {
    if (isNavigation(key.code)) {
        key.code = 0;
        return KeyVerdict::Cancel;
    }
    if (key.code == kVkEnter) {
        key.code = 0;
        return KeyVerdict::Blank;
    }
    if (isBoxEditingKey(key)) {
        key.code = 0;
        return KeyVerdict::CountOnly;
    }
    return KeyVerdict::Count;
}

KeyVerdict filterLongTextKey(VKey& key) {
    // The masks must match exactly, so Ctrl+Shift+V misses here and is later counted. Unlike the
    // other cancels, these also set the shift mask to 0.
    if ((key.code == kVkInsert && key.shift == kShift) ||
        (key.code == kVkV && key.shift == kCtrl)) {
        key.code = 0;
        key.shift = 0;
        return KeyVerdict::Cancel;
    }
    if (isNavigation(key.code) || key.code == kVkTab) {
        key.code = 0;
        return KeyVerdict::Cancel;
    }
    if (key.code == kVkEnter) {
        key.code = 0;
        return KeyVerdict::Blank;
    }
    if (isBoxEditingKey(key) || (key.code == kVkInsert && key.shift == (kCtrl | kShift))) {
        key.code = 0;
        return KeyVerdict::CountOnly;
    }
    return KeyVerdict::Count;
}

} // namespace qs

#include "practice/typing/key_filter.h"

namespace qs {

namespace {
constexpr int kVkTab = 9;
constexpr int kVkEnter = 13;
constexpr int kVkPageUp = 33; // 33..40: Page Up, Page Down, End, Home, the four arrows
constexpr int kVkDown = 40;
constexpr int kVkInsert = 45;
constexpr int kVkV = 86;

bool isNavigation(int code) {
    return code >= kVkPageUp && code <= kVkDown;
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
    return KeyVerdict::Count;
}

KeyVerdict filterLongTextKey(VKey& key) {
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
    return KeyVerdict::Count;
}

} // namespace qs

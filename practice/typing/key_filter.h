#pragma once
// Key filters of the two text pages. They run in the input box's key-down handler,
// before the box sees the key, and judge by Windows virtual-key code and shift mask.
#include "shell/input/keycodes.h" // VKey only (a plain struct)

namespace qs {

enum class KeyVerdict {
    Count,  // count and time the key (TypingMeter::countKey), then the box handles it
    Cancel, // the filter has set the code to 0: the box never sees the key, nothing counts
    Blank,  // cancelled like Cancel; the page then injects one blank keystroke into the box,
            // which arrives later through the same key-down and change handling
};

// Short-sentence page: Page Up/Down, End, Home and the arrows (33..40) are cancelled;
// Enter (13) becomes a blank; every other key counts (Backspace, Shift and Ctrl alone,
// keys taken by Hangul composition included).
KeyVerdict filterSentenceKey(VKey& key);

// Long-text page: the paste keys Shift+Insert and Ctrl+V (shift mask exactly 1 or 2)
// get code and shift set to 0; 33..40 and Tab (9) are cancelled; Enter becomes a
// blank; every other key counts, other uses of Insert and V included. After a counted
// key the page lets pending events run before it returns.
KeyVerdict filterLongTextKey(VKey& key);

} // namespace qs

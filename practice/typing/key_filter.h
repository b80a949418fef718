#pragma once
// Key filters of the two text pages. They run in the input box's key-down handler,
// before the box sees the key, and judge by Windows virtual-key code and shift mask.
#include "shell/core/vkey.h"

namespace qs {

enum class KeyVerdict {
    Count,     // count and time the key (TypingMeter::countKey), then the box handles it
    CountOnly, // count and time it like Count, but the filter has set the code to 0: the
               // box does not act on it
    Cancel,    // the filter has set the code to 0: the box never sees the key, nothing counts
    Blank,     // cancelled like Cancel; the page then injects one blank keystroke into the box,
               // which arrives later through the same key-down and change handling
};

// Typing takes place at the end of the line only, and only Backspace corrects. The box's
// own editing keys that would act elsewhere or on more than the last character are
// counted like any key but kept from the box (CountOnly): undo (Ctrl+Z, Alt+Backspace),
// redo (Ctrl+Y, Ctrl+Shift+Z, Alt+Shift+Backspace), select all (Ctrl+A), cut (Ctrl+X,
// Shift+Delete) and delete the whole line (Ctrl+U). Ctrl+Backspace, which takes back
// the last word, corrects at the end and stays.

// Short-sentence page: Page Up/Down, End, Home and the arrows (33..40) are cancelled;
// Enter (13) becomes a blank; the editing keys above count only; every other key counts
// (Backspace, Shift and Ctrl alone, keys taken by Hangul composition included).
KeyVerdict filterSentenceKey(VKey& key);

// Long-text page: the paste keys Shift+Insert and Ctrl+V (shift mask exactly 1 or 2)
// get code and shift set to 0; 33..40 and Tab (9) are cancelled; Enter becomes a
// blank; the editing keys above and Ctrl+Shift+Insert (which pastes on some desktops)
// count only; every other key counts, other uses of Insert and V included. After a
// counted key the page lets pending events run before it returns.
KeyVerdict filterLongTextKey(VKey& key);

} // namespace qs

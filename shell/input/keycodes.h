#pragma once
// The one place where Qt key events become Windows virtual-key codes and the
// modifier mask (1 Shift, 2 Ctrl, 4 Alt) that every key handler judges by.
class QKeyEvent;

namespace qs {

enum ShiftMask { kShift = 1, kCtrl = 2, kAlt = 4 };

struct VKey {
    int code = 0;  // Windows virtual-key code; 0 for keys with no code
    int shift = 0; // ShiftMask bits
};

// Shifted symbols map back to their key (Key_Colon -> 186, Key_Exclam -> 49,
// Key_Backtab -> 9), whether the platform reports the shifted key or not.
VKey toVKey(const QKeyEvent& event);

// The code a letter key reports while Hangul composition is on.
constexpr int kVkProcessKey = 229;

} // namespace qs

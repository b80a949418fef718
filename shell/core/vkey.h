#pragma once
// A key as every key handler judges it: its Windows virtual-key code and the modifier
// mask (1 Shift, 2 Ctrl, 4 Alt). Only shell/input/keycodes makes these from Qt's key
// events; the widget-free rules take them from here, so they need no widget library.
namespace qs {

enum ShiftMask { kShift = 1, kCtrl = 2, kAlt = 4 };

struct VKey {
    int code = 0;  // Windows virtual-key code; 0 for keys with no code
    int shift = 0; // ShiftMask bits
};

// The code a letter key reports while Hangul composition is on.
constexpr int kVkProcessKey = 229;

} // namespace qs

#pragma once
// The one place where Qt key events become Windows virtual-key codes and the
// modifier mask (1 Shift, 2 Ctrl, 4 Alt) that every key handler judges by.
#include "shell/core/vkey.h"

class QKeyEvent;

namespace qs {

// Shifted symbols map back to their key (Key_Colon -> 186, Key_Exclam -> 49,
// Key_Backtab -> 9), whether the platform reports the shifted key or not.
// Enter and Return are both 13; keypad digits and operators get the keypad codes
// (96..111) when the event carries Qt::KeypadModifier. A key whose Qt code means
// nothing here (a Cyrillic or Hangul letter of another X layout) falls back to the
// US key at the same place, read from the native (X11/evdev) scan code.
VKey toVKey(const QKeyEvent& event);

// The keys that switch between Hangul and alphanumeric input: the Hangul key, and Space
// with Shift alone or with Ctrl alone (the switch of Fcitx 5 and of other systems'
// input methods, which Korean typists press by habit).
bool isHangulModeSwitch(const QKeyEvent& event);

// The Right Alt key as X11 reports it (a Korean keyboard's Hangul key sits there). Its
// press and release are modifier keys like any other; see HangulInput.
bool isRightAlt(const QKeyEvent& event);

// For Hangul composition: the ASCII letter of the QWERTY key that the event stands for,
// upper case when Shift is held ('r' ㄱ, 'R' ㄲ), or 0 for a key that is not a letter and
// for a letter held with Ctrl, Alt or Meta. Caps Lock is ignored, as Hangul has no case.
char compositionLetter(const QKeyEvent& event);

} // namespace qs

/*
 * Turns Qt key events into Windows virtual-key codes with a Shift/Ctrl/Alt mask, and answers the
 * Hangul questions the input layer asks of a key. toVKey tries the keypad table when the event
 * carries Qt::KeypadModifier, otherwise the main table. Only when that gives 0 does it fall back
 * to the key's place, read from the native scan code. compositionLetter builds on toVKey, so a
 * letter of another layout composes by the QWERTY key it sits on. None of these functions keeps
 * state.
 */
#include "shell/input/keycodes.h"

#include <QKeyEvent>

namespace qs {

namespace {

// Returns 0 for any key it does not know, and that 0 is what sends toVKey on to the scan-code
// table. Letters and digits already carry the same numbers in Qt and here, so they pass through
// unchanged.
int codeForKey(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key; // 65..90
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key; // 48..57
    // Qt numbers F1..F24 consecutively, so F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Cancel:
        return 3;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Backtab shares Tab's code; toVKey adds the Shift bit for it separately.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Hangul:
        return 21;
    case Qt::Key_Hangul_Hanja:
        return 25;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Select:
        return 41;
    case Qt::Key_Printer:
        return 42;
    case Qt::Key_Execute:
        return 43;
    case Qt::Key_Print:
    case Qt::Key_SysReq:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Help:
        return 47;
    // Shifted digits come back to their digit key.
    case Qt::Key_ParenRight:
        return 48;
    case Qt::Key_Exclam:
        return 49;
    case Qt::Key_At:
        return 50;
    case Qt::Key_NumberSign:
        return 51;
    case Qt::Key_Dollar:
        return 52;
    case Qt::Key_Percent:
        return 53;
    case Qt::Key_AsciiCircum:
        return 54;
    case Qt::Key_Ampersand:
        return 55;
    case Qt::Key_Asterisk:
        return 56;
    case Qt::Key_ParenLeft:
        return 57;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
        return 91;
    case Qt::Key_Super_R:
        return 92;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_Sleep:
        return 95;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    case Qt::Key_Back:
        return 166;
    case Qt::Key_Forward:
        return 167;
    case Qt::Key_Refresh:
        return 168;
    case Qt::Key_Stop:
        return 169;
    case Qt::Key_Search:
        return 170;
    case Qt::Key_Favorites:
        return 171;
    case Qt::Key_HomePage:
        return 172;
    case Qt::Key_VolumeMute:
        return 173;
    case Qt::Key_VolumeDown:
        return 174;
    case Qt::Key_VolumeUp:
        return 175;
    case Qt::Key_MediaNext:
        return 176;
    case Qt::Key_MediaPrevious:
        return 177;
    case Qt::Key_MediaStop:
        return 178;
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause:
        return 179;
    case Qt::Key_LaunchMail:
        return 180;
    case Qt::Key_LaunchMedia:
        return 181;
    case Qt::Key_Launch0:
        return 182;
    case Qt::Key_Launch1:
        return 183;
    // OEM keys, US layout, with their shifted symbols.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222;
    default:
        return 0;
    }
}

// The keypad's own codes, for events that carry Qt::KeypadModifier. With Num Lock off
// the keypad reports Home, End, arrows, ... and those keep the codes of those keys.
int keypadCode(int key) {
    // With KeypadModifier, keypad 7 gives 96 + 7 = 103 rather than the top-row 55.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return 110; // the decimal key, whatever the locale's separator
    case Qt::Key_Slash:
        return 111;
    default:
        // Anything that is not a keypad digit or operator, such as keypad Enter or the arrows with
        // Num Lock off, takes the ordinary code, so keypad Enter is still 13.
        return codeForKey(key);
    }
}

// Keys that type characters, by place: the X11 key code (evdev code + 8) of the US
// layout. Used only for a key whose Qt code says nothing, so that a letter of another
// layout still reports the key it sits on.
int codeForScanCode(quint32 scan) {
    // Each row is indexed by the scan code minus the row's first X key code. For example, scan 39
    // is kRow3[1], which gives 'S'. Scan codes between or outside the ranges, other than 51 and
    // 94, give 0.
    static constexpr int kRow1[] = {49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 189, 187}; // 10..21
    static constexpr int kRow2[] = {'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 219, 221};
    static constexpr int kRow3[] = {'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 186, 222, 192};
    static constexpr int kRow4[] = {'Z', 'X', 'C', 'V', 'B', 'N', 'M', 188, 190, 191}; // 52..61
    // Each range spans exactly its array's length (12, 12, 12 and 10 entries), so the index stays
    // inside the array.
    if (scan >= 10 && scan <= 21)
        return kRow1[scan - 10];
    if (scan >= 24 && scan <= 35)
        return kRow2[scan - 24];
    if (scan >= 38 && scan <= 49)
        return kRow3[scan - 38];
    if (scan == 51)
        return 220;
    if (scan >= 52 && scan <= 61)
        return kRow4[scan - 52];
    if (scan == 94)
        return 226; // the extra key beside left Shift on ISO keyboards
    return 0;
}

} // namespace

VKey toVKey(const QKeyEvent& event) {
    VKey v;
    const Qt::KeyboardModifiers m = event.modifiers();
    const int key = event.key();
    v.code = m.testFlag(Qt::KeypadModifier) ? keypadCode(key) : codeForKey(key);
    // The fallback runs only for an unknown Qt key. A key that is also off the scan-code table
    // stays 0, and HangulInput::keyPress counts a handler's 0 as a cancel only when the code was
    // nonzero to begin with.
    if (v.code == 0)
        v.code = codeForScanCode(event.nativeScanCode());
    // Backtab gets kShift even when the platform leaves ShiftModifier off, so Shift+Tab always
    // reads as 9 with Shift.
    if (m.testFlag(Qt::ShiftModifier) || key == Qt::Key_Backtab)
        v.shift |= kShift;
    if (m.testFlag(Qt::ControlModifier))
        v.shift |= kCtrl;
    if (m.testFlag(Qt::AltModifier))
        v.shift |= kAlt;
    return v;
}

bool isHangulModeSwitch(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Hangul)
        return true;
    // The modifiers must be exactly Shift or exactly Ctrl, so Ctrl+Shift+Space and Alt+Space type
    // or act as usual. KeypadModifier is masked out first so that it cannot spoil the comparison.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return event.key() == Qt::Key_Space &&
           (mods == Qt::ShiftModifier || mods == Qt::ControlModifier);
}

bool isRightAlt(const QKeyEvent& event) {
    constexpr quint32 kRightAltKeyCode = 108; // evdev KEY_RIGHTALT + 8
    // Both Alt and AltGr are accepted. The scan code alone separates the right key from left Alt,
    // which reports 64.
    return (event.key() == Qt::Key_Alt || event.key() == Qt::Key_AltGr) &&
           event.nativeScanCode() == kRightAltKeyCode;
}

char compositionLetter(const QKeyEvent& event) {
    // A letter held with Ctrl, Alt or Meta is left uncomposed, so Ctrl+V reaches the key-down
    // handler as 86 and not as the process key.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const VKey v = toVKey(event);
    // Letters are read from the virtual-key code rather than the event's text, so the QWERTY place
    // decides, whatever the active layout.
    if (v.code < 'A' || v.code > 'Z')
        return 0;
    // Without Shift, 'R' (82) becomes 82 - 65 + 97 = 114, that is 'r'. Caps Lock sets no bit in
    // the mask and so never changes the case.
    return (v.shift & kShift) ? char(v.code) : char(v.code - 'A' + 'a');
}

} // namespace qs

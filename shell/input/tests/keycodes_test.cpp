/*
 * Checks toVKey, which turns a Qt key press into a VKey code and modifier mask, and also checks
 * compositionLetter and isHangulModeSwitch. The inputs are bare events built by hand, events
 * carrying X11 native codes, and events QTest sends to a recording widget. Each test walks a table
 * that pairs an input with its expected result, and every failure message names the row. Codes
 * follow the key rather than the character: shifted symbols report the key they sit on, keypad
 * keys have codes of their own, and non-Latin key values fall back to the key's physical place.
 */
#include "shell/input/keycodes.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

using namespace qs;

namespace {

// Gives toVKey only the Qt key and modifiers, with no native codes or text.
VKey vk(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, mods);
    return toVKey(e);
}

// A key event as an X11 desktop delivers it: the shifted key() and text, the X key
// code as native scan code and the keysym as native virtual key.
struct NativeCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
    quint32 scan;
    quint32 keysym;
    const char* text;
    // Expected VKey code and modifier mask for the event described by the other fields.
    int code;
    int shift;
};

// Remembers the code of every key press it receives, as the text boxes compute it.
class KeyRecorder : public QWidget {
  public:
    std::vector<VKey> seen;

  protected:
    void keyPressEvent(QKeyEvent* e) override { seen.push_back(toVKey(*e)); }
};

} // namespace

// Unmodified keys: letters and top-row digits give their uppercase ASCII values (A is 65, 0 is
// 48), Return and Enter share 13, and punctuation keys give the codes listed.
TEST(KeyCodes, LettersDigitsAndEditingKeys) {
    const struct {
        int key;
        int code;
    } cases[] = {
        {Qt::Key_A, 65},           {Qt::Key_Z, 90},
        {Qt::Key_0, 48},           {Qt::Key_5, 53},
        {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
        {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},
        {Qt::Key_Escape, 27},      {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},         {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},       {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},
        {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},         {Qt::Key_CapsLock, 20},
        {Qt::Key_F1, 112},         {Qt::Key_F12, 123},
        {Qt::Key_Hangul, 21},      {Qt::Key_Hangul_Hanja, 25},
        {Qt::Key_Menu, 93},        {Qt::Key_NumLock, 144},
        {Qt::Key_Pause, 19},       {Qt::Key_Print, 44},
        {Qt::Key_Semicolon, 186},  {Qt::Key_Equal, 187},
        {Qt::Key_Comma, 188},      {Qt::Key_Minus, 189},
        {Qt::Key_Period, 190},     {Qt::Key_Slash, 191},
        {Qt::Key_QuoteLeft, 192},  {Qt::Key_BracketLeft, 219},
        {Qt::Key_Backslash, 220},  {Qt::Key_BracketRight, 221},
        {Qt::Key_Apostrophe, 222},
    };
    // The message spells out the key through QKeySequence, so the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(vk(c.key).code, c.code) << QKeySequence(c.key).toString().toStdString();
}

// Symbols typed with Shift report the key they sit on: Colon and Semicolon both give 186, and
// Exclam gives 49, the 1 key. Backtab is reported as Tab, code 9, with kShift set even when the
// event carries no Shift modifier.
TEST(KeyCodes, ShiftedSymbolsMapBackToTheirKey) {
    EXPECT_EQ(vk(Qt::Key_Colon, Qt::ShiftModifier).code, 186);
    EXPECT_EQ(vk(Qt::Key_Semicolon, Qt::ShiftModifier).code, 186);
    EXPECT_EQ(vk(Qt::Key_Exclam, Qt::ShiftModifier).code, 49);
    const VKey backtab = vk(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(backtab.code, 9);
    EXPECT_EQ(backtab.shift, kShift);
    EXPECT_EQ(vk(Qt::Key_Backtab).shift, kShift); // Backtab means Shift even when unflagged
}

// Shift, Control and Alt become kShift, kCtrl and kAlt and combine by OR. The Keypad and Meta
// flags add nothing, so those masks stay 0.
TEST(KeyCodes, ModifierMask) {
    EXPECT_EQ(vk(Qt::Key_V, Qt::ControlModifier).shift, kCtrl);
    EXPECT_EQ(vk(Qt::Key_Insert, Qt::ShiftModifier).shift, kShift);
    EXPECT_EQ(vk(Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier).shift,
              kShift | kCtrl | kAlt);
    EXPECT_EQ(vk(Qt::Key_1, Qt::KeypadModifier).shift, 0);
    EXPECT_EQ(vk(Qt::Key_A, Qt::MetaModifier).shift, 0);
}

// Each row gives the key, modifiers, X key code, keysym and text that an X11 session delivers. A
// non-Latin key value falls back to its physical key: Cyrillic ф on X code 38 gives 65, just like
// plain a. Keypad digits with Num Lock on get codes apart from the top row (keypad 1 is 97). With
// Num Lock off they report the key they stand for, such as End at 35. An unknown key gives 0.
TEST(KeyCodes, EventsAsAnX11DesktopDeliversThem) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers sh = Qt::ShiftModifier;
    const Qt::KeyboardModifiers kp = Qt::KeypadModifier;
    const NativeCase cases[] = {
        {"a", Qt::Key_A, none, 38, 0x61, "a", 65, 0},
        {"Shift+A", Qt::Key_A, sh, 38, 0x41, "A", 65, kShift},
        {"Shift+;", Qt::Key_Colon, sh, 47, 0x3a, ":", 186, kShift},
        {"Shift+1", Qt::Key_Exclam, sh, 10, 0x21, "!", 49, kShift},
        {"Shift+2", Qt::Key_At, sh, 11, 0x40, "@", 50, kShift},
        {"Shift+0", Qt::Key_ParenRight, sh, 19, 0x29, ")", 48, kShift},
        {"Shift+Tab", Qt::Key_Backtab, sh, 23, 0xfe20, "", 9, kShift},
        {"Shift+-", Qt::Key_Underscore, sh, 20, 0x5f, "_", 189, kShift},
        {"Shift+=", Qt::Key_Plus, sh, 21, 0x2b, "+", 187, kShift},
        {"Shift+[", Qt::Key_BraceLeft, sh, 34, 0x7b, "{", 219, kShift},
        {"Shift+]", Qt::Key_BraceRight, sh, 35, 0x7d, "}", 221, kShift},
        {"Shift+'", Qt::Key_QuoteDbl, sh, 48, 0x22, "\"", 222, kShift},
        {"Shift+`", Qt::Key_AsciiTilde, sh, 49, 0x7e, "~", 192, kShift},
        {"Shift+\\", Qt::Key_Bar, sh, 51, 0x7c, "|", 220, kShift},
        {"Shift+,", Qt::Key_Less, sh, 59, 0x3c, "<", 188, kShift},
        {"Shift+.", Qt::Key_Greater, sh, 60, 0x3e, ">", 190, kShift},
        {"Shift+/", Qt::Key_Question, sh, 61, 0x3f, "?", 191, kShift},
        {"Shift+Insert", Qt::Key_Insert, sh, 118, 0xff63, "", 45, kShift},
        {"Return", Qt::Key_Return, none, 36, 0xff0d, "\r", 13, 0},
        {"keypad Enter", Qt::Key_Enter, kp, 104, 0xff8d, "\r", 13, 0},
        {"keypad 1, Num Lock on", Qt::Key_1, kp, 87, 0xffb1, "1", 97, 0},
        {"keypad 0, Num Lock on", Qt::Key_0, kp, 90, 0xffb0, "0", 96, 0},
        {"keypad 1, Num Lock off", Qt::Key_End, kp, 87, 0xff9c, "", 35, 0},
        {"keypad 5, Num Lock off", Qt::Key_Clear, kp, 84, 0xff9d, "", 12, 0},
        {"keypad *", Qt::Key_Asterisk, kp, 63, 0xffaa, "*", 106, 0},
        {"keypad +", Qt::Key_Plus, kp, 86, 0xffab, "+", 107, 0},
        {"keypad -", Qt::Key_Minus, kp, 82, 0xffad, "-", 109, 0},
        {"keypad .", Qt::Key_Period, kp, 91, 0xffae, ".", 110, 0},
        {"keypad . Num Lock off", Qt::Key_Delete, kp, 91, 0xff9f, "", 46, 0},
        {"keypad /", Qt::Key_Slash, kp, 106, 0xffaf, "/", 111, 0},
        {"Hangul (right Alt, kr layout)", Qt::Key_Hangul, none, 108, 0xff31, "", 21, 0},
        {"Hanja (right Ctrl, kr layout)", Qt::Key_Hangul_Hanja, none, 105, 0xff34, "", 25, 0},
        {"Cyrillic ф on A", 0x0424, none, 38, 0x6c6, "ф", 65, 0},
        {"Cyrillic Ж on ;", 0x0416, sh, 47, 0x6f6, "Ж", 186, kShift},
        {"French à on 0", Qt::Key_Agrave, none, 19, 0xe0, "à", 48, 0},
        {"dead circumflex on [", Qt::Key_Dead_Circumflex, none, 34, 0xfe52, "", 219, 0},
        {"ISO key beside left Shift", Qt::Key_Less, none, 94, 0x3c, "<", 188, 0},
        {"unknown key", Qt::Key_unknown, none, 250, 0, "", 0, 0},
    };
    for (const NativeCase& c : cases) {
        // The native modifiers are passed as 0; only the scan code, keysym and text differ from
        // row to row.
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.scan, c.keysym, 0,
                          QString::fromUtf8(c.text));
        const VKey v = toVKey(e);
        EXPECT_EQ(v.code, c.code) << c.what;
        EXPECT_EQ(v.shift, c.shift) << c.what;
    }
}

TEST(KeyCodes, EventsAsQTestSendsThem) {
    // QTest gives symbols without Shift and no native codes.
    KeyRecorder w;
    // keyClicks sends ':' and '!' without Shift, so they come out as 186 and 49 with mask 0. The
    // explicitly shifted ; and Tab carry kShift.
    QTest::keyClicks(&w, QStringLiteral("aZ:!1 "));
    QTest::keyClick(&w, Qt::Key_Semicolon, Qt::ShiftModifier);
    QTest::keyClick(&w, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&w, Qt::Key_7, Qt::KeypadModifier);
    std::vector<int> codes, shifts;
    for (const VKey& v : w.seen) {
        if (v.code == 16)
            continue; // the Shift press QTest sends before a shifted key
        codes.push_back(v.code);
        shifts.push_back(v.shift);
    }
    // Both 1 and ! land on 49, and keypad 7 gives 103, apart from the top-row 7.
    EXPECT_EQ(codes, (std::vector<int>{65, 90, 186, 49, 49, 32, 186, 9, 13, 13, 103}));
    EXPECT_EQ(shifts, (std::vector<int>{0, 0, 0, 0, 0, 0, kShift, kShift, 0, 0, 0}));
}

// Plain and Shift letters give lower and upper case. Ctrl, Alt, digits and Space give 0. With a
// Cyrillic key value the scan code picks the letter, so 27 gives 'r'. A Latin key value wins over
// its scan code, so Key_Q at scan 38 is 'q'.
TEST(KeyCodes, CompositionLetterByQwertyPlace) {
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        quint32 scan;
        char letter;
    } cases[] = {
        {Qt::Key_R, Qt::NoModifier, 0, 'r'},
        {Qt::Key_R, Qt::ShiftModifier, 0, 'R'},
        {Qt::Key_R, Qt::ControlModifier, 0, 0},
        {Qt::Key_R, Qt::AltModifier, 0, 0},
        {Qt::Key_1, Qt::NoModifier, 0, 0},
        {Qt::Key_Space, Qt::NoModifier, 0, 0},
        {0x043a, Qt::NoModifier, 27, 'r'}, // Cyrillic к on the R key
        {0x041a, Qt::ShiftModifier, 27, 'R'},
        {Qt::Key_Q, Qt::NoModifier, 38, 'q'}, // the layout's letter wins over the place
    };
    for (const auto& c : cases) {
        // Keysym and native modifiers are 0, so only the scan code can carry the key's place.
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.scan, 0, 0);
        EXPECT_EQ(compositionLetter(e), c.letter) << c.key;
    }
}

// The Hangul key switches with or without Shift. Space switches with Shift (the Keypad flag is
// ignored) or with Ctrl alone. Space switches with no modifier, with Shift plus Ctrl, or with any
// Alt. Neither the Hanja key nor Shift+A switches.
TEST(KeyCodes, HangulModeSwitchKeys) {
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        bool switches;
    } cases[] = {
        {Qt::Key_Hangul, Qt::NoModifier, true},
        {Qt::Key_Hangul, Qt::ShiftModifier, true},
        {Qt::Key_Space, Qt::ShiftModifier, true},
        {Qt::Key_Space, Qt::ShiftModifier | Qt::KeypadModifier, true},
        {Qt::Key_Space, Qt::NoModifier, false},
        {Qt::Key_Space, Qt::ShiftModifier | Qt::ControlModifier, false},
        {Qt::Key_Space, Qt::ControlModifier, true},
        {Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::Key_Space, Qt::AltModifier, false},
        {Qt::Key_Hangul_Hanja, Qt::NoModifier, false},
        {Qt::Key_A, Qt::ShiftModifier, false},
    };
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        // The modifiers are printed as an int so that a failing combination can be told apart.
        EXPECT_EQ(isHangulModeSwitch(e), c.switches) << c.key << " " << int(c.mods);
    }
}

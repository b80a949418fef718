#pragma once
// The key drill's keyboard, without a widget: the keys of the drawing with their codes,
// rectangles, fingers and labels; the ten fingers with their names and fingertip marks;
// how a character becomes a target key with or without Shift; the seven levels; and the
// names of the key pictures. Everything is constant data; the drill's state lives in
// KeyDrill (key_drill.h).
#include <QChar>
#include <QString>
#include <QStringList>
#include <span>

namespace qs {

// The drawing shows Shift, Ctrl and Alt twice; the right-hand copy adds 1000 to the
// virtual-key code and the left-hand copy 10000.
inline constexpr int kRightSide = 1000;
inline constexpr int kLeftSide = 10000;
inline constexpr int kVkShift = 16;
inline constexpr int kVkControl = 17;
inline constexpr int kVkMenu = 18;                             // Alt
inline constexpr int kLeftShiftImage = kLeftSide + kVkShift;   // 10016
inline constexpr int kRightShiftImage = kRightSide + kVkShift; // 1016

// One key of the drawing. Rectangles are in twips on the 8100 x 5100 twips page.
struct KeyInfo {
    int code; // virtual-key code; 1000/10000 added for the right/left modifier copies
    int left, top, width, height;
    int finger;             // index into keyboardFingers(), or kNoFinger
    const char* label;      // what the key shows (UTF-8)
    const char* shiftLabel; // the shifted symbol shown above the label, or ""
};
inline constexpr int kNoFinger = -1;

// Every key of the drawing, row by row from the top left.
std::span<const KeyInfo> keyboardKeys();
// The key of the drawing with that code, or nullptr.
const KeyInfo* findKey(int code);
// Its position in keyboardKeys(), or -1.
int keyIndex(int code);

struct FingerInfo {
    const char* name;             // as the drill shows it
    int left, top, width, height; // the fingertip mark, in twips
    const char* spoken;           // as a screen reader says it ("left index finger")
};
// The ten fingers: 0..4 the left hand from the little finger to the thumb, 5..9 the right
// hand from the thumb to the little finger.
std::span<const FingerInfo> keyboardFingers();

// The finger that presses a key; current for a key that no finger is assigned to.
int fingerOfKey(int keyCode, int current);

// Target code of a character: the key, plus 1000 when the right Shift must be held or
// 10000 for the left one (always the Shift of the other hand). Capitals give their own
// key, the seven Hangul jamo on shifted keys and the 32 symbols their table entry, the
// digits their own key unshifted; every other character (a small letter included) 0.
int GetKeyCode(QChar c);

// A target code taken apart. shiftState: 0 none, 1 left Shift, 2 right Shift.
struct TargetKey {
    int key = 0;
    int shiftState = 0;
};
TargetKey decodeTarget(int targetCode);

// Picture of a key: "Key" + code + letter ('I' target, 'P' pressed, 'X' wrong).
QString pictureName(int keyCode, char letter);
// Picture of the lit Shift key for shiftState 1 ("Key16LI") or 2 ("Key16RI").
QString shiftPictureName(int shiftState);

// How a screen reader should say a target character: its name for a symbol or a blank
// ("colon", "space"), which some readers skip at their usual verbosity; the character
// itself otherwise.
QString spokenCharacter(QChar c);

// The drill's levels.
inline constexpr int kKeyLevelCount = 7;
// Captions of the seven levels, in level order, exactly as the level list shows them.
QStringList keyLevelCaptions();
// After the seven levels the list offers the weak-key level: its targets are drawn from
// every character of the seven groups, by the typist's own figures (keyboard/adaptive).
inline constexpr int kWeakKeysLevel = kKeyLevelCount;
// The characters level 0..6 draws its targets from; for kWeakKeysLevel every character of
// those groups, once each, in level order.
QString keyLevelGroup(int level);

// A level is over once its right keys exceed 2 x L x recurCount (L: the length of its
// group), the product formed in 32 bits. A Retry count of 0 ends a level at its first right
// key; a negative one before its first.
bool keyLevelOver(qint32 levelHits, int groupLength, qint16 recurCount);
// Right keys a level still needs before it is over: 2 x L x recurCount + 1 - levelHits,
// and 0 once it is over (a negative Retry count included).
qint32 keyLevelRightKeysLeft(qint32 levelHits, int groupLength, qint16 recurCount);

// Position (1 based) drawn from the random fraction r (0 <= r < 1, taken in single
// precision) in a group of length L: r x L + 0.5 rounded half to even. The result may be 0
// (r = 0) or L + 1 (r rounding to 1): positions without a character, which draw again.
int drawKeyPosition(double r, int groupLength);

} // namespace qs

/*
 * Supplies the constant model of the drawn keyboard and of the drill's rules: key and finger
 * tables, the mapping of a character to a target code that packs the key and the Shift to hold,
 * the level groups, the level length rule and the random position rule. Lookups from code to key
 * go through keyIndex(), which backs findKey() and fingerOfKey(). Target codes made by
 * GetKeyCode() are taken apart by decodeTarget() into a key and a shiftState of 0, 1 (left) or 2
 * (right). Nothing here has mutable state apart from two lazily built static tables.
 */
#include "keyboard/model/keyboard_model.h"

#include <array>
#include <cmath>

namespace qs {

namespace {

// Fingers of the left hand 0..4 (little finger to thumb), of the right hand 5..9.
constexpr int L5 = 0, L4 = 1, L3 = 2, L2 = 3, R2 = 6, R3 = 7, R4 = 8, R5 = 9;
constexpr int NO = kNoFinger;

// clang-format off
constexpr KeyInfo kKeys[] = {
    {192,   45, 1305, 495, 390, L5, "`", "~"},
    {49,   570, 1305, 495, 390, L5, "1", "!"},
    {50,  1095, 1305, 495, 390, L4, "2", "@"},
    {51,  1620, 1305, 495, 390, L3, "3", "#"},
    {52,  2145, 1305, 495, 390, L2, "4", "$"},
    {53,  2670, 1305, 495, 390, L2, "5", "%"},
    {54,  3195, 1305, 495, 390, L2, "6", "^"},
    {55,  3960, 1305, 495, 390, R2, "7", "&"},
    {56,  4485, 1305, 495, 390, R3, "8", "*"},
    {57,  5010, 1305, 495, 390, R4, "9", "("},
    {48,  5535, 1305, 495, 390, R5, "0", ")"},
    {189, 6060, 1305, 495, 390, R5, "-", "_"},
    {187, 6585, 1305, 495, 390, R5, "=", "+"},
    {8,   7110, 1305, 900, 390, NO, "Backspace", ""},
    {9,     45, 1725, 735, 390, NO, "Tab", ""},
    {81,   810, 1725, 495, 390, L5, "Q", ""},
    {87,  1335, 1725, 495, 390, L4, "W", ""},
    {69,  1860, 1725, 495, 390, L3, "E", ""},
    {82,  2385, 1725, 495, 390, L2, "R", ""},
    {84,  2910, 1725, 495, 390, L2, "T", ""},
    {89,  3660, 1725, 495, 390, R2, "Y", ""},
    {85,  4185, 1725, 495, 390, R2, "U", ""},
    {73,  4710, 1725, 495, 390, R3, "I", ""},
    {79,  5235, 1725, 495, 390, R4, "O", ""},
    {80,  5760, 1725, 495, 390, R5, "P", ""},
    {219, 6285, 1725, 495, 390, R5, "[", "{"},
    {221, 6810, 1725, 495, 390, R5, "]", "}"},
    {220, 7335, 1725, 675, 390, R5, "\\", "|"},
    {20,    45, 2145, 825, 390, NO, "Caps Lock", ""},
    {65,   900, 2145, 495, 390, L5, "A", ""},
    {83,  1425, 2145, 495, 390, L4, "S", ""},
    {68,  1950, 2145, 495, 390, L3, "D", ""},
    {70,  2475, 2145, 495, 390, L2, "F", ""},
    {71,  3000, 2145, 495, 390, L2, "G", ""},
    {72,  3750, 2145, 495, 390, R2, "H", ""},
    {74,  4275, 2145, 495, 390, R2, "J", ""},
    {75,  4800, 2145, 495, 390, R3, "K", ""},
    {76,  5325, 2145, 495, 390, R4, "L", ""},
    {186, 5850, 2145, 495, 390, R5, ";", ":"},
    {222, 6375, 2145, 495, 390, R5, "'", "\""},
    {13,  6900, 2145, 1110, 390, NO, "Enter", ""},
    {kLeftShiftImage, 45, 2565, 1020, 390, NO, "Shift", ""},
    {90,  1095, 2565, 495, 390, L5, "Z", ""},
    {88,  1620, 2565, 495, 390, L4, "X", ""},
    {67,  2145, 2565, 495, 390, L3, "C", ""},
    {86,  2670, 2565, 495, 390, L2, "V", ""},
    {66,  3195, 2565, 495, 390, L2, "B", ""},
    {78,  3945, 2565, 495, 390, R2, "N", ""},
    {77,  4470, 2565, 495, 390, R2, "M", ""},
    {188, 4995, 2565, 495, 390, R3, ",", "<"},
    {190, 5520, 2565, 495, 390, R4, ".", ">"},
    {191, 6045, 2565, 495, 390, R5, "/", "?"},
    {kRightShiftImage, 6570, 2565, 1440, 390, NO, "Shift", ""},
    {kLeftSide + kVkControl,    45, 2985, 765, 390, NO, "Ctrl", ""},
    {kLeftSide + kVkMenu,     1200, 2985, 765, 390, NO, "Alt", ""},
    {32,                      1995, 2985, 3960, 390, NO, "", ""},
    {kRightSide + kVkMenu,    5985, 2985, 795, 390, NO, "Alt", ""},
    {kRightSide + kVkControl, 7215, 2985, 795, 390, NO, "Ctrl", ""},
};

// Order matters: the finger indexes in kKeys and the header's 0..9 numbering index this array
// directly.
constexpr FingerInfo kFingers[] = {
    {"LEFTHAND LAST FINGER",   2250, 4230, 210, 195, "left little finger"},
    {"LEFTHAND 3'TH FINGER",   2490, 3915, 225, 195, "left ring finger"},
    {"LEFTHAND 2'ND FINGER",   2760, 3810, 225, 195, "left middle finger"},
    {"LEFTHAND FIRST FINGER",  3135, 3945, 225, 195, "left index finger"},
    {"LEFTHAND THUMB",         3465, 4470, 255, 195, "left thumb"},
    {"RIGHTHAND THUMB",        4200, 4470, 195, 195, "right thumb"},
    {"RIGHTHAND FIRST FINGER", 4530, 3945, 240, 195, "right index finger"},
    {"RIGHTHAND 2'ND FINGER",  4920, 3825, 225, 195, "right middle finger"},
    {"RIGHTHAND 3'TH FINGER",  5175, 3990, 240, 210, "right ring finger"},
    {"RIGHTHAND LAST FINGER",  5430, 4245, 210, 195, "right little finger"},
};

// The Hangul jamo that the two-set layout puts on shifted keys, in lookup order:
// ㅃ ㅉ ㄸ ㄲ ㅆ on Q W E R T with the right Shift, ㅒ ㅖ on O P with the left one.
struct CharCode {
    char16_t c;
    int code;
};
// Each code is a key plus the Shift offset: 1081 decodes to key 81 (Q) with the right Shift, and
// 10079 to key 79 (O) with the left one.
constexpr CharCode kShiftedJamo[] = {
    {u'\u3143', 1081}, {u'\u3149', 1087}, {u'\u3138', 1069}, {u'\u3132', 1082},
    {u'\u3146', 1084}, {u'\u3152', 10079}, {u'\u3156', 10080},
};

// Eleven unshifted symbols, then the 21 shifted ones, in the order the last level drills.
constexpr CharCode kSymbols[] = {
    {u'`', 192},    {u'-', 189},    {u'=', 187},    {u'[', 219},    {u']', 221},
    {u'\\', 220},   {u';', 186},    {u'\'', 222},   {u',', 188},    {u'.', 190},
    {u'/', 191},
    {u'~', 1192},   {u'!', 1049},   {u'@', 1050},   {u'#', 1051},   {u'$', 1052},
    {u'%', 1053},   {u'^', 1054},   {u'&', 10055},  {u'*', 10056},  {u'(', 10057},
    {u')', 10048},  {u'_', 10189},  {u'+', 10187},  {u'{', 10219},  {u'}', 10221},
    {u'|', 10220},  {u':', 10186},  {u'"', 10222},  {u'<', 10188},  {u'>', 10190},
    {u'?', 10191},
};
// clang-format on

struct KeyLevel {
    const char* caption;
    const char* group; // ASCII
};
// Group characters must all have non-zero codes from GetKeyCode(), as drawTarget() skips any
// position whose code is 0; the last group has 10 digits plus 32 symbols, 42 in all.
constexpr KeyLevel kLevels[kKeyLevelCount] = {
    {" Basic sentence", "ASDFJKL"},
    {" Left upper row", "QWER"},
    {" 2'nd finger", "RTYUFGHJVBNM"},
    {" Right upper row", "UIOP"},
    {" Left lower row", "ZXCVB"},
    {" Right lower row", "NM"},
    // The digits, then the symbols in the order of kSymbols.
    {" Number / Code", "1234567890`-=[]\\;',./~!@#$%^&*()_+{}|:\"<>?"},
};

} // namespace

std::span<const KeyInfo> keyboardKeys() {
    return kKeys;
}

// Table indexes are stored as qint8, so kKeys must stay under 128 entries for them to fit.
int keyIndex(int code) {
    // The codes run below 256 or are the six modifier copies: a direct table is cheap.
    static const auto byCode = [] {
        std::array<qint8, 256> t{};
        t.fill(-1);
        for (size_t i = 0; i < std::size(kKeys); ++i)
            if (kKeys[i].code < 256)
                t[size_t(kKeys[i].code)] = qint8(i);
        return t;
    }();
    if (code >= 0 && code < 256)
        return byCode[size_t(code)];
    // Only the modifier copies (1016..1018 and 10016..10018) and out-of-range codes reach this
    // scan; a negative or unknown code ends at -1.
    for (size_t i = 0; i < std::size(kKeys); ++i)
        if (kKeys[i].code == code)
            return int(i);
    return -1;
}

const KeyInfo* findKey(int code) {
    const int i = keyIndex(code);
    return i < 0 ? nullptr : &kKeys[i];
}

// Letters, digits and any character not listed are returned as themselves, so 'J' is spoken as
// "J".
QString spokenCharacter(QChar c) {
    struct Name {
        char16_t c;
        const char* name;
    };
    static constexpr Name kNames[] = {
        {u' ', "space"},
        {u'`', "grave accent"},
        {u'~', "tilde"},
        {u'!', "exclamation mark"},
        {u'@', "at sign"},
        {u'#', "number sign"},
        {u'$', "dollar sign"},
        {u'%', "percent sign"},
        {u'^', "caret"},
        {u'&', "ampersand"},
        {u'*', "asterisk"},
        {u'(', "left parenthesis"},
        {u')', "right parenthesis"},
        {u'-', "minus"},
        {u'_', "underscore"},
        {u'=', "equals sign"},
        {u'+', "plus sign"},
        {u'[', "left bracket"},
        {u']', "right bracket"},
        {u'{', "left brace"},
        {u'}', "right brace"},
        {u'\\', "backslash"},
        {u'|', "vertical bar"},
        {u';', "semicolon"},
        {u':', "colon"},
        {u'\'', "apostrophe"},
        {u'"', "quotation mark"},
        {u',', "comma"},
        {u'<', "less-than sign"},
        {u'.', "period"},
        {u'>', "greater-than sign"},
        {u'/', "slash"},
        {u'?', "question mark"},
    };
    for (const Name& n : kNames) {
        if (c.unicode() == n.c)
            return QString::fromLatin1(n.name);
    }
    return QString(c);
}

std::span<const FingerInfo> keyboardFingers() {
    return kFingers;
}

// Space, Shift, Ctrl and the other keys without a finger leave current unchanged, which keeps the
// previous mark shown.
int fingerOfKey(int keyCode, int current) {
    const KeyInfo* key = findKey(keyCode);
    return key && key->finger != kNoFinger ? key->finger : current;
}

// Capitals map to their own key: 'A' gives 65, 'J' gives 74; small letters reach none of the
// branches and give 0.
int GetKeyCode(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return 64 + (u - u'A' + 1);
    for (const CharCode& j : kShiftedJamo)
        if (j.c == u)
            return j.code;
    for (const CharCode& s : kSymbols)
        if (s.c == u)
            return s.code;
    // A digit's UTF-16 value equals its key code, '1' giving 49, so no table is needed.
    if (u >= u'0' && u <= u'9')
        return u; // the digit keys 48..57, unshifted
    return 0;
}

// The left offset is tested first because every left-side code also exceeds 1000: 10016 gives {16,
// 1}, while 1016 gives {16, 2}. A code of exactly 1000 or 10000 stays unshifted.
TargetKey decodeTarget(int targetCode) {
    if (targetCode > kLeftSide)
        return {targetCode - kLeftSide, 1};
    if (targetCode > kRightSide)
        return {targetCode - kRightSide, 2};
    return {targetCode, 0};
}

// pictureName(65, 'P') gives "Key65P".
QString pictureName(int keyCode, char letter) {
    return QStringLiteral("Key") + QString::number(keyCode) + QLatin1Char(letter);
}

QString shiftPictureName(int shiftState) {
    switch (shiftState) {
    case 1:
        return QStringLiteral("Key16LI");
    case 2:
        return QStringLiteral("Key16RI");
    default:
        return {};
    }
}

QStringList keyLevelCaptions() {
    QStringList captions;
    for (const KeyLevel& l : kLevels)
        captions << QString::fromLatin1(l.caption);
    return captions;
}

// The weak-key group is built once and keeps the first occurrence of each character in level
// order, so "RTYUFGHJVBNM" adds only T, Y, U, G, H, V, B, N and M after the first two levels.
QString keyLevelGroup(int level) {
    if (level == kWeakKeysLevel) {
        static const QString all = [] {
            QString chars;
            for (const KeyLevel& l : kLevels)
                for (const char* c = l.group; *c; ++c)
                    if (!chars.contains(QLatin1Char(*c)))
                        chars += QLatin1Char(*c);
            return chars;
        }();
        return all;
    }
    // Any other level yields an empty group, which makes drawTarget() do nothing and gives the
    // level a length of 0.
    if (level < 0 || level >= kKeyLevelCount)
        return {};
    return QString::fromLatin1(kLevels[level].group);
}

namespace {

// Right keys a level may take without being over: 2 x L x recurCount. At most
// 2 x 42 x 32768 in size: 32 bits hold it.
qint32 levelAllowance(int groupLength, qint16 recurCount) {
    // With L = 7 and recurCount 3 the allowance is 42; a negative recurCount gives a negative
    // allowance.
    return 2 * qint32(groupLength) * qint32(recurCount);
}

} // namespace

// The comparison is strict, so with an allowance of 42 the level ends at its 43rd right key; with
// recurCount 0 it ends at the first.
bool keyLevelOver(qint32 levelHits, int groupLength, qint16 recurCount) {
    return levelHits > levelAllowance(groupLength, recurCount);
}

qint32 keyLevelRightKeysLeft(qint32 levelHits, int groupLength, qint16 recurCount) {
    if (keyLevelOver(levelHits, groupLength, recurCount))
        return 0;
    // One more than the allowance minus the hits: with an allowance of 42 and no hits, 43 right
    // keys remain.
    return levelAllowance(groupLength, recurCount) + 1 - levelHits;
}

int drawKeyPosition(double r, int groupLength) {
    // Rounding r to float first fixes which fractions land on a boundary; r = 0.3 and L = 7 give
    // 2.6, hence position 3.
    const double x = double(float(r)) * groupLength + 0.5; // exact for a float and L < 2^16
    // Under the default rounding mode an exact half goes to the even neighbour: r = 0.5 and L = 4
    // give 2.5, hence 2, and r = 0 gives 0.5, hence 0.
    return int(std::nearbyint(x));                         // half to even
}

} // namespace qs

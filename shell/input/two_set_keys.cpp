/*
 * Maps between the two-set keyboard's letter keys and Hangul compatibility jamo using fixed
 * tables. appendKeys splits a precomposed syllable into initial, vowel and final indices by the
 * Unicode syllable arithmetic. It turns each index into a compatibility jamo through kInitials,
 * kFinals or the vowel offset, then looks up that jamo's keys in kJamoKeys. jamoOfKey goes the
 * other way for one key, trying shiftedJamo before kLetterJamo for upper case. The public
 * functions range-check their input before any table is indexed.
 */
#include "shell/input/two_set_keys.h"

#include <array>

namespace qs::twoset {

namespace {

constexpr char16_t kFirstJamo = 0x3131;  // ㄱ
constexpr char16_t kLastJamo = 0x3163;   // ㅣ
constexpr char16_t kFirstVowel = 0x314F; // ㅏ
constexpr char16_t kFirstSyllable = 0xAC00;
constexpr char16_t kLastSyllable = 0xD7A3;

// Keys of the compatibility jamo U+3131..U+3163, in code order.
constexpr std::array<const char*, kLastJamo - kFirstJamo + 1> kJamoKeys = {
    "r",  "R",  "rt", "s",  "sw", "sg", "e",  "E", "f", "fr", "fa", "fq", "ft", // ㄱ..ㄽ
    "fx", "fv", "fg", "a",  "q",  "Q",  "qt", "t", "T", "d",  "w",  "W",  "c",  // ㄾ..ㅊ
    "z",  "x",  "v",  "g",                                                      // ㅋ..ㅎ
    "k",  "o",  "i",  "O",  "j",  "p",  "u",  "P", "h", "hk", "ho", "hl", "y",  // ㅏ..ㅛ
    "n",  "nj", "np", "nl", "b",  "m",  "ml", "l",                              // ㅜ..ㅣ
};

// The compatibility jamo of a syllable's 19 initials and 27 finals (index 0, no final,
// is left out), in the order of the syllable arithmetic.
constexpr std::array<char16_t, 19> kInitials = {
    0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141, 0x3142, 0x3143, 0x3145,
    0x3146, 0x3147, 0x3148, 0x3149, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
constexpr std::array<char16_t, 27> kFinals = {
    0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136, 0x3137, 0x3139, 0x313A,
    0x313B, 0x313C, 0x313D, 0x313E, 0x313F, 0x3140, 0x3141, 0x3142, 0x3144,
    0x3145, 0x3146, 0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

// The jamo of the lower-case letters a..z, and of the seven shifted keys.
constexpr std::array<char16_t, 26> kLetterJamo = {
    0x3141, 0x3160, 0x314A, 0x3147, 0x3137, 0x3139, 0x314E, 0x3157, 0x3151, // a..i
    0x3153, 0x314F, 0x3163, 0x3161, 0x315C, 0x3150, 0x3154, 0x3142, 0x3131, // j..r
    0x3134, 0x3145, 0x3155, 0x314D, 0x3148, 0x314C, 0x315B, 0x314B,         // s..z
};

// Only these seven upper-case letters have a jamo of their own; the 0 for any other key tells
// jamoOfKey to fall back to the plain letter's jamo.
char16_t shiftedJamo(char key) {
    switch (key) {
    case 'Q':
        return 0x3143; // ㅃ
    case 'W':
        return 0x3149; // ㅉ
    case 'E':
        return 0x3138; // ㄸ
    case 'R':
        return 0x3132; // ㄲ
    case 'T':
        return 0x3146; // ㅆ
    case 'O':
        return 0x3152; // ㅒ
    case 'P':
        return 0x3156; // ㅖ
    default:
        return 0;
    }
}

// Indexes without a range check, so the caller must pass a jamo in U+3131..U+3163; appendKeys does
// so after its own check or from kInitials, kFinals and the vowel offset.
void appendJamoKeys(char16_t jamo, QString& out) {
    out += QLatin1String(kJamoKeys[jamo - kFirstJamo]);
}

} // namespace

bool isHangul(QChar c) {
    const char16_t u = c.unicode();
    return (u >= kFirstSyllable && u <= kLastSyllable) || (u >= kFirstJamo && u <= kLastJamo);
}

// Digits, blanks and punctuation are skipped, so only the first letter decides; a non-Hangul
// letter such as a Han character gives false.
bool startsInHangul(QStringView line) {
    for (QChar c : line)
        if (c.isLetter())
            return isHangul(c);
    return false;
}

const char* keysOfJamo(char16_t jamo) {
    if (jamo < kFirstJamo || jamo > kLastJamo)
        return nullptr;
    return kJamoKeys[jamo - kFirstJamo];
}

bool appendKeys(QChar c, QString& out) {
    const char16_t u = c.unicode();
    if (u >= kFirstJamo && u <= kLastJamo) {
        appendJamoKeys(u, out);
        return true;
    }
    if (u < kFirstSyllable || u > kLastSyllable)
        return false;
    // s packs initial, vowel and final as s = (initial * 21 + vowel) * 28 + final. For 안 (U+C548),
    // s = 6472, so initial 11 gives ㅇ "d", vowel 0 gives ㅏ "k", and final 4 gives kFinals[3] ㄴ
    // "s", which makes "dks".
    const int s = u - kFirstSyllable;
    appendJamoKeys(kInitials[size_t(s / (21 * 28))], out);
    // The 21 vowels U+314F..U+3163 stand in the same order as the syllable vowel indices, so an
    // offset from ㅏ is enough.
    appendJamoKeys(char16_t(kFirstVowel + (s % (21 * 28)) / 28), out);
    // A final index of 0 means no final; the others are shifted down by one, because kFinals
    // leaves that entry out.
    if (const int fin = s % 28)
        appendJamoKeys(kFinals[size_t(fin - 1)], out);
    return true;
}

char16_t jamoOfKey(QChar key) {
    const char16_t u = key.unicode();
    if (u >= 'a' && u <= 'z')
        return kLetterJamo[size_t(u - 'a')];
    if (u >= 'A' && u <= 'Z') {
        if (const char16_t j = shiftedJamo(char(u)))
            return j;
        return kLetterJamo[size_t(u - 'A')];
    }
    return 0;
}

} // namespace qs::twoset

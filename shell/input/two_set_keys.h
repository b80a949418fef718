#pragma once
// The two-set (dubeolsik) keyboard as a table: which QWERTY key types which Hangul jamo.
// The one home of that table for code that has to go from jamo back to keys; composing
// keys into syllables is libhangul's (HangulComposer). No widgets.
#include <QChar>
#include <QString>
#include <QStringView>

namespace qs::twoset {

// True for a Hangul syllable (U+AC00..U+D7A3) or compatibility jamo (U+3131..U+3163),
// the characters that Hangul input puts into a box.
bool isHangul(QChar c);

// The mode a line of text is typed in from its start: Hangul when its first letter is
// Hangul, alphanumeric otherwise. Digits, blanks and punctuation type the same in both
// modes and are passed over; a line without a letter starts alphanumeric.
bool startsInHangul(QStringView line);

// The keys that type a compatibility jamo: one letter, upper case for the five shifted
// consonants and two shifted vowels ("R" for ㄲ, "O" for ㅒ), two letters for a jamo
// made of two ("hk" for ㅘ, "rt" for ㄳ). nullptr for any other character.
const char* keysOfJamo(char16_t jamo);

// Appends the keys that type c in Hangul mode: a syllable's initial, vowel and final in
// order (안 "dks", 뷁 "qnpfr"), a jamo's own keys. Returns false, appending nothing, for a
// character that is not Hangul.
bool appendKeys(QChar c, QString& out);

// The compatibility jamo that a letter key types in Hangul mode: 'r' ㄱ, 'R' ㄲ; Shift
// on a key without a shifted jamo types the plain one ('H' and 'h' are both ㅗ). 0 for a
// character that is not an ASCII letter.
char16_t jamoOfKey(QChar key);

} // namespace qs::twoset

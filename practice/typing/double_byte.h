#pragma once
// Whether a character takes two bytes in CP949, the code page of the practice files.
// Double-byte characters take two columns in the fixed-pitch text rows, and the long-
// text page waits for the next character before it judges one.
#include <QChar>

namespace qs {

// Must agree with CP949: Hangul syllables and jamo, CJK ideographs, kana, full-width
// forms and the CJK symbol blocks count as double-byte; ASCII and the rest of the Latin
// range as single-byte. (CP949 also gives two bytes to a few Latin-1, Greek, Cyrillic
// and box-drawing symbols that this range check treats as single-byte.)
bool isDoubleByte(QChar c);

} // namespace qs

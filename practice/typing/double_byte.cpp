#include "practice/typing/double_byte.h"

namespace qs {

bool isDoubleByte(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x1100 && u <= 0x11FF)     // Hangul jamo
           || (u >= 0x2E80 && u <= 0x9FFF)  // CJK symbols, kana, compatibility jamo, ideographs
           || (u >= 0xA960 && u <= 0xA97F)  // Hangul jamo extended-A
           || (u >= 0xAC00 && u <= 0xD7A3)  // Hangul syllables
           || (u >= 0xD7B0 && u <= 0xD7FF)  // Hangul jamo extended-B
           || (u >= 0xF900 && u <= 0xFAFF)  // CJK compatibility ideographs
           || (u >= 0xFE30 && u <= 0xFE4F)  // CJK compatibility forms
           || (u >= 0xFF01 && u <= 0xFF60)  // full-width ASCII forms
           || (u >= 0xFFE0 && u <= 0xFFE6); // full-width signs
}

} // namespace qs

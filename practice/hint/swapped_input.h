#pragma once
// Whether the typist is typing the model in the wrong input mode: Latin letters where the
// model has Hangul (dkssud for 안녕), or Hangul where it has Latin letters (ㅗ디ㅣㅐ for
// hello). A hint beside the judging: it reads the model and the typed text and changes
// nothing. No widgets; it runs on every change of a text page's box.
#include <QString>

namespace qs {

enum class SwappedInput {
    None,
    LatinForHangul, // typed in English mode where the model wants Hangul
    HangulForLatin, // typed in Hangul mode where the model wants Latin letters
};

// Looks at the last wrong stretch of typed: the characters at its end that differ from
// the model's character at the same position (or lie beyond the model's end). Speaks
// only for a stretch of at least two characters, and only when the stretch, typed in
// the other mode, gives the model from the stretch's first position on:
// - Latin for Hangul: the stretch holds no Hangul; its letters, composed as two-set
//   keystrokes the way the input boxes compose them, give the model's characters there.
//   The last composed syllable may still be growing, or may lose its final consonant to
//   a following vowel: it matches when its keys begin the keys of the model there.
// - Hangul for Latin: the stretch begins with Hangul; its syllables and jamo, taken
//   apart into their two-set keys, give the model's characters there. A model letter and
//   a key that type the same jamo match ('H' and 'h' are both ㅗ).
// Characters that are no letters (digits, blanks, punctuation) stand for themselves in
// both modes. Only the first kSwapHeadLength characters of a longer stretch are taken,
// so the cost of a call does not grow with what was typed.
SwappedInput detectSwappedInput(const QString& model, const QString& typed);

// Characters of a wrong stretch that decide; see detectSwappedInput().
inline constexpr int kSwapHeadLength = 12;

// True when the box is still in the mode the stretch was typed in, so that switching the
// mode silences the hint even before the wrong characters are taken back.
bool swapHintApplies(SwappedInput swap, bool hangulMode);

} // namespace qs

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

// Looks at what was typed since a point where typed and model agreed (the start of the
// text, or a character typed where the model has the same one): that stretch must be at
// least two characters long, begin with a wrong character, and, typed in the other mode,
// give the model from the stretch's first position on. Every such point is tried, the
// latest first, so a single character that happens to agree inside a stretch typed in
// the wrong mode (the blank between two words) does not end it; the stretch ends when
// something typed after the point is no longer the model in the other mode (a typo, a
// switch of mode, the right text again).
// - Latin for Hangul: the stretch holds no Hangul; its letters, composed as two-set
//   keystrokes the way the input boxes compose them, give the model's characters there.
//   The last composed syllable may still be growing, or may lose its final consonant to
//   a following vowel: it matches when its keys begin the keys of the model there.
// - Hangul for Latin: the stretch begins with Hangul and holds no Latin letter; its
//   syllables and jamo, taken apart into their two-set keys, give the model's characters
//   there. A model letter and a key that type the same jamo match ('H' and 'h' are
//   both ㅗ).
// Characters that are no letters (digits, blanks, punctuation) stand for themselves in
// both modes. The cost grows with the typed line only: a box holds one model line.
SwappedInput detectSwappedInput(const QString& model, const QString& typed);

// True when the box is still in the mode the stretch was typed in, so that switching the
// mode silences the hint even before the wrong characters are taken back.
bool swapHintApplies(SwappedInput swap, bool hangulMode);

} // namespace qs

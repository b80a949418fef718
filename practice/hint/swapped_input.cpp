#include "practice/hint/swapped_input.h"

#include "shell/input/hangul_composer.h"
#include "shell/input/two_set_keys.h"

namespace qs {

namespace {

using twoset::appendKeys;
using twoset::isHangul;
using twoset::jamoOfKey;

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// The keys that type c: a Hangul character's two-set keys, any other character itself.
void appendKeysOrSelf(QChar c, QString& out) {
    if (!appendKeys(c, out))
        out += c;
}

// A key typed in Hangul mode against a model character: the same character, or two
// letters that type the same jamo.
bool keyMatches(QChar key, QChar model) {
    if (key == model)
        return true;
    return isAsciiLetter(key) && isAsciiLetter(model) && jamoOfKey(key) == jamoOfKey(model);
}

bool latinForHangul(const QString& model, QStringView stretch, qsizetype start) {
    if (start >= model.size() || !isHangul(model[start]))
        return false;
    for (QChar c : stretch)
        if (isHangul(c))
            return false;

    // One composer, reused: making a libhangul context for every key would cost more than
    // the composing. The rule runs on the user-interface thread only.
    static HangulComposer composer;
    composer.reset();
    QString composed;
    for (QChar c : stretch) {
        if (c.unicode() < 0x80) {
            composed += composer.process(char(c.unicode())).commit;
        } else {
            composed += composer.flush();
            composed += c;
        }
    }
    composed += composer.flush();

    // Every composed character but the last equals the model's; the last one equals it
    // too, or its keys begin the keys of the model's next two characters (가 growing
    // into 각, or 앙 giving its ㅇ to the vowel after it: 아이).
    const qsizetype last = composed.size() - 1;
    for (qsizetype i = 0; i < last; ++i)
        if (start + i >= model.size() || composed[i] != model[start + i])
            return false;
    const qsizetype at = start + last;
    if (at < model.size() && composed[last] == model[at])
        return true;
    if (!isHangul(composed[last]) || at >= model.size())
        return false;
    QString typedKeys, modelKeys;
    appendKeysOrSelf(composed[last], typedKeys);
    appendKeysOrSelf(model[at], modelKeys);
    if (at + 1 < model.size())
        appendKeysOrSelf(model[at + 1], modelKeys);
    return modelKeys.startsWith(typedKeys);
}

bool hangulForLatin(const QString& model, QStringView stretch, qsizetype start) {
    if (!isHangul(stretch.front()) || start >= model.size() || !isAsciiLetter(model[start]))
        return false;
    // A Latin letter was typed in English mode: the typist has switched already.
    for (QChar c : stretch)
        if (isAsciiLetter(c))
            return false;
    QString keys;
    for (QChar c : stretch)
        appendKeysOrSelf(c, keys);
    // Keys past the model's end are typing beyond it, which the judging ends the line with.
    const qsizetype compared = qMin(keys.size(), model.size() - start);
    for (qsizetype i = 0; i < compared; ++i)
        if (!keyMatches(keys[i], model[start + i]))
            return false;
    return true;
}

} // namespace

SwappedInput detectSwappedInput(const QString& model, const QString& typed) {
    // The stretches to try begin where a wrong run begins: at the start, or right after a
    // character typed where the model has the same one. The latest is tried first; an
    // earlier one is tried when it fails, so that a character that happens to agree
    // (the blank between two words typed in the wrong mode) does not end the stretch.
    const qsizetype n = typed.size();
    for (qsizetype start = n - 2; start >= 0; --start) {
        if (start < model.size() && typed[start] == model[start])
            continue; // a stretch begins with a wrong character
        if (start > 0 && (start > model.size() || typed[start - 1] != model[start - 1]))
            continue; // not just after an agreement point
        const QStringView stretch = QStringView(typed).mid(start);
        if (latinForHangul(model, stretch, start))
            return SwappedInput::LatinForHangul;
        if (hangulForLatin(model, stretch, start))
            return SwappedInput::HangulForLatin;
    }
    return SwappedInput::None;
}

bool swapHintApplies(SwappedInput swap, bool hangulMode) {
    switch (swap) {
    case SwappedInput::LatinForHangul:
        return !hangulMode;
    case SwappedInput::HangulForLatin:
        return hangulMode;
    case SwappedInput::None:
        break;
    }
    return false;
}

} // namespace qs

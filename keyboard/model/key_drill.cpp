/*
 * Holds the drill's changing state over the constant keyboard model: a look per drawn key, kept in
 * a vector parallel to keyboardKeys(), plus the current target, its Shift, the finger, the wrong
 * keys and the counts. The page calls beginLevel(), then drawTarget() or lightTarget() for each
 * target, feeds key events to press() and release(), and asks levelOver() after each right press.
 * Every call that changes state clears lastRelease_, so undoRelease() only acts directly after the
 * release it undoes.
 */
#include "keyboard/model/key_drill.h"

#include "shell/core/vkey.h"

#include <algorithm>

namespace qs {

namespace {

// Far more draws than a uniform source ever needs for a group of two.
constexpr int kMaxDraws = 1000;

} // namespace

// Every key starts Hidden; setLook() and look() find a key's slot through keyIndex().
KeyDrill::KeyDrill() : looks_(keyboardKeys().size(), KeyLook::Hidden) {}

// Codes the drawing lacks, such as 229 or an unknown key, are ignored, so callers may pass any key
// code.
void KeyDrill::setLook(int code, KeyLook look) {
    const int i = keyIndex(code);
    if (i >= 0)
        looks_[size_t(i)] = look;
}

KeyLook KeyDrill::look(int imageCode) const {
    const int i = keyIndex(imageCode);
    return i < 0 ? KeyLook::Hidden : looks_[size_t(i)];
}

// A lit Shift key uses its own picture, "Key16LI" or "Key16RI", rather than "Key10016I"; any other
// key is named from its code, so a Target look on 65 gives "Key65I".
QString KeyDrill::picture(int imageCode) const {
    switch (look(imageCode)) {
    case KeyLook::Hidden:
        return {};
    case KeyLook::Target:
        if (imageCode == kLeftShiftImage)
            return shiftPictureName(1);
        if (imageCode == kRightShiftImage)
            return shiftPictureName(2);
        return pictureName(imageCode, 'I');
    case KeyLook::Pressed:
        return pictureName(imageCode, 'P');
    case KeyLook::Wrong:
        return pictureName(imageCode, 'X');
    }
    return {};
}

// The bitset answers codes 0..255 in constant time; any other code falls back to a search of the
// ordered list.
bool KeyDrill::isWrongKey(int key) const {
    if (key >= 0 && key < int(wrongSet_.size()))
        return wrongSet_.test(size_t(key));
    return std::find(wrongKeys_.begin(), wrongKeys_.end(), key) != wrongKeys_.end();
}

// A target key that was crossed is in the list too, so this darkens it; callers that must keep the
// target restore it afterwards.
void KeyDrill::clearWrongKeys() {
    for (int key : wrongKeys_)
        setLook(key, KeyLook::Hidden);
    wrongKeys_.clear();
    wrongSet_.reset();
}

// The guard skips the darkening before any target has been lit; lastTarget_ is kept, so the first
// draw of the new level still avoids repeating the previous target.
void KeyDrill::beginLevel(int level) {
    lastRelease_ = {};
    level_ = level;
    if (targetKey_ > 0) {
        setLook(targetKey_, KeyLook::Hidden);
        setLook(kLeftShiftImage, KeyLook::Hidden);
        setLook(kRightShiftImage, KeyLook::Hidden);
    }
    clearWrongKeys();
    levelHits_ = 0;
}

bool KeyDrill::levelOver(qint16 recurCount) const {
    return keyLevelOver(levelHits_, int(keyLevelGroup(level_).size()), recurCount);
}

qint32 KeyDrill::rightKeysLeft(qint16 recurCount) const {
    return keyLevelRightKeysLeft(levelHits_, int(keyLevelGroup(level_).size()), recurCount);
}

void KeyDrill::drawTarget(const std::function<double()>& next) {
    const QString group = keyLevelGroup(level_);
    const int length = int(group.size());
    if (length == 0)
        return;
    auto usable = [&](int position) {
        if (position < 1 || position > length)
            return 0;
        const int code = GetKeyCode(group.at(position - 1));
        return code != lastTarget_ ? code : 0;
    };
    int position = 0;
    int code = 0;
    // A null source always gives 0.0, which maps to position 0; that is never usable, so the walk
    // below picks the key.
    for (int draw = 0; draw < kMaxDraws && code == 0; ++draw) {
        position = drawKeyPosition(next ? next() : 0.0, length);
        code = usable(position);
    }
    // Walks the positions after the clamped one, wrapping round and ending on it: with L = 4 and
    // position 0 it tries 2, 3, 4, then 1.
    for (int step = 1; step <= length && code == 0; ++step) {
        position = (std::clamp(position, 1, length) + step - 1) % length + 1;
        code = usable(position);
    }
    if (code == 0)
        return; // a group of one target, drawn last time: nothing else to light
    light(group.at(position - 1), code);
}

bool KeyDrill::lightTarget(QChar c) {
    const int code = GetKeyCode(c);
    if (code == 0 || code == lastTarget_)
        return false;
    light(c, code);
    return true;
}

// The target code carries the Shift: '!' gives 1049, which decodes to key 49 with shiftState 2, so
// the right Shift is lit as well.
void KeyDrill::light(QChar c, int code) {
    lastRelease_ = {};
    character_ = c;
    lastTarget_ = code;
    const TargetKey target = decodeTarget(code);
    targetKey_ = target.key;
    shiftState_ = target.shiftState;
    setLook(targetKey_, KeyLook::Target);
    if (shiftState_ == 1)
        setLook(kLeftShiftImage, KeyLook::Target);
    else if (shiftState_ == 2)
        setLook(kRightShiftImage, KeyLook::Target);
    // Keys with no assigned finger, such as Space, keep the previous finger.
    finger_ = fingerOfKey(targetKey_, finger_);
    fingerShown_ = true;
}

QString KeyDrill::spokenTarget() const {
    if (character_.isNull() || targetKey_ <= 0)
        return QString();
    QString text = QStringLiteral("Press ") + spokenCharacter(character_);
    const auto fingers = keyboardFingers();
    if (finger_ >= 0 && size_t(finger_) < fingers.size())
        text += QStringLiteral(" with the ") + QString::fromLatin1(fingers[size_t(finger_)].spoken);
    if (shiftState_ == 1)
        text += QStringLiteral(", holding the left Shift");
    else if (shiftState_ == 2)
        text += QStringLiteral(", holding the right Shift");
    return text + u'.';
}

KeyDrill::Press KeyDrill::press(int key, int mask) {
    lastRelease_ = {};
    if (key == kVkProcessKey)
        return Press::Composing;
    if (key == kVkShift || key == kVkControl || key == kVkMenu)
        return Press::Ignored;
    // Set before judging, so a wrong press is overwritten with Wrong below and a right one stays
    // sunk until its release.
    setLook(key, KeyLook::Pressed);

    // An unshifted target accepts any mask except Shift alone; a shifted target needs Shift alone,
    // and the mask does not tell which Shift, so either side counts. Target 'A' with mask 0 is
    // right; '!' (key 49) with mask 1 is right.
    const bool shiftAlone = mask == kShift;
    const bool right =
        targetKey_ > 0 && key == targetKey_ && (shiftState_ == 0 ? !shiftAlone : shiftAlone);
    if (right) {
        if (shiftState_ == 1)
            setLook(kLeftShiftImage, KeyLook::Hidden);
        else if (shiftState_ == 2)
            setLook(kRightShiftImage, KeyLook::Hidden);
        clearWrongKeys();
        ++rightTotal_;
        ++levelHits_;
        return Press::Right;
    }
    if (!isWrongKey(key)) {
        wrongKeys_.push_back(key);
        if (key >= 0 && key < int(wrongSet_.size()))
            wrongSet_.set(size_t(key));
    }
    setLook(key, KeyLook::Wrong);
    ++wrongTotal_;
    return Press::Wrong;
}

void KeyDrill::release(int key) {
    lastRelease_ = {};
    const int i = keyIndex(key);
    if (i < 0)
        return;
    const bool wrong = isWrongKey(key);
    const bool target = targetKey_ > 0 && key == targetKey_;
    KeyLook& look = looks_[size_t(i)];
    lastRelease_ = {key, look};
    // The four cases: not wrong and not target goes Hidden; wrong and not target stays crossed;
    // wrong target goes Hidden and then red again; a target that is not wrong keeps its look, so a
    // key still pressed there stays sunk until the next target is lit.
    if (wrong == target)
        look = KeyLook::Hidden;
    if (target && look == KeyLook::Hidden)
        look = KeyLook::Target;
}

// Key 0 is the empty record's value, so it never matches.
void KeyDrill::undoRelease(int key) {
    if (key != 0 && key == lastRelease_.key)
        setLook(key, lastRelease_.before);
    lastRelease_ = {};
}

void KeyDrill::leave() {
    lastRelease_ = {};
    // Read before clearWrongKeys(), which darkens a crossed target, so a target on show can be
    // restored afterwards.
    const bool targetShown = targetKey_ > 0 && look(targetKey_) != KeyLook::Hidden;
    clearWrongKeys();
    for (KeyLook& l : looks_)
        if (l == KeyLook::Pressed)
            l = KeyLook::Hidden;
    if (targetShown)
        setLook(targetKey_, KeyLook::Target);
}

} // namespace qs

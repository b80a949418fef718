#pragma once
// The key drill's state and rules, without a widget: the target and its Shift, the finger
// to use, the picture each key of the drawing shows, the wrong keys since the last right
// one and the counts. The page turns key events into press()/release(), shows what the
// drill holds, and ends levels (messages and the level list are the page's).
#include "keyboard/model/keyboard_model.h"

#include <QString>
#include <bitset>
#include <functional>
#include <vector>

namespace qs {

// What the image over a key of the drawing shows.
enum class KeyLook : quint8 {
    Hidden,
    Target,  // "I": red with its label; on a Shift key, the lit Shift
    Pressed, // "P": grey, sunk in
    Wrong,   // "X": grey with a red cross
};

class KeyDrill {
  public:
    KeyDrill();

    // Starts level 0..6 afresh: the old target and both Shift keys go dark, the wrong keys
    // are cleared and the level's right keys start from 0. Counts, the last target and the
    // finger stay.
    void beginLevel(int level);
    bool levelOver(qint16 recurCount) const;

    // Lights the next target of the level: random fractions are taken from next until a
    // position holds a character whose target code differs from the last target, so a
    // target never comes twice in a row. A random source that keeps answering the same
    // value cannot hang it: after many draws the next usable character is taken.
    void drawTarget(const std::function<double()>& next);
    // Lights c as the next target, for a draw made elsewhere (the weak-key level). False,
    // and nothing changes, for a character without a target code or the last target.
    bool lightTarget(QChar c);

    enum class Press {
        Ignored,   // Shift, Ctrl or Alt alone
        Composing, // 229: the input method took the key; it counts neither way
        Right,     // the target with the wanted Shift (Ctrl or Alt do not spoil it)
        Wrong,     // anything else, a key the drawing lacks included
    };
    // A key pressed: its code and the mask 1 Shift, 2 Ctrl, 4 Alt. A right press darkens
    // the Shift key and every wrong key and counts; the caller then draws the next target
    // or ends the level.
    Press press(int key, int mask);
    // A key released: a right key and a key pressed without judgement go dark, a wrong key
    // stays crossed, and the target pressed wrongly turns red again.
    void release(int key);
    // The last release turned out to be the platform's auto-repeat (a press of the same key
    // followed it at once): the key shows again what it showed before that release. Does
    // nothing once anything else has happened to the drill since.
    void undoRelease(int key);
    // The page losing activation: wrong keys go dark and are forgotten. Keys held down go
    // dark too, as their release may never reach the page. A target on show (held, or
    // crossed for the wrong Shift) turns red again.
    void leave();

    // What the image of a key of the drawing shows (Hidden for a code not drawn), and the
    // picture's name: "Key65I", "Key16LI", ...; empty when hidden.
    KeyLook look(int imageCode) const;
    QString picture(int imageCode) const;
    // The looks of all keys, in the order of keyboardKeys().
    const std::vector<KeyLook>& looks() const { return looks_; }

    int level() const { return level_; }
    // The character to type (null before the first target) and its key and Shift.
    QChar character() const { return character_; }
    int targetKey() const { return targetKey_; } // 0 before the first target
    int shiftState() const { return shiftState_; }
    int lastTarget() const { return lastTarget_; }
    // The finger whose mark is shown, once a target has been drawn.
    int finger() const { return finger_; }
    bool fingerShown() const { return fingerShown_; }
    // The target in words, for a screen reader: "Press J with the right index finger.",
    // with ", holding the left Shift" when a Shift key is lit; empty before the first target.
    QString spokenTarget() const;

    qint32 levelHits() const { return levelHits_; }
    // Right keys still needed to finish the level (0 once it is over).
    qint32 rightKeysLeft(qint16 recurCount) const;
    qint64 rightTotal() const { return rightTotal_; }
    qint64 wrongTotal() const { return wrongTotal_; }
    // Keys pressed wrongly since the last right key, each once, in the order first pressed.
    const std::vector<int>& wrongKeys() const { return wrongKeys_; }

  private:
    void light(QChar c, int code);
    void setLook(int code, KeyLook look);
    bool isWrongKey(int key) const;
    void clearWrongKeys();

    std::vector<KeyLook> looks_;
    int level_ = 0;
    QChar character_;
    int targetKey_ = 0;
    int shiftState_ = 0;
    int lastTarget_ = 0;
    int finger_ = 0;
    bool fingerShown_ = false;
    qint32 levelHits_ = 0;
    qint64 rightTotal_ = 0;
    qint64 wrongTotal_ = 0;
    // A set, so that a key held down or pressed again costs the same with many wrong keys.
    std::vector<int> wrongKeys_;
    std::bitset<256> wrongSet_;
    struct {
        int key = 0; // 0: nothing to undo
        KeyLook before = KeyLook::Hidden;
    } lastRelease_;
};

} // namespace qs

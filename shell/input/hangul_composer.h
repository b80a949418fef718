#pragma once
// Hangul syllable composition on the two-set (dubeolsik) keyboard, without widgets.
// Letters are given as the ASCII letter of their QWERTY key: lower case unshifted,
// upper case with Shift ('r' is ㄱ, 'R' is ㄲ, 'k' is ㅏ).
#include <QString>
#include <memory>

namespace qs {

class HangulComposer {
  public:
    // What one step produced: text that is final (goes into the box) and the syllable
    // still being composed (shown, not yet in the box). Both may be non-empty at once:
    // the letter that starts a new syllable commits the previous one.
    struct Step {
        QString commit;
        QString preedit;
    };

    HangulComposer();
    ~HangulComposer();
    HangulComposer(const HangulComposer&) = delete;
    HangulComposer& operator=(const HangulComposer&) = delete;

    // Feeds one letter key. A character the keyboard does not know is committed as
    // itself, after whatever was being composed.
    Step process(char ascii);
    // Takes back the last jamo of the syllable being composed. Returns false, changing
    // nothing, when nothing is being composed (the caller then deletes normally).
    bool backspace();
    // Ends the syllable being composed and returns it (empty when there was none).
    QString flush();
    // Drops the syllable being composed.
    void reset();

    bool composing() const;
    QString preedit() const;

  private:
    struct Context;
    std::unique_ptr<Context> ic_;
};

} // namespace qs

// The Hangul composer on random key sequences: every byte is a key (0x08 Backspace,
// 0x00 flush, 0x01 reset, anything else a key as typed, non-letters and bytes above
// 0x7F included). The text a box would hold is built as the edit box builds it.
#include "fuzz/fuzz_support.h"
#include "shell/input/hangul_composer.h"

using namespace qs;

namespace {

// Committed text must be whole characters: no lone surrogate, no NUL unless typed.
void checkText(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate())
            QS_FUZZ_CHECK(i + 1 < s.size() && s[++i].isLowSurrogate());
        else
            QS_FUZZ_CHECK(!s[i].isLowSurrogate());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HangulComposer composer;
    QString box;
    for (size_t i = 0; i < size; ++i) {
        const char key = char(data[i]);
        const bool wasComposing = composer.composing();
        const QString preeditBefore = composer.preedit();
        QS_FUZZ_CHECK(wasComposing == !preeditBefore.isEmpty());
        switch (key) {
        case '\x08':
            // Takes back a jamo exactly when something is being composed.
            QS_FUZZ_CHECK(composer.backspace() == wasComposing);
            if (!wasComposing)
                box.chop(1);
            break;
        case '\0': {
            const QString flushed = composer.flush();
            QS_FUZZ_CHECK(flushed == preeditBefore);
            box += flushed;
            QS_FUZZ_CHECK(!composer.composing());
            break;
        }
        case '\x01':
            composer.reset();
            QS_FUZZ_CHECK(!composer.composing() && composer.preedit().isEmpty());
            break;
        default: {
            const HangulComposer::Step step = composer.process(key);
            checkText(step.commit);
            QS_FUZZ_CHECK(step.preedit == composer.preedit());
            // One syllable at a time is composed.
            QS_FUZZ_CHECK(step.preedit.size() <= 1);
            // A key the keyboard does not know ends up in the box as itself.
            const bool letter = (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
            if (!letter)
                QS_FUZZ_CHECK(step.preedit.isEmpty() && !step.commit.isEmpty() &&
                              step.commit.back() == QLatin1Char(key));
            box += step.commit;
            break;
        }
        }
        QS_FUZZ_CHECK(composer.preedit().size() <= 1);
    }
    box += composer.flush();
    checkText(box);
    return 0;
}

/*
 * Wraps a libhangul input context on its "2" keyboard behind HangulComposer. process() feeds one
 * ASCII key, then reads back both the commit string and the preedit string; backspace(), flush()
 * and reset() act on the syllable being composed. When hangul_ic_new gives no context, every
 * method falls back: keys are committed as themselves and nothing is ever composing.
 */
#include "shell/input/hangul_composer.h"

#include <hangul.h>

namespace qs {

namespace {

// Counts the UCS-4 code points up to the terminating zero and copies them; a null pointer gives an
// empty QString.
QString fromUcs(const ucschar* s) {
    if (!s)
        return QString();
    qsizetype n = 0;
    while (s[n])
        ++n;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(s), n);
}

} // namespace

struct HangulComposer::Context {
    HangulInputContext* hic = hangul_ic_new("2");
    ~Context() {
        if (hic)
            hangul_ic_delete(hic);
    }
};

HangulComposer::HangulComposer() : ic_(std::make_unique<Context>()) {}
HangulComposer::~HangulComposer() = default;

HangulComposer::Step HangulComposer::process(char ascii) {
    Step step;
    if (!ic_->hic) {
        step.commit = QString(QLatin1Char(ascii));
        return step;
    }
    const bool taken = hangul_ic_process(ic_->hic, ascii);
    // A key the keyboard does not take still ends the syllable before it: the commit
    // string has to be read whatever process() answered.
    step.commit = fromUcs(hangul_ic_get_commit_string(ic_->hic));
    if (!taken)
        step.commit += QLatin1Char(ascii);
    step.preedit = fromUcs(hangul_ic_get_preedit_string(ic_->hic));
    return step;
}

bool HangulComposer::backspace() {
    return ic_->hic && hangul_ic_backspace(ic_->hic);
}

QString HangulComposer::flush() {
    return ic_->hic ? fromUcs(hangul_ic_flush(ic_->hic)) : QString();
}

void HangulComposer::reset() {
    if (ic_->hic)
        hangul_ic_reset(ic_->hic);
}

bool HangulComposer::composing() const {
    return ic_->hic && !hangul_ic_is_empty(ic_->hic);
}

QString HangulComposer::preedit() const {
    return ic_->hic ? fromUcs(hangul_ic_get_preedit_string(ic_->hic)) : QString();
}

} // namespace qs

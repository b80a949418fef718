/*
 * Keeps one hint per page. update checks the box's text for a swapped mode, drops a result the
 * box's current mode no longer fits, and acts only when the result differs from shown_. hide
 * clears the badge emphasis and puts back the page's help sentence.
 */
#include "practice/hint/swap_hint.h"

#include "shell/core/mainframe.h"
#include "shell/input/hangul_edit.h"

namespace qs {

QString swapHintText(SwappedInput swap) {
    // Two lines at most: the help line shows no more at the window's normal size.
    switch (swap) {
    case SwappedInput::LatinForHangul:
        return QStringLiteral("English input is on: press the Hangul key or Shift+Space for "
                              "Hangul.\n영문 입력 상태입니다. 한/영 키나 Shift+Space로 바꾸세요.");
    case SwappedInput::HangulForLatin:
        return QStringLiteral("Hangul input is on: press the Hangul key or Shift+Space for "
                              "English.\n한글 입력 상태입니다. 한/영 키나 Shift+Space로 바꾸세요.");
    case SwappedInput::None:
        break;
    }
    return QString();
}

SwapHint::SwapHint(QString pageHelp) : pageHelp_(std::move(pageHelp)) {}

void SwapHint::update(HangulLineEdit* box, const QString& model) {
    // Taking the hint off the previous box first resets shown_, so the same swap on the new box
    // still counts as a change and is shown there.
    if (box_ && box_ != box)
        hide();
    SwappedInput swap = detectSwappedInput(model, box->text());
    if (!swapHintApplies(swap, box->hangulMode()))
        swap = SwappedInput::None;
    // An unchanged result leaves the help line and badge alone, so keystrokes inside one stretch
    // rewrite nothing.
    if (swap == shown_)
        return;
    if (swap == SwappedInput::None) {
        hide();
        return;
    }
    shown_ = swap;
    box_ = box;
    if (MainFrame* f = frame())
        f->setHelperSay(swapHintText(swap));
    box->setModeEmphasised(true);
}

void SwapHint::hide(bool restoreHelp) {
    if (box_)
        box_->setModeEmphasised(false);
    box_ = nullptr;
    // With no hint shown, the help line is not rewritten.
    if (shown_ == SwappedInput::None)
        return;
    shown_ = SwappedInput::None;
    if (restoreHelp)
        if (MainFrame* f = frame())
            f->setHelperSay(pageHelp_);
}

} // namespace qs

#include "practice/hint/swap_hint.h"

#include "shell/core/mainframe.h"
#include "shell/input/hangul_edit.h"

namespace qs {

QString swapHintText(SwappedInput swap) {
    switch (swap) {
    case SwappedInput::LatinForHangul:
        return QStringLiteral("Input is in English mode: press the Hangul key or Shift+Space "
                              "to type Hangul.\n"
                              "영문 입력 상태입니다. 한/영 키나 Shift+Space로 한글 입력으로 "
                              "바꾸세요.");
    case SwappedInput::HangulForLatin:
        return QStringLiteral("Input is in Hangul mode: press the Hangul key or Shift+Space "
                              "to type English.\n"
                              "한글 입력 상태입니다. 한/영 키나 Shift+Space로 영문 입력으로 "
                              "바꾸세요.");
    case SwappedInput::None:
        break;
    }
    return QString();
}

SwapHint::SwapHint(QString pageHelp) : pageHelp_(std::move(pageHelp)) {}

void SwapHint::update(HangulLineEdit* box, const QString& model) {
    if (box_ && box_ != box)
        hide();
    SwappedInput swap = detectSwappedInput(model, box->text());
    if (!swapHintApplies(swap, box->hangulMode()))
        swap = SwappedInput::None;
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
    if (shown_ == SwappedInput::None)
        return;
    shown_ = SwappedInput::None;
    if (restoreHelp)
        if (MainFrame* f = frame())
            f->setHelperSay(pageHelp_);
}

} // namespace qs

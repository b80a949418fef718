#pragma once
// The real message box, input box and modal runner. The input box types into a
// HangulLineEdit, so names can be given in Hangul without a system input method.
#include "shell/core/services.h"

namespace qs {

class QtDialogs final : public Dialogs {
  public:
    MsgResult msgBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& title, MsgResult defaultButton) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    int exec(QDialog& dialog) override;
};

} // namespace qs

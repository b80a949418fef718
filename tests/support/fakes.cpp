/*
 * Records each call to the random and dialog seams and answers from the front of its scripted
 * queue, with a fixed fallback once a queue is empty.
 */
#include "tests/support/fakes.h"

#include <QDialog>

namespace qs::test {

double FakeRandom::next() {
    if (!values.empty()) {
        // last_ keeps the value just taken, so values {0.2, 0.7} yield 0.2, 0.7, 0.7, and so on.
        last_ = values.front();
        values.pop_front();
    }
    return last_;
}

MsgResult FakeDialogs::msgBox(QWidget*, const QString& text, MsgButtons buttons, MsgIcon icon,
                              const QString& title, MsgResult defaultButton) {
    messages.push_back({text, buttons, icon, title, defaultButton});
    if (whileOpen) {
        const MsgCall call = messages.back(); // the hook may open further boxes
        whileOpen(call);
    }
    if (!msgAnswers.empty()) {
        const MsgResult r = msgAnswers.front();
        msgAnswers.pop_front();
        return r;
    }
    return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
}

QString FakeDialogs::inputBox(QWidget*, const QString& prompt, const QString&, const QString&) {
    prompts << prompt;
    if (inputAnswers.empty())
        return QString();
    const QString r = inputAnswers.front();
    inputAnswers.pop_front();
    return r;
}

int FakeDialogs::exec(QDialog& dialog) {
    if (execHandlers.empty()) {
        execWithoutHandler << QString::fromLatin1(dialog.metaObject()->className());
        return QDialog::Rejected;
    }
    // The handler is popped before it runs, so it may queue handlers for dialogs it opens in turn.
    auto handler = std::move(execHandlers.front());
    execHandlers.pop_front();
    return handler(dialog);
}

} // namespace qs::test

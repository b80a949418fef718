/*
 * Implements the program's dialogs on Qt widgets. msgBox maps the program's button sets, icons and
 * default answer onto a QMessageBox, then maps the clicked button back to a MsgResult. inputBox
 * builds a small dialog around a HangulLineEdit and returns its text. exec runs any dialog
 * modally. Every shown text passes through shownLines, and an empty title becomes "QStroke".
 */
#include "shell/ui/qt_dialogs.h"

#include "shell/input/hangul_edit.h"
#include "shell/ui/shown_text.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qs {

namespace {

QString titleOrDefault(const QString& title) {
    return title.isEmpty() ? QStringLiteral("QStroke") : title;
}

} // namespace

MsgResult QtDialogs::msgBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                            const QString& title, MsgResult defaultButton) {
    QMessageBox box(parent);
    box.setWindowTitle(titleOrDefault(title));
    // Texts may quote user names: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(shownLines(text));
    box.setIcon(icon == MsgIcon::Information ? QMessageBox::Information
                : icon == MsgIcon::Critical  ? QMessageBox::Critical
                                             : QMessageBox::NoIcon);
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    // Ok, and any value not listed, maps to the Ok button.
    const auto toStd = [](MsgResult r) {
        switch (r) {
        case MsgResult::Cancel:
            return QMessageBox::Cancel;
        case MsgResult::Yes:
            return QMessageBox::Yes;
        case MsgResult::No:
            return QMessageBox::No;
        case MsgResult::Ok:
            break;
        }
        return QMessageBox::Ok;
    };
    QMessageBox::StandardButton def = toStd(defaultButton);
    // A default that the button set lacks falls back: OkCancel with default Yes has no Yes button,
    // so box.button returns null and Ok becomes the default; YesNo falls back to Yes.
    if (!box.button(def))
        def = buttons == MsgButtons::YesNo ? QMessageBox::Yes : QMessageBox::Ok;
    box.setDefaultButton(def);
    box.exec();
    // Escape and the close box give the box's cancelling answer: Cancel, No, or the
    // only button.
    const QAbstractButton* clicked = box.clickedButton();
    // The answer comes from the clicked button, not from exec's return value; a box with only Ok
    // can only answer Ok.
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgResult::Ok;
    case MsgButtons::OkCancel:
        return clicked == box.button(QMessageBox::Ok) ? MsgResult::Ok : MsgResult::Cancel;
    case MsgButtons::YesNo:
        return clicked == box.button(QMessageBox::Yes) ? MsgResult::Yes : MsgResult::No;
    }
    return MsgResult::Ok;
}

QString QtDialogs::inputBox(QWidget* parent, const QString& prompt, const QString& title,
                            const QString& defaultText) {
    QDialog dlg(parent);
    dlg.setWindowTitle(titleOrDefault(title));
    dlg.setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* label = new QLabel(shownLines(prompt), &dlg);
    // The prompt is plain text too, so a quoted name is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto* edit = new HangulLineEdit(&dlg);
    edit->setObjectName(QStringLiteral("inputBoxEdit"));
    edit->setText(defaultText);
    // With the default text selected, the first keystroke replaces it.
    edit->selectAll();
    edit->setMinimumWidth(280);
    label->setBuddy(edit);
    auto* hint = new QLabel(QStringLiteral("Hangul key or Shift+Space: Hangul / English"), &dlg);
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    hint->setFont(small);
    hint->setEnabled(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(hint);
    layout->addSpacing(4);
    layout->addWidget(buttons);
    // The dialog keeps its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    edit->setFocus();

    // Cancel, Escape and the close box all return an empty string, the same value an accepted
    // empty entry gives.
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    // A syllable still being composed is committed before the text is read, so the last typed
    // syllable is part of the answer.
    edit->commitComposition();
    return edit->text();
}

// Returns QDialog::exec's result code, so callers compare it with QDialog::Accepted.
int QtDialogs::exec(QDialog& dialog) {
    return dialog.exec();
}

} // namespace qs

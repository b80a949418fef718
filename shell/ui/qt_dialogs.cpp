#include "shell/ui/qt_dialogs.h"

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace qs {

MsgResult QtDialogs::msgBox(QWidget* parent, const QString& text, MsgButtons buttons,
                            MsgIcon icon, const QString& title, MsgResult defaultButton) {
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("QStroke") : title);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(shown);
    box.setIcon(icon == MsgIcon::Information ? QMessageBox::Information
                : icon == MsgIcon::Critical  ? QMessageBox::Critical
                                             : QMessageBox::NoIcon);
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    const auto toStd = [](MsgResult r) {
        switch (r) {
        case MsgResult::Cancel: return QMessageBox::Cancel;
        case MsgResult::Yes: return QMessageBox::Yes;
        case MsgResult::No: return QMessageBox::No;
        case MsgResult::Ok: break;
        }
        return QMessageBox::Ok;
    };
    QMessageBox::StandardButton def = toStd(defaultButton);
    if (!box.button(def))
        def = buttons == MsgButtons::YesNo ? QMessageBox::Yes : QMessageBox::Ok;
    box.setDefaultButton(def);
    switch (box.exec()) {
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: break;
    }
    // Escape or the close box: the box's cancelling answer
    if (buttons == MsgButtons::OkCancel && box.clickedButton() != box.button(QMessageBox::Ok))
        return MsgResult::Cancel;
    return MsgResult::Ok;
}

QString QtDialogs::inputBox(QWidget* parent, const QString& prompt, const QString& title,
                            const QString& defaultText) {
    QInputDialog dlg(parent);
    dlg.setWindowTitle(title.isEmpty() ? QStringLiteral("QStroke") : title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.textValue();
}

int QtDialogs::exec(QDialog& dialog) { return dialog.exec(); }

} // namespace qs

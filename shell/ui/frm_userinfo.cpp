#include "shell/ui/frm_userinfo.h"

#include "shell/core/convert.h"
#include "shell/core/services.h"
#include "shell/core/settings.h"
#include "shell/core/twips.h"
#include "shell/ui/fonts.h"
#include "shell/ui/signin.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

namespace qs {

namespace {

const QString kCaption = QStringLiteral("Choice User !");
const QString kFailureTitle = QStringLiteral("Input failure new user.");

} // namespace

frmUserInfo::frmUserInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(kCaption);
    setFixedSize(twSize(4665, 2535));
    setFont(arialFont(9.75));

    Frame1 = new QFrame(this);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(twRect(15, 0, 4635, 2010));
    static constexpr int kRowTops[4] = {180, 630, 1065, 1515};
    for (int n = 1; n <= kUserSlots; ++n) {
        auto* button = new QPushButton(Frame1);
        const int left = n % 2 == 1 ? 75 : 2355;
        button->setGeometry(twRect(left, kRowTops[(n - 1) / 2], 2190, 390));
        connect(button, &QPushButton::clicked, this, [this, n] { cmdUser_Click(n); });
        cmdUser_[n - 1] = button;
    }

    cmdAddUser = new QPushButton(QStringLiteral("Add! (&A)"), this);
    cmdAddUser->setGeometry(twRect(135, 2100, 2115, 345));
    connect(cmdAddUser, &QPushButton::clicked, this, [this] {
        setWindowTitle(QStringLiteral("Press the save button of user."));
        mMode = 1;
    });

    cmdDelUser = new QPushButton(QStringLiteral("Delete! (&D)"), this);
    cmdDelUser->setGeometry(twRect(2385, 2100, 2205, 345));
    connect(cmdDelUser, &QPushButton::clicked, this, [this] {
        setWindowTitle(QStringLiteral("Press the delete button of user."));
        mMode = 2;
    });

    for (int n = 1; n <= kUserSlots; ++n)
        setSlot(n, UserSlotName(n));
}

void frmUserInfo::setSlot(int n, const QString& name) {
    tags_[n - 1] = name;
    // "&" + n gives the slot's access key; an ampersand inside the name is shown as
    // itself rather than turning the next letter into a second access key.
    QString caption;
    if (!name.isEmpty()) {
        QString shown = name;
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        caption = QStringLiteral("&") + Str(n) + QStringLiteral(" ") + shown;
    }
    cmdUser_[n - 1]->setText(caption);
    // A long name is cut off on the button; the tooltip shows it whole
    // (as plain text: a tooltip that looks like markup would be rendered, images included).
    cmdUser_[n - 1]->setToolTip(name.isEmpty() ? QString() : Qt::convertFromPlainText(name));
    // A free slot's button shows nothing; a screen reader still names it.
    cmdUser_[n - 1]->setAccessibleName(name.isEmpty() ? QStringLiteral("Free slot %1").arg(n)
                                                      : QStringLiteral("%1 %2").arg(n).arg(name));
}

void frmUserInfo::cmdUser_Click(int n) {
    if (chosen_)
        return;
    switch (mMode) {
    case 0:
        if (!cmdUser(n)->text().isEmpty()) {
            gUserName = tags_[n - 1];
            gUserNum = static_cast<qint16>(n);
            chosen_ = true;
            accept();
            return;
        }
        // A free slot: the click adds a user there instead.
        mMode = 1;
        addUser(n);
        break;
    case 1:
        addUser(n);
        break;
    default:
        deleteUser(n);
        break;
    }
    disarm();
}

void frmUserInfo::addUser(int n) {
    Dialogs* dialogs = services().dialogs;
    if (!dialogs)
        return;
    const QString name = dialogs->inputBox(this, QStringLiteral("Input new user name."),
                                           QStringLiteral("Insert user."), QString());
    if (name.isEmpty()) {
        dialogs->msgBox(this, QStringLiteral("Cancel input or was not input name."), MsgButtons::Ok,
                        MsgIcon::Critical, kFailureTitle);
        return;
    }
    for (const QString& taken : tags_) {
        if (taken == name) {
            dialogs->msgBox(this,
                            QStringLiteral("Sorry, Was not registration because aleady same name"),
                            MsgButtons::Ok, MsgIcon::Critical, kFailureTitle);
            return;
        }
    }
    const QString section = userSection(n);
    // A user is stored whole or not at all.
    WriteSettingsTogether([&] {
        WriteSetting(section, QStringLiteral("Name"), name);
        WriteSetting(section, QStringLiteral("Level"), QStringLiteral("0"));
        WriteSetting(section, QStringLiteral("Speed"), QString());
        WriteSetting(section, QStringLiteral("Accur"), QString());
    });
    setSlot(n, name);
}

void frmUserInfo::deleteUser(int n) {
    Dialogs* dialogs = services().dialogs;
    if (!dialogs)
        return;
    const MsgResult answer =
        dialogs->msgBox(this, tags_[n - 1] + QStringLiteral(". Delete of your data."),
                        MsgButtons::OkCancel, MsgIcon::None, QStringLiteral("Confirmation delete"));
    if (answer != MsgResult::Ok)
        return;
    // Only the name and its companions are emptied: the slot's day history stays.
    const QString section = userSection(n);
    WriteSettingsTogether([&] {
        for (const char* key : {"Name", "Level", "Speed", "Accur"})
            WriteSetting(section, QString::fromLatin1(key), QString());
    });
    setSlot(n, QString());
}

void frmUserInfo::disarm() {
    setWindowTitle(kCaption);
    mMode = 0;
}

void frmUserInfo::keyPressEvent(QKeyEvent* event) {
    // Escape would reject the dialog; the only way out is choosing a user.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmUserInfo::closeEvent(QCloseEvent* event) {
    if (!chosen_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmUserInfo::showEvent(QShowEvent* event) {
    // Centred on the window that opened it, or on the screen while that is not shown
    // (during start-up).
    QRect frame = frameGeometry();
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && owner->isVisible()) {
        frame.moveCenter(owner->frameGeometry().center());
        move(frame.topLeft());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

} // namespace qs

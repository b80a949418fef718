/*
 * Shows the start picture as a frameless, fixed-size dialog where a listed user signs in or asks
 * for the user dialog. The constructor builds the controls and routes every child's key presses
 * through eventFilter. It then fills the list from the user slots and preselects the stored
 * current user. signIn and newUser each set outcome_ once and accept. After that, keys are no
 * longer taken and closeEvent lets the window close. gotUserInfo_ runs only on a sign-in, after
 * UserName and UserNo are set.
 */
#include "shell/ui/frm_splash.h"

#include "shell/core/convert.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/settings.h"
#include "shell/core/twips.h"
#include "shell/ui/fonts.h"
#include "shell/ui/signin.h"
#include "shell/ui/title_picture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace qs {

frmSplash::frmSplash(std::function<void()> gotUserInfo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), gotUserInfo_(std::move(gotUserInfo)) {
    setFixedSize(twSize(5955, 4125));
    setFont(arialFont(9.75));

    Image1 = new TitlePicture(this);
    Image1->setGeometry(rect());

    Combo1 = new QComboBox(this);
    Combo1->setEditable(false);
    Combo1->setGeometry(twRect(4020, 3030, 1815, 360));
    Combo1->setAccessibleName(QStringLiteral("User"));
    Combo1->setAccessibleDescription(
        QStringLiteral("Choose your name; Enter, Space or Escape signs in."));

    Command2 = new QPushButton(QStringLiteral("Ok ! (Enter)"), this);
    Command2->setGeometry(twRect(4020, 3405, 1800, 300));
    Command2->setDefault(true);

    Command1 = new QPushButton(QStringLiteral("New ! (&U)"), this);
    Command1->setGeometry(twRect(4020, 3735, 1800, 270));
    Command1->setAutoDefault(false);

    connect(Image1, &TitlePicture::clicked, this, &frmSplash::signIn);
    connect(Command2, &QPushButton::clicked, this, &frmSplash::signIn);
    connect(Command1, &QPushButton::clicked, this, &frmSplash::newUser);

    // Installed on every child that exists at this point, so Space, Escape and Enter reach
    // takesKey whichever control has focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    fillList();
    Combo1->setFocus();
}

void frmSplash::fillList() {
    Combo1->clear();
    // Empty slots are skipped, so item index and slot number can differ, and the slot number is
    // kept as item data. For example, with only slots 1 and 3 named, items 0 and 1 carry data 1
    // and 3.
    for (int n = 1; n <= kUserSlots; ++n) {
        const QString name = UserSlotName(n);
        if (!name.isEmpty())
            Combo1->addItem(name, n);
    }
    // When no current user is stored, the first listed name is the default and gets selected. With
    // an empty list the default is empty and the selection stays -1.
    const QString first = Combo1->count() > 0 ? Combo1->itemText(0) : QString();
    const QString current =
        ReadSetting(QStringLiteral("CurrentUser"), QStringLiteral("Name"), first);
    int selected = -1;
    if (!current.isEmpty()) {
        for (int i = 0; i < Combo1->count(); ++i) {
            if (Combo1->itemText(i) == current) {
                selected = i;
                break;
            }
        }
    }
    // QComboBox selects its first item by itself; a name that is no longer listed
    // must leave the list without a selection.
    Combo1->setCurrentIndex(selected);
}

bool frmSplash::takesKey(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Escape also signs in rather than rejecting the dialog.
        signIn();
        return true;
    default:
        return false;
    }
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    // Once a choice is made, key presses pass on to normal handling.
    if (event->type() == QEvent::KeyPress && outcome_ == Outcome::None)
        return takesKey(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (outcome_ == Outcome::None && takesKey(event))
        return;
    QDialog::keyPressEvent(event);
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // A close request before signing in or New is refused, so outcome() is never None after a
    // normal end.
    if (outcome_ == Outcome::None)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmSplash::showEvent(QShowEvent* event) {
    // Centred on the screen: the main window is not shown yet during start-up.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void frmSplash::signIn() {
    if (outcome_ != Outcome::None)
        return;
    const int index = Combo1->currentIndex();
    // With nothing selected (a stored name no longer listed, or an empty list), Enter acts like
    // New.
    if (index < 0) {
        newUser();
        return;
    }
    QStrokeMain::UserName = Combo1->itemText(index);
    QStrokeMain::UserNo = static_cast<qint16>(Combo1->itemData(index).toInt());
    // outcome_ is set before the callback, so a click or key during gotUserInfo_ returns early
    // instead of signing in twice.
    outcome_ = Outcome::SignedIn;
    if (gotUserInfo_)
        gotUserInfo_();
    accept();
}

void frmSplash::newUser() {
    if (outcome_ != Outcome::None)
        return;
    outcome_ = Outcome::New;
    accept();
}

} // namespace qs

/*
 * Implements sign-in. RunSplash shows the start picture and, unless it ends signed in, hands over
 * to the user dialog. ChooseUser stores the chosen slot's name and number in QStrokeMain.
 * LoadUserAverages reads that user's averages for the current day from the settings. When
 * services().dialogs is null, no window is shown.
 */
#include "shell/ui/signin.h"

#include "shell/core/convert.h"
#include "shell/core/dates.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/settings.h"
#include "shell/ui/frm_splash.h"
#include "shell/ui/frm_userinfo.h"

namespace qs {

QString UserSlotName(int n) {
    return ReadSetting(userSection(n), QStringLiteral("Name"), QString());
}

void RunSplash(QWidget* parent, const SignInHooks& hooks) {
    frmSplash::Outcome outcome = frmSplash::Outcome::None;
    if (Dialogs* dialogs = services().dialogs) {
        frmSplash splash(hooks.gotUserInfo, parent);
        dialogs->exec(splash);
        outcome = splash.outcome();
    }
    if (outcome == frmSplash::Outcome::SignedIn)
        return;
    // New, or the start picture went away without a choice: the user dialog decides.
    if (hooks.getUserInfo) {
        hooks.getUserInfo();
        return;
    }
    ChooseUser(parent);
    if (hooks.gotUserInfo)
        hooks.gotUserInfo();
}

void ChooseUser(QWidget* parent) {
    Dialogs* dialogs = services().dialogs;
    if (!dialogs)
        return;
    frmUserInfo dialog(parent);
    const int result = dialogs->exec(dialog);
    // A cancelled dialog, or a slot number below 1, leaves the current user unchanged.
    if (result != QDialog::Accepted || dialog.gUserNum < 1)
        return;
    QStrokeMain::UserName = dialog.gUserName;
    QStrokeMain::UserNo = dialog.gUserNum;
}

void LoadUserAverages() {
    QString speed = QStringLiteral("0");
    QString accuracy = QStringLiteral("0");
    const QString section = userSection(QStrokeMain::UserNo);
    const std::optional<QDate> saved =
        sdateDay(ReadSetting(section, QStringLiteral("SDate"), QString()));
    const Clock* clock = services().clock;
    // With no readable SDate, no clock, or a stored day other than today, both averages stay "0".
    if (saved && clock && *saved == dayOfDateTime(clock->now())) {
        // The day's record is the highest filled day slot.
        for (int i = 13; i >= 0; --i) {
            const QString s = ReadSetting(section, QStringLiteral("Speed") + Str(i), QString());
            if (s.isEmpty())
                continue;
            speed = s;
            const QString a = ReadSetting(section, QStringLiteral("Accur") + Str(i), QString());
            if (!a.isEmpty())
                accuracy = a;
            break;
        }
    }
    QStrokeMain::AvgSpeed = speed;
    QStrokeMain::AvgAccuracy = accuracy;
}

} // namespace qs

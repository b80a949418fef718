// Temporary stand-in until the sign-in windows land: signs in the first stored user,
// or a user named "Guest" in slot 1.
#include "shell/ui/signin.h"

#include "shell/core/qstrokemain.h"
#include "shell/core/settings.h"

namespace qs {

void RunSplash(QWidget*, const SignInHooks& hooks) {
    QStrokeMain::UserName = ReadSetting(QStringLiteral("User1"), QStringLiteral("Name"), QString());
    if (QStrokeMain::UserName.isEmpty()) {
        QStrokeMain::UserName = QStringLiteral("Guest");
        WriteSetting(QStringLiteral("user1"), QStringLiteral("Name"), QStrokeMain::UserName);
    }
    QStrokeMain::UserNo = 1;
    if (hooks.gotUserInfo)
        hooks.gotUserInfo();
}

void ChooseUser(QWidget*) {}

void LoadUserAverages() {
    QStrokeMain::AvgSpeed = QStringLiteral("0");
    QStrokeMain::AvgAccuracy = QStringLiteral("0");
}

} // namespace qs

#pragma once
// Signing in: the start picture frmSplash, the user dialog frmUserInfo and the loading
// of the chosen user's day averages. frmMain's GetUserInfo/GotUserInfo call these.
// Every window here is run through services().dialogs->exec, so tests can drive it.
#include <functional>

class QWidget;

namespace qs {

struct SignInHooks {
    std::function<void()> getUserInfo; // frmMain::GetUserInfo
    std::function<void()> gotUserInfo; // frmMain::GotUserInfo
};

// Start-up: shows frmSplash modally until a user has signed in. On return UserName and
// UserNo are set and GotUserInfo has run (directly, or through GetUserInfo after New).
void RunSplash(QWidget* parent, const SignInHooks& hooks);

// The first half of GetUserInfo: shows frmUserInfo modally until a user is chosen,
// then sets UserName and UserNo. The caller runs GotUserInfo afterwards.
void ChooseUser(QWidget* parent);

// The first step of GotUserInfo: AvgSpeed and AvgAccuracy for the day from the
// user's section of the store.
void LoadUserAverages();

} // namespace qs

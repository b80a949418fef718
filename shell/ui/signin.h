#pragma once
// Signing in: the start picture frmSplash, the user dialog frmUserInfo and the loading
// of the chosen user's day averages. frmMain's GetUserInfo/GotUserInfo call these.
// Every window here is run through services().dialogs->exec, so tests can drive it.
#include <QString>
#include <functional>

class QWidget;

namespace qs {

struct SignInHooks {
    std::function<void()> getUserInfo; // frmMain::GetUserInfo
    std::function<void()> gotUserInfo; // frmMain::GotUserInfo
};

// Start-up: shows frmSplash modally until a user has signed in. On return UserName and
// UserNo are set and GotUserInfo has run (directly, or through GetUserInfo after New).
// The start picture can only be left by signing in or by New; should it end any other
// way, New runs, so start-up never goes on without a user. Without a getUserInfo hook,
// New runs ChooseUser and then gotUserInfo itself.
void RunSplash(QWidget* parent, const SignInHooks& hooks);

// The first half of GetUserInfo: shows frmUserInfo modally until a user is chosen,
// then sets UserName and UserNo. The caller runs GotUserInfo afterwards. Should the
// dialog end without a choice, UserName and UserNo keep their values.
void ChooseUser(QWidget* parent);

// The first step of GotUserInfo: AvgSpeed and AvgAccuracy for the day from the section
// "User" + UserNo. On the day of the user's "SDate" they are the day's own record (the
// highest filled day slot), so a second sign-in on one day goes on averaging where the
// first left off; on any other day, or with no record, they are "0".
void LoadUserAverages();

// Number of user slots; slots are numbered 1..kUserSlots.
constexpr int kUserSlots = 8;

// The name stored in slot n; empty for a free slot.
QString UserSlotName(int n);

} // namespace qs

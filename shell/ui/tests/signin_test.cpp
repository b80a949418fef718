// The start picture, the user dialog and the day averages loaded at sign-in, driven
// through the dialog seam with real clicks and keys.
#include "shell/core/qstrokemain.h"
#include "shell/core/settings.h"
#include "shell/core/twips.h"
#include "shell/ui/frm_splash.h"
#include "shell/ui/frm_userinfo.h"
#include "shell/ui/signin.h"
#include "shell/ui/title_picture.h"
#include "tests/support/fixtures.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <functional>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace qs::test {
namespace {

// Default passed to ReadSetting, so a key that was never written reads as this marker and can be
// told apart from a key stored as an empty string; several tests below check for exactly that
// difference.
const QString kMissing = QStringLiteral("<missing>");

// Records the titles of input boxes, which FakeDialogs does not keep, and passes every
// call on to it.
class TitledDialogs final : public Dialogs {
  public:
    // Holds a reference, so the wrapped FakeDialogs must outlive this object; the fixture builds
    // it from its own dialogs member.
    explicit TitledDialogs(FakeDialogs& inner) : inner_(inner) {}
    // Titles of every inputBox call, in call order; FakeDialogs keeps the prompts but not the
    // titles.
    QStringList inputTitles;
    MsgResult msgBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& title, MsgResult defaultButton) override {
        return inner_.msgBox(parent, text, buttons, icon, title, defaultButton);
    }
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override {
        // The title is recorded before the call is forwarded, so prompts and answers still come
        // from FakeDialogs' queues.
        inputTitles << title;
        return inner_.inputBox(parent, prompt, title, defaultText);
    }
    // Forwarding exec keeps the handlers queued with onNext working through this wrapper.
    int exec(QDialog& dialog) override { return inner_.exec(dialog); }

  private:
    FakeDialogs& inner_;
};

class SignInTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Runs after the base SetUp so this wrapper is the dialog service in effect, and every
        // message box, input box and modal run in these tests goes through it.
        services().dialogs = &titled;
    }

    static void putUser(int slot, const QString& name) {
        // Writes under section "user<slot>" while stored reads "User<slot>"; the tests expect both
        // to reach the same section, so they rely on section names matching regardless of case.
        WriteSetting(QStringLiteral("user") + QString::number(slot), QStringLiteral("Name"), name);
    }
    static QString stored(int slot, const QString& key) {
        // Returns kMissing for a key that is absent, so an assertion can tell "never written" from
        // "written empty".
        return ReadSetting(QStringLiteral("User") + QString::number(slot), key, kMissing);
    }

    // Queues a handler for the next modal window: it must be a D; it is shown, body
    // drives it, and its result code is returned as the modal result.
    template <class D> void onNext(std::function<void(D&)> body) {
        // Handlers run in the order they are queued, one for each modal run, so a test queues the
        // start picture's handler before the user dialog's.
        dialogs.onNext<D>(std::move(body));
    }

    // Hooks that count their calls; getUserInfo runs the real user dialog like frmMain's.
    SignInHooks countingHooks() {
        SignInHooks hooks;
        hooks.gotUserInfo = [this] { ++gotCalls; };
        // Increments gotCalls after ChooseUser, because the real GetUserInfo runs GotUserInfo
        // itself. On the "New" path a test therefore sees getCalls 1 and gotCalls 1; on a direct
        // sign-in it sees getCalls 0 and gotCalls 1.
        hooks.getUserInfo = [this] {
            ++getCalls;
            ChooseUser(nullptr);
            ++gotCalls;
        };
        return hooks;
    }

    // Built from the base fixture's dialogs, which already exists when this member is constructed,
    // so the reference inside stays valid for the whole test.
    TitledDialogs titled{dialogs};
    int gotCalls = 0;
    int getCalls = 0;
};

// ---- start picture --------------------------------------------------------------------

TEST_F(SignInTest, EmptyStoreEveryWayOfSigningInOpensTheUserDialog) {
    // With an empty store there is no user to sign in, so each of these seven ways of leaving the
    // start picture, Ok and Enter included, must end with Outcome::New and lead to the user
    // dialog.
    const std::vector<std::pair<const char*, std::function<void(frmSplash&)>>> actions = {
        {"Enter", [](frmSplash& s) { QTest::keyClick(s.Combo1, Qt::Key_Return); }},
        {"keypad Enter", [](frmSplash& s) { QTest::keyClick(s.Combo1, Qt::Key_Enter); }},
        {"Space", [](frmSplash& s) { QTest::keyClick(s.Combo1, Qt::Key_Space); }},
        {"Escape", [](frmSplash& s) { QTest::keyClick(s.Command2, Qt::Key_Escape); }},
        {"click on picture",
         [](frmSplash& s) { QTest::mouseClick(s.Image1, Qt::LeftButton, {}, QPoint(40, 40)); }},
        {"click on Ok", [](frmSplash& s) { QTest::mouseClick(s.Command2, Qt::LeftButton); }},
        {"click on New", [](frmSplash& s) { QTest::mouseClick(s.Command1, Qt::LeftButton); }},
    };
    for (const auto& [what, act] : actions) {
        SCOPED_TRACE(what);
        // All actions share one fixture and one empty store, so the counters are reset for each
        // action and a fresh handler is queued.
        gotCalls = getCalls = 0;
        // A guarded pointer lets the getUserInfo hook check the start picture even after it has
        // been destroyed; a null pointer counts as "gone".
        QPointer<frmSplash> splash;
        // The action is captured by copy, so the lambda does not refer to the loop's binding.
        onNext<frmSplash>([&, act = act](frmSplash& s) {
            splash = &s;
            EXPECT_EQ(s.Combo1->count(), 0);
            EXPECT_EQ(s.Combo1->currentIndex(), -1);
            act(s);
            EXPECT_FALSE(s.isVisible());
            EXPECT_EQ(s.outcome(), frmSplash::Outcome::New);
        });
        bool splashGoneFirst = false;
        SignInHooks hooks;
        hooks.gotUserInfo = [&] { ++gotCalls; };
        hooks.getUserInfo = [&] {
            ++getCalls;
            // Recorded inside the hook, this shows the start picture was already hidden or gone
            // when the user dialog's path began.
            splashGoneFirst = !splash || !splash->isVisible();
        };
        RunSplash(nullptr, hooks);
        EXPECT_EQ(getCalls, 1);
        EXPECT_TRUE(splashGoneFirst);
        EXPECT_EQ(gotCalls, 0); // GetUserInfo runs GotUserInfo itself
        EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty());
    }
}

// Two handlers are queued in order: Enter on the empty start picture gives New, the counting hook
// then runs ChooseUser, and that opens the user dialog for the second handler.
TEST_F(SignInTest, FirstRunAddsAUserOnAFreeSlotAndThenChoosesIt) {
    onNext<frmSplash>([](frmSplash& s) { QTest::keyClick(s.Combo1, Qt::Key_Return); });
    onNext<frmUserInfo>([this](frmUserInfo& d) {
        EXPECT_EQ(d.windowTitle(), "Choice User !");
        // On a first run all eight slots are empty, both as button text and as stored tag.
        for (int n = 1; n <= 8; ++n) {
            EXPECT_TRUE(d.cmdUser(n)->text().isEmpty()) << n;
            EXPECT_TRUE(d.tag(n).isEmpty()) << n;
        }
        // The answer is queued before the click, because clicking a free slot asks for a name at
        // once, even in choosing mode.
        dialogs.inputAnswers = {QStringLiteral("Kim")};
        QTest::mouseClick(d.cmdUser(3), Qt::LeftButton);
        // A free slot asks for a name at once and stays open after adding.
        EXPECT_EQ(dialogs.prompts, QStringList{"Input new user name."});
        EXPECT_EQ(titled.inputTitles, QStringList{"Insert user."});
        EXPECT_TRUE(dialogs.messages.empty());
        // The slot number gets an ampersand prefix, so it doubles as the button's access key
        // (Alt+3).
        EXPECT_EQ(d.cmdUser(3)->text(), "&3 Kim");
        EXPECT_EQ(d.tag(3), "Kim");
        EXPECT_EQ(d.windowTitle(), "Choice User !");
        EXPECT_EQ(d.mode(), 0);
        EXPECT_TRUE(d.isVisible());
        // Once the slot holds a name, a second click on it in mode 0 chooses that user and closes
        // the dialog.
        QTest::mouseClick(d.cmdUser(3), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    RunSplash(nullptr, countingHooks());
    EXPECT_EQ(QStrokeMain::UserName, "Kim");
    EXPECT_EQ(QStrokeMain::UserNo, 3);
    EXPECT_EQ(getCalls, 1);
    EXPECT_EQ(gotCalls, 1);
    // Adding stores Name and Level "0", stores Speed and Accur as empty strings, and leaves SDate
    // unwritten, which is why SDate reads as kMissing.
    EXPECT_EQ(stored(3, "Name"), "Kim");
    EXPECT_EQ(stored(3, "Level"), "0");
    EXPECT_EQ(stored(3, "Speed"), "");
    EXPECT_EQ(stored(3, "Accur"), "");
    EXPECT_EQ(stored(3, "SDate"), kMissing);
}

TEST_F(SignInTest, ListIsInSlotOrderAndPreselectsTheLastUserExactly) {
    struct Case {
        const char* current; // nullptr: no CurrentUser stored
        int selected;
    };
    // Preselection compares names exactly. "Park" selects index 1, and no stored CurrentUser
    // selects the first entry. A case-different name ("park"), an unknown one ("Lee") or an empty
    // one selects nothing (-1).
    const Case cases[] = {
        {"Park", 1}, {"Kim", 0}, {nullptr, 0}, {"park", -1}, {"Lee", -1}, {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current ? c.current : "(missing)");
        // A fresh store for each case, so a CurrentUser written in an earlier case cannot leak
        // into this one; the service pointer is moved to it too.
        store = std::make_unique<SettingsStore>(storeDir.filePath(QStringLiteral("s.sqlite3")));
        services().settings = store.get();
        putUser(2, QStringLiteral("Kim"));
        putUser(5, QStringLiteral("Park"));
        if (c.current)
            WriteSetting(QStringLiteral("CurrentUser"), QStringLiteral("Name"), c.current);
        frmSplash splash({});
        ASSERT_EQ(splash.Combo1->count(), 2);
        EXPECT_EQ(splash.Combo1->itemText(0), "Kim");
        // Each list entry carries its slot number as item data, and sign-in uses that number, not
        // the entry's position in the list.
        EXPECT_EQ(splash.Combo1->itemData(0).toInt(), 2);
        EXPECT_EQ(splash.Combo1->itemText(1), "Park");
        EXPECT_EQ(splash.Combo1->itemData(1).toInt(), 5);
        EXPECT_EQ(splash.Combo1->currentIndex(), c.selected);
        EXPECT_FALSE(splash.Combo1->isEditable());
    }
}

// Park is preselected through CurrentUser. Return signs that user in even while the New button has
// the focus.
TEST_F(SignInTest, EnterSignsInTheSelectedUserBeforeTheWindowCloses) {
    putUser(2, QStringLiteral("Kim"));
    putUser(5, QStringLiteral("Park"));
    WriteSetting(QStringLiteral("CurrentUser"), QStringLiteral("Name"), QStringLiteral("Park"));
    QPointer<frmSplash> splash;
    onNext<frmSplash>([&](frmSplash& s) {
        splash = &s;
        QTest::keyClick(s.Command1, Qt::Key_Return); // even with the focus on New
    });
    bool openDuringGot = false;
    SignInHooks hooks;
    hooks.gotUserInfo = [&] {
        ++gotCalls;
        // Checked inside gotUserInfo: the start picture is still visible there, so sign-in
        // finishes before the window closes.
        openDuringGot = splash && splash->isVisible();
        EXPECT_EQ(QStrokeMain::UserName, "Park");
        EXPECT_EQ(QStrokeMain::UserNo, 5);
    };
    hooks.getUserInfo = [&] { ++getCalls; };
    RunSplash(nullptr, hooks);
    EXPECT_EQ(QStrokeMain::UserName, "Park");
    EXPECT_EQ(QStrokeMain::UserNo, 5);
    EXPECT_EQ(gotCalls, 1);
    EXPECT_TRUE(openDuringGot);
    // A direct sign-in must not take the user dialog path.
    EXPECT_EQ(getCalls, 0);
}

TEST_F(SignInTest, ArrowKeysMoveTheSelectionAndSpaceSignsInTheNewOne) {
    putUser(2, QStringLiteral("Kim"));
    putUser(5, QStringLiteral("Park"));
    onNext<frmSplash>([](frmSplash& s) {
        // No CurrentUser is stored, so the first entry (Kim, slot 2) starts out selected.
        ASSERT_EQ(s.Combo1->currentIndex(), 0);
        QTest::keyClick(s.Combo1, Qt::Key_Down);
        // Moving the selection must not sign anyone in; the window stays open until Space.
        EXPECT_EQ(s.Combo1->currentIndex(), 1);
        EXPECT_TRUE(s.isVisible());
        QTest::keyClick(s.Combo1, Qt::Key_Space);
    });
    RunSplash(nullptr, countingHooks());
    EXPECT_EQ(QStrokeMain::UserName, "Park");
    EXPECT_EQ(QStrokeMain::UserNo, 5);
    EXPECT_EQ(gotCalls, 1);
    EXPECT_EQ(getCalls, 0);
}

// The stored CurrentUser no longer matches any slot, so nothing is preselected and Return falls
// back to New.
TEST_F(SignInTest, DeletedCurrentUserLeadsToTheUserDialog) {
    putUser(1, QStringLiteral("Kim"));
    WriteSetting(QStringLiteral("CurrentUser"), QStringLiteral("Name"), QStringLiteral("Lee"));
    onNext<frmSplash>([](frmSplash& s) {
        EXPECT_EQ(s.Combo1->currentIndex(), -1);
        QTest::keyClick(&s, Qt::Key_Return);
        EXPECT_EQ(s.outcome(), frmSplash::Outcome::New);
    });
    onNext<frmUserInfo>([](frmUserInfo& d) {
        EXPECT_EQ(d.cmdUser(1)->text(), "&1 Kim");
        QTest::mouseClick(d.cmdUser(1), Qt::LeftButton);
    });
    RunSplash(nullptr, countingHooks());
    EXPECT_EQ(QStrokeMain::UserName, "Kim");
    EXPECT_EQ(QStrokeMain::UserNo, 1);
    EXPECT_EQ(getCalls, 1);
}

// Alt+U is the access key in the New button's text "New ! (&U)". It wins over the preselected
// user, so neither user nor gotUserInfo is signed in.
TEST_F(SignInTest, AltUOpensTheUserDialogEvenWithAUserSelected) {
    putUser(1, QStringLiteral("Kim"));
    onNext<frmSplash>([](frmSplash& s) {
        // Access keys are only delivered to the active window, so the test waits for activation
        // first.
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        EXPECT_EQ(s.Combo1->currentIndex(), 0);
        QTest::keyClick(&s, Qt::Key_U, Qt::AltModifier);
        // An access key presses its button with a short animation.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !s.isVisible(); }, 2000));
        EXPECT_EQ(s.outcome(), frmSplash::Outcome::New);
    });
    SignInHooks hooks;
    hooks.gotUserInfo = [&] { ++gotCalls; };
    hooks.getUserInfo = [&] { ++getCalls; };
    RunSplash(nullptr, hooks);
    EXPECT_EQ(getCalls, 1);
    EXPECT_EQ(gotCalls, 0);
    EXPECT_TRUE(QStrokeMain::UserName.isEmpty());
}

TEST_F(SignInTest, StartPictureCannotBeClosedWithoutAChoice) {
    putUser(1, QStringLiteral("Kim"));
    onNext<frmSplash>([](frmSplash& s) {
        // close() returns false when the close is refused, and the outcome stays None until a
        // button is used.
        EXPECT_FALSE(s.close());
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.outcome(), frmSplash::Outcome::None);
        QTest::mouseClick(s.Command2, Qt::LeftButton);
    });
    RunSplash(nullptr, countingHooks());
    EXPECT_EQ(QStrokeMain::UserName, "Kim");
}

TEST_F(SignInTest, StartPictureEndedWithoutAChoiceStillGetsAUser) {
    putUser(4, QStringLiteral("Kim"));
    // Queued ahead of the frmUserInfo handler, this one ends the start picture with Rejected and
    // without any choice; sign-in must then still go through getUserInfo to the user dialog.
    dialogs.execHandlers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    onNext<frmUserInfo>([](frmUserInfo& d) { QTest::mouseClick(d.cmdUser(4), Qt::LeftButton); });
    RunSplash(nullptr, countingHooks());
    EXPECT_EQ(getCalls, 1);
    EXPECT_EQ(QStrokeMain::UserNo, 4);
}

// The hooks have no getUserInfo here, so on New the sign-in code runs the user dialog and loads
// the user itself, then calls gotUserInfo once.
TEST_F(SignInTest, WithoutAGetUserInfoHookNewChoosesAndLoadsItself) {
    putUser(6, QStringLiteral("Kim"));
    onNext<frmSplash>([](frmSplash& s) { QTest::mouseClick(s.Command1, Qt::LeftButton); });
    onNext<frmUserInfo>([](frmUserInfo& d) { QTest::mouseClick(d.cmdUser(6), Qt::LeftButton); });
    SignInHooks hooks;
    hooks.gotUserInfo = [&] { ++gotCalls; };
    RunSplash(nullptr, hooks);
    EXPECT_EQ(QStrokeMain::UserNo, 6);
    EXPECT_EQ(gotCalls, 1);
}

TEST_F(SignInTest, StartPictureLayout) {
    frmSplash s({});
    EXPECT_EQ(s.size(), QSize(397, 275));
    EXPECT_EQ(s.Image1->geometry(), QRect(0, 0, 397, 275));
    // Child geometry is given in twips and converted with twRect, the same way the form lays it
    // out.
    EXPECT_EQ(s.Combo1->geometry(), twRect(4020, 3030, 1815, 360));
    EXPECT_EQ(s.Command2->text(), "Ok ! (Enter)");
    EXPECT_TRUE(s.Command2->isDefault());
    // The ampersand makes U the access key used in the Alt+U test.
    EXPECT_EQ(s.Command1->text(), "New ! (&U)");
    EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
}

// ---- user dialog ----------------------------------------------------------------------

TEST_F(SignInTest, UserDialogShowsStoredUsersWithAccessKeys) {
    putUser(1, QStringLiteral("Kim"));
    putUser(8, QStringLiteral("Tom & Jerry"));
    frmUserInfo d;
    EXPECT_EQ(d.cmdUser(1)->text(), "&1 Kim");
    // An ampersand in a name is doubled so it shows literally instead of making an access key; the
    // tag keeps the name as typed.
    EXPECT_EQ(d.cmdUser(8)->text(), "&8 Tom && Jerry"); // shown as "8 Tom & Jerry"
    EXPECT_EQ(d.tag(8), "Tom & Jerry");
    EXPECT_TRUE(d.cmdUser(2)->text().isEmpty());
    EXPECT_EQ(d.size(), QSize(311, 169));
    EXPECT_EQ(d.cmdUser(4)->geometry().topLeft(), twPoint(2355, 630));
    EXPECT_EQ(d.cmdUser(5)->geometry(), twRect(75, 1065, 2190, 390));
    // Without a close button or system menu the dialog offers no frame control for leaving it
    // without a choice.
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowSystemMenuHint);
}

TEST_F(SignInTest, SlotTooltipsShowNamesAsTyped) {
    // The name contains markup. Converting the tooltip from HTML back to plain text must give the
    // name unchanged, so the tooltip shows it as typed instead of rendering it.
    putUser(3, QStringLiteral("<img src=\"/dev/zero\"><b>Kim"));
    frmUserInfo d;
    EXPECT_EQ(QTextDocumentFragment::fromHtml(d.cmdUser(3)->toolTip()).toPlainText(),
              QStringLiteral("<img src=\"/dev/zero\"><b>Kim"));
    EXPECT_TRUE(d.cmdUser(2)->toolTip().isEmpty());
}

TEST_F(SignInTest, UserDialogCannotBeLeftWithoutChoosing) {
    putUser(3, QStringLiteral("Kim"));
    onNext<frmUserInfo>([](frmUserInfo& d) {
        // Neither Escape on the dialog nor Escape on a button ends it, and close() is refused;
        // only choosing a slot closes it.
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::keyClick(d.cmdAddUser, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.close());
        EXPECT_TRUE(d.isVisible());
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // Alt+3 clicks slot 3 through its access key, with the same short animation as in the
        // Alt+U test.
        QTest::keyClick(&d, Qt::Key_3, Qt::AltModifier); // the slot's access key
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 2000));
    });
    ChooseUser(nullptr);
    EXPECT_EQ(QStrokeMain::UserName, "Kim");
    EXPECT_EQ(QStrokeMain::UserNo, 3);
}

TEST_F(SignInTest, AddRefusesEmptyAndDuplicateNamesAndStoresNothing) {
    putUser(1, QStringLiteral("Kim"));
    putUser(2, QStringLiteral("Lee"));
    struct Case {
        const char* answer;
        int slot;
        const char* message; // nullptr: accepted
    };
    // Empty and duplicate names are refused even when typed into the duplicate's own slot (Kim on
    // slot 1). The lower-case "kim" on slot 4 is accepted, because names compare exactly.
    const Case cases[] = {
        {"", 4, "Cancel input or was not input name."},
        {"Lee", 4, "Sorry, Was not registration because aleady same name"},
        {"Kim", 1, "Sorry, Was not registration because aleady same name"},
        {"kim", 4, nullptr}, // names compare exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs.messages.clear();
        // Captured before the attempt, so a refused case can prove the slot's Name is unchanged:
        // kMissing for slot 4, "Kim" for slot 1.
        const QString before = stored(c.slot, "Name");
        frmUserInfo d;
        d.show();
        QTest::mouseClick(d.cmdAddUser, Qt::LeftButton);
        EXPECT_EQ(d.windowTitle(), "Press the save button of user.");
        // Add switches the dialog to mode 1 and changes the title. Any slot click then ends the
        // mode, refused or not, and returns to mode 0 with the dialog still open.
        EXPECT_EQ(d.mode(), 1);
        dialogs.inputAnswers = {QString::fromUtf8(c.answer)};
        QTest::mouseClick(d.cmdUser(c.slot), Qt::LeftButton);
        EXPECT_EQ(d.windowTitle(), "Choice User !");
        EXPECT_EQ(d.mode(), 0);
        EXPECT_TRUE(d.isVisible());
        if (c.message) {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].text, c.message);
            EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
            EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(dialogs.messages[0].title, "Input failure new user.");
            EXPECT_EQ(stored(c.slot, "Name"), before);
            // Level is never written by putUser, so kMissing here shows the refused add wrote none
            // of its keys.
            EXPECT_EQ(stored(c.slot, "Level"), kMissing);
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(stored(c.slot, "Name"), QString::fromUtf8(c.answer));
        }
        d.hide();
    }
}

TEST_F(SignInTest, CancelledAddReturnsToChoosing) {
    putUser(2, QStringLiteral("Lee"));
    onNext<frmUserInfo>([this](frmUserInfo& d) {
        QTest::mouseClick(d.cmdAddUser, Qt::LeftButton);
        // No input answer is queued, so the input box returns empty text, like a cancel, and the
        // add is refused with a message.
        QTest::mouseClick(d.cmdUser(2), Qt::LeftButton); // input box cancelled: empty text
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "Cancel input or was not input name.");
        EXPECT_EQ(d.tag(2), "Lee");
        // After the refused add the dialog is back in mode 0, so the same click now chooses Lee.
        QTest::mouseClick(d.cmdUser(2), Qt::LeftButton); // now a choice
    });
    ChooseUser(nullptr);
    EXPECT_EQ(QStrokeMain::UserName, "Lee");
    EXPECT_EQ(QStrokeMain::UserNo, 2);
    EXPECT_EQ(stored(2, "Name"), "Lee");
}

TEST_F(SignInTest, DeleteThenAddInTheSameSlotKeepsTheDayHistory) {
    putUser(2, QStringLiteral("Kim"));
    const QString section = QStringLiteral("user2");
    // Day history written straight into the slot's section, to check that a delete followed by an
    // add keeps it.
    WriteSetting(section, "Level", "0");
    WriteSetting(section, "SDate", "2024-05-10");
    WriteSetting(section, "Speed0", "120");
    WriteSetting(section, "Accur0", "95");
    WriteSetting(section, "SelPan", "3");
    onNext<frmUserInfo>([this](frmUserInfo& d) {
        QTest::mouseClick(d.cmdDelUser, Qt::LeftButton);
        EXPECT_EQ(d.windowTitle(), "Press the delete button of user.");
        EXPECT_EQ(d.mode(), 2);
        // With msgAnswers left empty, the confirmation is taken as accepted here. The message text
        // is built from the stored name followed by ". Delete of your data.".
        QTest::mouseClick(d.cmdUser(2), Qt::LeftButton);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "Kim. Delete of your data.");
        EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::OkCancel);
        EXPECT_EQ(dialogs.messages[0].title, "Confirmation delete");
        EXPECT_EQ(d.windowTitle(), "Choice User !");
        EXPECT_TRUE(d.cmdUser(2)->text().isEmpty());
        EXPECT_TRUE(d.tag(2).isEmpty());
        // Deleting blanks exactly these four keys to empty strings rather than removing them; the
        // day history keys are left alone.
        for (const char* key : {"Name", "Level", "Speed", "Accur"})
            EXPECT_EQ(stored(2, key), "") << key;
        dialogs.inputAnswers = {QStringLiteral("Park")};
        // The slot is free again, so in mode 0 a click asks for a name and adds Park.
        QTest::mouseClick(d.cmdUser(2), Qt::LeftButton); // free slot: add
        EXPECT_EQ(d.cmdUser(2)->text(), "&2 Park");
        QTest::mouseClick(d.cmdUser(2), Qt::LeftButton);
    });
    ChooseUser(nullptr);
    EXPECT_EQ(QStrokeMain::UserName, "Park");
    EXPECT_EQ(QStrokeMain::UserNo, 2);
    EXPECT_EQ(stored(2, "SDate"), "2024-05-10");
    EXPECT_EQ(stored(2, "Speed0"), "120");
    EXPECT_EQ(stored(2, "Accur0"), "95");
    EXPECT_EQ(stored(2, "SelPan"), "3");
    // The add writes Level "0" again, while SDate, Speed0, Accur0 and SelPan survive from before
    // the delete.
    EXPECT_EQ(stored(2, "Level"), "0");
}

TEST_F(SignInTest, CancelledDeleteChangesNothing) {
    putUser(2, QStringLiteral("Kim"));
    frmUserInfo d;
    d.show();
    // A Cancel answer to the confirmation leaves the stored keys and the button unchanged and
    // still returns to mode 0.
    dialogs.msgAnswers = {MsgResult::Cancel};
    QTest::mouseClick(d.cmdDelUser, Qt::LeftButton);
    QTest::mouseClick(d.cmdUser(2), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(stored(2, "Name"), "Kim");
    EXPECT_EQ(stored(2, "Level"), kMissing);
    EXPECT_EQ(d.cmdUser(2)->text(), "&2 Kim");
    EXPECT_EQ(d.windowTitle(), "Choice User !");
    EXPECT_EQ(d.mode(), 0);
    EXPECT_TRUE(d.isVisible());
}

// Adding and deleting a user write several keys; a refused last write leaves none of them.
TEST_F(SignInTest, AddAndDeleteStoreTheWholeUserOrNothing) {
    putUser(2, QStringLiteral("Kim"));
    WriteSetting(QStringLiteral("user2"), QStringLiteral("Accur"), QStringLiteral("90"));
    // Writes of the key Accur now fail. Both add and delete write several keys, and per the
    // comment above the refused write is the last of them, so nothing written before it may
    // remain.
    refuseStoreWrites(QStringLiteral("Accur"));
    frmUserInfo d;
    d.show();
    dialogs.inputAnswers = {QStringLiteral("Park")};
    QTest::mouseClick(d.cmdUser(3), Qt::LeftButton); // free slot: add
    for (const char* key : {"Name", "Level", "Speed", "Accur"})
        EXPECT_EQ(stored(3, key), kMissing) << key;
    QTest::mouseClick(d.cmdDelUser, Qt::LeftButton);
    QTest::mouseClick(d.cmdUser(2), Qt::LeftButton); // confirmed with OK
    EXPECT_EQ(stored(2, "Name"), "Kim");
    // The delete was refused in the same way, so the old Name and Accur are still in place.
    EXPECT_EQ(stored(2, "Accur"), "90");
}

TEST_F(SignInTest, DeletingAFreeSlotAsksWithAnEmptyName) {
    frmUserInfo d;
    d.show();
    QTest::mouseClick(d.cmdDelUser, Qt::LeftButton);
    QTest::mouseClick(d.cmdUser(7), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // A free slot still asks for confirmation, with an empty name before ". Delete of your data.".
    EXPECT_EQ(dialogs.messages[0].text, ". Delete of your data.");
    // Confirming writes an empty Name instead of leaving the key absent, and no input box is
    // shown.
    EXPECT_EQ(stored(7, "Name"), "");
    EXPECT_TRUE(dialogs.prompts.isEmpty());
}

TEST_F(SignInTest, WithAllSlotsTakenAddReplacesTheClickedUser) {
    // Fills all eight slots, so Add has no free slot and overwrites the clicked one instead.
    for (int n = 1; n <= 8; ++n)
        putUser(n, QStringLiteral("User%1").arg(n));
    onNext<frmUserInfo>([this](frmUserInfo& d) {
        QTest::mouseClick(d.cmdAddUser, Qt::LeftButton);
        dialogs.inputAnswers = {QStringLiteral("Zed")};
        QTest::mouseClick(d.cmdUser(6), Qt::LeftButton);
        EXPECT_EQ(d.cmdUser(6)->text(), "&6 Zed");
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.cmdUser(6), Qt::LeftButton);
    });
    ChooseUser(nullptr);
    EXPECT_EQ(QStrokeMain::UserName, "Zed");
    EXPECT_EQ(QStrokeMain::UserNo, 6);
    EXPECT_EQ(stored(6, "Name"), "Zed");
    EXPECT_EQ(stored(6, "Level"), "0");
    // Only the clicked slot changes; its neighbour keeps its user.
    EXPECT_EQ(stored(5, "Name"), "User5");
}

TEST_F(SignInTest, UserDialogEndedWithoutAChoiceKeepsTheSignedInUser) {
    QStrokeMain::UserName = QStringLiteral("Kim");
    QStrokeMain::UserNo = 2;
    // The user dialog is ended with Rejected before any choice, so the user set just above must
    // survive ChooseUser.
    dialogs.execHandlers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    ChooseUser(nullptr);
    EXPECT_EQ(QStrokeMain::UserName, "Kim");
    EXPECT_EQ(QStrokeMain::UserNo, 2);
}

// ---- day averages ---------------------------------------------------------------------

TEST_F(SignInTest, DayAveragesComeFromTodaysRecordOnly) {
    // The clock stands 30 seconds before midnight, so only the calendar date decides what "today"
    // is.
    clock.dateTime = dateTimeFromParts(2024, 5, 10, 23, 59, 30);
    struct Case {
        const char* what;
        const char* sdate; // nullptr: not stored
        // Slot i holds Speed 300+i and Accur 90+i, so the expected values show which slot is read.
        // With 3 filled slots the result is 302 and 92, from slot 2; with 14 it is 313 and 103,
        // from slot 13. The highest filled slot is taken, not a mean.
        int filled;        // day slots 0..filled-1 hold values
        const char* speed;
        const char* accuracy;
    };
    // Only a stored date equal to today, allowing surrounding blanks, counts. Other days, other
    // formats, garbage, empty or missing dates, and today with no filled slot, all give "0".
    const Case cases[] = {
        {"today, slots 0..2", "2024-05-10", 3, "302", "92"},
        {"today, all fourteen", "2024-05-10", 14, "313", "103"},
        {"today, blanks around", " 2024-05-10 ", 1, "300", "90"},
        {"today, no slot filled", "2024-05-10", 0, "0", "0"},
        {"yesterday", "2024-05-09", 3, "0", "0"},
        {"a later day", "2024-05-11", 3, "0", "0"},
        {"not a date", "garbage", 3, "0", "0"},
        {"another form", "10/05/2024", 3, "0", "0"},
        {"empty", "", 3, "0", "0"},
        {"missing", nullptr, 3, "0", "0"},
    };
    int slot = 0;
    int storeNo = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cycles through slots 1 to 8 and then wraps: the value 8 gives 8 % 8 + 1 = 1, so the ten
        // cases use slots 1..8, 1, 2.
        slot = slot % 8 + 1;
        const QString section = QStringLiteral("user") + QString::number(slot);
        if (c.sdate)
            WriteSetting(section, "SDate", c.sdate);
        for (int i = 0; i < c.filled; ++i) {
            WriteSetting(section, QStringLiteral("Speed%1").arg(i), QString::number(300 + i));
            WriteSetting(section, QStringLiteral("Accur%1").arg(i), QString::number(90 + i));
        }
        QStrokeMain::UserNo = static_cast<qint16>(slot);
        // Preset to a marker so a "0" result proves LoadUserAverages overwrote both values rather
        // than leaving them as they were.
        QStrokeMain::AvgSpeed = QStringLiteral("stale");
        QStrokeMain::AvgAccuracy = QStringLiteral("stale");
        LoadUserAverages();
        EXPECT_EQ(QStrokeMain::AvgSpeed, c.speed);
        EXPECT_EQ(QStrokeMain::AvgAccuracy, c.accuracy);
        // A new, numbered store file after each case, so the next case starts with no SDate or day
        // slots left over.
        store = std::make_unique<SettingsStore>(
            storeDir.filePath(QStringLiteral("s%1.sqlite3").arg(++storeNo)));
        services().settings = store.get();
    }
}

TEST_F(SignInTest, DayAveragesTakeTheHighestFilledSlotEvenWithAGapBelow) {
    // Slot 0 is filled, slot 1 is written empty and slot 4 holds a speed. The result 140 shows the
    // highest slot wins and the empty slot below it does not stop the search.
    clock.dateTime = dateTimeFromParts(2024, 5, 10, 8, 0);
    WriteSetting("user3", "SDate", "2024-05-10");
    WriteSetting("user3", "Speed0", "100");
    WriteSetting("user3", "Accur0", "80");
    WriteSetting("user3", "Speed1", "");
    WriteSetting("user3", "Speed4", "140");
    WriteSetting("user3", "Accur4", "");
    QStrokeMain::UserNo = 3;
    LoadUserAverages();
    EXPECT_EQ(QStrokeMain::AvgSpeed, "140");
    EXPECT_EQ(QStrokeMain::AvgAccuracy, "0"); // an emptied accuracy is no average yet
}

} // namespace
} // namespace qs::test

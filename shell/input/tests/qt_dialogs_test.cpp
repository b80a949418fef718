// Drives the real message and input boxes through their modal loops: a timer finds the
// open box and clicks or types in it, as a user would.
#include "shell/input/hangul_edit.h"
#include "shell/ui/qt_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace qs;

namespace {

// Runs act on the modal window as soon as it is open (polling, never waiting on time).
void whenModal(std::function<void(QWidget*)> act) {
    // The timer is parented to qApp, not to a local, because whenModal returns before the box
    // exists; it is the dialog's own modal loop that later runs the timer.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopping first makes act run at most once per call. deleteLater is used because the
        // timer is still inside its own timeout slot.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

// Mnemonic ampersands are stripped before comparing, so "&Cancel" matches "Cancel". findChildren
// searches all descendants, the first match wins, and the result is nullptr when nothing matches.
QAbstractButton* buttonWithText(QWidget* w, const QString& text) {
    for (auto* b : w->findChildren<QAbstractButton*>())
        if (b->text().remove(QLatin1Char('&')) == text)
            return b;
    return nullptr;
}

// Turns each letter into a key by its offset from Key_A ('r' gives Key_A + 17, Key_R), so the
// string must hold only lower-case a..z.
void typeQwerty(QWidget* w, const char* letters) {
    for (const char* c = letters; *c; ++c)
        QTest::keyClick(w, Qt::Key(Qt::Key_A + (*c - 'a')));
}

} // namespace

TEST(QtInputBox, NameTypedInHangulIsReturned) {
    QString title, prompt;
    // The action must be set up before the call: inputBox blocks in its modal loop, and the lambda
    // runs from inside that loop once the box is active.
    whenModal([&](QWidget* box) {
        title = box->windowTitle();
        // Only the first label found is taken as the prompt.
        for (auto* label : box->findChildren<QLabel*>())
            if (prompt.isEmpty())
                prompt = label->text();
        auto* edit = box->findChild<HangulLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(box->focusWidget(), edit); // typing starts in the box
        // The Hangul key goes first, so that the letters after it are composed as two-set keys
        // rather than typed as Latin text.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Hangul, QString(), Qt::NoModifier);
        typeQwerty(edit, "rlacjftn"); // 김철수, the last syllable still composing
        // Return accepts the box; the expected name shows that the syllable still composing is
        // committed, not dropped.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QtDialogs real;
    Dialogs& dialogs = real; // the defaults live on the interface
    const QString name = dialogs.inputBox(nullptr, QStringLiteral("Input new user name."),
                                          QStringLiteral("Insert user."));
    EXPECT_EQ(name, QString::fromUtf8("김철수"));
    EXPECT_EQ(title, QStringLiteral("Insert user."));
    EXPECT_EQ(prompt, QStringLiteral("Input new user name."));
}

TEST(QtInputBox, CancelGivesTheEmptyTextAndTheDefaultTitleIsQStroke) {
    QString title, shownDefault;
    whenModal([&](QWidget* box) {
        title = box->windowTitle();
        auto* edit = box->findChild<HangulLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // Read before typing, so it records the default text the box opened with.
        shownDefault = edit->text();
        typeQwerty(edit, "abc");
        QAbstractButton* cancel = buttonWithText(box, QStringLiteral("Cancel"));
        ASSERT_NE(cancel, nullptr);
        // Cancel is clicked after text was typed over the default "Kim", so the empty result must
        // come from cancelling, not from an empty edit.
        cancel->click();
    });
    QtDialogs real;
    Dialogs& dialogs = real; // the defaults live on the interface
    // An empty title argument must give the default title "QStroke".
    EXPECT_TRUE(dialogs.inputBox(nullptr, QStringLiteral("Name?"), QString(), QStringLiteral("Kim"))
                    .isEmpty());
    EXPECT_EQ(title, QStringLiteral("QStroke"));
    EXPECT_EQ(shownDefault, QStringLiteral("Kim"));
}

TEST(QtMessageBox, ButtonSetsIconsTitlesAndDefaults) {
    struct Case {
        MsgButtons buttons;
        MsgIcon icon;
        MsgResult defaultButton;
        const char* click; // nullptr: Enter chooses the default
        MsgResult expected;
        QMessageBox::Icon shownIcon;
        const char* shownDefault;
    };
    // The fourth row passes Ok as the default to a Yes/No box; the expectation is that Yes is then
    // shown as the default and returned on Enter.
    const Case cases[] = {
        {MsgButtons::Ok, MsgIcon::None, MsgResult::Ok, nullptr, MsgResult::Ok, QMessageBox::NoIcon,
         "OK"},
        {MsgButtons::OkCancel, MsgIcon::Critical, MsgResult::Ok, "Cancel", MsgResult::Cancel,
         QMessageBox::Critical, "OK"},
        {MsgButtons::OkCancel, MsgIcon::Information, MsgResult::Cancel, nullptr, MsgResult::Cancel,
         QMessageBox::Information, "Cancel"},
        {MsgButtons::YesNo, MsgIcon::None, MsgResult::Ok, nullptr, MsgResult::Yes,
         QMessageBox::NoIcon, "Yes"},
        {MsgButtons::YesNo, MsgIcon::Information, MsgResult::No, nullptr, MsgResult::No,
         QMessageBox::Information, "No"},
        {MsgButtons::YesNo, MsgIcon::Critical, MsgResult::Yes, "No", MsgResult::No,
         QMessageBox::Critical, "Yes"},
    };
    QtDialogs real;
    Dialogs& dialogs = real; // the defaults live on the interface
    for (const Case& c : cases) {
        QString title, text, shownDefault;
        // Warning is a value that no case expects, so the icon check fails if the callback never
        // ran.
        QMessageBox::Icon icon = QMessageBox::Warning;
        int buttonCount = 0;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttonCount = int(box->buttons().size());
            shownDefault = box->defaultButton() ? box->defaultButton()->text().remove('&') : "";
            if (c.click)
                buttonWithText(box, QString::fromLatin1(c.click))->click();
            else
                QTest::keyClick(box, Qt::Key_Return);
        });
        // The message has "\r\n" line breaks; the check below expects them shown as a single "\n".
        const MsgResult r = dialogs.msgBox(nullptr, QStringLiteral("Line one.\r\nLine two."),
                                           c.buttons, c.icon, QString(), c.defaultButton);
        EXPECT_EQ(r, c.expected);
        EXPECT_EQ(title, QStringLiteral("QStroke"));
        EXPECT_EQ(text, QStringLiteral("Line one.\nLine two."));
        EXPECT_EQ(icon, c.shownIcon);
        // Ok alone shows one button; the other sets show two.
        EXPECT_EQ(buttonCount, c.buttons == MsgButtons::Ok ? 1 : 2);
        EXPECT_EQ(shownDefault, QString::fromLatin1(c.shownDefault));
    }
}

// Escape must give Ok for an Ok box, Cancel for Ok/Cancel and No for Yes/No, whatever default was
// passed. The text format must be plain, so "<b>" is shown literally.
TEST(QtMessageBox, EscapeGivesTheCancellingAnswerAndMarkupIsShownAsText) {
    QtDialogs real;
    Dialogs& dialogs = real; // the defaults live on the interface
    const struct {
        MsgButtons buttons;
        MsgResult expected;
    } cases[] = {{MsgButtons::Ok, MsgResult::Ok},
                 {MsgButtons::OkCancel, MsgResult::Cancel},
                 {MsgButtons::YesNo, MsgResult::No}};
    for (const auto& c : cases) {
        Qt::TextFormat format = Qt::AutoText;
        whenModal([&](QWidget* w) {
            format = static_cast<QMessageBox*>(w)->textFormat();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_EQ(dialogs.msgBox(nullptr, QStringLiteral("<b>Kim</b>. Delete of your data."),
                                 c.buttons, MsgIcon::None, QStringLiteral("Confirmation delete"),
                                 MsgResult::Ok),
                  c.expected);
        EXPECT_EQ(format, Qt::PlainText);
    }
}

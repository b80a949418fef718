// The about box closes on a click or Escape/Enter, and its help button shows the
// program's own guide while the box stays open.
#include "shell/core/twips.h"
#include "shell/core/version.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/help_window.h"
#include "shell/ui/title_picture.h"
#include "tests/support/fixtures.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <functional>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace qs::test {
namespace {

// onNext only forwards to the fixture's dialogs seam, where handlers are used in the order the
// modal windows open; so a box and a window opened from inside it are scripted by two calls, in
// that order.
class AboutTest : public ServicesFixture {
  protected:
    // Queues a handler that shows the next modal window as a D and lets body drive it.
    template <class D> void onNext(std::function<void(D&)> body) {
        dialogs.onNext<D>(std::move(body));
    }
};

// Every action gets a box of its own: each pass queues one handler and calls ShowAbout. Afterwards
// the queue must be empty and no window may have opened without a handler, the help window
// included.
TEST_F(AboutTest, ClosesOnAClickOrEscapeOrEnter) {
    const std::vector<std::pair<const char*, std::function<void(frmAbout&)>>> actions = {
        {"Escape", [](frmAbout& a) { QTest::keyClick(&a, Qt::Key_Escape); }},
        {"Enter", [](frmAbout& a) { QTest::keyClick(&a, Qt::Key_Return); }},
        {"Enter on the help button",
         [](frmAbout& a) { QTest::keyClick(a.Command2, Qt::Key_Return); }},
        {"Escape on the help button",
         [](frmAbout& a) { QTest::keyClick(a.Command2, Qt::Key_Escape); }},
        {"click on the picture",
         [](frmAbout& a) { QTest::mouseClick(a.Image1, Qt::LeftButton, {}, QPoint(100, 100)); }},
        {"click on the label", [](frmAbout& a) { QTest::mouseClick(a.Label3, Qt::LeftButton); }},
        {"click below the picture",
         [](frmAbout& a) { QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(20, 330)); }},
    };
    for (const auto& [what, act] : actions) {
        SCOPED_TRACE(what);
        bool closed = false;
        // A structured binding cannot be named in a lambda's capture list before C++20, so the
        // action is copied in by an init-capture. closed is taken by reference and read after
        // ShowAbout returns.
        onNext<frmAbout>([&, act = act](frmAbout& a) {
            act(a);
            // Both parts are needed: each key and click must close the box as accepted, not merely
            // hide it, so a box ended by reject fails here.
            closed = !a.isVisible() && a.result() == QDialog::Accepted;
        });
        ShowAbout(nullptr);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(dialogs.execHandlers.empty());
        EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty()); // no help window was opened
    }
}

// A and F1 must leave the box open; the last Escape closes it so that ShowAbout can return.
TEST_F(AboutTest, OtherKeysDoNotClose) {
    onNext<frmAbout>([](frmAbout& a) {
        QTest::keyClick(&a, Qt::Key_A);
        QTest::keyClick(&a, Qt::Key_F1);
        EXPECT_TRUE(a.isVisible());
        QTest::keyClick(&a, Qt::Key_Escape);
    });
    ShowAbout(nullptr);
}

// The help window is modal inside the click on Command2, so its handler runs before mouseClick
// returns. boxOpenAfterHelp is therefore read once the help has been closed with its own button.
TEST_F(AboutTest, HelpButtonShowsTheGuideAndTheBoxStaysOpen) {
    QString shown;
    bool boxOpenAfterHelp = false;
    onNext<frmAbout>([&](frmAbout& a) {
        QTest::mouseClick(a.Command2, Qt::LeftButton);
        boxOpenAfterHelp = a.isVisible();
        QTest::keyClick(&a, Qt::Key_Escape);
    });
    onNext<HelpWindow>([&](HelpWindow& h) {
        shown = h.txtHelp->toPlainText();
        QTest::mouseClick(h.cmdClose, Qt::LeftButton);
        EXPECT_FALSE(h.isVisible());
    });
    ShowAbout(nullptr);
    EXPECT_TRUE(boxOpenAfterHelp);
    EXPECT_TRUE(dialogs.execHandlers.empty());
    // A guide to every mode, the options, users, Hangul input and where data lives.
    for (const char* topic :
         {"Ready: the tutorial", "Key: the key position drill", "Sentence: short sentence practice",
          "Paragraph: long text practice", "Game: the word game", "Result: your daily chart",
          "Add Item: adding your own material", "Options: Info, Retry and Sound",
          "Signing in and users", "Typing Hangul", "Shift+Space", "Where your data is kept",
          "QStroke.sqlite3"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(topic))) << topic;
    // The guide begins with the program's name and version number, and no @VERSION@ mark is left
    // in it.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Quill-Stroke ") + programVersion()));
    EXPECT_FALSE(shown.contains(QStringLiteral("@VERSION@")));
}

// Space on the focused button presses it and opens the help. The Return sent to the box afterwards
// must close the box without opening the help again, hence exactly one showing.
TEST_F(AboutTest, SpaceOnTheHelpButtonOpensHelpToo) {
    int helpShown = 0;
    onNext<frmAbout>([](frmAbout& a) {
        a.Command2->setFocus();
        QTest::keyClick(a.Command2, Qt::Key_Space);
        QTest::keyClick(&a, Qt::Key_Return);
    });
    onNext<HelpWindow>([&](HelpWindow& h) {
        ++helpShown;
        QTest::keyClick(h.txtHelp, Qt::Key_Escape);
        EXPECT_FALSE(h.isVisible());
    });
    ShowAbout(nullptr);
    EXPECT_EQ(helpShown, 1);
}

// Builds the help window directly, with no modal seam, and points its browser at the data anchor
// of the guide's own address: the fragment stays set and the same guide text is still shown.
TEST_F(AboutTest, ContentsLinksMoveWithinTheGuide) {
    HelpWindow h;
    h.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));
    h.txtHelp->setSource(QUrl(QString::fromLatin1(kHelpUrl) + QStringLiteral("#data")));
    EXPECT_EQ(h.txtHelp->source().fragment(), "data");
    EXPECT_TRUE(h.txtHelp->toPlainText().contains("Where your data is kept"));
}

TEST_F(AboutTest, Layout) {
    frmAbout a;
    // Sizes are written in twips and turned into pixels by twSize, tw and twRect; the picture
    // starts 75 twips beyond the top-left corner and is kTitleWidthPx wide.
    EXPECT_EQ(a.size(), twSize(5820, 5325));
    EXPECT_EQ(a.Image1->geometry(), QRect(tw(-75), tw(-75), kTitleWidthPx, tw(4050)));
    EXPECT_EQ(a.Label3->text(), "Typing Tutor software Quill-Stroke 1.01");
    EXPECT_EQ(a.Label3->geometry(), twRect(390, 4035, 4755, 240));
    EXPECT_EQ(a.Command2->geometry(), twRect(5010, 3330, 660, 540));
    // Neither a close button nor a system menu is asked of the window manager, so closing is left
    // to the keys and clicks tested above.
    EXPECT_FALSE(a.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(a.windowFlags() & Qt::WindowSystemMenuHint);
}

TEST_F(AboutTest, TheBoxDrawsItsOwnThinBorderAllRound) {
    // No caption bar: the window manager may draw no border, so the box has its own.
    frmAbout a;
    // grab paints the box into an image, so its border can be checked without a window manager.
    const QImage shot = a.grab().toImage();
    const QColor border = a.palette().color(QPalette::Shadow);
    const int w = shot.width(), h = shot.height();
    // Six points on the outermost row or column of all four sides, away from the corners, must
    // carry the palette's Shadow colour.
    for (const QPoint p : {QPoint(w / 3, 0), QPoint(0, h / 3), QPoint(0, h - 10),
                           QPoint(w - 1, h / 3), QPoint(w / 3, h - 1), QPoint(w - 1, 5)})
        EXPECT_EQ(shot.pixelColor(p).rgb(), border.rgb()) << p.x() << "," << p.y();
    EXPECT_NE(shot.pixelColor(w / 3, 1).rgb(), border.rgb()); // one pixel wide
    // and clicks still reach the box and its help button
    EXPECT_EQ(a.childAt(a.Command2->geometry().center()), a.Command2);
}

} // namespace
} // namespace qs::test

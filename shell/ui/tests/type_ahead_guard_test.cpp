// Keys typed on before a box appeared do not press its buttons: a real message box,
// shown without a modal loop, under a guard; the clock is the fake one.
#include "shell/ui/type_ahead_guard.h"
#include "tests/support/fixtures.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace qs::test {
namespace {

// ServicesFixture supplies the fake clock whose secs each case moves by hand. The box is only
// shown, never run modally, so keys sent to it pass through the application's event filters like
// any other event.
class TypeAheadGuardTest : public ServicesFixture {
  protected:
    // A box like the game's: one Ok button, the default.
    std::unique_ptr<QMessageBox> openBox() {
        auto box =
            std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Quill-Stroke"),
                                          QStringLiteral("Game Over."), QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        return box;
    }
    static void send(QWidget* to, QEvent::Type type, Qt::Key key, bool repeat = false,
                     quint64 time = 0) {
        // Only Space carries text. A time of 0, the default, is one the guard treats as no
        // timestamp at all.
        QKeyEvent e(type, key, Qt::NoModifier,
                    key == Qt::Key_Space ? QStringLiteral(" ") : QString(), repeat);
        e.setTimestamp(time);
        QApplication::sendEvent(to, &e);
    }
};

TEST_F(TypeAheadGuardTest, KeysWithinTheGraceOrHeldFromBeforePressNothing) {
    enum Target { Box, OkButton };
    struct Step {
        double at; // seconds after the box was shown
        QEvent::Type type;
        Qt::Key key;
        Target to = Box;
        bool repeat = false;
        quint64 time = 0;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool closes;
    };
    const auto press = QEvent::KeyPress;
    const auto release = QEvent::KeyRelease;
    // In the X11 case, the press at 0 s falls in the grace, so its release at 1500 is dropped and
    // recorded. The press at 1500 matches that key and time and is dropped as a repeat, and the
    // pair at 1533 is dropped the same way. In the let-go case, the press at 1700 matches no
    // release and comes after the grace, so Enter closes the box.
    const Case cases[] = {
        {"Enter at once", {{0, press, Qt::Key_Return}, {0, release, Qt::Key_Return}}, false},
        {"Escape at once", {{0, press, Qt::Key_Escape}, {0, release, Qt::Key_Escape}}, false},
        {"a blank on the button at once",
         {{0, press, Qt::Key_Space, OkButton}, {0, release, Qt::Key_Space, OkButton}},
         false},
        {"Enter just within the grace", {{0.39, press, Qt::Key_Return}}, false},
        {"Enter after the grace", {{0.4, press, Qt::Key_Return}}, true},
        {"Escape after the grace", {{2, press, Qt::Key_Escape}}, true},
        {"a blank on the button after the grace",
         {{0.5, press, Qt::Key_Space, OkButton}, {0.5, release, Qt::Key_Space, OkButton}},
         true},
        {"a blank pressed within the grace, released after it",
         {{0.1, press, Qt::Key_Space, OkButton}, {0.6, release, Qt::Key_Space, OkButton}},
         false},
        {"Enter held from before: flagged repeats",
         {{0, press, Qt::Key_Return},
          {0.5, release, Qt::Key_Return, Box, true},
          {0.5, press, Qt::Key_Return, Box, true}},
         false},
        {"Enter held from before: X11 repeats, not flagged",
         {{0, press, Qt::Key_Return, Box, false, 1000},
          {0.5, release, Qt::Key_Return, Box, false, 1500},
          {0.5, press, Qt::Key_Return, Box, false, 1500},
          {0.6, release, Qt::Key_Return, Box, false, 1533},
          {0.6, press, Qt::Key_Return, Box, false, 1533}},
         false},
        {"Enter held from before, let go, pressed again",
         {{0, press, Qt::Key_Return, Box, false, 1000},
          {0.5, release, Qt::Key_Return, Box, false, 1500},
          {0.7, press, Qt::Key_Return, Box, false, 1700}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Steps are offsets from the clock as it stands now, so time left over from earlier cases
        // needs no undoing.
        const double shown = clock.secs;
        // Made before the box, as the guard expects. Both the guard and the box go at the end of
        // each pass, so no case's dropped keys carry into the next.
        TypeAheadGuard guard;
        auto box = openBox();
        for (const Step& s : c.steps) {
            clock.secs = shown + s.at;
            QWidget* to =
                s.to == Box ? static_cast<QWidget*>(box.get()) : box->button(QMessageBox::Ok);
            send(to, s.type, s.key, s.repeat, s.time);
        }
        // A box closed by its button is hidden, so its visibility tells whether some key pressed
        // Ok.
        EXPECT_EQ(!box->isVisible(), c.closes);
    }
}

// The clock never moves in this test, so the whole test runs inside the grace. The click passes
// anyway because the filter only touches key and shortcut events. Once the inner guard's
// destructor has removed the filter, Enter on a new box closes it.
TEST_F(TypeAheadGuardTest, TheMouseWorksAtOnceAndKeysWorkAgainOnceTheGuardIsGone) {
    {
        TypeAheadGuard guard;
        auto box = openBox();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        EXPECT_FALSE(box->isVisible());
    }
    auto box = openBox();
    QTest::keyClick(box.get(), Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
}

} // namespace
} // namespace qs::test

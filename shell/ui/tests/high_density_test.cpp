// The main window on a screen of device pixel ratio 2 (this binary sets QT_SCALE_FACTOR=2
// before the test main creates the application): the mode bar, the pressed button, the options
// panel and a page paint the pictures' 2x copies pixel for pixel, at their usual logical sizes, so
// they are as sharp as the text and look as they do at ratio 1.
#include "assets/resources.h"
#include "shell/ui/frame_widgets.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/frm_splash.h"
#include "shell/ui/help_window.h"
#include "tests/support/fixtures.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <memory>

namespace qs::test {
namespace {

// Runs before main(), so the application the test main creates has ratio 2.
const bool kScaled = qputenv("QT_SCALE_FACTOR", "2");

class BackgroundPage : public Page {
  public:
    BackgroundPage(const QString& background, QWidget* parent) : Page(background, parent) {}
    void FormActivate() override {}
};

class HighDensityTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ASSERT_TRUE(kScaled);
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
        main = std::make_unique<frmMain>([](int, QWidget* parent) -> Page* {
            return new BackgroundPage(QStringLiteral("BackReady"), parent);
        });
        main->setProgramFolder(appDir.path());
        store->write(QStringLiteral("user1"), QStringLiteral("Name"), QStringLiteral("Ann"));
        dialogs.onNext<frmSplash>(
            [](frmSplash& splash) { QTest::keyClick(&splash, Qt::Key_Return); });
        main->start();
    }
    void TearDown() override {
        main.reset();
        ServicesFixture::TearDown();
    }
    std::unique_ptr<frmMain> main;
};

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The part of image (in device pixels) that holds picture at the top left.
QImage topLeft(const QImage& image, const QImage& picture) {
    return rgb(image).copy(QRect(QPoint(0, 0), picture.size()));
}

TEST_F(HighDensityTest, TheModeBarPaintsTheBarPictureAtTwiceItsPixels) {
    const QImage bar = main->picPans()->image();
    const QImage sharp = rgb(loadBitmap(QStringLiteral("ModeBar"), 2).toImage());
    ASSERT_EQ(sharp.size(), QSize(1264, 72));
    EXPECT_EQ(bar.devicePixelRatio(), 2.0);
    EXPECT_EQ(bar.size(), main->picPans()->size() * 2);
    EXPECT_EQ(topLeft(bar, sharp), sharp);
    // widened, the bar repeats the copy's last 2 x 97 pixel columns
    ASSERT_GT(main->frameGeometry().width(), 632);
    const QImage wide = rgb(bar);
    for (int x = 1264; x < wide.width(); x += 53)
        EXPECT_EQ(wide.pixel(x, 20), sharp.pixel(1264 - 194 + (x - 1264) % 194, 20)) << x;
}

TEST_F(HighDensityTest, ThePressedButtonAndTheOptionsTileAreTheir2xCopies) {
    ASSERT_EQ(main->pressedMode(), 0);
    const QPixmap pressed = main->imgSelPan(0)->pixmap();
    EXPECT_EQ(pressed.deviceIndependentSize(), QSizeF(37, 36));
    EXPECT_EQ(rgb(pressed.toImage()), rgb(loadBitmap(QStringLiteral("Button0P"), 2).toImage()));
    const QImage tile = rgb(loadBitmap(QStringLiteral("OptionsTile"), 2).toImage());
    ASSERT_EQ(tile.size(), QSize(130, 96));
    EXPECT_EQ(topLeft(main->picTools()->image(), tile), tile);
}

TEST_F(HighDensityTest, APageHasTwiceThePixelsAndTheLookOfItsPictureAtRatio1) {
    Page* page = main->activePage();
    ASSERT_NE(page, nullptr);
    const QImage shot = rgb(page->grab().toImage());
    ASSERT_EQ(shot.size(), QSize(1080, 680));
    EXPECT_EQ(shot, rgb(loadBitmap(QStringLiteral("BackReady"), 2).toImage()));
    // halved, it is the ratio-1 picture but for rounding along the edges
    const QImage normal = rgb(loadBitmap(QStringLiteral("BackReady"), 1).toImage());
    const QImage halved =
        shot.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 total = 0;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            total += qAbs(qGray(normal.pixel(x, y)) - qGray(halved.pixel(x, y)));
    EXPECT_LT(double(total) / (normal.width() * normal.height()), 3.0);
}

// The help is taller than a small screen at this ratio (the offscreen screen is 400 x 400
// logical pixels here, as a 1080-line screen is 540 at ratio 2): it shrinks to the screen,
// window frame included, its Close button stays on it, and the guide scrolls instead.
TEST_F(HighDensityTest, TheHelpWindowFitsTheScreenAndScrolls) {
    const QRect available = main->screen()->availableGeometry();
    ASSERT_LT(available.height(), HelpWindow::kWantedSize.height());
    HelpWindow help(main.get());
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    // with the frame of its platform (the offscreen one draws a thin one)
    const QRect outer = help.frameGeometry();
    EXPECT_TRUE(available.contains(outer))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height() << " in "
        << available.width() << "x" << available.height();
    const QRect close(help.cmdClose->mapTo(&help, QPoint(0, 0)), help.cmdClose->size());
    EXPECT_TRUE(help.rect().contains(close));
    EXPECT_GT(help.txtHelp->verticalScrollBar()->maximum(), 0);
}

} // namespace
} // namespace qs::test

// The tutorial page: four pages turned with Next and Before.
#include "practice/tutorial/frm_ready.h"

#include "assets/resources.h"
#include "shell/core/twips.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace qs;
using namespace qs::test;

namespace {

// Each test gets a newly made and shown frmReady, so it starts on page 0. TearDown destroys the
// page before the fixture's own teardown.
class FrmReadyTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        page = std::make_unique<frmReady>();
        page->show();
    }
    void TearDown() override {
        page.reset();
        ServicesFixture::TearDown();
    }
    // Index 0 clicks Next and 1 clicks Before; a click on a disabled button has no effect, and the
    // navigation test relies on that.
    void click(int index) { QTest::mouseClick(page->cmdMove(index), Qt::LeftButton); }
    // What the page shows is exactly tutorial page i.
    void expectShowing(int i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page->mPage(), i);
        EXPECT_EQ(page->lblTitle()->text(), frmReady::titles()[i]);
        // the whole title fits its label
        EXPECT_LE(QFontMetrics(page->lblTitle()->font()).horizontalAdvance(frmReady::titles()[i]),
                  page->lblTitle()->width());
        EXPECT_EQ(page->lblBody()->text(), frmReady::bodies()[i]);
        // The expected picture is compared as an image, so it is loaded without a pixel ratio.
        const QPixmap want = loadBitmap(QString("qsTT_%1").arg(i + 1));
        // A picture that fails to load must leave the frame empty, not holding the previous page's
        // picture.
        if (want.isNull())
            EXPECT_TRUE(page->imgTutor()->pixmap().isNull());
        else
            EXPECT_EQ(page->imgTutor()->pixmap().toImage(), want.toImage());
        // Next is enabled only below page 3, and Before only above page 0.
        EXPECT_EQ(page->cmdMove(0)->isEnabled(), i < 3) << "Next";
        EXPECT_EQ(page->cmdMove(1)->isEnabled(), i > 0) << "Before";
    }
    std::unique_ptr<frmReady> page;
};

} // namespace

TEST_F(FrmReadyTest, ControlsStandWhereDesigned) {
    EXPECT_EQ(page->size(), twSize(8100, 5100));
    EXPECT_EQ(page->imgTutor()->pos(), twPoint(75, 315));
    EXPECT_EQ(page->lblTitle()->pos(), twPoint(2475, 315));
    EXPECT_EQ(page->lblTitle()->width(), tw(5415));
    // The title may grow taller than designed, but it must still end above the body.
    EXPECT_LE(page->lblTitle()->geometry().bottom(), page->lblBody()->y());
    EXPECT_EQ(page->lblBody()->geometry(), twRect(2475, 660, 5415, 3900));
    EXPECT_EQ(page->cmdMove(1)->geometry(), twRect(5340, 4650, 1245, 285));
    EXPECT_EQ(page->cmdMove(0)->geometry(), twRect(6645, 4650, 1245, 285));
    EXPECT_EQ(page->cmdMove(0)->text(), "Next");
    EXPECT_EQ(page->cmdMove(1)->text(), "Before");
    EXPECT_TRUE(page->lblBody()->wordWrap());
    EXPECT_TRUE(page->lblTitle()->font().bold());
    // the whole picture fits on the page
    EXPECT_LE(page->imgTutor()->geometry().bottom(), page->height());
}

TEST_F(FrmReadyTest, OnCreationPageZeroWithBeforeDisabled) {
    expectShowing(0);
}

TEST_F(FrmReadyTest, NextToTheLastPageAndBeforeBackToTheFirst) {
    for (int i = 1; i <= 3; ++i) {
        click(0);
        expectShowing(i);
    }
    // a disabled Next does nothing
    click(0);
    expectShowing(3);
    for (int i = 2; i >= 0; --i) {
        click(1);
        expectShowing(i);
    }
    // On page 0 Before is disabled, so the page stays at 0.
    click(1);
    expectShowing(0);
}

TEST_F(FrmReadyTest, ComingBackShowsThePageLeftAndSetsTheHelpLineAgain) {
    click(0);
    click(0);
    page->FormActivate();
    EXPECT_EQ(frame.helper,
              "Explain help and method of keyboard exercise progress to learn keyboard.");
    // Hiding and showing leaves mPage_ alone; FormActivate writes the help line again over the one
    // set here, and page 2 is still shown.
    page->hide(); // another mode chosen
    frame.helper = "View Help!";
    page->show();
    page->FormActivate();
    EXPECT_EQ(frame.helper,
              "Explain help and method of keyboard exercise progress to learn keyboard.");
    expectShowing(2);
}

TEST_F(FrmReadyTest, TheTextsAreExact) {
    const QStringList t = frmReady::titles();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[1], "Let't use of all fingers");
    EXPECT_EQ(t[3], "Typing exercise of Quill-Stroke Ver 1.01 is being progress.");
    const QStringList b = frmReady::bodies();
    ASSERT_EQ(b.size(), 4);
    // paragraphs separated by one empty line, none at the end
    EXPECT_EQ(b[0].split("\n\n").size(), 3);
    EXPECT_EQ(b[1].split("\n\n").size(), 3);
    EXPECT_EQ(b[2].split("\n\n").size(), 4);
    EXPECT_EQ(b[3].split("\n\n").size(), 4);
    for (const QString& body : b) {
        EXPECT_FALSE(body.endsWith('\n'));
        // A triple newline would mean an empty paragraph or a separator doubled.
        EXPECT_FALSE(body.contains("\n\n\n"));
    }
    EXPECT_TRUE(b[0].startsWith("You can feel tired easily because of simple repeat work"));
    EXPECT_TRUE(b[0].endsWith("during keyboad exercise."));
    EXPECT_TRUE(b[1].contains("\n\nkey 'F' and key 'J' have a indicator"));
    EXPECT_TRUE(b[2].contains("for 45 minutes , you must be  skilled without"));
    EXPECT_TRUE(b[2].contains("if you have a  gready ability"));
    EXPECT_TRUE(b[3].contains("self-test foryour speed"));
    EXPECT_TRUE(b[3].endsWith("If you want masure your typing ability you can try this program."));
}

TEST_F(FrmReadyTest, Screenshot) {
    // Pictures to look at: QS_SHOT_DIR=/tmp ./tutorial_tests --gtest_filter=*Screenshot
    const QString dir = qEnvironmentVariable("QS_SHOT_DIR");
    const qreal dpr = page->devicePixelRatioF();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QImage shot = page->grab().toImage();
        // The page is 540 × 340 logical pixels, scaled by the device pixel ratio in the grab.
        EXPECT_EQ(shot.size(), QSize(540, 340) * dpr);
        if (!dir.isEmpty())
            shot.save(QDir(dir).filePath(QString("results-frmReady-%1.png").arg(i)));
        // The page's picture is drawn where its box stands: a few points of the shot
        // across the picture are the picture's own pixels.
        const QImage picture = loadBitmap(QString("qsTT_%1").arg(i + 1)).toImage();
        ASSERT_FALSE(picture.isNull());
        // Positions are taken in device pixels, to match the grabbed image.
        const QPoint origin = page->imgTutor()->pos() * dpr;
        // Only the area actually drawn is compared: the smaller of the picture and the label.
        const QSize drawn = picture.size().boundedTo(page->imgTutor()->size() * dpr);
        int differing = 0;
        for (const int fx : {1, 3, 5, 7})
            for (const int fy : {1, 3, 5, 7}) {
                // The 16 sample points sit at odd eighths of the drawn area, away from its edges;
                // for a width of 160 they are at x = 20, 60, 100 and 140.
                const QPoint p(drawn.width() * fx / 8, drawn.height() * fy / 8);
                if (shot.pixelColor(origin + p).rgb() != picture.pixelColor(p).rgb())
                    ++differing;
            }
        EXPECT_EQ(differing, 0);
        // and the title's letters are drawn in their teal on its label
        const QRect title(page->lblTitle()->geometry().topLeft() * dpr,
                          page->lblTitle()->size() * dpr);
        int ink = 0;
        for (int x = title.left(); x <= title.right(); ++x)
            for (int y = title.top(); y <= title.bottom(); ++y) {
                const QColor c = shot.pixelColor(x, y);
                // The ink colour is the title's teal rgb(0, 128, 128), with some tolerance for
                // anti-aliased edges.
                if (c.red() < 40 && std::abs(c.green() - 128) < 30 && std::abs(c.blue() - 128) < 30)
                    ++ink;
            }
        EXPECT_GT(ink, 20);
        // Next is clicked at the end of each pass, so pass i grabs page i; the last click, on page
        // 3, does nothing.
        click(0);
    }
}

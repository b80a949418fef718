// The results page: activation saves today's record, then plots the stored history on
// its persistent picture.
#include "results/day_history.h"
#include "results/frm_result.h"
#include "results/tests/recording_canvas.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/twips.h"
#include "tests/support/fixtures.h"

#include "results/tests/qstring_print.h"
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using namespace qs;
using namespace qs::test;

namespace {

class FrmResultTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        QStrokeMain::UserNo = 2;
        QStrokeMain::SoundOn = true;
        QStrokeMain::AvgSpeed = "0";
        QStrokeMain::AvgAccuracy = "0";
        clock.dateTime = dateTimeFromParts(2024, 3, 8, 15);
        page = std::make_unique<frmResult>();
        page->setRecorder(&rec);
    }
    void TearDown() override {
        page.reset();
        ServicesFixture::TearDown();
    }
    void history(int count, int speed0 = 100, int accur0 = 80) {
        for (int i = 0; i < count; ++i) {
            store->write("user2", speedKey(i), QString::number(speed0 + 10 * i));
            store->write("user2", accurKey(i), QString::number(accur0 + i));
        }
        store->write("user2", "SDate", "2024-03-07");
    }
    void measured(const QString& speed, const QString& accuracy) {
        frame.tools[0] = "00:02:10";
        frame.session().setSpeed(speed);
        frame.session().setAccuracy(accuracy);
    }
    // Colour of the page picture at a point given in twips.
    QColor at(int x, int y) const {
        const QImage img = page->picture().toImage();
        const qreal dpr = page->picture().devicePixelRatio();
        return img.pixelColor(QPoint(int(x / 15.0 * dpr), int(y / 15.0 * dpr)));
    }

    RecordingCanvas rec;
    std::unique_ptr<frmResult> page;
};

bool isForeground(const QColor& c) {
    return c.blue() > 120 && c.red() < 100 && c.green() < 100;
}

} // namespace

TEST_F(FrmResultTest, IsAPageOfTheDesignedSize) {
    EXPECT_EQ(page->size(), twSize(8100, 5100));
    EXPECT_EQ(page->picture().deviceIndependentSize().toSize(), QSize(540, 340));
}

TEST_F(FrmResultTest, ANewUsersFirstVisitCreatesRecordZeroAndShowsOneDotPerPanel) {
    measured("150", "97%");
    page->FormActivate();

    EXPECT_EQ(frame.helper, "It is showed that keyboard speed and accuracy. And confirmed your "
                            "development.( Save records for maximum 14 days)");
    EXPECT_EQ(sound.played, QStringList{"sndStatus"});
    EXPECT_EQ(store->read("User2", "Speed0", ""), "150");
    EXPECT_EQ(store->read("User2", "SDate", ""), "2024-03-08");

    const std::vector<ChartCall> want{{ChartCall::Clear},         pen(3, false), plotAt(600, 1719),
                                      printAt(630, 1749, " 150"), pen(3, false), plotAt(600, 2927),
                                      printAt(630, 2957, " 97")};
    EXPECT_EQ(rec.calls, want);
    // and it is really painted, in the foreground colour, on the persistent picture
    EXPECT_TRUE(isForeground(at(600, 1719)));
    EXPECT_TRUE(isForeground(at(600, 2927)));
}

TEST_F(FrmResultTest, NothingStoredAndNothingMeasuredShowsTheEmptyFrameWithHelpAndSound) {
    page->FormActivate();
    EXPECT_EQ(rec.calls, std::vector<ChartCall>{{ChartCall::Clear}});
    EXPECT_FALSE(frame.helper.isEmpty());
    EXPECT_EQ(sound.played, QStringList{"sndStatus"});
    EXPECT_EQ(page->picture().toImage(),
              drawResultFrame(page->picture().devicePixelRatio()).toImage());
}

TEST_F(FrmResultTest, TheSaveComesBeforeThePlotSoTodaysRecordIsDrawn) {
    history(13); // records 0..12 up to yesterday
    measured("100", "90%");
    page->FormActivate();
    EXPECT_EQ(rec.dots(true).size(), 14u);
    EXPECT_EQ(rec.dots(true).back(), plotAt(7230, 1916));
    EXPECT_EQ(rec.lines(true).size(), 13u);
    EXPECT_EQ(rec.lines(false).size(), 13u);
}

// Shown again without typing in between: drawn afresh, and today's record is where the
// first showing put it (the measurement was folded once).
TEST_F(FrmResultTest, ShowingThePageTwiceRedrawsWithTodaysRecordFoldedOnce) {
    history(2);
    store->write("user2", "SDate", "2024-03-08"); // record 1 is today's
    QStrokeMain::AvgSpeed = "100";
    QStrokeMain::AvgAccuracy = "90";
    measured("120", "90%");
    page->FormActivate();
    EXPECT_EQ(rec.only(ChartCall::Print)[2].text, " 110");
    rec.calls.clear();
    page->FormActivate();
    EXPECT_EQ(rec.calls.front(), ChartCall{ChartCall::Clear});
    EXPECT_EQ(rec.dots(true).size(), 2u);
    EXPECT_EQ(rec.only(ChartCall::Print)[2].text, " 110");
    EXPECT_EQ(sound.played.size(), 2);
}

TEST_F(FrmResultTest, ClearingRemovesTheOldDrawing) {
    history(3, 300);
    page->FormActivate();
    ASSERT_TRUE(isForeground(at(chartX(2), speedY(320))));
    // the history is gone from the store's view of this user: another slot
    QStrokeMain::UserNo = 5;
    page->FormActivate();
    EXPECT_FALSE(isForeground(at(chartX(2), speedY(320))));
}

TEST_F(FrmResultTest, Screenshot) {
    // A picture to look at: QS_SHOT_DIR=/tmp ./results_ui_tests --gtest_filter=*Screenshot
    const QString dir = qEnvironmentVariable("QS_SHOT_DIR");
    history(14, 120, 78);
    store->write("user2", speedKey(6), "450");
    store->write("user2", accurKey(9), "100");
    store->write("user2", accurKey(3), "0");
    measured("222", "96%");
    page->FormActivate();
    page->show();
    const QImage shot = page->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(540, 340) * page->devicePixelRatioF());
    if (!dir.isEmpty())
        shot.save(QDir(dir).filePath("results-frmResult.png"));
    // The page on screen shows the chart: every dot of both panels is there in the
    // foreground colour, the frame's background around it.
    const qreal dpr = page->devicePixelRatioF();
    const auto onScreen = [&](int x, int y) {
        return shot.pixelColor(QPoint(int(x / 15.0 * dpr), int(y / 15.0 * dpr)));
    };
    ASSERT_EQ(rec.dots(true).size(), 14u);
    ASSERT_EQ(rec.dots(false).size(), 14u);
    for (const bool speedPanel : {true, false})
        for (const ChartCall& dot : rec.dots(speedPanel))
            EXPECT_TRUE(isForeground(onScreen(dot.a, dot.b))) << dot.a << "," << dot.b;
    const QImage frame = drawResultFrame(page->picture().devicePixelRatio()).toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), frame.pixelColor(0, 0));
}

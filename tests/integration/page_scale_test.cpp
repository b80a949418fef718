// Every page of the program drawn at device pixel ratio 1 and 2, as a normal and a
// high-density screen draw it, inside the real main window with a window manager's frame:
// the page lies whole in the client area, no control of a page reaches outside it, and the
// drawing at ratio 2, brought down to the page's size, shows what the drawing at ratio 1
// shows, block by block, so nothing is cut off or lost on the denser screen.
#include "app/page_factory.h"
#include "practice/paragraph/frm_para_select.h"
#include "shell/core/twips.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/frm_splash.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

namespace qs::test {
namespace {

// A main window inside a stand-in frame the size of openbox's (offscreen windows have none).
class FramedMain : public frmMain {
  public:
    using frmMain::frmMain;
    QMargins windowFrame() const override { return QMargins(1, 22, 1, 5); }
};

QImage drawn(QWidget* page, qreal ratio) {
    QImage image(page->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    page->render(&image);
    return image;
}

// Blocks of the page (in logical pixels) whose mean brightness differs by more than
// `limit` (0..255) between two drawings of the same logical size.
QStringList differingBlocks(const QImage& a, const QImage& b, int block, double limit) {
    QStringList found;
    for (int y0 = 0; y0 + block <= a.height(); y0 += block) {
        for (int x0 = 0; x0 + block <= a.width(); x0 += block) {
            double sa = 0, sb = 0;
            for (int y = y0; y < y0 + block; ++y)
                for (int x = x0; x < x0 + block; ++x) {
                    sa += qGray(a.pixel(x, y));
                    sb += qGray(b.pixel(x, y));
                }
            const double diff = std::abs(sa - sb) / (block * block);
            if (diff > limit)
                found << QStringLiteral("(%1,%2) %3").arg(x0).arg(y0).arg(diff, 0, 'f', 0);
        }
    }
    return found;
}

class PageScaleTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        const QDir shipped(QStringLiteral(QS_SHIPPED_DATA_DIR));
        for (const QString& name : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), appFile(name)));
        store->write(QStringLiteral("user1"), QStringLiteral("Name"), QStringLiteral("Ann"));
        main = std::make_unique<FramedMain>(programPages());
        main->setProgramFolder(appDir.path());
        dialogs.onNext<frmSplash>(
            [](frmSplash& splash) { QTest::keyClick(&splash, Qt::Key_Return); });
        main->start();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        main.reset();
        ServicesFixture::TearDown();
    }
    std::unique_ptr<frmMain> main;
};

TEST_F(PageScaleTest, EveryPageIsWholeAndDrawsTheSameAtRatioOneAndTwo) {
    for (int mode = 0; mode < 7; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        if (mode == 3) {
            dialogs.onNext<frmParaSelect>([](frmParaSelect& chooser) {
                chooser.lstFile()->setCurrentRow(0);
                QTest::mouseClick(chooser.cmdSelect(), Qt::LeftButton);
            });
        }
        main->imgSelPan_Click(mode);
        Page* page = main->activePage();
        ASSERT_NE(page, nullptr);
        QCoreApplication::processEvents();

        // the page whole in the client area: nothing of it beyond the client's bottom
        EXPECT_TRUE(main->clientArea()->rect().contains(page->geometry()));
        // and nothing of the page's controls outside the page
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(page))
                continue;
            const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
            EXPECT_TRUE(page->rect().contains(r))
                << w->metaObject()->className() << " " << w->objectName().toStdString();
        }

        const QImage one = drawn(page, 1);
        const QImage two = drawn(page, 2);
        ASSERT_EQ(two.size(), one.size() * 2);
        const QImage down = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QStringList blocks = differingBlocks(one, down, 10, 40);
        EXPECT_TRUE(blocks.isEmpty()) << blocks.join(u' ').toStdString();
    }
    EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty());
}

} // namespace
} // namespace qs::test

// The editor's chooser page as the shell sees it: background, help sentence, and the
// three disks that open the editor dialog for their kind.
#include "assets/resources.h"
#include "content/editor/frm_add_item.h"
#include "content/editor/frm_add_sel.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/twips.h"
#include "shell/ui/frame_widgets.h"
#include "tests/support/fixtures.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

namespace qs::test {
namespace {

class FrmAddSelTest : public ServicesFixture {};

TEST_F(FrmAddSelTest, FormActivateWritesTheEditorHelpSentence) {
    frmAddSel page;
    page.FormActivate();
    EXPECT_EQ(frame.helper, QStringLiteral("Add Your Own Sentences, Paragraphs and Game Words."));
}

TEST_F(FrmAddSelTest, IsAWholePageWithTheChooserBackground) {
    frmAddSel page;
    EXPECT_EQ(page.size(), twSize(kPageWidthTw, kPageHeightTw));
    EXPECT_EQ(page.backgroundName(), QStringLiteral("BackAddSel"));
}

TEST_F(FrmAddSelTest, EachDiskIsAClickAreaThatOpensTheDialogForItsKind) {
    const QRect areas[3] = {twRect(1560, 1800, 1215, 1245), twRect(3480, 1800, 1155, 1245),
                            twRect(5355, 1860, 1200, 1125)};
    const QImage picture = loadBitmap(QStringLiteral("BackAddSel")).toImage();
    ASSERT_FALSE(picture.isNull());
    // The picture's background colour; a disk's centre must differ from it.
    const QColor ground(254, 246, 228);
    // A game word file is present, so opening the dialog has no missing-file message to show,
    // which the last check requires.
    writeAppFile(QStringLiteral("game.QSD"), "word\r\n");
    frmAddSel page;
    page.show();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ClickLabel* area = page.imgSelItem(i);
        EXPECT_EQ(area->geometry(), areas[i]);
        EXPECT_EQ(area->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(area->pixmap().isNull() && area->text().isEmpty()); // invisible
        // the picture draws a disk under the area
        EXPECT_NE(picture.pixelColor(areas[i].center()), ground);

        editor::Kind kind{};
        // The handler runs when the next frmAddItem dialog is executed: it records the dialog's
        // kind, checks its parent, and closes it with Exit so the click returns.
        dialogs.onNext<frmAddItem>([&](frmAddItem& d) {
            kind = d.kind();
            EXPECT_EQ(d.parentWidget(), page.window());
            QTest::mouseClick(d.Command4, Qt::LeftButton); // Exit
        });
        QTest::mouseClick(area, Qt::LeftButton);
        // An empty handler queue means this click opened exactly one editor dialog.
        EXPECT_TRUE(dialogs.execHandlers.empty());
        // Disk index i is stored as the kind both in QStrokeMain::AddItemKind and in the dialog
        // itself.
        EXPECT_EQ(QStrokeMain::AddItemKind, i);
        EXPECT_EQ(int(kind), i);
    }
    // Every dialog the page executed was met by a queued handler.
    EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace qs::test

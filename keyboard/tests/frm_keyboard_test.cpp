// The key drill page as the shell sees it: its help sentence, its level list and the
// level value the shell stores.
#include "keyboard/frm_keyboard.h"
#include "shell/core/twips.h"
#include "tests/support/fixtures.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace qs::test {
namespace {

class FrmKeyboardTest : public ServicesFixture {};

TEST_F(FrmKeyboardTest, FormActivateWritesTheDrillHelpSentence) {
    frmKeyboard page;
    frame.helper = QStringLiteral("View Help!");
    page.FormActivate();
    EXPECT_EQ(frame.helper, QStringLiteral("Exercise each key's position on keyboard.Important "
                                           "thing is used of appointed fingers. Press the "
                                           "indicated red key."));
}

TEST_F(FrmKeyboardTest, ListsTheSevenLevelsInLevelOrderWithTheFirstChosen) {
    frmKeyboard page;
    QListWidget* list = page.lstLevel();
    ASSERT_NE(list, nullptr);
    const QStringList expected = {" Basic sentence",  " Left upper row", " 2'nd finger",
                                  " Right upper row", " Left lower row", " Right lower row",
                                  " Number / Code"};
    ASSERT_EQ(list->count(), expected.size());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->text(), expected[i]) << i;
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(page.mLevel(), 0);
    EXPECT_EQ(list->geometry(), twRect(5925, 3540, 2085, 1470));
}

TEST_F(FrmKeyboardTest, AllSevenLevelsShowAtOnceWithoutAScrollBar) {
    frmKeyboard page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QListWidget* list = page.lstLevel();
    EXPECT_EQ(list->geometry(), twRect(5925, 3540, 2085, 1470)); // its designed size stays
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const QRect row = list->visualItemRect(list->item(i));
        EXPECT_TRUE(list->viewport()->rect().contains(row)) << i;
        // the whole caption, in a row as tall as its glyphs
        EXPECT_LE(metrics.horizontalAdvance(list->item(i)->text()), row.width()) << i;
        EXPECT_LE(metrics.ascent() + metrics.descent(), row.height() + 1) << i;
    }
}

TEST_F(FrmKeyboardTest, ChoosingAListEntryStartsThatLevel) {
    frmKeyboard page;
    for (int row : {3, 6, 0}) {
        page.lstLevel()->setCurrentRow(row);
        EXPECT_EQ(page.mLevel(), row);
    }
}

TEST_F(FrmKeyboardTest, IsAWholePageWithTheKeyboardBackground) {
    frmKeyboard page;
    EXPECT_EQ(page.size(), twSize(kPageWidthTw, kPageHeightTw));
    EXPECT_EQ(page.backgroundName(), QStringLiteral("BackKeyboard"));
}

} // namespace
} // namespace qs::test

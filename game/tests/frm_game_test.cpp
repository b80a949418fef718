// The game page as the shell sees it: background and its two-line help sentence.
#include "game/frm_game.h"
#include "shell/core/twips.h"
#include "tests/support/fixtures.h"

namespace qs::test {
namespace {

class FrmGameTest : public ServicesFixture {};

TEST_F(FrmGameTest, FormActivateWritesTheTwoLineHelpSentence) {
    frmGame page;
    page.FormActivate();
    EXPECT_EQ(frame.helper, QStringLiteral("Yor are practiced more interesting through keyboard "
                                           "tutor.\r\nThe degree of difficult is increaed each "
                                           "stages."));
}

TEST_F(FrmGameTest, IsAWholePageWithTheGameBackgroundAndNoLevelForTheShell) {
    frmGame page;
    EXPECT_EQ(page.size(), twSize(kPageWidthTw, kPageHeightTw));
    EXPECT_EQ(page.backgroundName(), QStringLiteral("BackGame"));
    EXPECT_EQ(page.lstLevel(), nullptr);
}

} // namespace
} // namespace qs::test

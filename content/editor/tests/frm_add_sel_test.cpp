// The editor's chooser page as the shell sees it: background and help sentence.
#include "content/editor/frm_add_sel.h"
#include "shell/core/twips.h"
#include "tests/support/fixtures.h"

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

} // namespace
} // namespace qs::test

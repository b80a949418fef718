// What the editor adds is what the practice pages use: entries reach the short-sentence
// page at its next level choice or showing, long texts the long-text chooser at its next
// opening, game words the word file the game reads. Driven through the real pages.
#include "content/editor/frm_add_item.h"
#include "content/editor/frm_add_sel.h"
#include "content/practice_files.h"
#include "practice/paragraph/frm_para_select.h"
#include "practice/paragraph/frm_paragraph.h"
#include "practice/sentence/frm_sentence.h"
#include "shell/core/qstrokemain.h"
#include "shell/input/hangul_edit.h"
#include "shell/ui/frame_widgets.h"
#include "tests/support/fixtures.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace qs::test {
namespace {

class EditorReachesPages : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        QStrokeMain::RecurCount = 1;
        chooser.show();
    }

    // Chooses disk `kind` on the chooser page; body drives the dialog, then Exit.
    void edit(int kind, std::function<void(frmAddItem&)> body) {
        dialogs.onNext<frmAddItem>([body = std::move(body)](frmAddItem& d) {
            body(d);
            QTest::mouseClick(d.Command4, Qt::LeftButton);
        });
        QTest::mouseClick(chooser.imgSelItem(kind), Qt::LeftButton);
        ASSERT_TRUE(dialogs.execHandlers.empty());
    }
    static void addWords(frmAddItem& d, int level, const QStringList& words) {
        QListWidget* list = d.lstSelLevel;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(level)).center());
        for (const QString& w : words) {
            QTest::keyClicks(d.Text1, w);
            QTest::keyClick(d.Text1, Qt::Key_Return);
        }
    }

    frmAddSel chooser;
};

TEST_F(EditorReachesPages, AWordAddedToALevelIsDrawnWhenThatLevelIsChosen) {
    writeAppFile(QStringLiteral("sentence0.QSD"), "zero\r\n");
    frmSentence sentence;
    sentence.show();
    ASSERT_EQ(sentence.sentences(), QStringList{QStringLiteral("zero")});

    edit(0, [](frmAddItem& d) { addWords(d, 2, {QStringLiteral("fresh")}); });
    sentence.lstLevel()->setCurrentRow(2);
    EXPECT_EQ(sentence.sentences(), QStringList{QStringLiteral("fresh")});
    EXPECT_EQ(sentence.findChild<QLabel*>(QStringLiteral("lblExm"))->text(),
              QStringLiteral("fresh"));

    // Added while the level is loaded: read again at the page's next showing.
    edit(0, [](frmAddItem& d) { addWords(d, 2, {QStringLiteral("later")}); });
    sentence.Deactivate();
    sentence.FormActivate();
    EXPECT_EQ(sentence.sentences(),
              (QStringList{QStringLiteral("fresh"), QStringLiteral("later")}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditorReachesPages, ASavedLongTextIsOfferedByTheChooserAndPractised) {
    edit(1, [](frmAddItem& d) {
        d.Text1->setText(QStringLiteral("My Walk"));
        QTest::keyClicks(d.Text2, QStringLiteral("Step by step"));
        QTest::mouseClick(d.Command3, Qt::LeftButton);
    });
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("My Walk.qsl Save Successful!"));

    frmParagraph paragraph;
    paragraph.show();
    QStringList offered;
    dialogs.onNext<frmParaSelect>([&](frmParaSelect& select) {
        for (int i = 0; i < select.lstFile()->count(); ++i)
            offered << select.lstFile()->item(i)->text();
        const QList<QListWidgetItem*> found =
            select.lstFile()->findItems(QStringLiteral("My Walk"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        select.lstFile()->setCurrentItem(found.first());
        QTest::mouseClick(select.cmdSelect(), Qt::LeftButton);
    });
    paragraph.FormActivate();
    EXPECT_EQ(offered, QStringList{QStringLiteral("My Walk")});
    EXPECT_EQ(paragraph.text(), QStringLiteral("Step by step\r\n"));
}

TEST_F(EditorReachesPages, GameWordsGoToTheFileTheGameReads) {
    // The game reads its words when its page is made; its page is checked there.
    writeAppFile(QStringLiteral("game.QSD"), "first\r\n");
    edit(2, [](frmAddItem& d) {
        for (const QString& w : {QStringLiteral("second"), QStringLiteral("third")}) {
            QTest::keyClicks(d.Text1, w);
            QTest::keyClick(d.Text1, Qt::Key_Return);
        }
    });
    EXPECT_TRUE(dialogs.messages.empty());
    const content::LinesResult words = content::readGameWords(appDir.path());
    EXPECT_EQ(words.lines, (QStringList{QStringLiteral("first"), QStringLiteral("second"),
                                        QStringLiteral("third")}));
}

} // namespace
} // namespace qs::test

// The long-text chooser: its list, its buttons and the ways it closes.
#include "practice/paragraph/frm_para_select.h"

#include "shell/core/twips.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace qs;
using qs::test::ServicesFixture;

namespace {

// Shared helpers that read and drive the chooser's list widget, so each test can check titles and
// make a selection without repeating the lookups.
class ParaSelect : public ServicesFixture {
  protected:
    // Collects the item texts in list order, so a comparison checks both which titles are shown
    // and how they are sorted.
    QStringList titles(const frmParaSelect& d) const {
        QStringList t;
        for (int i = 0; i < d.lstFile()->count(); ++i)
            t << d.lstFile()->item(i)->text();
        return t;
    }
    void select(frmParaSelect& d, const QString& title) {
        // Exactly one exact match is required: a missing or duplicated title fails the test
        // instead of selecting the wrong item.
        const auto items = d.lstFile()->findItems(title, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        d.lstFile()->setCurrentItem(items.first());
    }
};

TEST_F(ParaSelect, LooksAsDesigned) {
    frmParaSelect d(appDir.path());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Select Sample"));
    EXPECT_EQ(d.size(), twSize(4740, 3510));
    // An equal minimum and maximum size keeps the dialog from being resized.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d.lstFile()->geometry(), twRect(45, 30, 3555, 3375));
    EXPECT_EQ(d.cmdSelect()->geometry(), twRect(3645, 30, 1065, 285));
    EXPECT_EQ(d.Command1()->geometry(), twRect(3645, 360, 1065, 285));
    EXPECT_EQ(d.cmdSelect()->text(), QStringLiteral("Ok"));
    EXPECT_EQ(d.Command1()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(d.cmdSelect()->isDefault());
    EXPECT_FALSE(d.OK);
    // The fixture writes no long-text files here, so nothing is listed.
    EXPECT_EQ(d.lstFile()->count(), 0); // no long texts: an empty list
}

TEST_F(ParaSelect, ListsLongTextsByTitleIgnoringLetterCase) {
    // Only names ending in .qsl, in any letter case, are listed: "notes.txt" and "golden.QSD" are
    // left out. The expected list drops the extension, sorts without regard to case ("Alpha"
    // before "alpha two", "gamma" before "Zeta") and puts the Hangul title last.
    for (const char* name : {"beta.qsl", "Alpha.QSL", "gamma.Qsl", "alpha two.qsl", "Zeta.qsl",
                             "notes.txt", "golden.QSD", "\xea\xb0\x80.qsl"})
        writeAppFile(QString::fromUtf8(name), "x\r\n");
    // A subfolder must not appear as a title.
    QDir(appDir.path()).mkdir(QStringLiteral("sub"));
    frmParaSelect d(appDir.path());
    EXPECT_EQ(titles(d),
              QStringList({"Alpha", "alpha two", "beta", "gamma", "Zeta", QStringLiteral("가")}));
}

// One way to close the chooser: whether "Two" is selected first, the action that closes it, and
// whether that should count as accepted.
struct CloseCase {
    const char* name;
    bool selectFirst;
    std::function<void(frmParaSelect&)> close;
    bool ok;
};

class ParaSelectClose : public ParaSelect, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ParaSelectClose, OkOnlyWithASelectedTitle) {
    const CloseCase& c = GetParam();
    writeAppFile(QStringLiteral("One.qsl"), "x\r\n");
    writeAppFile(QStringLiteral("Two.qsl"), "x\r\n");
    frmParaSelect d(appDir.path());
    d.show();
    QApplication::setActiveWindow(&d);
    d.lstFile()->setFocus();
    // The chooser may open with a title already selected, so the selection is cleared first;
    // otherwise the no-selection case would still have one.
    d.lstFile()->clearSelection();
    if (c.selectFirst)
        select(d, QStringLiteral("Two"));
    c.close(d);
    EXPECT_FALSE(d.isVisible()) << c.name;
    EXPECT_EQ(d.OK, c.ok) << c.name;
    // The dialog's result has to agree with OK: Accepted only when OK is set.
    EXPECT_EQ(d.result(), c.ok ? QDialog::Accepted : QDialog::Rejected) << c.name;
    if (c.ok) {
        EXPECT_EQ(d.selectedTitle(), QStringLiteral("Two"));
    }
}

const CloseCase kCloseCases[] = {
    {"Ok", true, [](frmParaSelect& d) { QTest::mouseClick(d.cmdSelect(), Qt::LeftButton); }, true},
    {"Ok without a selection", false,
     [](frmParaSelect& d) { QTest::mouseClick(d.cmdSelect(), Qt::LeftButton); }, false},
    {"Enter", true, [](frmParaSelect& d) { QTest::keyClick(d.lstFile(), Qt::Key_Return); }, true},
    {"Cancel", true, [](frmParaSelect& d) { QTest::mouseClick(d.Command1(), Qt::LeftButton); },
     false},
    {"Esc", true, [](frmParaSelect& d) { QTest::keyClick(d.lstFile(), Qt::Key_Escape); }, false},
    {"close box", true, [](frmParaSelect& d) { d.close(); }, false},
    {"double-click", false,
     [](frmParaSelect& d) {
         QListWidget* list = d.lstFile();
         // The list is sorted, so item 1 is "Two" and item 0 is "One".
         const QRect r = list->visualItemRect(list->item(1)); // "Two"
         // A plain click comes before the double-click, as it does with a real mouse; the
         // double-click then opens the title that click selected.
         QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
         QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Ways, ParaSelectClose, ::testing::ValuesIn(kCloseCases));

// What the chooser opens with selected, and that Enter, pressed at once, takes just that.
struct OpenCase {
    const char* name;
    const char* preferred; // nullptr: selectTitle is not called
    const char* expected;  // nullptr: nothing selected
};

class ParaSelectOpen : public ParaSelect, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ParaSelectOpen, OpensWithATitleSelectedThatEnterTakes) {
    const OpenCase& c = GetParam();
    // A case with no expected title is the case with no files at all.
    const bool anyFile = c.expected != nullptr;
    if (anyFile) {
        // The files are written out of order and in mixed case, so "Alpha" comes first only
        // because the list sorts them.
        for (const char* name : {"beta.qsl", "Alpha.qsl", "Gamma.qsl"})
            writeAppFile(QString::fromUtf8(name), "x\r\n");
    }
    frmParaSelect d(appDir.path());
    // This call comes before show(), the way a remembered title would be handed over before the
    // chooser opens.
    if (c.preferred)
        d.selectTitle(QString::fromUtf8(c.preferred));
    d.show();
    QApplication::setActiveWindow(&d);
    // Lets the work queued by show() run, so focus and selection have settled before they are
    // checked.
    QApplication::processEvents();
    const QString expected = anyFile ? QString::fromUtf8(c.expected) : QString();
    EXPECT_EQ(d.selectedTitle(), expected) << c.name;
    if (anyFile) {
        ASSERT_NE(d.lstFile()->currentItem(), nullptr) << c.name;
        EXPECT_EQ(d.lstFile()->currentItem()->text(), expected) << c.name; // the focus frame
        EXPECT_EQ(d.lstFile()->selectedItems().size(), 1) << c.name;
    }
    EXPECT_TRUE(d.lstFile()->hasFocus()) << c.name;
    QTest::keyClick(d.lstFile(), Qt::Key_Return);
    EXPECT_FALSE(d.isVisible()) << c.name;
    // With no titles, Enter still closes the chooser, but OK stays false.
    EXPECT_EQ(d.OK, anyFile) << c.name;
    EXPECT_EQ(d.selectedTitle(), expected) << c.name;
}

// "GAMMA" selects "Gamma" because titles match regardless of case. An empty preference and a title
// that is no longer listed ("Delta") both fall back to the first title.
const OpenCase kOpenCases[] = {
    {"fresh: the first title", nullptr, "Alpha"},
    {"no memory yet", "", "Alpha"},
    {"the last chosen", "Gamma", "Gamma"},
    {"the same file in another letter case", "GAMMA", "Gamma"},
    {"the last chosen is gone", "Delta", "Alpha"},
    {"no long texts", "Gamma", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Ways, ParaSelectOpen, ::testing::ValuesIn(kOpenCases));

} // namespace

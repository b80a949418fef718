/*
 * A single dialog serves three kinds of addition, chosen once from QStrokeMain::AddItemKind when
 * it is built. layOut reads the matching row of kLayouts to place, show, hide and enable the
 * controls. mFileName_ is the state the handlers share: a level click sets it for Entries, layOut
 * sets it for GameWords, Cancel clears it, and Add does nothing while it is empty. Add judges
 * Text1 with editor::checkEntry and appends it through the practice-file library, while Save
 * writes Text2 under the title held in Text1. Each refusal or failure is reported in a message
 * box, and the text is kept or cleared as the verdict requires.
 */
#include "content/editor/frm_add_item.h"

#include "content/practice_files.h"
#include "shell/core/convert.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/twips.h"
#include "shell/input/hangul_edit.h"
#include "shell/ui/fonts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <limits>

namespace qs {

using editor::EntryVerdict;
using editor::Kind;

namespace {

// The dialog's inner size and the buttons' size, in twips.
constexpr int kDialogWidthTw = 5850;
constexpr int kDialogHeightTw = 3105;
constexpr int kButtonWidthTw = 1095;
constexpr int kButtonHeightTw = 420;

struct Place {
    int left, top, width, height;
};
struct Spot {
    int left, top;
};

// Where every control stands for one kind; a width of 0 means hidden.
struct Layout {
    const char* caption;
    Place list;
    Spot label1;
    const char* label1Caption;
    Place text1;
    bool text1Enabled;
    Spot label2;
    const char* label2Caption;
    Place text2;
    Spot buttons[4]; // Add, Cancel, Save, Exit
    bool addEnabled;
    bool saveEnabled;
};

// Indexed by int(kind_), so the rows must stay in the order of the Kind values: Entries 0,
// LongText 1, GameWords 2. A null label caption hides its label, so a spot of -1 next to it is
// never used.
const Layout kLayouts[3] = {
    {"Add Sentences each levels",
     {110, 120, 4250, 1950},
     {-1, -1},
     nullptr,
     {110, 2240, 5535, 270},
     false,
     {-1, -1},
     nullptr,
     {0, 0, 0, 0},
     {{4560, 120}, {4560, 660}, {4560, 1200}, {4560, 1740}},
     false,
     false},
    {"Add Paragraph",
     {0, 0, 0, 0},
     {0, 0},
     "Input Title :",
     {0, 250, 4635, 315},
     true,
     {0, 650},
     "Input your paragraph :",
     {0, 900, 4635, 1800},
     {{4680, 900}, {4680, 1400}, {4680, 1900}, {4680, 2400}},
     false,
     true},
    {"Add Words using the Game",
     {0, 0, 0, 0},
     {120, 840},
     "Input Game's Words below",
     {120, 1210, 4215, 270},
     true,
     {-1, -1},
     nullptr,
     {0, 0, 0, 0},
     {{4560, 520}, {4560, 1020}, {4560, 1520}, {4560, 2020}},
     true,
     false},
};

// Any other value, a negative one included, falls back to Entries, so kLayouts is never indexed
// out of range.
Kind kindFrom(qint16 value) {
    switch (value) {
    case 1:
        return Kind::LongText;
    case 2:
        return Kind::GameWords;
    default:
        return Kind::Entries;
    }
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

// kind_ is fixed here from AddItemKind, so the caller must set AddItemKind before making the
// dialog. A later change has no effect on this dialog.
frmAddItem::frmAddItem(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      kind_(kindFrom(QStrokeMain::AddItemKind)) {
    setObjectName(QStringLiteral("frmAddItem"));
    setWindowTitle(QStringLiteral("Add Item"));
    setFont(arialFont(9.75));
    setSizeGripEnabled(false);

    lstSelLevel = new QListWidget(this);
    lstSelLevel->setObjectName(QStringLiteral("lstSelLevel"));
    lstSelLevel->setAccessibleName(QStringLiteral("Level"));
    lstSelLevel->setToolTip(QStringLiteral("Select level for input Sentence"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = new HangulLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("New entry"));
    Text1->setTabChangesFocus(true); // a field of the form: Tab goes on to the buttons
    Text1->setFont(arialFont(11.25));
    // A pasted text is never cut silently (a line edit keeps 32767 characters unless
    // told otherwise): what the files cannot hold is refused with a message at Add.
    Text1->setMaxLength(std::numeric_limits<int>::max());
    Text2 = new HangulTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("Long text"));
    Text2->setFont(arialFont(11.25));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setTabChangesFocus(true); // Tab leaves the box; a tab in a long text is no use
    Command1 = makeButton(this, "Command1", QStringLiteral("Add"));
    Command2 = makeButton(this, "Command2", QStringLiteral("Cancel"));
    Command3 = makeButton(this, "Command3", QStringLiteral("Save"));
    Command4 = makeButton(this, "Command4", QStringLiteral("Exit"));

    // A row may be both clicked and activated. lstSelLevel_Click disables the list on the first
    // call, so the second call returns at once.
    connect(lstSelLevel, &QListWidget::itemClicked, this, [this] { lstSelLevel_Click(); });
    connect(lstSelLevel, &QListWidget::itemActivated, this, [this] { lstSelLevel_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Exit only accepts the dialog. No write happens here, because each Add and Save has already
    // written its file.
    connect(Command4, &QPushButton::clicked, this, [this] { accept(); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_Return(); });

    // Called last, because it places and configures every widget made above.
    layOut();
}

void frmAddItem::layOut() {
    setFixedSize(twSize(kDialogWidthTw, kDialogHeightTw));
    const Layout& l = kLayouts[int(kind_)];
    setWindowTitle(QString::fromLatin1(l.caption));
    // Cleared for every kind. Only GameWords sets it again below, while Entries waits for a level
    // to be chosen.
    mFileName_.clear();

    lstSelLevel->setVisible(l.list.width > 0);
    if (l.list.width > 0) {
        lstSelLevel->setGeometry(twRect(l.list.left, l.list.top, l.list.width, l.list.height));
        // Row i is level i: lstSelLevel_Click passes the row number straight on as the level.
        lstSelLevel->addItems(content::levelCaptions());
    }
    auto placeLabel = [](QLabel* label, Spot at, const char* caption) {
        label->setVisible(caption != nullptr);
        if (!caption)
            return;
        label->setText(QString::fromLatin1(caption));
        label->adjustSize();
        label->move(twPoint(at.left, at.top));
    };
    placeLabel(Label1, l.label1, l.label1Caption);
    placeLabel(Label2, l.label2, l.label2Caption);
    Text1->setGeometry(twRect(l.text1.left, l.text1.top, l.text1.width, l.text1.height));
    Text1->setEnabled(l.text1Enabled);
    Text2->setVisible(l.text2.width > 0);
    if (l.text2.width > 0)
        Text2->setGeometry(twRect(l.text2.left, l.text2.top, l.text2.width, l.text2.height));
    Text2->clear();
    QPushButton* buttons[4] = {Command1, Command2, Command3, Command4};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(
            twRect(l.buttons[i].left, l.buttons[i].top, kButtonWidthTw, kButtonHeightTw));
    // Add stays disabled for Entries until a level is chosen. Save is enabled only for LongText,
    // and Command3_Click checks the kind again anyway.
    Command1->setEnabled(l.addEnabled);
    Command3->setEnabled(l.saveEnabled);

    switch (kind_) {
    case Kind::Entries:
        lstSelLevel->setFocus();
        break;
    case Kind::LongText:
        QStrokeMain::SetHangulMode(this, false);
        Text2->setFocus();
        break;
    case Kind::GameWords:
        // No level applies to game words, so -1 is passed. entryFileName gives the game word file
        // for this kind whatever the level.
        mFileName_ = editor::entryFileName(kind_, -1);
        QStrokeMain::SetHangulMode(this, false);
        Text1->setFocus();
        break;
    }
}

// The position is recomputed at every showing: against the owner's window when it is visible,
// otherwise against the primary screen's free area.
void frmAddItem::showEvent(QShowEvent* event) {
    // Centred on the window that opened it.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        owner && owner->isVisible()) {
        QRect frame = frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        move(frame.topLeft());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
    // The missing-file check runs only at the first showing, not each time the dialog reappears.
    if (!shownOnce_) {
        shownOnce_ = true;
        // After the dialog is on screen, so that the warning stands over it.
        if (kind_ == Kind::GameWords)
            QTimer::singleShot(0, this, [this] { warnIfGameFileMissing(); });
    }
}

void frmAddItem::keyPressEvent(QKeyEvent* event) {
    // Enter in Text1 has done its work (Add, or on to the paragraph) when it arrives here:
    // it must not press a button as well. Escape does not close the dialog: a stray press
    // would throw away a paragraph being typed; Exit and the close box close it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((enter && focusWidget() == Text1) || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAddItem::warnIfGameFileMissing() {
    // Looks for the file layOut named under the program folder. A non-empty result means it exists
    // and no warning is needed.
    if (!content::findFile(QStrokeMain::AppPath, mFileName_).isEmpty())
        return;
    // The dialog stays usable: the first word added creates the file.
    if (Dialogs* d = services().dialogs)
        d->msgBox(this, content::kMissingGameWords, MsgButtons::Ok, MsgIcon::Critical,
                  editor::kFatalTitle);
    Text1->setFocus();
}

// Every refusal gets a critical icon and only an OK button. With no dialog service the message is
// dropped.
void frmAddItem::message(const QString& text, const QString& title) {
    if (Dialogs* d = services().dialogs)
        d->msgBox(this, text, MsgButtons::Ok, MsgIcon::Critical, title);
}

void frmAddItem::lstSelLevel_Click() {
    // One choice per click: a click that also activates the row arrives twice.
    if (kind_ != Kind::Entries || !lstSelLevel->isEnabled())
        return;
    const int row = lstSelLevel->currentRow();
    if (row < 0)
        return;
    lstSelLevel->setCursor(Qt::WaitCursor);
    // The chosen row decides both the checks in checkEntry and, through entryFileName, the target
    // file. The list then stays disabled until Cancel, which keeps the level fixed for every Add.
    mLevel_ = row;
    mFileName_ = editor::entryFileName(kind_, row);
    lstSelLevel->setEnabled(false);
    Command1->setEnabled(true);
    Text1->setEnabled(true);
    Text1->clear();
    QStrokeMain::SetHangulMode(this, false);
    Text1->setFocus();
    lstSelLevel->unsetCursor();
}

void frmAddItem::Text1_Return() {
    if (kind_ == Kind::LongText) {
        Text2->setFocus(); // from the title on to the paragraph
        return;
    }
    // Add is enabled only once a level is chosen for Entries, or from the start for GameWords, so
    // Enter before that does nothing.
    if (Command1->isEnabled())
        Command1_Click();
}

void frmAddItem::Command1_Click() {
    // With no file known yet, as before a level is chosen, nothing is judged or written.
    if (kind_ == Kind::LongText || mFileName_.isEmpty())
        return;
    Text1->commitComposition();
    const QString text = Text1->text();
    const editor::EntryCheck check = editor::checkEntry(kind_, mLevel_, text);
    // Empty returns with nothing to clear, and LineBreak returns keeping the text. SpaceInWord,
    // TooLong and a successful Write fall through to the clearing below.
    switch (check.verdict) {
    case EntryVerdict::Empty:
        message(editor::kNoInput, editor::kEditorTitle);
        Text1->setFocus();
        return;
    case EntryVerdict::SpaceInWord:
        message(editor::kSpaceInWord, editor::kEditorTitle);
        break;
    case EntryVerdict::TooLong:
        // The entry's length comes first in a box of its own, then the refusal.
        if (Dialogs* d = services().dialogs)
            d->msgBox(this, Str(check.length), MsgButtons::Ok, MsgIcon::None);
        message(editor::kTooLong, editor::kEditorTitle);
        break;
    case EntryVerdict::LineBreak:
        message(editor::lineBreakMessage(), editor::kEditorTitle);
        Text1->setFocus();
        return;
    case EntryVerdict::Write: {
        const content::WriteResult r = content::appendEntry(QStrokeMain::AppPath, mFileName_, text);
        // A failed write keeps both the text and the chosen level, so the user can correct the
        // entry and press Add again.
        if (!r.ok()) {
            message(editor::writeFailureMessage(r), editor::kEditorTitle);
            Text1->setFocus();
            return;
        }
        if (kind_ == Kind::GameWords) {
            // The game reads only its first words: say so when this one lies beyond.
            const content::LinesResult words = content::readLines(QStrokeMain::AppPath, r.fileName);
            // The file is read back under r.fileName, the name appendEntry reported, and its line
            // count after the append is the new word's position. If the read fails the count
            // passed is 0, which never exceeds the limit, so no note is shown.
            const QString note = editor::gameWordBeyondLimitMessage(
                text, r.fileName, words.ok() ? int(words.lines.size()) : 0);
            if (!note.isEmpty()) {
                if (Dialogs* d = services().dialogs)
                    d->msgBox(this, note, MsgButtons::Ok, MsgIcon::Information,
                              editor::kEditorTitle);
            }
        }
        break;
    }
    }
    // Reached after SpaceInWord, TooLong and a successful write. Hangul mode is turned off again
    // for the next entry.
    Text1->clear();
    QStrokeMain::SetHangulMode(this, false);
    Text1->setFocus();
}

void frmAddItem::Command2_Click() {
    switch (kind_) {
    case Kind::Entries:
        // Returns to choosing a level. With mFileName_ cleared and Add disabled, neither Enter nor
        // Add does anything until a row is clicked again.
        lstSelLevel->setEnabled(true);
        Text1->clear();
        Text1->setEnabled(false);
        Command1->setEnabled(false);
        mLevel_ = -1;
        mFileName_.clear();
        lstSelLevel->setFocus();
        break;
    case Kind::LongText: {
        Text2->commitComposition();
        if (!Text2->toPlainText().isEmpty()) {
            // Without a dialog service the answer counts as No and the text stays. An empty
            // paragraph asks nothing and clears nothing, so a typed title stays.
            Dialogs* d = services().dialogs;
            const MsgResult answer =
                d ? d->msgBox(this, editor::kCancelQuestion, MsgButtons::YesNo, MsgIcon::Critical,
                              editor::kParagraphTitle, MsgResult::No)
                  : MsgResult::No;
            if (answer != MsgResult::Yes)
                return;
            Text1->clear();
            Text2->clear();
        }
        Text2->setFocus();
        break;
    }
    case Kind::GameWords:
        Text1->clear();
        Text1->setFocus();
        break;
    }
}

// Only LongText saves. The title is checked before the paragraph, so with both empty the user is
// asked for the title first.
void frmAddItem::Command3_Click() {
    if (kind_ != Kind::LongText)
        return;
    Text1->commitComposition();
    Text2->commitComposition();
    const QString title = Text1->text();
    if (title.isEmpty()) {
        message(editor::kNoTitle, editor::kSaveTitle);
        Text1->setFocus();
        return;
    }
    const QString text = Text2->toPlainText();
    if (text.isEmpty()) {
        message(editor::kNoText, editor::kSaveTitle);
        Text2->setFocus();
        return;
    }
    const content::WriteResult r = content::saveLongText(QStrokeMain::AppPath, title, text);
    if (!r.ok()) {
        // Title and text stay for correction; the box at fault gets the focus.
        message(editor::writeFailureMessage(r, title), editor::kSaveTitle);
        // An unencodable character or an overlong line sends the focus to the paragraph. Any other
        // failure, such as a bad title or a failed write, sends it to the title.
        if (r.status == content::WriteStatus::NotEncodable ||
            r.status == content::WriteStatus::LineTooLong)
            Text2->setFocus();
        else
            Text1->setFocus();
        return;
    }
    // r.fileName names the saved file, so a title of My Walk gives "My Walk.qsl Save Successful!".
    if (Dialogs* d = services().dialogs)
        d->msgBox(this, editor::saveSuccessMessage(r.fileName), MsgButtons::Ok,
                  MsgIcon::Information, editor::kSaveTitle);
    // Both boxes are cleared only after a successful save, ready for the next text.
    Text1->clear();
    Text2->clear();
    Text2->setFocus();
}

} // namespace qs

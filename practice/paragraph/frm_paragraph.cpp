#include "practice/paragraph/frm_paragraph.h"

#include "content/practice_files.h"
#include "practice/lines/display_lines.h"
#include "practice/paragraph/fixed_pitch_row.h"
#include "practice/paragraph/frm_para_select.h"
#include "practice/typing/key_filter.h"
#include "shell/core/convert.h"
#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/twips.h"
#include "shell/input/hangul_edit.h"
#include "shell/input/two_set_keys.h"
#include "shell/ui/fonts.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <limits>

namespace qs {

// The input box of one display line. After the box has handled a key completely (the
// key-down handler, the character, the judging of the change) it tells the page, which
// then lets pending events run: a key that arrives meanwhile waits and is handled right
// after this one, never in the middle of it. A mouse click leaves the caret at the end of the text, the
// only place where typing happens; a middle-button paste, a drop and the context menu
// are off, as the paste keys are.
class ParagraphInput final : public HangulLineEdit {
  public:
    using HangulLineEdit::HangulLineEdit;
    std::function<void()> afterKey;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        HangulLineEdit::keyPressEvent(e);
        if (afterKey)
            afterKey();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton)
            e->accept(); // no paste of the selection clipboard
        else
            HangulLineEdit::mouseReleaseEvent(e);
        deselect();
        setCursorPosition(int(text().size()));
    }
};

namespace {

const QString kHelp = QStringLiteral("Input a complete sentence.");
const QString kRepeatQuestion = QStringLiteral("This long sentence exercise repeat %1times.\r\n"
                                               "Repeat again exercise?");
const QString kFinishQuestion = QStringLiteral("Finish\r\nContinue exercise another sentence?");
const QString kFatalTitle = QStringLiteral("Fatal error!");

// Places in twips.
constexpr int kViewLeft = 255;
constexpr int kViewTops[] = {315, 645, 990, 1335, 1680};
constexpr int kViewWidth = 7470;
constexpr int kViewHeight = 270;
// The five boxes stand in one column: left and right edges alike (the third box of the
// first drawing stood 15 twips further left than the others and looked misplaced).
constexpr int kInputLefts[] = {345, 345, 345, 345, 345};
constexpr int kInputTops[] = {2475, 2865, 3255, 3645, 4035};
constexpr int kInputWidths[] = {7485, 7485, 7485, 7485, 7485};
constexpr int kInputHeights[] = {390, 390, 390, 390, 420};

// NanumGothicCoding draws a Hangul syllable exactly two Latin columns wide; at 15 pixels
// a column is 7.5 pixels, so a 62-column line takes 465 pixels and still fits the rows
// when column 0 is moved right to where the boxes below start their text.
QFont paragraphTextFont() {
    return fixedPitchFont(15);
}

QString fatalReadMessage(const QString& title, const content::TextResult& r) {
    if (r.status == content::ReadStatus::Missing)
        return QStringLiteral("The long text \"%1\" was not found.\r\n"
                              "It may have been moved or deleted; please choose another one.")
            .arg(title);
    if (r.status == content::ReadStatus::Ok)
        return content::fileProblemMessage(r); // there, but empty or not text
    return QStringLiteral("The long text \"%1\" could not be read.\r\n%2")
        .arg(title, r.error.isEmpty() ? QStringLiteral("The file could not be opened.") : r.error);
}

} // namespace

frmParagraph::frmParagraph(QWidget* parent)
    // The page's right and wrong counts are 64-bit: they only grow while the program runs
    // and a long session may judge more than 32767 characters.
    : TypingPage(QStringLiteral("BackParagraph"), Tally::Width::Wide, parent), hint_(kHelp) {
    setObjectName(QStringLiteral("frmParagraph"));
    const QFont font = paragraphTextFont();

    // Column 0 of every row starts where the boxes start their text, so that a typed
    // character stands below its model character.
    int textX = 0;
    for (int i = 0; i < kLines; ++i)
        textX = qMax(textX, tw(kInputLefts[i]) + kLineEditTextInset);

    for (int i = 0; i < kLines; ++i) {
        auto* view = new FixedPitchRow(this);
        view->setObjectName(QStringLiteral("lblView%1").arg(i));
        view->setGeometry(twRect(kViewLeft, kViewTops[i], kViewWidth, kViewHeight));
        view->setFont(font);
        view->setTextOrigin(textX - view->x());
        lblView_[size_t(i)] = view;
    }
    // The mark rows lie over the model rows (created after them, so drawn on top).
    for (int i = 0; i < kLines; ++i) {
        auto* check = new FixedPitchRow(this);
        check->setObjectName(QStringLiteral("lblCheck%1").arg(i));
        check->setGeometry(lblView_[size_t(i)]->geometry());
        check->setFont(font);
        check->setTextOrigin(lblView_[size_t(i)]->textOrigin());
        QPalette pal = check->palette();
        pal.setColor(QPalette::WindowText, QColor(192, 0, 0));
        check->setPalette(pal);
        if (i == 0 || i == 2)
            check->setToolTip(QStringLiteral("Display window"));
        lblCheck_[size_t(i)] = check;
    }

    for (int i = 0; i < kLines; ++i) {
        auto* box = new ParagraphInput(this);
        box->setObjectName(QStringLiteral("txtInput%1").arg(i));
        box->setAccessibleName(QStringLiteral("Typing line %1").arg(i + 1));
        box->setGeometry(twRect(kInputLefts[i], kInputTops[i], kInputWidths[i], kInputHeights[i]));
        box->setFont(font);
        box->setFrame(false);
        QMargins margins = box->textMargins();
        margins.setLeft(textX - (box->x() + kLineEditTextInset));
        box->setTextMargins(margins);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, QColor(224, 224, 224));
        pal.setColor(QPalette::Text, QColor(0, 0, 0));
        box->setPalette(pal);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
        if (i == 0)
            box->setToolTip(QStringLiteral("Typing is here!"));
        box->setEnabled(false);
        addTypingBox(
            box, [this, i](VKey& key) { txtInput_KeyDown(i, key); },
            [this, i] { txtInput_Change(i); });
        box->afterKey = [this] { afterKey(); };
        connect(box, &HangulLineEdit::hangulModeChanged, this, [this, i] {
            ParagraphInput* b = txtInput_[size_t(i)];
            if (isVisible() && b->isEnabled()) // the line being typed
                hint_.update(b, lblView_[size_t(i)]->text());
        });
        txtInput_[size_t(i)] = box;
    }
    for (int i = 1; i < kLines; ++i)
        setTabOrder(txtInput_[size_t(i - 1)], txtInput_[size_t(i)]);

    cmdOpen_ = new QPushButton(QStringLiteral("Select Sample."), this);
    cmdOpen_->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen_->setGeometry(twRect(6075, 4530, 1755, 435));
    cmdOpen_->setFont(arialFont(9.75));
    connect(cmdOpen_, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
}

frmParagraph::~frmParagraph() {
    // Emptying the boxes while the page is torn down must not judge anything.
    for (ParagraphInput* box : txtInput_) {
        box->disconnect(this);
        box->afterKey = nullptr;
    }
}

HangulLineEdit* frmParagraph::txtInput(int i) const {
    return txtInput_[size_t(i)];
}

void frmParagraph::SetLevel(qint16) {}

void frmParagraph::FormActivate() {
    beginShowing();
    if (MainFrame* f = frame())
        f->setHelperSay(kHelp);
    if (!mTextFile.isEmpty()) {
        if (LoadText())
            run(Next::Loaded);
    } else {
        run(Next::Choose);
    }
}

void frmParagraph::Deactivate() {
    beginShowing();
    hint_.hide(false); // the next page writes its own help
    QStrokeMain::TimingReset = true;
    QStrokeMain::StrokeCount = 0;
    clearRows();
    mTextFile.clear();
    mTitle.clear();
    QStrokeMain::SetHangulMode(this, false);
}

HangulLineEdit* frmParagraph::typingBox() const {
    for (ParagraphInput* box : txtInput_) {
        if (box->isEnabled())
            return box;
    }
    return nullptr;
}

void frmParagraph::cmdOpen_Click() {
    run(Next::Choose);
}

// The end of a text leads to a new pass, another text or a rest; each of those can end a
// text again (an empty text ends at once). A loop instead of calls within calls, so that
// however often that happens the stack does not grow.
void frmParagraph::run(Next next) {
    for (;;) {
        switch (next) {
        case Next::Stop:
            return;
        case Next::Choose:
            if (!chooseText())
                return; // cancelled, or the file could not be read
            next = Next::Loaded;
            break;
        case Next::Loaded:
        case Next::FromStart:
        case Next::Continue:
            if (FillBlock(next != Next::Continue)) {
                if (next == Next::Loaded)
                    letPendingEventsRun();
                return;
            }
            next = TextDone();
            break;
        }
    }
}

bool frmParagraph::chooseText() {
    Dialogs* dialogs = services().dialogs;
    if (!dialogs)
        return false;
    frmParaSelect chooser(QStrokeMain::AppPath, this);
    chooser.selectTitle(lastChosen_);
    dialogs->exec(chooser);
    if (!chooser.OK)
        return false; // nothing changes: a text in progress goes on
    mTitle = chooser.selectedTitle();
    lastChosen_ = mTitle;
    mTextFile = QStrokeMain::AppFile(mTitle + QStringLiteral(".QSL"));
    return LoadText();
}

bool frmParagraph::LoadText() {
    mText.clear();
    content::TextResult r = content::readLongText(QStrokeMain::AppPath, mTitle);
    if (!r.ok() || r.check.unusable()) {
        // The file went away (or became unreadable) after it was listed: say so and
        // leave an empty page; the next activation opens the chooser.
        const QString message = fatalReadMessage(mTitle, r);
        QStrokeMain::TimingReset = true;
        clearRows();
        mTextFile.clear();
        mTitle.clear();
        if (Dialogs* d = services().dialogs)
            d->msgBox(this, message, MsgButtons::Ok, MsgIcon::Critical, kFatalTitle);
        return false;
    }
    if (r.check.problem == content::FileProblem::LongLines) {
        if (Dialogs* d = services().dialogs)
            d->msgBox(this, content::fileProblemMessage(r), MsgButtons::Ok, MsgIcon::Information);
    }
    mText = std::move(r.text);
    if (!letPendingEventsRun())
        return false; // left meanwhile: the page stays as the leaving made it
    // A Retry count of 0 or less never reaches 0 again: every end of the text then offers
    // another pass (with a count below zero) and No moves on to another text.
    mRepeatsLeft = QStrokeMain::RecurCount;
    return true;
}

void frmParagraph::clearRows() {
    for (int i = 0; i < kLines; ++i) {
        txtInput_[size_t(i)]->setEnabled(false);
        txtInput_[size_t(i)]->clear();
        lblView_[size_t(i)]->clear();
        lblCheck_[size_t(i)]->clear();
    }
}

bool frmParagraph::FillBlock(bool fromStart) {
    if (fromStart)
        mTextPos = 0;
    clearRows();
    const DisplayBlock block = fillDisplayBlock(mText, mTextPos);
    if (block.empty())
        return false; // the text is used up
    for (int i = 0; i < int(block.lines.size()); ++i)
        lblView_[size_t(i)]->setText(block.lines[i]);
    mLastLine = block.lastLine;
    mTextPos = block.next;
    ParagraphInput* first = txtInput_[0];
    first->setEnabled(true);
    focusBox(first);
    // Each line starts in the mode of its model: a Korean line in Hangul, any other in
    // English, so that a typist need not switch at every line of a Korean text.
    QStrokeMain::SetHangulMode(this, twoset::startsInHangul(block.lines[0]));
    judge_ = LineJudgeState{1, false};
    QStrokeMain::TimingReset = true;
    return true;
}

void frmParagraph::LineDone(int i) {
    // Keys that arrive while the next line or block is set up wait for it.
    Change change(*this);
    judge_ = LineJudgeState{1, false};
    QStrokeMain::TimingReset = true;
    txtInput_[size_t(i)]->setEnabled(false); // its text and marks stay on show
    if (i == kLines - 1) {
        run(Next::Continue);
        return;
    }
    if (mLastLine < i + 1) {
        run(TextDone());
        return;
    }
    ParagraphInput* next = txtInput_[size_t(i + 1)];
    next->setEnabled(true);
    focusBox(next);
    QStrokeMain::SetHangulMode(this, twoset::startsInHangul(lblView_[size_t(i + 1)]->text()));
    next->clear();
}

frmParagraph::Next frmParagraph::TextDone() {
    Dialogs* dialogs = services().dialogs;
    // The figures on show, the last key's included.
    MainFrame* f = frame();
    const QString speed = f ? f->session().speed() : QString();
    const QString accuracy = f ? f->session().accuracy() : QString();
    if (dialogs)
        dialogs->msgBox(
            this, QStringLiteral("Speed : ") + speed + QStringLiteral("\r\nAcc'y : ") + accuracy,
            MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Result!"));
    QStrokeMain::StrokeCount = 0;
    QStrokeMain::TimingReset = true;
    if (mRepeatsLeft > std::numeric_limits<qint16>::min()) // held at the end, never wrapped
        mRepeatsLeft = qint16(mRepeatsLeft - 1);
    if (!dialogs)
        return Next::Stop;
    if (mRepeatsLeft != 0) {
        const MsgResult answer =
            dialogs->msgBox(this, kRepeatQuestion.arg(Str(mRepeatsLeft)), MsgButtons::YesNo,
                            MsgIcon::None, QString(), MsgResult::Yes);
        return answer == MsgResult::Yes ? Next::FromStart : Next::Choose;
    }
    const MsgResult answer = dialogs->msgBox(this, kFinishQuestion, MsgButtons::YesNo,
                                             MsgIcon::None, QString(), MsgResult::Yes);
    return answer == MsgResult::Yes ? Next::Choose : Next::Stop;
}

void frmParagraph::txtInput_KeyDown(int i, VKey& key) {
    switch (filterLongTextKey(key)) {
    case KeyVerdict::Cancel:
        return;
    case KeyVerdict::Blank:
        injectBlank(txtInput_[size_t(i)]);
        return;
    case KeyVerdict::Count:
    case KeyVerdict::CountOnly:
        countKey();
        keyCounted_ = true;
        return;
    }
}

void frmParagraph::afterKey() {
    if (!keyCounted_)
        return;
    keyCounted_ = false;
    if (letPendingEventsRun())
        handleHeldKeys();
}

void frmParagraph::txtInput_Change(int i) {
    FixedPitchRow* check = lblCheck_[size_t(i)];
    QString marks = check->text();
    const JudgeOutcome outcome =
        judgeLineChange(txtInput_[size_t(i)]->text(), lblView_[size_t(i)]->text(), marks, judge_,
                        QStrokeMain::TimingReset);
    // Each judged character appends at most one mark; the marks before them are kept.
    const int judged = outcome.right + outcome.wrong;
    check->replaceTail(marks, marks.size() - judged);
    for (int k = 0; k < outcome.wrong; ++k)
        QStrokeMain::PlayResSound(QStringLiteral("sndWKey"));
    addJudged(outcome);
    if (outcome.finished) {
        hint_.hide();
        LineDone(i);
    } else {
        hint_.update(txtInput_[size_t(i)], lblView_[size_t(i)]->text());
    }
}

} // namespace qs

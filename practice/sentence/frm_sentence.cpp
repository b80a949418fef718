#include "practice/sentence/frm_sentence.h"

#include "content/practice_files.h"
#include "keyboard/adaptive/line_picker.h"
#include "practice/typing/judge.h"
#include "practice/typing/key_filter.h"
#include "practice/typing/sentence_rules.h"
#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/twips.h"
#include "shell/core/version.h"
#include "shell/input/hangul_edit.h"
#include "shell/input/two_set_keys.h"
#include "shell/ui/fonts.h"
#include "shell/ui/frame_widgets.h"
#include "shell/ui/spoken.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace qs {

namespace {

const QString kHelp = QStringLiteral("Be skilled of keyboard through key positon words and "
                                     "proverb. Show speed and accuacy through press key.");
const QString kMissingFile = QStringLiteral("Was not found necessary files to short sentence.");
const QString kNextStage = QStringLiteral("Go on the next stage.");
const QString kFinalQuestion = QStringLiteral("Finish the short sentence.\r\n\r\n"
                                              "Continue exercise from golden saying?\r\n"
                                              "If you select No' then go on the long sentence");
constexpr int kPauseBetweenSentencesMs = 200;
constexpr int kParagraphMode = 3;
// The eight levels read their files; the entry after them is the weak-key level.
constexpr int kProverbLevel = content::kLevelCount - 1;
constexpr int kWeakLevel = content::kLevelCount;

// The row of marks, "o" right and "x" wrong, which a screen reader says as counts: a
// reader spelling out "o o x o" says little.
class MarksRow final : public QLabel, public Spoken {
  public:
    using QLabel::QLabel;
    QString spokenName() const override {
        const QString marks = text();
        return QStringLiteral("Marks: %1 right / %2 wrong")
            .arg(marks.count(u'o'))
            .arg(marks.count(u'x'));
    }
    QString spokenText() const override { return QString(); }
    QAccessible::Role spokenRole() const override { return QAccessible::StaticText; }
};

template <class Label = QLabel>
QLabel* makeRow(QWidget* parent, const char* name, const QRect& place, const QColor& color) {
    auto* label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(fixedPitchFont(16));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

// The practice-file library's reader: CP949 (or UTF-8), CR LF lines, names in any case.
content::LinesResult readLevel(const QString& path, int maxLines) {
    const QFileInfo file(path);
    return content::readLines(file.absolutePath(), file.fileName(), maxLines);
}

} // namespace

frmSentence::frmSentence(QWidget* parent, LevelReader reader)
    : TypingPage(QStringLiteral("BackSentence"), Tally::Width::Narrow, parent),
      reader_(reader ? std::move(reader) : LevelReader(readLevel)), hint_(kHelp) {
    setObjectName(QStringLiteral("frmSentence"));

    // As wide as the model row: 61 marks of 8 pixels after the 2-pixel indent need 490.
    lblCheck_ = makeRow<MarksRow>(this, "lblCheck", twRect(315, 555, 7380, 240), QColor(255, 0, 0));
    lblExm_ = makeRow(this, "lblExm", twRect(315, 990, 7380, 270), QColor(0, 0, 0));
    lblExm_->setToolTip(QStringLiteral("Display window"));
    lblExm_->setAccessibleDescription(QStringLiteral("Model line"));

    txtInput_ = new HangulLineEdit(this);
    txtInput_->setObjectName(QStringLiteral("txtInput"));
    txtInput_->setAccessibleName(QStringLiteral("Typing box"));
    txtInput_->setAccessibleDescription(QStringLiteral("Type the model line above."));
    // 3 pixels wider than drawn (7500): the toolkit keeps 2 pixels free at either side of
    // the text and one for the caret, and 62 columns of 8 pixels must show unscrolled.
    txtInput_->setGeometry(twRect(315, 1725, 7545, 360));
    txtInput_->setFont(fixedPitchFont(16));
    txtInput_->setFrame(false);
    QPalette pal = txtInput_->palette();
    pal.setColor(QPalette::Base, QColor(224, 224, 224));
    pal.setColor(QPalette::Text, QColor(0, 0, 0));
    txtInput_->setPalette(pal);
    txtInput_->setToolTip(QStringLiteral("Typing is here!"));
    txtInput_->setEnabled(false);
    // The box needs its whole width: a full model line of 61 columns and the one character
    // that finishes it must show without scrolling. Its Hangul/English badge stands just
    // above its right end instead, between the model row and the box.
    txtInput_->setModeIndicatorVisible(false);
    auto* badge = new HangulModeBadge(txtInput_, this);
    badge->setObjectName(QStringLiteral("modeBadge"));
    const QRect box = txtInput_->geometry();
    badge->move(box.right() + 1 - badge->width(), box.top() - badge->height() - 3);
    // The rows above start their text where the box starts its own, so that every
    // position keeps one column.
    lblCheck_->setIndent(kLineEditTextInset);
    lblExm_->setIndent(kLineEditTextInset);

    lstLevel_ = new QListWidget(this);
    lstLevel_->setObjectName(QStringLiteral("lstLevel"));
    lstLevel_->setAccessibleName(QStringLiteral("Level"));
    lstLevel_->setGeometry(twRect(3645, 2850, 4170, 1950));
    lstLevel_->setFont(arialFont(9.75));
    lstLevel_->setToolTip(QStringLiteral("Choice level"));

    addTypingBox(
        txtInput_, [this](VKey& key) { txtInput_KeyDown(key); }, [this] { txtInput_Change(); });
    connect(txtInput_, &HangulLineEdit::hangulModeChanged, this, [this] {
        if (isVisible())
            hint_.update(txtInput_, lblExm_->text());
    });
    // A changed selection (mouse, keyboard, the shell or the page itself) and a click or
    // double-click on the selected row all run the list's click handler.
    connect(lstLevel_, &QListWidget::currentRowChanged, this, [this] { lstLevel_Click(); });
    connect(lstLevel_, &QListWidget::itemClicked, this, [this] { lstLevel_Click(); });
    connect(lstLevel_, &QListWidget::itemDoubleClicked, this, [this] { lstLevel_Click(); });

    lstLevel_->addItems(sentenceLevelCaptions());
    lstLevel_->addItem(adaptive::kWeakSentencesCaption);
    fitListToItems(lstLevel_); // all nine levels show at once

    mLevel_ = -1;
    lstLevel_->setCurrentRow(0);
}

frmSentence::~frmSentence() {
    // Emptying the box while the page is torn down must not judge anything.
    txtInput_->disconnect(this);
    lstLevel_->disconnect(this);
}

void frmSentence::FormActivate() {
    beginShowing();
    if (MainFrame* f = frame())
        f->setHelperSay(kHelp);
    mLevel_ = -1;
    lstLevel_Click();
}

void frmSentence::Deactivate() {
    beginShowing();
    hint_.hide(false); // the next page writes its own help
    QStrokeMain::TimingReset = true;
    mSentenceNo_ = 0;
    lblExm_->clear();
    txtInput_->clear();
    lblCheck_->clear(); // the hidden box's change is not judged, which would empty it
    QStrokeMain::SetHangulMode(this, false);
}

void frmSentence::SetLevel(qint16) {}

HangulLineEdit* frmSentence::typingBox() const {
    return txtInput_->isEnabled() ? txtInput_ : nullptr;
}

void frmSentence::focusInput() {
    focusBox(txtInput_);
}

void frmSentence::lstLevel_Click() {
    const int row = lstLevel_->currentRow();
    if (row < 0)
        return; // nothing selected: nothing to load
    if (mLevel_ == row) {
        focusInput();
        letPendingEventsRun();
        return;
    }
    Change change(*this); // keys that arrive while the level loads wait for its first sentence
    lstLevel_->setCursor(Qt::WaitCursor);
    mLevel_ = qint16(row);
    mLevelFile_ = row == kWeakLevel
                      ? QString()
                      : QStrokeMain::AppFile(sentenceLevelFileName(row, content::kLevelCount));
    if (LoadSentences()) {
        QStrokeMain::TimingReset = true;
        mSentenceNo_ = 0;
        if (NextSentence()) {
            txtInput_->setEnabled(true);
            txtInput_->clear();
            focusInput();
            QStrokeMain::SetHangulMode(this, twoset::startsInHangul(lblExm_->text()));
            letPendingEventsRun();
        }
    }
    lstLevel_->unsetCursor();
}

bool frmSentence::LoadSentences() {
    if (mLevel_ == kWeakLevel)
        return LoadWeakSentences();
    // A file that is missing, unreadable or without a single line leaves the entries of
    // the level loaded before: there would be nothing to draw from it.
    content::LinesResult r = reader_(mLevelFile_, kMaxLevelEntries);
    Dialogs* d = services().dialogs;
    // A file that is there but does not serve is named with what is wrong with it.
    const QString problem = content::fileProblemMessage(r);
    if (!r.ok() || r.check.unusable() || r.lines.isEmpty()) {
        if (d)
            d->msgBox(this, problem.isEmpty() ? kMissingFile : problem, MsgButtons::Ok,
                      MsgIcon::Critical, QStringLiteral("Fatal error!"));
        return true;
    }
    if (!problem.isEmpty() && d) // lines cut, but the level goes on
        d->msgBox(this, problem, MsgButtons::Ok, MsgIcon::Information);
    mSentences_ = std::move(r.lines);
    return letPendingEventsRun();
}

bool frmSentence::LoadWeakSentences() {
    // Every line the eight levels offer, shipped and added alike.
    QStringList material;
    for (int level = 0; level < content::kLevelCount; ++level) {
        const QString file =
            QStrokeMain::AppFile(sentenceLevelFileName(level, content::kLevelCount));
        // A missing, empty or binary level file adds nothing.
        const content::LinesResult r = reader_(file, kMaxLevelEntries);
        if (r.ok() && !r.check.unusable())
            material += r.lines;
    }
    if (material.isEmpty()) {
        if (Dialogs* d = services().dialogs)
            d->msgBox(this, kMissingFile, MsgButtons::Ok, MsgIcon::Critical,
                      QStringLiteral("Fatal error!"));
        return true;
    }
    const std::span<const QString> lines(material.constData(), size_t(material.size()));
    const adaptive::Typist typist = typistSource_ ? typistSource_() : adaptive::Typist{};
    adaptive::ConfidenceTable table;
    table.fold(typist.history);
    // The focus among the keys this material can drill.
    std::vector<int> held;
    for (const QString& line : material)
        adaptive::appendLineKeys(line, held);
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    focus_ =
        adaptive::focusKeys(table, adaptive::targetTimeMs(typist.targetSpeed), typist.ticked, held);
    const adaptive::LinePick pick = adaptive::pickFocusLines(lines, focus_);
    QStringList picked;
    for (int i : pick.lines)
        picked << material.at(i);
    mSentences_ = picked.isEmpty() ? std::move(material) : std::move(picked);
    lastLine_ = -1;
    return letPendingEventsRun();
}

bool frmSentence::NextSentence() {
    const Showing s = showing();
    ++mSentenceNo_;
    if (mSentenceNo_ <= sentencesPerLevel(QStrokeMain::RecurCount)) {
        QStrokeMain::TimingReset = true;
        if (!letPendingEventsRun())
            return false;
        if (Pause* p = services().pause)
            p->pause(kPauseBetweenSentencesMs);
        txtInput_->clear();
        lblCheck_->clear();
        mPrevLen_ = 0;
        if (mSentences_.isEmpty()) {
            lblExm_->clear(); // no level file was ever read
            return true;
        }
        const double r = services().random ? services().random->next() : 0.0;
        const int count = int(mSentences_.size());
        const int k = mLevel_ == kWeakLevel
                          ? adaptive::drawLine(count, lastLine_, [r] { return r; })
                          : drawSentenceIndex(r, count);
        lastLine_ = k;
        lblExm_->setText(trimBlanks(mSentences_.at(k)));
        // Each sentence starts in the mode of its model (Korean proverbs and sayings
        // stand beside English ones in the same level).
        QStrokeMain::SetHangulMode(this, twoset::startsInHangul(lblExm_->text()));
        return true;
    }

    // The level has ended.
    const int row = lstLevel_->currentRow();
    const int last = kProverbLevel;
    Dialogs* d = services().dialogs;
    if (row == kWeakLevel) {
        // The weak keys go on round after round, each picked from the figures as they stand.
        if (d)
            d->msgBox(this, kNextStage, MsgButtons::Ok, MsgIcon::Information, programName());
        mLevel_ = -1;
        lstLevel_Click();
        return stillShowing(s);
    }
    if (row != last) {
        if (d)
            d->msgBox(this, kNextStage, MsgButtons::Ok, MsgIcon::Information, programName());
        lstLevel_->setCurrentRow(row + 1);
        return stillShowing(s);
    }
    const MsgResult answer = d ? d->msgBox(this, kFinalQuestion, MsgButtons::YesNo, MsgIcon::None,
                                           QString(), MsgResult::Yes)
                               : MsgResult::No;
    if (answer == MsgResult::Yes)
        lstLevel_->setCurrentRow(last - 1);
    else if (MainFrame* f = frame())
        f->imgSelPan_Click(kParagraphMode);
    return stillShowing(s);
}

void frmSentence::SentenceDone() {
    // Keys that arrive while the next sentence is drawn wait for it.
    Change change(*this);
    if (NextSentence())
        focusInput();
}

void frmSentence::txtInput_KeyDown(VKey& key) {
    switch (filterSentenceKey(key)) {
    case KeyVerdict::Cancel:
        return;
    case KeyVerdict::Blank:
        injectBlank(txtInput_);
        return;
    case KeyVerdict::Count:
    case KeyVerdict::CountOnly:
        countKey();
        return;
    }
}

void frmSentence::txtInput_Change() {
    QString marks = lblCheck_->text();
    const JudgeOutcome outcome =
        judgeSentenceChange(txtInput_->text(), lblExm_->text(), marks, mPrevLen_);
    if (marks != lblCheck_->text())
        lblCheck_->setText(marks);
    for (int i = 0; i < outcome.wrong; ++i)
        QStrokeMain::PlayResSound(QStringLiteral("sndWKey"));
    addJudged(outcome);
    if (outcome.finished) {
        hint_.hide();
        SentenceDone();
    } else {
        hint_.update(txtInput_, lblExm_->text());
    }
}

} // namespace qs

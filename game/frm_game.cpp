/*
 * Runs the falling-words game page. BattleArea paints the invaders held in the shared GameRules,
 * and frmGame builds the controls in twips and passes list, button, timer and fire-box events on
 * to game_. After each change it mirrors game_ back into the labels, the shield bar and the area
 * through showState. game_ calls back through the GameHost methods to start or stop the timer,
 * measure captions, pause between stages, sync the level list and end a game. Ticks reach
 * game_.tick only once the constructor has cleared loading_ after the words are loaded.
 */
#include "game/frm_game.h"

#include "content/practice_files.h"
#include "game/frm_game_score.h"
#include "shell/core/convert.h"
#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/twips.h"
#include "shell/core/version.h"
#include "shell/input/hangul_edit.h"
#include "shell/ui/fonts.h"
#include "shell/ui/type_ahead_guard.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace qs {

namespace {

const QString kHelp = QStringLiteral("Yor are practiced more interesting through keyboard "
                                     "tutor.\r\nThe degree of difficult is increaed each "
                                     "stages.");
const QString kEndInProgress = QStringLiteral("End game current being progress.");
const QString kNextStage = QStringLiteral("Go on next stage.");
// Title of the page's message boxes, taken from programName() once, when this file's statics are
// built.
const QString kBoxTitle = programName();

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& place, qreal points) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(arialFont(points));
    // Plain text, so a word or message is shown exactly as written and never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tip, const QRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setFont(arialFont(11.25));
    b->setToolTip(tip);
    // Without this, a focused button could become the default one that Enter presses.
    b->setAutoDefault(false);
    return b;
}

// The ground of the battle area: a pale sky, lighter towards the bottom.
const QColor kSkyTop(kBattleSkyTop.red, kBattleSkyTop.green, kBattleSkyTop.blue);
const QColor kSkyBottom(kBattleSkyBottom.red, kBattleSkyBottom.green, kBattleSkyBottom.blue);
const QColor kBorder(0x9B, 0x95, 0x8B);

} // namespace

// ---- BattleArea -----------------------------------------------------------------------

BattleArea::BattleArea(const GameRules& game, QWidget* parent)
    : QWidget(parent), game_(game), font_{invaderFont(false), invaderFont(true)} {
    // font_ holds the regular font at index 0 and the bold one at index 1, matching the 0/1 index
    // that paintEvent and caption() use.
    setObjectName(QStringLiteral("picBattleArea"));
    setToolTip(QStringLiteral("Display window"));
    // paintEvent covers every pixel with the ground pixmap, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QFont BattleArea::invaderFont(bool bold) {
    return arialFont(12, bold);
}

void BattleArea::resizeEvent(QResizeEvent* e) {
    // Dropping the cached ground makes the next paint rebuild it at the new size.
    ground_ = QPixmap();
    QWidget::resizeEvent(e);
}

// Builds the sky and border once and reuses them. It rebuilds only when the cache is empty (first
// paint, after a resize) or the device pixel ratio has changed. The pixmap is sized in device
// pixels, so a 400 by 300 area at ratio 1.5 gets a 600 by 450 pixmap that is drawn in logical
// units.
const QPixmap& BattleArea::ground() {
    const qreal ratio = devicePixelRatioF();
    if (ground_.isNull() || ground_.devicePixelRatio() != ratio) {
        ground_ = QPixmap(size() * ratio);
        ground_.setDevicePixelRatio(ratio);
        QPainter p(&ground_);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, kSkyTop);
        sky.setColorAt(1, kSkyBottom);
        p.fillRect(rect(), sky);
        p.setPen(kBorder);
        // The half-pixel offset lands the one-pixel pen exactly on the outermost pixels instead of
        // blurring it across two.
        p.drawRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
    }
    return ground_;
}

// Caches one laid-out caption per slot in two variants, indexed by bold. New text for a slot
// clears both variants. A variant is laid out only when first asked for, and empty text gives an
// empty QStaticText that is never prepared.
const QStaticText& BattleArea::caption(int slot, const QString& text, int bold) {
    Caption& c = captions_[size_t(slot)];
    if (c.text != text) {
        c.text = text;
        for (QStaticText& t : c.laidOut)
            t = QStaticText();
    }
    QStaticText& t = c.laidOut[bold];
    if (t.text().isEmpty() && !text.isEmpty()) {
        t.setText(text);
        t.setTextFormat(Qt::PlainText);
        t.setPerformanceHint(QStaticText::AggressiveCaching);
        t.prepare(QTransform(), font_[bold]);
    }
    return t;
}

void BattleArea::paintEvent(QPaintEvent*) {
    // Each paint is counted in paints_.
    ++paints_;
    QPainter p(this);
    p.drawPixmap(0, 0, ground());

    // Invaders live inside the border, at their Top and Left in twips.
    p.setClipRect(rect().adjusted(1, 1, -1, -1));
    // Shifts the origin past the one-pixel border, so an invader at Left 0 and Top 0 is drawn just
    // inside it.
    p.translate(1, 1);
    int current = -1;
    // Slots are numbered from 1; index 0 of invaders is never drawn.
    for (int s = 1; s <= kInvaderSlots; ++s) {
        const Invader& inv = game_.invaders[size_t(s)];
        if (!inv.alive)
            continue;
        const int f = inv.bold ? 1 : 0;
        // The painter's font changes only when boldness differs from the previous invader.
        if (f != current) {
            p.setFont(font_[f]);
            current = f;
        }
        // Positions are kept in twips. At 15 twips per pixel, Left 1500 and Top 300 put the
        // caption at 100, 20.
        const QPointF at(inv.Left / qreal(kTwipsPerPixel), inv.Top / qreal(kTwipsPerPixel));
        const QStaticText& text = caption(s, inv.caption, f);
        // A pale word is read on a plate of its own (the ground is pale too).
        const QRgb ink = qRgb(inv.colour.red, inv.colour.green, inv.colour.blue);
        // plates_ remembers invaderPlate's answer for each ink. An invalid QColor stands for "no
        // plate", so invaderPlate runs once per colour.
        auto plate = plates_.constFind(ink);
        if (plate == plates_.constEnd()) {
            const std::optional<Rgb> made = invaderPlate(inv.colour);
            plate =
                plates_.insert(ink, made ? QColor(made->red, made->green, made->blue) : QColor());
        }
        if (plate->isValid())
            p.fillRect(QRectF(at - QPointF(2, 0), text.size() + QSizeF(4, 0)), *plate);
        p.setPen(QColor(inv.colour.red, inv.colour.green, inv.colour.blue));
        p.drawStaticText(at, text);
    }
}

QString BattleArea::spokenName() const {
    return QStringLiteral("Battle area");
}

// Builds the screen-reader summary. lowestInvader() returning 0 means no word is falling.
QString BattleArea::spokenText() const {
    QString text = QStringLiteral("Shield %1 of %2, score %3. ")
                       .arg(game_.shownLife)
                       .arg(kFullShield)
                       .arg(game_.mScore);
    const int lowest = game_.lowestInvader();
    if (lowest == 0)
        return text + QStringLiteral("No words falling.");
    return text + QStringLiteral("Lowest word: %1, %2 falling.")
                      .arg(game_.invaders[size_t(lowest)].caption)
                      .arg(game_.invadersOnScreen());
}

void BattleArea::showRules() {
    update();
    // Tells listeners that spokenText may have changed along with the picture.
    spokenChanged(this);
}

// ---- frmGame --------------------------------------------------------------------------

frmGame::frmGame(QWidget* parent)
    : Page(QStringLiteral("BackGame"), parent), captionMetrics_(BattleArea::invaderFont(false)) {
    setObjectName(QStringLiteral("frmGame"));
    setFont(arialFont(9));

    picBattleArea_ = new BattleArea(game_, this);
    picBattleArea_->setGeometry(twRect(75, 90, kBattleWidthTw, kBattleHeightTw));
    // The rules get the width inside the two border pixels, in twips.
    game_.battleInnerWidthTw = toTwips(picBattleArea_->width() - 2);

    txtFire_ = new HangulLineEdit(this);
    txtFire_->setObjectName(QStringLiteral("txtFire"));
    txtFire_->setAccessibleName(QStringLiteral("Fire box"));
    txtFire_->setAccessibleDescription(
        QStringLiteral("Type a falling word and press Space or Enter to shoot it."));
    txtFire_->setGeometry(twRect(75, 4740, 2310, 285));
    txtFire_->setFont(arialFont(9.75));
    txtFire_->setToolTip(QStringLiteral("Typing is here!"));
    // Disabled until a level is chosen or a game starts.
    txtFire_->setEnabled(false);

    lblSay_ = makeLabel(this, "lblSay", twRect(2505, 4755, 5460, 225), 9.75);
    QPalette sayPalette = lblSay_->palette();
    sayPalette.setColor(QPalette::WindowText, QColor(0, 128, 128));
    lblSay_->setPalette(sayPalette);

    lblCont_ = makeLabel(this, "lblCont", twRect(105, 4365, 870, 255), 9.75);
    lblCont_->setText(QStringLiteral("SHIELD"));
    lblLife_ = makeLabel(this, "lblLife", twRect(960, 4395, 570, 225), 9.75);

    pbLife_ = new QProgressBar(this);
    pbLife_->setObjectName(QStringLiteral("pbLife"));
    pbLife_->setAccessibleName(QStringLiteral("Shield"));
    pbLife_->setGeometry(twRect(1695, 4380, 4920, 225));
    pbLife_->setRange(0, kFullShield);
    pbLife_->setTextVisible(false);
    pbLife_->setToolTip(QStringLiteral("Energy Meter"));

    lstLevel_ = new QListWidget(this);
    lstLevel_->setObjectName(QStringLiteral("lstLevel"));
    lstLevel_->setAccessibleName(QStringLiteral("Level"));
    lstLevel_->setGeometry(twRect(6735, 90, 1260, 1470));
    lstLevel_->setFont(arialFont(9.75));
    lstLevel_->setToolTip(QStringLiteral("Choice level"));

    lblScore_ = makeLabel(this, "lblScore", twRect(6720, 2655, 1275, 300), 12);
    lblScore_->setFont(arialFont(12, true));
    lblScore_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblScore_->setFrameShape(QFrame::Box);
    lblScore_->setAutoFillBackground(true);
    QPalette scorePalette = lblScore_->palette();
    scorePalette.setColor(QPalette::Window, Qt::white);
    scorePalette.setColor(QPalette::WindowText, Qt::black);
    lblScore_->setPalette(scorePalette);
    lblScore_->setText(QStringLiteral("0"));
    lblScore_->setAccessibleDescription(QStringLiteral("Score"));

    Command1_ = makeButton(this, "Command1", QStringLiteral("Score"), QStringLiteral("View score"),
                           twRect(6720, 2970, 1275, 315));
    cmdStart_ = makeButton(this, "cmdStart", QStringLiteral("Start (&S)"), QStringLiteral("Start"),
                           twRect(6705, 4305, 1305, 345));

    tmZergQeen_ = new QTimer(this);
    tmZergQeen_->setObjectName(QStringLiteral("tmZergQeen"));

    connect(tmZergQeen_, &QTimer::timeout, this, [this] { tmZergQeen_Timer(); });
    txtFire_->setKeyDownHandler([this](VKey& key) { txtFire_KeyDown(key); });
    connect(txtFire_, &QLineEdit::textChanged, this, [this] { txtFire_Change(); });
    // A changed selection and a click on a row are the list's click; a double click
    // starts a game.
    connect(lstLevel_, &QListWidget::currentRowChanged, this, [this] { lstLevel_Click(); });
    connect(lstLevel_, &QListWidget::itemClicked, this, [this] { lstLevel_Click(); });
    connect(lstLevel_, &QListWidget::itemDoubleClicked, this, [this] { cmdStart_Click(); });
    connect(cmdStart_, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // Loading: no tick is handled until the page is idle (loading_ keeps the timer off,
    // also while the missing-file box is open).
    for (int i = 0; i < kGameLevels; ++i)
        lstLevel_->addItem(levelCaption(i));
    // The row change fires lstLevel_Click and so SelectLevel. While loading_ is set, timerChanged
    // only stops the timer.
    lstLevel_->setCurrentRow(rowOfLevel(1)); // chooses level 1
    LoadWords();
    game_.gLife = kFullShield;
    game_.shownLife = kFullShield;
    // Stops whatever the level choice switched on, and only then clears loading_, so later timer
    // requests really start it.
    game_.SwitchTimer(false);
    loading_ = false;
    showState();
}

frmGame::~frmGame() {
    tmZergQeen_->stop();
    // Emptying the box while the page is torn down must not fire.
    txtFire_->disconnect(this);
    lstLevel_->disconnect(this);
}

void frmGame::FormActivate() {
    if (MainFrame* f = frame())
        f->setHelperSay(kHelp);
}

// Leaving the page ends a running game. The timer is stopped first so no tick runs while the box
// is open. Hangul mode is switched off whether or not a game ran.
void frmGame::Deactivate() {
    if (game_.timerOn) {
        game_.SwitchTimer(false);
        showBox(kEndInProgress, MsgIcon::Information, kBoxTitle);
        // Brings the shield to -1 whatever it held, so the whole game-over sequence runs.
        game_.DamageShield(qint32(game_.gLife) + 1);
        showState();
    }
    QStrokeMain::SetHangulMode(this, false);
}

void frmGame::SetLevel(qint16) {}

void frmGame::focusInEvent(QFocusEvent* e) {
    Page::focusInEvent(e);
    // Focus given to the page passes on to the fire box while it accepts typing.
    if (txtFire_->isEnabled())
        txtFire_->setFocus(e->reason());
}

void frmGame::closeEvent(QCloseEvent* e) {
    // The program is closing: a running game stops where it is, without boxes.
    if (game_.timerOn)
        game_.SwitchTimer(false);
    Page::closeEvent(e);
}

QWidget* frmGame::boxParent() {
    // A hidden page parents its boxes to the window, so they still appear over something visible.
    return isVisible() ? this : window();
}

void frmGame::showBox(const QString& text, MsgIcon icon, const QString& title) {
    Dialogs* d = services().dialogs;
    if (!d)
        return;
    const TypeAheadGuard guard; // keys typed on into txtFire do not close it unread
    d->msgBox(boxParent(), text, MsgButtons::Ok, icon, title);
}

void frmGame::focusFire() {
    if (isVisible() && txtFire_->isEnabled())
        txtFire_->setFocus();
}

// A missing file gets a critical box and an empty word list. Any other problem is named: as
// information when the file was read and is usable, as critical otherwise. Words reach game_ only
// from a file that is both read and usable.
void frmGame::LoadWords() {
    const content::LinesResult r = content::readGameWords(QStrokeMain::AppPath);
    if (r.status == content::ReadStatus::Missing) {
        if (Dialogs* d = services().dialogs)
            d->msgBox(this, content::kMissingGameWords, MsgButtons::Ok, MsgIcon::Critical,
                      QStringLiteral("Fatal error!"));
        game_.LoadWords({});
        return;
    }
    // A file that is there but does not serve is named with what is wrong with it; an
    // unreadable, empty or binary file gives no words.
    const QString problem = content::fileProblemMessage(r);
    if (!problem.isEmpty()) {
        if (Dialogs* d = services().dialogs)
            d->msgBox(this, problem, MsgButtons::Ok,
                      r.ok() && !r.check.unusable() ? MsgIcon::Information : MsgIcon::Critical);
    }
    game_.LoadWords(r.ok() && !r.check.unusable() ? r.lines : QStringList());
}

// A label's text is set only when it differs, so unchanged labels are left alone on every tick.
void frmGame::showState() {
    const QString score = Str(game_.mScore);
    if (lblScore_->text() != score)
        lblScore_->setText(score);
    pbLife_->setValue(game_.shownLife);
    const QString life = Str(game_.shownLife);
    if (lblLife_->text() != life)
        lblLife_->setText(life);
    if (lblSay_->text() != game_.sayText)
        lblSay_->setText(game_.sayText);
    // Repaints the area and refreshes what a screen reader hears.
    picBattleArea_->showRules();
}

void frmGame::tmZergQeen_Timer() {
    if (loading_)
        return;
    // One step of the game per timer interval; showState then mirrors the result.
    game_.tick();
    showState();
}

// ---- GameHost -------------------------------------------------------------------------

void frmGame::timerChanged(bool on, int intervalMs) {
    // Starting an active QTimer restarts it with the new interval.
    if (on && !loading_)
        tmZergQeen_->start(intervalMs);
    else
        tmZergQeen_->stop();
}

int frmGame::captionWidthTw(const QString& caption) {
    // Rounds up to a whole pixel before converting, so 37.2 pixels counts as 38 pixels' worth of
    // twips.
    return int(std::ceil(captionMetrics_.horizontalAdvance(caption))) * kTwipsPerPixel;
}

void frmGame::levelUpPause() {
    // The box is emptied and disabled so keys typed while the stage box is open do not pile up in
    // it.
    txtFire_->clear();
    txtFire_->setEnabled(false);
    showState();
    showBox(kNextStage, MsgIcon::None, QStringLiteral("Game Level"));
}

void frmGame::levelChosen(int level) {
    {
        const QSignalBlocker block(lstLevel_); // the rules have chosen the level already
        lstLevel_->setCurrentRow(rowOfLevel(level));
    }
    // The rules chose the level themselves, so only the list and the fire box need to follow.
    txtFire_->setEnabled(true);
    focusFire();
}

void frmGame::gameOver() {
    // A syllable still being composed is finished before the box is emptied.
    txtFire_->commitComposition();
    txtFire_->clear();
    txtFire_->setEnabled(false);
    showState();
    showBox(QStringLiteral("Game Over.\r\n\r\nScore : ") + lblScore_->text(), MsgIcon::Critical,
            kBoxTitle);
    // After the box, the score board opens with the final shield, score and level.
    showScoreBoard();
}

// ---- Events ---------------------------------------------------------------------------

void frmGame::lstLevel_Click() {
    const int row = lstLevel_->currentRow();
    // Clicks are ignored while the rules are still running a game-over.
    if (row < 0 || game_.endingGame())
        return;
    game_.SelectLevel(levelOfRow(row));
    txtFire_->setEnabled(true);
    focusFire();
    showState();
}

void frmGame::cmdStart_Click() {
    if (game_.endingGame())
        return;
    game_.Start();
    txtFire_->setEnabled(true);
    focusFire();
    QStrokeMain::SetHangulMode(this, false);
    showState();
}

void frmGame::Command1_Click() {
    // Ignored during a game-over, like the other buttons.
    if (game_.endingGame())
        return;
    game_.SwitchTimer(false);
    showScoreBoard();
    game_.SwitchTimer(true); // also when no game ran before: the invaders start falling
    // The keys go back to txtFire, as after a shot: a blank must not press Score again.
    // While txtFire is disabled (after a game over) the page holds the focus.
    if (txtFire_->isEnabled())
        focusFire();
    else if (isVisible())
        setFocus(Qt::OtherFocusReason);
    showState();
}

void frmGame::showScoreBoard() {
    // A modal board built from the current shield, score, level and user name, and parented like
    // the message boxes.
    frmGameScore board(game_.gLife, game_.mScore, game_.mLevel, QStrokeMain::UserName, boxParent());
    if (Dialogs* d = services().dialogs) {
        const TypeAheadGuard guard;
        d->exec(board);
    }
}

void frmGame::txtFire_KeyDown(VKey& key) {
    // Only Enter, code 13, shoots; other keys reach the box unchanged.
    if (key.code != 13)
        return;
    key.code = 0; // the box never sees Enter
    // Finishing the composed syllable first puts it into the shot word.
    txtFire_->commitComposition();
    const QString word = shotWord(txtFire_->text());
    game_.FireWord(word);
    txtFire_->clear();
    showState();
}

void frmGame::txtFire_Change() {
    const QString text = txtFire_->text();
    // A trailing blank shoots only while the game runs. The empty text left by clear() returns
    // here, so clearing inside this handler never fires again.
    if (text.isEmpty() || !game_.timerOn)
        return;
    if (!text.endsWith(u' '))
        return;
    game_.FireWord(shotWord(text));
    txtFire_->clear();
    showState();
}

} // namespace qs

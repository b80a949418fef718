#include "shell/ui/frm_main.h"

#include "assets/resources.h"
#include "shell/core/convert.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/settings.h"
#include "shell/core/store_message.h"
#include "shell/core/twips.h"
#include "shell/core/version.h"
#include "shell/input/desktop_input.h"
#include "shell/input/hangul_edit.h"
#include "shell/input/keycodes.h"
#include "shell/ui/fonts.h"
#include "shell/ui/frame_rules.h"
#include "shell/ui/frame_widgets.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/help_window.h"
#include "shell/ui/shown_text.h"
#include "shell/ui/signin.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <cmath>
#include <exception>

namespace qs {

namespace {

Q_LOGGING_CATEGORY(lcMainWindow, "quillstroke.mainwindow")

// What the exception being handled says; call inside a catch block only. A failing step
// of a page is skipped and the next one runs, so the log is the only trace it leaves.
QString caughtFailure() {
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("an exception of unknown type");
    }
}

constexpr int kMinOuterWidthTw = 9600;
constexpr int kMinOuterHeightTw = 6750;
constexpr int kDesignWidthTw = 9480;
constexpr int kDesignHeightTw = 6345;
constexpr int kModeBarHeightTw = 540;
constexpr int kOptionsWidthTw = 1020;
constexpr int kHelperHeightTw = 465;

const QColor kClientColour(254, 246, 228);
const QColor kHelperGreen(128, 255, 128);
const QColor kShadowGrey(192, 192, 192);

struct ModeButton {
    int left, top, width, height;
    const char* tip;
};
constexpr ModeButton kModeButtons[8] = {
    {300, 15, 555, 525, "Ready"},     {1065, 0, 510, 525, "Key"},  {1695, 0, 765, 435, "Sentence"},
    {2505, 0, 720, 630, "Paragraph"}, {3315, 0, 555, 525, "Game"}, {4080, 0, 600, 525, "Result"},
    {4875, 0, 525, 525, "Add Item"},  {5655, 0, 525, 525, "Exit"},
};

struct StatusLabel {
    int left, top, width, height;
    const char* text;   // fixed caption, or nullptr for a readout
    const char* tip;    // UTF-8
    const char* spoken; // what it is, in English, for a screen reader
};
// Indexed by lblTool index.
const StatusLabel kStatusLabels[8] = {
    {765, 210, 1155, 195, nullptr, "각 과정의 시작후 경과시간", "Time on this page"},
    {2805, 0, 690, 210, nullptr, "글쇠의 입력 속도", "Speed, keystrokes per minute"},
    {2805, 210, 690, 195, nullptr, "문자와 낱말의 정확도", "Accuracy, percent"},
    {765, 0, 1155, 210, nullptr, "프로그램 시작후 경과한 시간", "Time since signing in"},
    {0, -15, 780, 210, "Total", "running time", "Total"},
    {0, 195, 780, 195, "Step", "Odometer", "Step"},
    {1905, -15, 915, 210, "Speed", "Input speed", "Speed"},
    {1905, 195, 915, 195, "Acc'y", "Typing acc'y", "Accuracy"},
};

QSize extraOf(const QMargins& frame) {
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

double now() {
    const Clock* clock = services().clock;
    return clock ? clock->now() : 0.0;
}

void setTextColour(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

void setBackground(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The client area that holds the pages; re-centres the shown page when it changes size.
class ClientArea : public QWidget {
  public:
    using QWidget::QWidget;
    std::function<void()> onResize;

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (window()->isMinimized())
            return;
        if (onResize)
            onResize();
    }
};

} // namespace

// The Retry box: selects its whole text whenever it gets the focus (also by a click),
// and reports Enter instead of handling it.
class RecurEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    std::function<void()> onEnter;

  protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        selectOnRelease_ = e->reason() == Qt::MouseFocusReason;
        selectAll();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLineEdit::mouseReleaseEvent(e);
        if (selectOnRelease_)
            selectAll();
        selectOnRelease_ = false;
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            if (onEnter)
                onEnter();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

  private:
    bool selectOnRelease_ = false;
};

frmMain::frmMain(PageFactory pages, QWidget* parent)
    : QMainWindow(parent), factory_(std::move(pages)),
      programFolder_(QCoreApplication::applicationDirPath()) {
    setWindowTitle(programName() + u' ' + programVersion());

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    client_ = new ClientArea(central);
    setBackground(client_, kClientColour);
    static_cast<ClientArea*>(client_)->onResize = [this] {
        if (active_)
            CenterPage(active_);
    };

    buildModeBar();
    buildOptionsPanel();
    buildHelperBar();
    picPans_->setParent(central);
    picTools_->setParent(central);
    picHelper_->setParent(central);

    grid->addWidget(picPans_, 0, 0, 1, 2);
    grid->addWidget(client_, 1, 0);
    grid->addWidget(picTools_, 1, 1);
    grid->addWidget(picHelper_, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    setCentralWidget(central);

    // The speed and accuracy readouts show the session's figures.
    connect(&session(), &PracticeSession::speedChanged, this,
            [this] { lblTool_[1]->setText(session().speed()); });
    connect(&session(), &PracticeSession::accuracyChanged, this,
            [this] { lblTool_[2]->setText(session().accuracy()); });

    tmrLTime_ = new QTimer(this);
    tmrLTime_->setInterval(1000);
    connect(tmrLTime_, &QTimer::timeout, this, &frmMain::tmrLTime_Timer);

    setMinimumSize(tw(kMinOuterWidthTw), tw(kMinOuterHeightTw));
    resize(tw(kDesignWidthTw), tw(kDesignHeightTw)); // held at the minimum
    setFrame(this);
    // From here on, for the sign-in windows and every box as well (F1 opens help there).
    qApp->installEventFilter(this);
}

frmMain::~frmMain() {
    if (store_)
        store_->setTroubleHandler({});
    if (frame() == this)
        setFrame(nullptr);
}

void frmMain::tellStoreOpening() {
    SettingsStore* store = services().settings;
    Dialogs* d = services().dialogs;
    if (!store || !d || openingTold_)
        return;
    const StoreHealth health = store->health();
    const QString text = storeOpeningMessage(health);
    if (text.isEmpty())
        return;
    openingTold_ = true;
    d->msgBox(this, text, MsgButtons::Ok,
              health.state == StoreState::MovedAside ? MsgIcon::Information : MsgIcon::Critical);
}

void frmMain::tellStoreTrouble() {
    SettingsStore* store = services().settings;
    Dialogs* d = services().dialogs;
    if (!store || !d || troubleTold_ || endingSession_)
        return;
    const StoreHealth health = store->health();
    // After "cannot be kept" at start, a failed write is no news.
    if (openingTold_ && writesWereExpectedToFail(health))
        return;
    const QString text = storeWriteMessage(health);
    if (text.isEmpty())
        return;
    troubleTold_ = true;
    d->msgBox(this, text, MsgButtons::Ok, MsgIcon::Critical);
}

void frmMain::buildModeBar() {
    picPans_ = new PictureBox;
    picPans_->setFrameStyle(QFrame::NoFrame);
    picPans_->setFixedHeight(tw(kModeBarHeightTw));
    picPans_->onResize = [this] { layoutModeBar(); };

    // The shadow first, so that the name is drawn over it.
    for (int i = 1; i >= 0; --i) {
        auto* name = new ClickLabel(picPans_);
        name->setFont(arialFont(12, true, true));
        name->setTextFormat(Qt::PlainText);
        name->setAlignment(Qt::AlignRight | Qt::AlignTop);
        name->setToolTip(QStringLiteral("Double click!"));
        name->setAccessibleDescription(
            QStringLiteral("The user practising. Double-click to change the user."));
        setTextColour(name, i == 0 ? QColor(Qt::black) : kShadowGrey);
        connect(name, &ClickLabel::doubleClicked, this, &frmMain::lblUserName_DblClick);
        lblUserName_[i] = name;
    }
    // Mode buttons over the name: they stay clickable under a long name.
    for (int i = 0; i < 8; ++i) {
        const ModeButton& b = kModeButtons[i];
        auto* img = new ClickLabel(picPans_);
        img->setGeometry(twRect(b.left, b.top, b.width, b.height));
        img->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        img->setToolTip(QString::fromLatin1(b.tip));
        img->setAccessibleName(QString::fromLatin1(b.tip));
        img->setAccessibleDescription(i < 7 ? QStringLiteral("Ctrl+%1").arg(i + 1)
                                            : QStringLiteral("Ctrl+Q"));
        img->setCursor(Qt::PointingHandCursor);
        connect(img, &ClickLabel::clicked, this, [this, i] { imgSelPan_ClickedByUser(i); });
        imgSelPan_[i] = img;
    }
}

void frmMain::buildOptionsPanel() {
    picTools_ = new PictureBox;
    picTools_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picTools_->setLineWidth(1);
    picTools_->setFixedWidth(tw(kOptionsWidthTw));
    picTools_->onResize = [this] { layoutOptionsPanel(); };

    Command1_ = new QPushButton(QStringLiteral("Info"), picTools_);
    Command1_->setFont(arialFont(9.75));
    Command1_->setToolTip(QStringLiteral("More Infomation"));
    Command1_->setAccessibleDescription(QStringLiteral("About the program, and its help"));
    Command1_->setFocusPolicy(Qt::TabFocus);
    connect(Command1_, &QPushButton::clicked, this, [this] { ShowAbout(this); });

    Label2_ = new ClickLabel(picTools_);
    Label2_->setText(QStringLiteral("Retry"));
    Label2_->setFont(arialFont(9));
    Label2_->adjustSize();
    connect(Label2_, &ClickLabel::clicked, this,
            [this] { txtRecur_->setFocus(Qt::OtherFocusReason); });

    txtRecur_ = new RecurEdit(picTools_);
    txtRecur_->setAccessibleName(QStringLiteral("Retry count"));
    txtRecur_->setAccessibleDescription(
        QStringLiteral("How many times each exercise repeats. Enter returns to the page."));
    txtRecur_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtRecur_->setFont(arialFont(9));
    txtRecur_->setTextMargins(0, 0, 0, 0);
    txtRecur_->onEnter = [this] { focusShownPage(); };
    connect(txtRecur_, &QLineEdit::textChanged, this, &frmMain::txtRecur_Change);

    Label1_ = new ClickLabel(picTools_);
    Label1_->setText(QStringLiteral("Sound"));
    Label1_->setFont(arialFont(9));
    Label1_->adjustSize();
    connect(Label1_, &ClickLabel::clicked, this,
            [this] { chkSound_->setChecked(!chkSound_->isChecked()); });

    chkSound_ = new QCheckBox(picTools_);
    chkSound_->setAccessibleName(QStringLiteral("Sound"));
    chkSound_->setFocusPolicy(Qt::TabFocus);
    connect(chkSound_, &QCheckBox::toggled, this, &frmMain::chkSound_Click);
}

void frmMain::buildHelperBar() {
    picHelper_ = new PictureBox;
    picHelper_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picHelper_->setLineWidth(1);
    setBackground(picHelper_, Qt::black);
    picHelper_->setFixedHeight(tw(kHelperHeightTw));
    picHelper_->onResize = [this] { layoutHelperBar(); };

    lblHelperSay_ = new QLabel(picHelper_);
    lblHelperSay_->setFont(arialFont(9));
    lblHelperSay_->setTextFormat(Qt::PlainText);
    lblHelperSay_->setWordWrap(true);
    lblHelperSay_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(lblHelperSay_, kHelperGreen);
    lblHelperSay_->setToolTip(QStringLiteral("View help!"));
    lblHelperSay_->setAccessibleDescription(QStringLiteral("Help line. F1 opens the help."));
    setHelperSay(QStringLiteral("View Help!"));

    picStatus_ = new QWidget(picHelper_);
    setBackground(picStatus_, Qt::black);
    picStatus_->resize(twSize(3480, 390));
    for (int i = 0; i < 8; ++i) {
        const StatusLabel& s = kStatusLabels[i];
        auto* label = new QLabel(picStatus_);
        label->setFont(arialFont(9));
        // at least one line of the font high
        label->setGeometry(
            twRect(s.left, s.top, s.width, s.height)
                .adjusted(0, 0, 0, qMax(0, label->fontMetrics().height() - tw(s.height))));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTextColour(label, kHelperGreen);
        if (s.text)
            label->setText(QString::fromLatin1(s.text));
        label->setToolTip(QString::fromUtf8(s.tip));
        label->setAccessibleDescription(QString::fromLatin1(s.spoken));
        lblTool_[i] = label;
    }
}

void frmMain::loadArt() {
    // The copies made for this screen's density; another screen's ratio loads them again.
    const qreal ratio = devicePixelRatioF();
    if (artLoaded_ && artRatio_ == ratio)
        return;
    modeBarPicture_ = loadBitmap(QStringLiteral("ModeBar"), ratio).toImage();
    optionsTile_ = loadBitmap(QStringLiteral("OptionsTile"), ratio).toImage();
    artRatio_ = ratio;
    artLoaded_ = true;
}

void frmMain::layoutModeBar() {
    loadArt();
    const QImage& picture = modeBarPicture_;
    const bool extend =
        !picture.isNull() && frameGeometry().width() > picture.deviceIndependentSize().width();
    picPans_->setImage(modeBarImage(picture, picPans_->width(), picPans_->height(), extend,
                                    palette().color(QPalette::Button)));
    placeUserName();
}

void frmMain::layoutOptionsPanel() {
    loadArt();
    const QImage& tile = optionsTile_;
    const QRect inner = picTools_->contentsRect();
    picTools_->setImage(
        optionsPanelImage(tile, inner.width(), inner.height(), palette().color(QPalette::Button)));
    const QPoint o = inner.topLeft();
    Command1_->setGeometry(twRect(15, 60, 975, 315).translated(o));
    Label2_->move(twPoint(45, 705) + o);
    txtRecur_->setGeometry(twRect(510, 915, 420, 300).translated(o));
    Label1_->move(twPoint(45, 1275) + o);
    // the designed box, widened to the style's indicator so that its frame is not cut off
    const QSize indicator(chkSound_->style()->pixelMetric(QStyle::PM_IndicatorWidth),
                          chkSound_->style()->pixelMetric(QStyle::PM_IndicatorHeight));
    chkSound_->setGeometry(QRect(twPoint(720, 1425) + o, twSize(195, 195).expandedTo(indicator)));
}

void frmMain::layoutHelperBar() {
    const QRect inner = picHelper_->contentsRect();
    // The status box and the help line take the bar's inner height when that is more than
    // their designed height, so that two lines of the substituted font are not cut off.
    picStatus_->resize(picStatus_->width(), qMax(tw(390), inner.height()));
    const int statusLeft = inner.width() - picStatus_->width();
    picStatus_->move(inner.left() + statusLeft, inner.top());
    // The help line ends 30 twips before the status box.
    const int left = tw(45);
    lblHelperSay_->setGeometry(inner.left() + left, inner.top(),
                               qMax(0, statusLeft - tw(30) - left), qMax(tw(405), inner.height()));
}

void frmMain::placeUserName() {
    const int right = picPans_->width() - 5;
    auto* name = lblUserName_[0];
    auto* shadow = lblUserName_[1];
    name->adjustSize();
    shadow->adjustSize();
    name->move(right - name->width(), tw(210));
    shadow->move(name->x() + 2, tw(240));
}

void frmMain::setHelperSay(const QString& text) {
    helperText_ = text;
    lblHelperSay_->setText(shownLines(text));
}

QString frmMain::helperSay() const {
    return helperText_;
}

void frmMain::setToolCaption(int index, const QString& text) {
    if (index >= 0 && index < 8)
        lblTool_[index]->setText(text);
}

QString frmMain::toolCaption(int index) const {
    return index >= 0 && index < 8 ? lblTool_[index]->text() : QString();
}

QLineEdit* frmMain::txtRecur() const {
    return txtRecur_;
}

Page* frmMain::page(int mode) const {
    return mode >= 0 && mode < 7 ? pages_[mode] : nullptr;
}

Page* frmMain::pageFor(int mode) {
    if (mode < 0 || mode >= 7)
        return nullptr;
    if (!pages_[mode] && factory_) {
        try {
            pages_[mode] = factory_(mode, client_);
        } catch (...) {
            qCWarning(lcMainWindow)
                << "making the page of mode" << mode << "failed:" << caughtFailure();
            pages_[mode] = nullptr;
        }
        if (pages_[mode]) {
            pages_[mode]->hide();
            // What a screen reader calls the page (when it says nothing of its own).
            if (pages_[mode]->accessibleName().isEmpty())
                pages_[mode]->setAccessibleName(QString::fromLatin1(kModeButtons[mode].tip) +
                                                QStringLiteral(" page"));
        }
    }
    return pages_[mode];
}

void frmMain::CenterPage(Page* page) {
    if (!page)
        return;
    const int left = centreOffsetTw(toTwips(client_->width()), toTwips(page->width()));
    const int top = centreOffsetTw(toTwips(client_->height()), toTwips(page->height()));
    page->move(tw(left), tw(top));
}

void frmMain::imgSelPan_ClickedByUser(int index) {
    // A page may let pending events run while it is made or activated (the sentence page
    // loading its first level). A click on the mode bar delivered then would switch inside
    // that switch, before the page being made is even held here (a second click on the
    // same button would make the page twice). It is taken once the switch has ended.
    if (switching_ > 0) {
        QMetaObject::invokeMethod(
            this, [this, index] { imgSelPan_ClickedByUser(index); }, Qt::QueuedConnection);
        return;
    }
    imgSelPan_Click(index);
}

void frmMain::imgSelPan_Click(int index) {
    if (index == 7) {
        close();
        return;
    }
    struct Running {
        int& depth;
        explicit Running(int& d) : depth(d) { ++depth; }
        ~Running() { --depth; }
    } running(switching_);
    // A page may choose another mode while it is being created or activated (the sentence
    // page moves on to long texts at the end of its levels). That later choice stands:
    // this one then neither shows its page nor activates it.
    const quint64 thisSwitch = ++switchCount_;
    for (int i = 0; i < 8; ++i) {
        const ModeButton& b = kModeButtons[i];
        imgSelPan_[i]->clear();
        imgSelPan_[i]->setGeometry(twRect(b.left, b.top, b.width, b.height));
    }
    pressed_ = index >= 0 && index < 7 ? index : -1;
    if (pressed_ >= 0) {
        // A missing picture leaves the button bare; the mode counts as pressed all the same.
        const QPixmap pic = loadBitmap(QStringLiteral("Button%1P").arg(index), devicePixelRatioF());
        if (!pic.isNull()) {
            imgSelPan_[index]->setPixmap(pic);
            imgSelPan_[index]->resize(
                imgSelPan_[index]->size().expandedTo(pic.deviceIndependentSize().toSize()));
        }
    }

    // The page left is hidden and told before the chosen page is created and activated.
    Page* left = active_;
    if (left) {
        // Its practice goes into the day's record first, while the figures are its own.
        leavePractice(false);
        left->hide();
        if (index < 0 || index >= 7 || left != pages_[index]) {
            try {
                left->Deactivate();
            } catch (...) {
                qCWarning(lcMainWindow) << "the page left failed on leaving:" << caughtFailure();
            }
        }
        active_ = nullptr; // left, and told so once
    }
    Page* chosen = pageFor(index);
    if (switchCount_ != thisSwitch)
        return;
    active_ = chosen;
    if (chosen) {
        CenterPage(chosen);
        chosen->show();
        chosen->raise();
        chosen->setFocus(Qt::OtherFocusReason);
        try {
            chosen->FormActivate();
        } catch (...) {
            qCWarning(lcMainWindow)
                << "activating the page of mode" << index << "failed:" << caughtFailure();
        }
        if (switchCount_ != thisSwitch)
            return;
        noteSystemInputMethodOnce(chosen);
    }
    QStrokeMain::PageStart = now();
}

void frmMain::noteSystemInputMethodOnce(Page* page) {
    if (inputMethodNoted_ || !page->findChild<HangulLineEdit*>())
        return;
    InputEnvironment* env = services().input;
    const QString name = env ? env->systemInputMethod() : QString();
    if (name.isEmpty())
        return;
    inputMethodNoted_ = true;
    setHelperSay(systemInputMethodNotice(name));
}

void frmMain::focusShownPage() {
    if (active_)
        active_->setFocus(Qt::OtherFocusReason);
}

void frmMain::txtRecur_Change() {
    if (inRecurChange_)
        return;
    QStrokeMain::RecurCount = retryCountOf(txtRecur_->text());
    const QString shown = Str(QStrokeMain::RecurCount);
    if (txtRecur_->text() != shown) {
        inRecurChange_ = true;
        txtRecur_->setText(shown);
        inRecurChange_ = false;
    }
}

void frmMain::chkSound_Click() {
    QStrokeMain::SoundOn = chkSound_->isChecked();
    focusShownPage();
}

void frmMain::GetUserInfo() {
    ChooseUser(this);
    GotUserInfo();
}

void frmMain::GotUserInfo() {
    LoadUserAverages();
    for (auto* label : lblUserName_)
        label->setText(QStrokeMain::UserName);
    placeUserName();
}

void frmMain::lblUserName_DblClick() {
    // The speed and accuracy in the status bar were typed by the user who is leaving: they
    // go into that user's day record now, and the readouts are emptied, so that neither
    // the results page nor the exit can save them again as the next user's.
    leavePractice(true);
    GetUserInfo();
    session().clear();
    signInTime_ = now();
    imgSelPan_Click(0);
}

void frmMain::leavePractice(bool always) {
    session().leave();
    if (always || session().unfolded())
        storeDayRecord();
}

void frmMain::storeDayRecord() {
    if (!saveDayRecord)
        return;
    try {
        saveDayRecord();
    } catch (...) {
        qCWarning(lcMainWindow) << "storing the day record failed:" << caughtFailure();
    }
}

void frmMain::tmrLTime_Timer() {
    const double t = now();
    lblTool_[3]->setText(elapsedText(signInTime_, t));
    if (QStrokeMain::PageStart > 0)
        lblTool_[0]->setText(elapsedText(QStrokeMain::PageStart, t));
}

void frmMain::start() {
    // The client colour is set when the window is built.
    QStrokeMain::SoundOn = ReadSetting(QStringLiteral("Config"), QStringLiteral("Sound"),
                                       QStringLiteral("ON")) == QLatin1String("ON");
    QStrokeMain::RecurCount = retryCountOf(
        ReadSetting(QStringLiteral("Config"), QStringLiteral("Recur"), QStringLiteral("1")));
    QStrokeMain::PlayResSound(QStringLiteral("sndStart"));

    // What the store could not do is said before the start picture shows its users, and
    // a write that fails later is said once it has failed (not inside the caller's work).
    store_ = services().settings;
    if (store_) {
        store_->setTroubleHandler([this] {
            QTimer::singleShot(0, this, [this] {
                if (!unloaded_)
                    tellStoreTrouble();
            });
        });
    }
    tellStoreOpening();

    SignInHooks hooks;
    hooks.getUserInfo = [this] { GetUserInfo(); };
    hooks.gotUserInfo = [this] { GotUserInfo(); };
    RunSplash(this, hooks);
    if (unloaded_) // the session ended during sign-in
        return;
    signedIn_ = true;

    QString folder = programFolder_;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    QStrokeMain::AppPath = folder;

    signInTime_ = now();
    tmrLTime_->start();
    if (Random* random = services().random) {
        const double t = now();
        random->seed((t - std::floor(t)) * 86400.0);
    }
    layoutModeBar();

    const QString section = userSection(QStrokeMain::UserNo);
    const int mode =
        startModeOf(ReadSetting(section, QStringLiteral("SelPan"), QStringLiteral("0")));
    placeOnScreen();
    show();
    // The window manager frames the window after it is shown; once the frame is known the
    // window is sized and centred again with it (from the move or resize that framing
    // brings, or at the latest from here once the events queued by showing have run).
    QTimer::singleShot(0, this, &frmMain::placeOnceFramed);
    imgSelPan_Click(mode);

    if (mode == 1 || mode == 2) {
        const int level =
            storedLevelOf(ReadSetting(section, QStringLiteral("SelLevel"), QStringLiteral("0")));
        Page* p = page(mode);
        QListWidget* list = p ? p->lstLevel() : nullptr;
        if (list && level >= 0 && level < list->count()) {
            try {
                list->setCurrentRow(level);
            } catch (...) {
                qCWarning(lcMainWindow)
                    << "choosing the stored level" << level << "failed:" << caughtFailure();
            }
        }
    }
    txtRecur_->setText(Str(QStrokeMain::RecurCount));
    chkSound_->setChecked(QStrokeMain::SoundOn);
}

QMargins frmMain::windowFrame() const {
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// The least size of the window inside its frame: the minimum outer size less the frame,
// and never so small that the page would not fit whole between the bars (a tall frame or
// bars grown for the screen's font would otherwise cut the bottom of the page off).
QSize frmMain::minimumInner(const QMargins& frame) const {
    const QSize byOuter = twSize(kMinOuterWidthTw, kMinOuterHeightTw) - extraOf(frame);
    const QSize page = twSize(kPageWidthTw, kPageHeightTw);
    const QSize content(page.width() + picTools_->width(),
                        picPans_->height() + page.height() + picHelper_->height());
    return byOuter.expandedTo(content);
}

// The window's first size and place are those of its outer rectangle, frame included:
// the minimum outer size, centred on its screen's available area.
void frmMain::placeOnScreen() {
    const QMargins frame = windowFrame();
    const QSize minimumOuter = minimumInner(frame) + extraOf(frame);
    setMinimumSize(minimumInner(frame));
    const QScreen* s = screen();
    const QRect available = s ? s->availableGeometry() : QRect(QPoint(0, 0), minimumOuter);
    const QRect outer =
        firstOuterGeometry(available, twSize(kDesignWidthTw, kDesignHeightTw), minimumOuter);
    resize(outer.size() - extraOf(frame));
    move(outer.topLeft()); // a window's position is that of its frame
    placedFrame_ = frame;
}

// Once, when the window manager's frame first shows up around the shown window: the
// window was placed without it, so it is placed again with it. A window that is never
// framed (offscreen, no window manager) keeps its first place.
void frmMain::placeOnceFramed() {
    if (placed_ || !isVisible() ||
        (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QMargins frame = windowFrame();
    if (frame.isNull())
        return;
    placed_ = true;
    if (frame != placedFrame_)
        placeOnScreen();
}

// A window manager may frame the window around its client area without moving or resizing
// it (openbox does): then only the window system's own messages (the reparenting, the
// frame extents property) tell. Until the window is framed, each of them is followed by a
// look at the frame once it has been handled.
bool frmMain::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (!placed_ && isVisible())
        QTimer::singleShot(0, this, &frmMain::placeOnceFramed);
    return QMainWindow::nativeEvent(eventType, message, result);
}

void frmMain::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    placeOnceFramed();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (isMinimized())
        return;
    placeOnceFramed();
    // The outer size counts the window frame; the minimum follows it once it is known.
    const QSize minimum = minimumInner(windowFrame());
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
    if (height() < minimum.height()) {
        resize(width(), minimum.height());
        return;
    }
    if (width() < minimum.width()) {
        resize(minimum.width(), height());
        return;
    }
    layoutModeBar(); // its extension depends on the outer width
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    // A key that nobody takes travels on from the focus widget to its parents, and comes
    // here again each time; it is judged the same way at each, as it stays in one window.
    const auto& key = *static_cast<const QKeyEvent*>(event);
    if (type == QEvent::KeyRelease) {
        // The release of a key taken as a shortcut goes nowhere either: the page that
        // shows by then never saw its press.
        if (takenKeys_.contains(key.key())) {
            if (!key.isAutoRepeat())
                takenKeys_.removeOne(key.key());
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (takeShortcut(watched, key)) {
        if (!takenKeys_.contains(key.key()))
            takenKeys_.append(key.key());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::takeShortcut(QObject* receiver, const QKeyEvent& key) {
    const FrameShortcut shortcut = frameShortcutOf(toVKey(key));
    if (shortcut.kind == FrameShortcut::None || !receiver->isWidgetType())
        return false;
    QWidget* window = static_cast<QWidget*>(receiver)->window();
    if (shortcut.kind == FrameShortcut::Help) {
        // From every window of the program but the help itself.
        if (qobject_cast<HelpWindow*>(window))
            return false;
        if (!key.isAutoRepeat())
            showHelp(window);
        return true;
    }
    // The modes and the exit belong to the main window, and not while a box is open over it
    // (its answer decides what happens next).
    if (window != this || QApplication::activeModalWidget() != nullptr)
        return false;
    if (key.isAutoRepeat())
        return true; // a held key chooses once
    imgSelPan_ClickedByUser(shortcut.kind == FrameShortcut::Close ? 7 : shortcut.mode);
    return true;
}

void frmMain::showHelp(QWidget* over) {
    // After the key's handling has ended, so that the modal help does not run inside it.
    QTimer::singleShot(0, this, [this, over = QPointer<QWidget>(over)] {
        if (helpShown_)
            return;
        helpShown_ = true;
        ShowHelp(over ? over.data() : this);
        helpShown_ = false;
    });
}

void frmMain::closeEvent(QCloseEvent* e) {
    if (!unloaded_) {
        for (Page* p : pages_) {
            if (p)
                p->close();
        }
        unload();
    }
    e->accept();
}

void frmMain::endSession() {
    // No box may hold up an end the user did not start; the store logs what it lost.
    endingSession_ = true;
    if (signedIn_)
        close();
    else
        unloaded_ = true;
}

void frmMain::unload() {
    unloaded_ = true;
    tmrLTime_->stop();
    QStrokeMain::PlayResSound(QStringLiteral("sndEnd"));
    // Every exit value lands together or not at all: a program killed or a write failing
    // halfway leaves the values of the previous exit, never half of each.
    WriteSettingsTogether([this] {
        leavePractice(true);
        // Without a signed-in user there is no user section to write to.
        const qint16 user = QStrokeMain::UserNo;
        if (user >= 1 && user <= 8 && pressed_ >= 0) {
            const QString section = userSection(user);
            WriteSetting(section, QStringLiteral("SelPan"), Str(pressed_));
            if ((pressed_ == 1 || pressed_ == 2) && pages_[pressed_])
                WriteSetting(section, QStringLiteral("SelLevel"), Str(pages_[pressed_]->mLevel()));
        }
        WriteSetting(QStringLiteral("CurrentUser"), QStringLiteral("Name"), QStrokeMain::UserName);
        WriteSetting(QStringLiteral("Config"), QStringLiteral("Sound"),
                     QStrokeMain::SoundOn ? QStringLiteral("ON") : QStringLiteral("OFF"));
        WriteSetting(QStringLiteral("Config"), QStringLiteral("Recur"),
                     Str(QStrokeMain::RecurCount));
    });
    // The user closing the window hears what could not be stored; nothing comes later.
    tellStoreTrouble();
}

} // namespace qs

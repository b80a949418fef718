#include "shell/ui/frm_about.h"

#include "assets/resources.h"
#include "shell/core/services.h"
#include "shell/core/twips.h"
#include "shell/core/version.h"
#include "shell/ui/fonts.h"
#include "shell/ui/help_window.h"
#include "shell/ui/title_picture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace qs {

namespace {

// The box's thin border, drawn by the box itself over its picture: without a caption bar
// many window managers draw no border at all, and the grey box would run into the cream
// page behind it.
class BoxBorder : public QWidget {
  public:
    explicit BoxBorder(QWidget* box) : QWidget(box) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(box->rect());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

frmAbout::frmAbout(QWidget* parent)
    // A fixed box with a thin border, no caption bar and no buttons on it.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint) {
    setWindowTitle(programName() + u' ' + programVersion());
    setFixedSize(twSize(5820, 5325));
    setFont(arialFont(9.75));
    // The system's scroll-bar grey.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    Image1 = new TitlePicture(this);
    Image1->setGeometry(tw(-75), tw(-75), kTitleWidthPx, tw(4050));

    Label3 = new QLabel(
        QStringLiteral("Typing Tutor software ") + programName() + u' ' + programVersion(), this);
    Label3->setGeometry(twRect(390, 4035, 4755, 240));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAttribute(Qt::WA_TranslucentBackground);

    Command2 = new QPushButton(this);
    Command2->setGeometry(twRect(5010, 3330, 660, 540));
    Command2->setAutoDefault(false);
    Command2->setToolTip(QStringLiteral("Help"));
    Command2->setAccessibleName(QStringLiteral("Help"));
    // Every copy of the badge, so the button paints the one of its screen's density.
    const QIcon helpPicture = loadIcon(QStringLiteral("HelpButton"));
    if (helpPicture.isNull()) {
        Command2->setText(QStringLiteral("?"));
    } else {
        Command2->setIcon(helpPicture);
        Command2->setIconSize(loadBitmap(QStringLiteral("HelpButton"), 1).size());
    }
    Command2->raise();
    (new BoxBorder(this))->raise();

    connect(Image1, &TitlePicture::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, [this] { ShowHelp(this); });

    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

static bool closesBox(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (closesBox(event)) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (closesBox(event)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::mousePressEvent(QMouseEvent* event) {
    // Labels pass their presses on to the box, so a click on the product line lands here.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void frmAbout::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton)
        accept();
}

void frmAbout::showEvent(QShowEvent* event) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void ShowAbout(QWidget* parent) {
    if (Dialogs* dialogs = services().dialogs) {
        frmAbout box(parent);
        dialogs->exec(box);
    }
}

} // namespace qs

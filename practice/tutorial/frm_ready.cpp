/*
 * Builds the tutorial page: a picture label, a title label, a body label and two buttons, placed
 * in twips, then filled from the static title and body lists. Next and Before both go through
 * cmdMove_Click with index 0 or 1, which moves mPage_ within 0..3, calls showPage and then enables
 * each button from the new page. showPage sets the title, shrinking its font until it fits, the
 * body text, and the picture qsTT_ plus page + 1, growing the picture frame if the picture is
 * larger. FormActivate only writes the help line, so the page shown survives leaving and coming
 * back.
 */
#include "practice/tutorial/frm_ready.h"

#include "assets/resources.h"
#include "shell/core/convert.h"
#include "shell/core/mainframe.h"
#include "shell/core/twips.h"
#include "shell/core/version.h"
#include "shell/ui/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace qs {

namespace {

// Joins the parts with one empty line between them and none after the last, so three paragraphs
// contain two separators.
QString paragraphs(std::initializer_list<const char*> parts) {
    QStringList list;
    for (const char* p : parts)
        list << QString::fromUtf8(p);
    return list.join(QStringLiteral("\n\n"));
}

} // namespace

const QString frmReady::kHelp =
    QStringLiteral("Explain help and method of keyboard exercise progress to learn keyboard.");

QStringList frmReady::titles() {
    return {
        QStringLiteral("you must right a posture."),
        QStringLiteral("Let't use of all fingers"),
        QStringLiteral("Keep on exercising of keyboard is good."),
        QStringLiteral("Typing exercise of ") + programName() + QStringLiteral(" Ver ") +
            programVersion() + QStringLiteral(" is being progress."),
    };
}

QStringList frmReady::bodies() {
    return {
        paragraphs({
            "You can feel tired easily because of simple repeat work that keyboard exercise of "
            "use finger_a wrist_an elbow and shoulder. But if you have right posture then this "
            "tiredness minimize.",
            "Elbow position is good that make horizontality or higher with keyboard. It is good "
            "that have a space between you and keyboard for wrist convenience.",
            "Monitor's height is good higher position against your eyes and chair must be "
            "preserved height within your reach a sole of a foot during keyboad exercise.",
        }),
        paragraphs({
            "Must be used of all fingers when you are keyboard exercise. Each keys on keyboard "
            "are allocated to each fingers and if it must be preserved, you able to input fast "
            "speed without look at the keyboard.",
            "There are many case little use of all fingers for press each press keyboard in case "
            "of beginner, You must be exercised correctly because of this typing habit is "
            "difficult that you can't reach wanted speed.",
            "key 'F' and key 'J' have a indicator in middle of row for help correct position, it "
            "is basic posture that put on the both hands on keyboard.",
        }),
        paragraphs({
            "To learn typing not to learn a certain skill and to understand but to keyboard "
            "speed skill.",
            "Once skilled typing, you are typing directly without think of keyboard or document "
            "letters.",
            "To obtain the good at a simple repeated job that it is good for your exercise a "
            "day. In general, if you exercise everyday for 45 minutes , you must be  skilled "
            "without look at the keyboard.",
            "However, don't overexercise. It is reason why if you have a  gready ability of "
            "keyboard skill, you are tired soon. You must have lost your interesting. Therefore "
            "you must exercise everyday.",
        }),
        paragraphs({
            "First, familiar with keyboard, second repeat exercise keyboard speed.",
            "It is different from Quill-Stroke, keyboard tutor, First of all, learn basic "
            "position of keyboard, exercise input simple sentence, and play the game. In this "
            "progress, you must observe testing time.",
            "And then go on next stage long sentence. In this stage, you have self-test foryour "
            "speed, accuracy and advancement.",
            "The game is consisted of input words for exercise and fun. If you want masure your "
            "typing ability you can try this program.",
        }),
    };
}

frmReady::frmReady(QWidget* parent) : Page(QStringLiteral("BackReady"), parent) {
    setObjectName(QStringLiteral("frmReady"));

    imgTutor_ = new QLabel(this);
    imgTutor_->setObjectName(QStringLiteral("ImgTutor"));
    imgTutor_->setGeometry(twRect(75, 315, 2340, 4245));
    imgTutor_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgTutor_->setAccessibleName(QStringLiteral("Tutorial picture"));

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setGeometry(twRect(2475, 315, 5415, 270));
    lblTitle_->setFont(arialFont(11.25, true));
    lblTitle_->setStyleSheet(QStringLiteral("color: rgb(0, 128, 128); background: transparent;"));
    lblTitle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblBody_ = new QLabel(this);
    lblBody_->setObjectName(QStringLiteral("lblBody"));
    lblBody_->setGeometry(twRect(2475, 660, 5415, 3900));
    lblBody_->setFont(arialFont(9.75));
    lblBody_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    lblBody_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblBody_->setWordWrap(true);
    // Both labels show plain text, so the quotes and other characters in the texts are never read
    // as markup.
    lblBody_->setTextFormat(Qt::PlainText);
    lblTitle_->setTextFormat(Qt::PlainText);

    cmdBefore_ = new QPushButton(QStringLiteral("Before"), this);
    cmdBefore_->setObjectName(QStringLiteral("cmdMove1"));
    cmdBefore_->setGeometry(twRect(5340, 4650, 1245, 285));
    cmdBefore_->setFont(arialFont(9.75));
    // Before starts disabled because the page starts at 0.
    cmdBefore_->setEnabled(false);

    cmdNext_ = new QPushButton(QStringLiteral("Next"), this);
    cmdNext_->setObjectName(QStringLiteral("cmdMove0"));
    cmdNext_->setGeometry(twRect(6645, 4650, 1245, 285));
    cmdNext_->setFont(arialFont(9.75));

    // Next is index 0 and Before is index 1, matching cmdMove() and the object names cmdMove0 and
    // cmdMove1.
    connect(cmdNext_, &QPushButton::clicked, this, [this] { cmdMove_Click(0); });
    connect(cmdBefore_, &QPushButton::clicked, this, [this] { cmdMove_Click(1); });

    // The texts are copied once; showPage reads them with value(), which gives an empty string for
    // an index past the end.
    mTitles_ = titles();
    mBodies_ = bodies();
    showPage();
}

void frmReady::FormActivate() {
    // Without a frame nothing is written.
    if (auto* f = frame())
        f->setHelperSay(kHelp);
}

void frmReady::cmdMove_Click(int index) {
    // A click past either end leaves mPage_ as it was, but the enabling below still runs.
    if (index == 0 && mPage_ < 3) {
        ++mPage_;
        showPage();
    } else if (index == 1 && mPage_ > 0) {
        --mPage_;
        showPage();
    }
    cmdNext_->setEnabled(mPage_ < 3);
    cmdBefore_->setEnabled(mPage_ > 0);
}

void frmReady::showPage() {
    // A title wider than its label (the last one is, in most fonts) is set a little
    // smaller rather than cut off; the label is made tall enough for the font.
    const QString title = mTitles_.value(mPage_);
    // The designed rectangle is used again on each call, so the title's earlier growth does not
    // build up.
    const QRect place = twRect(2475, 315, 5415, 270);
    QFont font = arialFont(11.25, true);
    // The font shrinks 0.25 point per step and stops at 7 points even if the title is still too
    // wide; from 11.25 that is at most 17 steps.
    while (font.pointSizeF() > 7 && QFontMetrics(font).horizontalAdvance(title) > place.width())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    lblTitle_->setFont(font);
    // The height stays at least the designed 270 twips and grows only if the font's line is
    // taller.
    lblTitle_->setGeometry(place.x(), place.y(), place.width(),
                           std::max(place.height(), QFontMetrics(font).height()));
    lblTitle_->setText(title);
    lblBody_->setText(mBodies_.value(mPage_));
    // A missing picture leaves the frame empty rather than showing the previous page's.
    const QPixmap picture =
        loadBitmap(QStringLiteral("qsTT_") + Str(mPage_ + 1), imgTutor_->devicePixelRatioF());
    if (picture.isNull()) {
        imgTutor_->clear();
        return;
    }
    imgTutor_->setPixmap(picture);
    // The pictures are 310 pixels high, a little more than the frame: the frame grows so
    // that the whole picture shows (it still ends inside the page).
    const QSize designed = twSize(2340, 4245);
    // expandedTo takes the larger of each dimension, so the frame never gets smaller than
    // designed.
    imgTutor_->resize(designed.expandedTo(picture.deviceIndependentSize().toSize()));
}

} // namespace qs

#include "game/frm_game_score.h"

#include "shell/core/convert.h"
#include "shell/core/twips.h"
#include "shell/ui/fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace qs {

namespace {

// Left edge and width of the four columns, in twips inside Frame1.
struct Column {
    const char* name;
    const char* header;
    int left;
    int width;
};
constexpr Column kColumns[4] = {
    {"Label1", "No,", 75, 645},
    {"Label2", "Name", 795, 1680},
    {"Label3", "Score", 2520, 1680},
    {"Label4", "Level", 4245, 1215},
};
constexpr int kHeaderTop = 165;
constexpr int kRowHeight = 225;
constexpr int kRowGap = 60;

// A grey line of the frame, from (x1, y1) to (x2, y2) in twips; horizontal or vertical.
void addLine(QWidget* frame, const char* name, int x1, int y1, int x2, int y2) {
    auto* line = new QWidget(frame);
    line->setObjectName(QString::fromLatin1(name));
    const QRect r = twRect(x1, y1, x2 - x1, y2 - y1);
    line->setGeometry(r.x(), r.y(), std::max(1, r.width()), std::max(1, r.height()));
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
    line->setPalette(pal);
}

} // namespace

frmGameScore::frmGameScore(qint16 gLife, qint16 mScore, qint16 mLevel, const QString& userName,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmGameScore"));
    setWindowTitle(QStringLiteral("Score Board !"));
    // A fixed tool window: caption and close box only, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twSize(5715, 4260));
    setSizeGripEnabled(false);
    setFont(arialFont(9.75));

    // Reading, then entering the finished game.
    mBoard_ = loadScoreBoard();
    if (gLife < 1)
        entered_ = enterScore(mBoard_, userName, mScore, mLevel);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twRect(60, 120, 5595, 3615));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);

    for (int c = 0; c < 4; ++c) {
        const Column& col = kColumns[c];
        for (int row = 0; row <= kScoreRanks; ++row) {
            auto* label = new QLabel(frame);
            label->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(col.name)).arg(row));
            label->setFont(arialFont(11.25));
            label->setAlignment(Qt::AlignCenter);
            label->setTextFormat(Qt::PlainText);
            label->setGeometry(
                twRect(col.left, (kRowHeight + kRowGap) * row + kHeaderTop, col.width, kRowHeight));
            labels_[c][row] = label;
        }
        labels_[c][0]->setText(QString::fromLatin1(col.header));
    }
    for (int rank = 1; rank <= kScoreRanks; ++rank) {
        const ScoreEntry& e = mBoard_[size_t(rank - 1)];
        labels_[0][rank]->setText(Str(rank));
        labels_[1][rank]->setText(e.Name);
        labels_[2][rank]->setText(Str(e.Score));
        labels_[3][rank]->setText(Str(e.Level));
    }
    addLine(frame, "Line1", 30, 450, 5505, 450);
    addLine(frame, "Line2", 765, 195, 765, 3480);
    addLine(frame, "Line3", 2520, 180, 2520, 3480);
    addLine(frame, "Line4", 4260, 195, 4260, 3480);

    cmdOK_ = new QPushButton(QStringLiteral("Ok ! (Enter)"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(twRect(3900, 3795, 1740, 390));
    cmdOK_->setDefault(true);
    cmdOK_->setFocus();
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

frmGameScore::~frmGameScore() {
    if (!saved_)
        save();
}

QLabel* frmGameScore::label(int column, int row) const {
    if (column < 1 || column > 4 || row < 0 || row > kScoreRanks)
        return nullptr;
    return labels_[column - 1][row];
}

void frmGameScore::done(int result) {
    if (!saved_)
        save();
    QDialog::done(result);
}

void frmGameScore::save() {
    saved_ = true;
    // A board this opening did not change is left in the store exactly as it was found,
    // so that a stored text read in some other spelling (" 500") is never rewritten.
    if (entered_ >= 0)
        saveScoreBoard(mBoard_);
}

} // namespace qs

#include "shell/ui/help_window.h"

#include "shell/core/services.h"
#include "shell/core/version.h"

#include "shell/ui/frame_rules.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qs {

namespace {

// The guide names the program's version as "@VERSION@", filled in from the build's version
// as it is loaded, so the version is written in one place.
class GuideBrowser final : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant loaded = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource)
            return loaded;
        QString html = loaded.typeId() == QMetaType::QByteArray
                           ? QString::fromUtf8(loaded.toByteArray())
                           : loaded.toString();
        return html.replace(QStringLiteral("@VERSION@"), programVersion());
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(programName() + QStringLiteral(" Help"));

    txtHelp = new GuideBrowser(this);
    txtHelp->setOpenExternalLinks(false);
    txtHelp->setOpenLinks(true);
    txtHelp->setSource(QUrl(QString::fromLatin1(kHelpUrl)));
    txtHelp->setAccessibleName(QStringLiteral("Help"));

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtHelp);
    layout->addLayout(buttons);
    txtHelp->setFocus();
    fitToScreen();
}

// The window manager's frame is known only once a window is framed: the owner's frame
// stands in for it, or a title bar's worth when the owner has none yet.
static QMargins expectedFrame(const QWidget* owner) {
    if (owner) {
        const QWidget* w = owner->window();
        const QRect inner = w->geometry();
        const QRect outer = w->frameGeometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        if (!frame.isNull())
            return frame;
    }
    return QMargins(6, 32, 6, 6);
}

void HelpWindow::fitToScreen() {
    const QWidget* owner = parentWidget();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return resize(kWantedSize);
    // The guide scrolls, so a small screen gets a smaller window with the Close button on it.
    const QMargins frame = expectedFrame(owner);
    const QRect outer =
        fitDialogGeometry(screen->availableGeometry(), kWantedSize, frame, minimumSizeHint());
    resize(outer.size().shrunkBy(frame));
    move(outer.topLeft());
}

void ShowHelp(QWidget* parent) {
    if (Dialogs* dialogs = services().dialogs) {
        HelpWindow help(parent);
        dialogs->exec(help);
    }
}

} // namespace qs

#include "shell/ui/help_window.h"

#include "shell/core/services.h"
#include "shell/core/version.h"

#include <QPushButton>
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
    resize(640, 560);

    txtHelp = new GuideBrowser(this);
    txtHelp->setOpenExternalLinks(false);
    txtHelp->setOpenLinks(true);
    txtHelp->setSource(QUrl(QString::fromLatin1(kHelpUrl)));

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
}

void ShowHelp(QWidget* parent) {
    if (Dialogs* dialogs = services().dialogs) {
        HelpWindow help(parent);
        dialogs->exec(help);
    }
}

} // namespace qs

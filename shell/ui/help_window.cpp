#include "shell/ui/help_window.h"

#include "shell/core/services.h"
#include "shell/core/version.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qs {

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(programName() + QStringLiteral(" Help"));
    resize(640, 560);

    txtHelp = new QTextBrowser(this);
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

#include "practice/paragraph/frm_para_select.h"

#include "content/practice_files.h"
#include "shell/core/twips.h"
#include "shell/ui/fonts.h"

#include <QListWidget>
#include <QPushButton>

namespace qs {

frmParaSelect::frmParaSelect(const QString& folder, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmParaSelect"));
    setWindowTitle(QStringLiteral("Select Sample"));
    // A fixed dialog: caption and close box only, no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twSize(4740, 3510));
    setSizeGripEnabled(false);

    lstFile_ = new QListWidget(this);
    lstFile_->setAccessibleName(QStringLiteral("Texts"));
    lstFile_->setObjectName(QStringLiteral("lstFile"));
    lstFile_->setGeometry(twRect(45, 30, 3555, 3375));
    lstFile_->setFont(arialFont(11.25));
    lstFile_->setSelectionMode(QAbstractItemView::SingleSelection);

    cmdSelect_ = new QPushButton(QStringLiteral("Ok"), this);
    cmdSelect_->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect_->setGeometry(twRect(3645, 30, 1065, 285));
    cmdSelect_->setDefault(true);

    Command1_ = new QPushButton(QStringLiteral("Cancel"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry(twRect(3645, 360, 1065, 285));
    Command1_->setAutoDefault(false);

    for (const QString& title : content::listLongTexts(folder))
        lstFile_->addItem(title); // in the practice files' order: sorted once, there
    selectTitle(QString());

    connect(cmdSelect_, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(lstFile_, &QListWidget::itemDoubleClicked, this, [this] { cmdSelect_Click(); });
    // Esc and the close box reject the dialog, which is what Cancel does.
    lstFile_->setFocus();
}

void frmParaSelect::selectTitle(const QString& title) {
    QListWidgetItem* item = nullptr;
    for (int i = 0; !title.isEmpty() && !item && i < lstFile_->count(); ++i) {
        if (lstFile_->item(i)->text().compare(title, Qt::CaseInsensitive) == 0)
            item = lstFile_->item(i);
    }
    if (!item)
        item = lstFile_->item(0);
    if (!item)
        return;
    // The current item is the one Enter and the focus frame refer to; in single selection
    // making it current also selects it, so what looks chosen is what Ok takes.
    lstFile_->setCurrentItem(item);
    item->setSelected(true);
    lstFile_->scrollToItem(item);
}

QString frmParaSelect::selectedTitle() const {
    const QList<QListWidgetItem*> selected = lstFile_->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void frmParaSelect::cmdSelect_Click() {
    if (selectedTitle().isEmpty()) {
        Command1_Click(); // nothing selected: the same as Cancel
        return;
    }
    OK = true;
    accept();
}

void frmParaSelect::Command1_Click() {
    reject();
}

} // namespace qs

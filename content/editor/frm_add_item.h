#pragma once
// frmAddItem, the editor's modal dialog: adds entries to a short-sentence level, saves a
// long text, or adds words for the game, by QStrokeMain::AddItemKind as it is when the
// dialog is made. Created for each choice on frmAddSel and run through
// services().dialogs->exec(); every message goes through services().dialogs.
//
// Nothing is held open: each entry is one append, each long text one save. A write is
// reported as done only once the file is in place; a refused or failed write says why and
// keeps the text in its box.
#include "content/editor/editor_rules.h"

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

namespace qs {

class HangulLineEdit;
class HangulTextEdit;

class frmAddItem final : public QDialog {
    Q_OBJECT
  public:
    explicit frmAddItem(QWidget* parent = nullptr);

    editor::Kind kind() const { return kind_; }
    // The level chosen (kind Entries), or -1 while none is.
    int level() const { return mLevel_; }

    QListWidget* lstSelLevel;
    QLabel* Label1;
    QLabel* Label2;
    HangulLineEdit* Text1;
    HangulTextEdit* Text2;
    QPushButton* Command1; // Add
    QPushButton* Command2; // Cancel
    QPushButton* Command3; // Save
    QPushButton* Command4; // Exit

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void layOut();
    void warnIfGameFileMissing();
    void lstSelLevel_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text1_Return();
    void message(const QString& text, const QString& title);

    editor::Kind kind_;
    int mLevel_ = -1;
    QString mFileName_; // the file entries are appended to; empty until known
    bool shownOnce_ = false;
};

} // namespace qs

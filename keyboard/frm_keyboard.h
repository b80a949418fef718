#pragma once
// frmKeyboard: the Key mode's page, the key-position drill on a drawn keyboard.
// Its level list holds the drill's seven levels; choosing an entry (also by the shell's
// setCurrentRow at start-up) starts that level through SetLevel.
#include "shell/ui/page.h"

#include <QStringList>

class QListWidget;

namespace qs {

class frmKeyboard : public Page {
    Q_OBJECT
  public:
    explicit frmKeyboard(QWidget* parent = nullptr);

    // Alphanumeric input for the page, and the drill's help sentence in the help line.
    void FormActivate() override;
    QListWidget* lstLevel() override { return lstLevel_; }
    qint16 mLevel() const override { return mLevel_; }

    // Starts level 0..6 afresh.
    void SetLevel(qint16 level);

    // Captions of the seven levels, in level order, exactly as the list shows them.
    static QStringList levelCaptions();

  protected:
    void focusInEvent(QFocusEvent* e) override;

  private:
    QListWidget* lstLevel_ = nullptr;
    qint16 mLevel_ = 0;
};

} // namespace qs

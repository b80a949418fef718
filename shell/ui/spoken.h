#pragma once
// What a screen reader learns from a widget that paints what it shows itself (the drawn
// keyboard, the battle area, the chart), where no child control holds that as text: the
// widget derives from Spoken besides its QWidget class and says it in words. Its
// accessible interface (QAccessibleInterface, through AT-SPI on Linux) takes the name and
// the text from here, and spokenChanged() tells a screen reader that follows the widget
// when either changes, so that it can say it again.
#include <QAccessible>
#include <QString>

class QWidget;

namespace qs {

class Spoken {
  public:
    Spoken();
    virtual ~Spoken() = default;

    // What the widget is, and what it shows now (its accessible name and description).
    virtual QString spokenName() const = 0;
    virtual QString spokenText() const = 0;
    virtual QAccessible::Role spokenRole() const { return QAccessible::Graphic; }

  protected:
    // While a screen reader listens, sends a name and a description change for self where
    // they differ from those sent last. Call it after what the widget shows has changed;
    // without a listener it costs nothing.
    void spokenChanged(QWidget* self);

  private:
    QString saidName_, saidText_;
};

// The accessible interface of a widget, which is Spoken or not: what the tests and the
// tree check read.
QString accessibleNameOf(QWidget* widget);
QString accessibleDescriptionOf(QWidget* widget);

} // namespace qs

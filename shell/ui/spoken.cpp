#include "shell/ui/spoken.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace qs {

namespace {

// Asks the widget each time: while it is being torn down it is no longer Spoken, and the
// interface then answers as a plain widget's would.
class SpokenWidget final : public QAccessibleWidget {
  public:
    SpokenWidget(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QString text(QAccessible::Text t) const override {
        const auto* spoken = dynamic_cast<const Spoken*>(widget());
        if (spoken && t == QAccessible::Name)
            return spoken->spokenName();
        if (spoken && t == QAccessible::Description)
            return spoken->spokenText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* spokenFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (const auto* spoken = dynamic_cast<const Spoken*>(widget))
        return new SpokenWidget(widget, spoken->spokenRole());
    return nullptr;
}

} // namespace

Spoken::Spoken() {
    static const bool installed = [] {
        QAccessible::installFactory(spokenFactory);
        return true;
    }();
    (void)installed;
}

void Spoken::spokenChanged(QWidget* self) {
    // Nobody listens: the interface answers from the widget whenever it is asked.
    if (!QAccessible::isActive())
        return;
    const QString name = spokenName();
    const QString text = spokenText();
    if (name != saidName_) {
        saidName_ = name;
        QAccessibleEvent e(self, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
    if (text != saidText_) {
        saidText_ = text;
        QAccessibleEvent e(self, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
    }
}

QString accessibleNameOf(QWidget* widget) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(widget);
    return i ? i->text(QAccessible::Name) : QString();
}

QString accessibleDescriptionOf(QWidget* widget) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(widget);
    return i ? i->text(QAccessible::Description) : QString();
}

} // namespace qs

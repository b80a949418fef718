#pragma once
// What the desktop says about keyboard input: whether a system input method (IBus,
// Fcitx 5) is running for the program, and whether the keyboard layout is Korean. The
// rules read plain text; DesktopInputEnvironment gathers that text from the process
// environment, the libraries loaded into the process and the X server.
#include "shell/core/services.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace qs {

// The input context plugins loaded into a process, by key ("ibus", "fcitx5",
// "compose"), read from the text of its /proc/<pid>/maps.
QStringList loadedInputContextPlugins(const QString& maps);

// The system input method the program talks to, by the name users know ("IBus",
// "Fcitx 5", "Fcitx"), or the empty text. One is active when its input context plugin is
// loaded and QT_IM_MODULE or XMODIFIERS ("@im=ibus") names it; Qt's own compose plugin
// is no input method.
QString activeSystemInputMethod(const QString& qtImModule, const QString& xmodifiers,
                                const QStringList& loadedPlugins);

// The layouts ("us,kr") of an _XKB_RULES_NAMES value: rules, model, layouts, variants
// and options, each ended by a NUL.
QString layoutsOfXkbRulesNames(const QByteArray& value);

// True when one of the comma-separated XKB layouts is Korean ("kr").
bool layoutsIncludeKorean(const QString& layouts);

// What the help line says once per run when a system input method is active.
QString systemInputMethodNotice(const QString& name);

// The real environment, looked at once, at the first question.
class DesktopInputEnvironment final : public InputEnvironment {
  public:
    QString systemInputMethod() override;
    bool koreanLayout() override;

  private:
    std::optional<QString> inputMethod_;
    std::optional<bool> korean_;
};

} // namespace qs

// What the desktop says about keyboard input: a system input method is active only when
// its plugin is loaded and the environment names it; the XKB layouts tell a Korean
// keyboard; Right Alt alone switches the mode only on a Korean layout.
#include "shell/core/services.h"
#include "shell/input/desktop_input.h"
#include "shell/input/hangul_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace qs;

namespace {

const QString kMaps =
    QStringLiteral("7f00-7f10 r-xp 00000000 08:01 1 /usr/lib/x86_64-linux-gnu/libQt6Gui.so.6.4.2\n"
                   "7f20-7f30 r-xp 00000000 08:01 2 /usr/lib/x86_64-linux-gnu/qt6/plugins/"
                   "platforminputcontexts/libibusplatforminputcontextplugin.so\n"
                   "7f30-7f40 r--p 00001000 08:01 2 /usr/lib/x86_64-linux-gnu/qt6/plugins/"
                   "platforminputcontexts/libibusplatforminputcontextplugin.so\n"
                   "7f40-7f50 r-xp 00000000 08:01 3 /usr/lib/x86_64-linux-gnu/qt6/plugins/"
                   "platforminputcontexts/libcomposeplatforminputcontextplugin.so\n");

} // namespace

TEST(DesktopInput, LoadedInputContextPluginsAreReadFromTheMaps) {
    EXPECT_EQ(loadedInputContextPlugins(kMaps), (QStringList{"ibus", "compose"}));
    EXPECT_EQ(loadedInputContextPlugins(
                  QStringLiteral("1-2 r-xp 0 0:0 1 /usr/lib/qt6/plugins/platforminputcontexts/"
                                 "libfcitx5platforminputcontextplugin.so\n")),
              QStringList{"fcitx5"});
    EXPECT_TRUE(loadedInputContextPlugins(QStringLiteral("1-2 r-xp 0 0:0 1 /usr/lib/libc.so.6\n"))
                    .isEmpty());
}

TEST(DesktopInput, ASystemInputMethodIsActiveWhenItsPluginIsLoadedAndTheEnvironmentNamesIt) {
    const struct {
        const char* qtImModule;
        const char* xmodifiers;
        QStringList plugins;
        const char* active;
    } cases[] = {
        {"ibus", "@im=ibus", {"ibus"}, "IBus"},
        {"ibus", "", {"ibus", "compose"}, "IBus"},
        {"", "@im=ibus", {"ibus"}, "IBus"},
        {"fcitx", "@im=fcitx", {"fcitx5"}, "Fcitx 5"},
        {"", "@im=fcitx5", {"fcitx5"}, "Fcitx 5"},
        {"fcitx", "", {"fcitx"}, "Fcitx"},
        {"ibus", "@im=ibus", {"compose"}, ""}, // named, but Qt fell back to compose
        {"ibus", "@im=ibus", {}, ""},          // offscreen: no plugin at all
        {"", "", {"ibus"}, ""},                // loaded, but nothing names it
        {"fcitx", "@im=fcitx", {"ibus"}, ""},  // the plugin of another method
        {"compose", "", {"compose"}, ""},      // Qt's own dead-key composing
        {"none", "@im=none", {"ibus"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(activeSystemInputMethod(QString::fromLatin1(c.qtImModule),
                                          QString::fromLatin1(c.xmodifiers), c.plugins),
                  QString::fromLatin1(c.active))
            << c.qtImModule << " / " << c.xmodifiers << " / " << c.plugins.join(',').toStdString();
}

TEST(DesktopInput, TheXkbLayoutsTellAKoreanKeyboard) {
    const struct {
        QByteArray rulesNames;
        bool korean;
    } cases[] = {
        {QByteArray("evdev\0pc105\0kr\0kr104\0\0", 20), true},
        {QByteArray("evdev\0pc105\0us,kr\0,\0grp:alt_shift_toggle\0", 40), true},
        {QByteArray("evdev\0pc105\0us\0\0\0", 16), false},
        {QByteArray("evdev\0pc105\0de,fr\0\0\0", 19), false},
        {QByteArray("evdev\0pc105\0\0\0\0", 14), false},
        {QByteArray(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layoutsIncludeKorean(layoutsOfXkbRulesNames(c.rulesNames)), c.korean)
            << layoutsOfXkbRulesNames(c.rulesNames).toStdString();
}

namespace {

struct FakeInputEnvironment final : InputEnvironment {
    QString name;
    bool korean = false;
    QString systemInputMethod() override { return name; }
    bool koreanLayout() override { return korean; }
};

// Right Alt as an X server delivers it: key Alt, X key code 108.
void rightAlt(QWidget* w, QEvent::Type type) {
    QKeyEvent e(type, Qt::Key_Alt, type == QEvent::KeyPress ? Qt::AltModifier : Qt::NoModifier, 108,
                0xffea, 0);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(DesktopInput, RightAltAloneSwitchesTheModeOnAKoreanLayoutOnly) {
    FakeInputEnvironment env;
    const Services saved = services();
    services().input = &env;
    const struct {
        bool korean;
        bool otherKeyBetween;
        bool switches;
    } cases[] = {
        {true, false, true},
        {false, false, false},
        {true, true, false}, // Right Alt held for a shortcut
    };
    for (const auto& c : cases) {
        env.korean = c.korean;
        HangulLineEdit box;
        box.show();
        rightAlt(&box, QEvent::KeyPress);
        if (c.otherKeyBetween) {
            QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, 53, 0x78, 0);
            QApplication::sendEvent(&box, &x);
        }
        rightAlt(&box, QEvent::KeyRelease);
        EXPECT_EQ(box.hangulMode(), c.switches) << c.korean << c.otherKeyBetween;
    }
    // Right Alt held for a page's Alt shortcut, which acts before any key press reaches
    // the box: its release switches nothing.
    {
        HangulLineEdit box;
        box.show();
        rightAlt(&box, QEvent::KeyPress);
        QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_S, Qt::AltModifier, 39, 0x73, 0);
        QApplication::sendEvent(&box, &shortcut);
        rightAlt(&box, QEvent::KeyRelease);
        EXPECT_FALSE(box.hangulMode());
    }
    // A left Alt (X key code 64) is no switch, on any layout.
    env.korean = true;
    HangulLineEdit box;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, 64, 0xffe9, 0);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, 64, 0xffe9, 0);
    QApplication::sendEvent(&box, &press);
    QApplication::sendEvent(&box, &release);
    EXPECT_FALSE(box.hangulMode());
    services() = saved;
}

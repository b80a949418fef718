/*
 * Works out whether a desktop input method (IBus, Fcitx 5 or Fcitx) is active in this process, and
 * whether the X keyboard layouts include Korean, so the Hangul boxes can tell the user. The free
 * functions only parse text they are given: the memory map listing, environment values and
 * property bytes. DesktopInputEnvironment reads the real sources (/proc/self/maps, QT_IM_MODULE,
 * XMODIFIERS and the X server's root window) and keeps each answer in an optional after its first
 * call.
 */
#include "shell/input/desktop_input.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace qs {

namespace {

struct Method {
    const char* plugin;   // key of its Qt input context plugin
    const char* names[2]; // as QT_IM_MODULE and XMODIFIERS name it
    const char* shown;
};

// Order matters, because the first entry whose plugin is loaded and whose name matches wins. If
// both fcitx plugins are loaded, "fcitx" gives "Fcitx 5".
constexpr Method kMethods[] = {
    {"ibus", {"ibus", nullptr}, "IBus"},
    {"fcitx5", {"fcitx", "fcitx5"}, "Fcitx 5"},
    {"fcitx", {"fcitx", nullptr}, "Fcitx"},
};

// Names compare without regard to case, and null slots in names are skipped.
bool names(const Method& m, const QString& name) {
    for (const char* n : m.names)
        if (n && name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "@im=ibus" gives "ibus".
QString xmodifiersMethod(const QString& xmodifiers) {
    // The capture stops at the next @ or whitespace, so "@im=fcitx @x" gives "fcitx". Only the
    // first match is used.
    static const QRegularExpression im(QStringLiteral("@im=([^@\\s]+)"));
    const QRegularExpressionMatch m = im.match(xmodifiers);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

QStringList loadedInputContextPlugins(const QString& maps) {
    // For example, ".../platforminputcontexts/libibusplatforminputcontextplugin.so" yields the key
    // "ibus".
    static const QRegularExpression plugin(
        QStringLiteral("/platforminputcontexts/lib([A-Za-z0-9_]+)platforminputcontextplugin\\.so"));
    QStringList keys;
    auto it = plugin.globalMatch(maps);
    while (it.hasNext()) {
        const QString key = it.next().captured(1);
        // A library shows on several maps lines, one per mapped segment, so repeats are dropped
        // and the first-seen order is kept.
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}

QString activeSystemInputMethod(const QString& qtImModule, const QString& xmodifiers,
                                const QStringList& loadedPlugins) {
    const QString fromX = xmodifiersMethod(xmodifiers);
    for (const Method& m : kMethods) {
        // A method counts only while its Qt plugin is loaded, so a variable that names ibus gives
        // nothing without that plugin.
        if (!loadedPlugins.contains(QLatin1String(m.plugin)))
            continue;
        if (names(m, qtImModule.trimmed()) || names(m, fromX))
            return QLatin1String(m.shown);
    }
    return QString();
}

QString layoutsOfXkbRulesNames(const QByteArray& value) {
    // The property holds NUL-separated rules, model, layout, variant and options, so field 2 is
    // the layout list. For example, "evdev\0pc105\0us,kr\0\0" gives "us,kr".
    const QList<QByteArray> fields = value.split('\0');
    return fields.size() > 2 ? QString::fromLatin1(fields[2]) : QString();
}

bool layoutsIncludeKorean(const QString& layouts) {
    for (const QString& l : layouts.split(QLatin1Char(',')))
        if (l.trimmed() == QLatin1String("kr"))
            return true;
    return false;
}

QString systemInputMethodNotice(const QString& name) {
    // One short line each, so that both show in the help line.
    return QStringLiteral("%1 is on, but these boxes use their own Hangul input.\n"
                          "Hangul key, Shift+Space or Ctrl+Space: 한글/영문 전환.")
        .arg(name);
}

QString DesktopInputEnvironment::systemInputMethod() {
    // The result is computed once per object, and an empty result is cached too, so an unreadable
    // maps file is not read again.
    if (!inputMethod_) {
        QFile maps(QStringLiteral("/proc/self/maps"));
        const QString text =
            maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
        inputMethod_ = activeSystemInputMethod(qEnvironmentVariable("QT_IM_MODULE"),
                                               qEnvironmentVariable("XMODIFIERS"),
                                               loadedInputContextPlugins(text));
    }
    return *inputMethod_;
}

bool DesktopInputEnvironment::koreanLayout() {
    if (korean_)
        return *korean_;
    // The result is stored as false before probing, so every early return below is also cached and
    // X is queried at most once.
    korean_ = false;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false; // not on X11 (offscreen, Wayland): Right Alt stays Alt
    static const char kName[] = "_XKB_RULES_NAMES";
    // With only_if_exists set to 1 the atom is not created, and the reply holds XCB_ATOM_NONE if
    // nothing has named it.
    const xcb_intern_atom_cookie_t atomCookie = xcb_intern_atom(c, 1, sizeof kName - 1, kName);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, atomCookie, nullptr), &std::free);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!atom || atom->atom == XCB_ATOM_NONE || !screen)
        return false;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, screen->root, atom->atom, XCB_ATOM_STRING, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply)
        return false;
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    korean_ = layoutsIncludeKorean(layoutsOfXkbRulesNames(value));
    return *korean_;
}

} // namespace qs

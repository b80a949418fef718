// The program's command line: --help and --version print and exit without a display,
// a window or a settings store.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    bool storeMade = true;
};

// Runs the program where opening a window would fail: no X display, the xcb platform.
ProgramRun runProgram(const QStringList& args) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QS_PROGRAM), args);
    ProgramRun r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.storeMade = !QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty();
    return r;
}

TEST(CommandLine, VersionAndHelpPrintAndExitWithoutAWindow) {
    struct Case {
        QStringList args;
        QStringList printed;
    } cases[] = {
        {{QStringLiteral("--version")}, {QStringLiteral("quill-stroke " QS_VERSION)}},
        {{QStringLiteral("-v")}, {QStringLiteral("quill-stroke " QS_VERSION)}},
        {{QStringLiteral("--help")},
         {QStringLiteral("Usage:"), QStringLiteral("--version"), QStringLiteral("typing tutor")}},
    };
    for (const Case& c : cases) {
        const ProgramRun r = runProgram(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args.join(' ').toStdString();
        for (const QString& s : c.printed)
            EXPECT_TRUE(r.out.contains(s)) << s.toStdString() << " in " << r.out.toStdString();
        EXPECT_FALSE(r.storeMade) << c.args.join(' ').toStdString();
    }
}

} // namespace

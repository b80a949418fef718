// The program as a process: --help and --version print and exit without a display, a
// window or a settings store; a second start for the same user brings the first forward
// and ends without writing; a signal ends a run as closing its window does.
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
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

// A home of its own for runs of the program on the offscreen platform.
class ProgramHome {
  public:
    ProgramHome() {
        QDir(home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("quillstroke.singlecopy.info=true"));
    }
    QString storeFolder() const { return home.filePath(QStringLiteral("config/QStroke")); }
    QString store() const { return storeFolder() + QStringLiteral("/QStroke.sqlite3"); }
    // Every file of the store's folder with a digest of its bytes.
    QStringList storeFiles() const {
        QStringList out;
        const QDir dir(storeFolder());
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::ReadOnly);
            out << name + u' ' +
                       QString::fromLatin1(
                           QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
        }
        return out;
    }
    void start(QProcess& p) const {
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral(QS_PROGRAM), {});
    }
    // Waits until the running copy has taken its lock (its store file is made only by the
    // first write, which a fresh home's start picture does not make).
    bool waitUntilRunning() const {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            if (QFile::exists(store() + QStringLiteral(".lock")))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QTemporaryDir home;
    QProcessEnvironment env;
};

TEST(OneCopyPerUser, ASecondStartBringsTheFirstForwardAndEndsWithoutWriting) {
    ProgramHome home;
    QProcess first;
    home.start(first);
    ASSERT_TRUE(first.waitForStarted(30000));
    ASSERT_TRUE(home.waitUntilRunning());
    QThread::msleep(500); // the first copy is waiting on its start picture
    const QStringList before = home.storeFiles();

    QProcess second;
    home.start(second);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(home.storeFiles(), before);

    QByteArray said;
    const QDeadlineTimer deadline(10000);
    while (!said.contains("come forward") && !deadline.hasExpired()) {
        first.waitForReadyRead(100);
        said += first.readAllStandardError();
    }
    EXPECT_TRUE(said.contains("a second start asked this copy to come forward"))
        << said.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    // SIGTERM on the start picture: nobody has signed in, so the run ends storing nothing.
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(home.store() + QStringLiteral(".lock")));

    // With the first copy gone, a new start is the first again.
    QProcess third;
    home.start(third);
    ASSERT_TRUE(third.waitForStarted(30000));
    ASSERT_TRUE(home.waitUntilRunning());
    QThread::msleep(300);
    EXPECT_EQ(third.state(), QProcess::Running);
    third.terminate();
    EXPECT_TRUE(third.waitForFinished(30000));
}

} // namespace

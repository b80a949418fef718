#include "app/page_factory.h"
#include "assets/resources.h"
#include "content/program_folder.h"
#include "results/day_record.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/settings.h"
#include "shell/input/desktop_input.h"
#include "shell/ui/focus_style.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/qt_dialogs.h"
#include "shell/ui/session_end.h"
#include "shell/ui/single_copy.h"
#include "shell/ui/sound_player.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <ctime>

namespace {

// Start-up measurement for tools/bench_startup.sh: with QS_REPORT_FIRST_WINDOW set, the
// moment the first window of the program is exposed is printed to stderr as
// "first-window <realtime ns> <VmRSS kB>". Nothing else changes.
class FirstWindowReporter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Expose) {
            auto* w = qobject_cast<QWindow*>(watched);
            if (w && w->isExposed()) {
                done_ = true;
                timespec ts{};
                clock_gettime(CLOCK_REALTIME, &ts);
                const qint64 ns = qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
                std::fprintf(stderr, "first-window %lld %s\n", static_cast<long long>(ns),
                             qPrintable(residentKb()));
                std::fflush(stderr);
            }
        }
        return false;
    }

  private:
    static QString residentKb() {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("?");
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return QString::fromLatin1(line.mid(6).simplified().split(' ').value(0));
        }
        return QStringLiteral("?");
    }
    bool done_ = false;
};

// --help and --version print and exit before any window or display is touched. Other
// arguments (Qt's own, such as -platform) go on to QApplication as before.
bool asksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--help" || a == "-h" || a == "-?" || a == "--help-all" || a == "--version" ||
            a == "-v")
            return true;
    }
    return false;
}

int answerCommandLine(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quill-stroke"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QS_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quill-Stroke, a typing tutor: key drill, short sentences, long texts, "
                       "a word game and a daily chart, in English or Korean."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app); // prints and exits for --help and --version
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (asksForHelpOrVersion(argc, argv))
        return answerCommandLine(argc, argv);
    // A file-size limit makes a write fail (EFBIG), which the program reports, instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QStroke"));
    QApplication::setStyle(new qs::FocusRingStyle); // a focus ring that can be seen
    if (qEnvironmentVariableIsSet("QS_REPORT_FIRST_WINDOW"))
        app.installEventFilter(new FirstWindowReporter(&app));
    QApplication::setWindowIcon(QIcon(qs::loadBitmap(QStringLiteral("AppIcon"))));

    qs::SystemClock clock;
    qs::SystemRandom random;
    qs::SleepPause pause;
    qs::QtDialogs dialogs;
    // The start sound, asked for before the start picture shows, begins once it is shown.
    qs::EventSoundPlayer sound;
    sound.holdUntilFirstWindow();
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString installedDir = QDir(exeDir).filePath(QStringLiteral(QS_DATA_FROM_BIN));
    sound.setSoundFolder(qs::soundFolder(exeDir, installedDir));
    const QString storePath = qs::SettingsStore::defaultPath();
    QDir().mkpath(QFileInfo(storePath).absolutePath());
    // One copy per user: a second start brings the first forward and ends here, before
    // it has opened or written anything.
    const QString lockPath = storePath + QStringLiteral(".lock");
    qs::SingleCopy single(lockPath, qs::SingleCopy::socketPathFor(lockPath));
    switch (single.claim()) {
    case qs::SingleCopy::Outcome::First:
        break;
    case qs::SingleCopy::Outcome::RaisedOther:
        return 0;
    case qs::SingleCopy::Outcome::OtherRunning:
        dialogs.msgBox(nullptr,
                       QStringLiteral("Quill-Stroke is already running for this user, but it "
                                      "did not come forward.\r\nThis copy ends."),
                       qs::MsgButtons::Ok, qs::MsgIcon::Information, QString(), qs::MsgResult::Ok);
        return 0;
    }
    qs::SettingsStore store(storePath);
    qs::DesktopInputEnvironment input;
    qs::services() = {&clock, &random, &dialogs, &sound, &pause, &store, &input};

    qs::frmMain w(qs::programPages());
    w.saveDayRecord = QStrokeMain::SaveDayRecord;
    // Run where it was built, the folder of the executable; installed, the user's copy of
    // the practice files (QS_DATA_FROM_BIN leads from the executable to the installed ones).
    const qs::content::ProgramFolder folder = qs::content::resolveProgramFolder(
        exeDir, installedDir,
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (!folder.error.isEmpty())
        std::fprintf(stderr, "quill-stroke: %s\n", qPrintable(folder.error));
    w.setProgramFolder(folder.path);
    // A desktop session that ends, or SIGTERM, SIGHUP or SIGINT, leaves as the window's
    // close does, storing what it stores.
    qs::SessionEnd sessionEnd([&w] {
        w.endSession();
        // Leaves every running event loop, a modal window's included.
        QCoreApplication::exit(0);
    });
    QObject::connect(&single, &qs::SingleCopy::raiseRequested, &w, [&w] {
        // The start picture or a message box, when one is open, else the main window.
        QWidget* top = QApplication::activeModalWidget();
        if (!top)
            top = &w;
        if (top->isMinimized())
            top->showNormal();
        top->raise();
        top->activateWindow();
    });
    w.start();
    if (w.sessionEnded())
        return 0;
    return QApplication::exec();
}

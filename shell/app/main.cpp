/*
 * Starts the Qt application, builds the real services as locals of main, installs them and runs an
 * empty main window; the services stay valid because main only returns after the event loop ends.
 */
#include "assets/resources.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/settings.h"
#include "shell/ui/qt_dialogs.h"
#include "shell/ui/sound_player.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QStroke"));
    QApplication::setWindowIcon(QIcon(qs::loadBitmap(QStringLiteral("AppIcon"))));

    qs::SystemClock clock;
    qs::SystemRandom random;
    qs::SleepPause pause;
    qs::QtDialogs dialogs;
    qs::QtSoundPlayer sound;
    // The settings folder is created before the store opens its file there.
    QDir().mkpath(QFileInfo(qs::SettingsStore::defaultPath()).absolutePath());
    qs::SettingsStore store(qs::SettingsStore::defaultPath());
    qs::services() = {&clock, &random, &dialogs, &sound, &pause, &store};

    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Quill-Stroke 1.01"));
    w.resize(632, 423);
    w.show();
    return QApplication::exec();
}

// Test main: a QApplication on the offscreen platform, and a guard that fails a test
// within seconds when a real modal window is left open instead of hanging the run.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

void installModalGuard() {
    auto* timer = new QTimer(qApp);
    // Owned by the connection, so freed with the timer when the application ends.
    const auto since = std::make_shared<QElapsedTimer>();
    const auto seen = std::make_shared<QPointer<QWidget>>();
    timer->setInterval(250);
    QObject::connect(timer, &QTimer::timeout, [since, seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            *seen = nullptr;
            return;
        }
        if (*seen != modal) {
            *seen = modal;
            since->start();
            return;
        }
        if (since->elapsed() < 5000)
            return;
        ADD_FAILURE() << "a real modal window was left open: " << modal->metaObject()->className()
                      << " \"" << modal->windowTitle().toStdString() << "\"";
        if (auto* dlg = qobject_cast<QDialog*>(modal))
            dlg->reject();
        else
            modal->close();
        *seen = nullptr;
    });
    timer->start();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QStroke"));
    installModalGuard();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

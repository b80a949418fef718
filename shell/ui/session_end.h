#pragma once
// The end of a session that the user did not ask for in the window: the desktop session
// ending (Qt's session management asks the program to save), or SIGTERM, SIGHUP or SIGINT.
// Each runs `end` once, on the user-interface thread, from the event loop; the program
// passes the main window's own exit, so what closing the window stores is stored.
//
// Signals reach the event loop through a self-pipe watched by a QSocketNotifier: the
// handler only writes one byte. After the first, a signal of the same kind has its
// default effect again, so a second Ctrl+C ends a program whose exit hangs.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace qs {

class SessionEnd final : public QObject {
    Q_OBJECT
  public:
    // Installs the signal handlers and connects to the application's session signals.
    // One object at a time; the handlers are removed again when it is destroyed.
    explicit SessionEnd(std::function<void()> end, QObject* parent = nullptr);
    ~SessionEnd() override;

    // Whether `end` has run.
    bool ended() const { return ended_; }
    // The signal that ended the session, 0 when none did.
    int signalNumber() const { return signal_; }

  private:
    void runEnd();
    void readSignal();

    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
    bool ended_ = false;
    int signal_ = 0;
};

} // namespace qs

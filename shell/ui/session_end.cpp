#include "shell/ui/session_end.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qs {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

// The self-pipe: [0] read by the notifier, [1] written by the handler.
int gPipe[2] = {-1, -1};
struct sigaction gPrevious[kSignals.size()];

void onSignal(int sig) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    // Nothing to do if the pipe is full: a byte is already waiting.
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

SessionEnd::SessionEnd(std::function<void()> end, QObject* parent)
    : QObject(parent), end_(std::move(end)) {
    if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::readSignal);
        struct sigaction sa {};
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART | SA_RESETHAND;
        for (size_t i = 0; i < kSignals.size(); ++i)
            ::sigaction(kSignals[i], &sa, &gPrevious[i]);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The session manager asks for the program's data before the session ends.
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { runEnd(); });
    }
    // A quit from anywhere else still leaves through the same exit.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &SessionEnd::runEnd);
}

SessionEnd::~SessionEnd() {
    if (!notifier_)
        return;
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    delete notifier_;
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void SessionEnd::readSignal() {
    unsigned char byte = 0;
    while (::read(gPipe[0], &byte, 1) == 1) {
        if (signal_ == 0)
            signal_ = byte;
    }
    runEnd();
}

void SessionEnd::runEnd() {
    if (ended_)
        return;
    ended_ = true;
    if (end_)
        end_();
}

} // namespace qs

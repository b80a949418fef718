#include "shell/ui/single_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleCopy, "quillstroke.singlecopy")

namespace qs {

namespace {

// What a second start sends, and what the first copy answers once it has come forward.
const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");
// How long a second start waits for the first copy to answer. The first copy answers
// from its event loop, which a modal box's loop runs too.
constexpr int kAnswerMs = 3000;
// How long the first copy waits for a connected start to say what it wants.
constexpr int kListenMs = 500;

bool addressOf(const QString& path, sockaddr_un* addr) {
    const QByteArray name = QFile::encodeName(path);
    *addr = sockaddr_un{};
    addr->sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= qsizetype(sizeof addr->sun_path))
        return false;
    std::memcpy(addr->sun_path, name.constData(), size_t(name.size()));
    return true;
}

void setTimeouts(int fd, int ms) {
    timeval tv{};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Reads up to and including the first line end (or until the timeout or end).
QByteArray readLine(int fd) {
    QByteArray got;
    char buf[32];
    while (!got.contains('\n') && got.size() < 64) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got.append(buf, n);
    }
    return got;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

SingleCopy::SingleCopy(const QString& lockPath, const QString& socketPath, QObject* parent)
    : QObject(parent), socketPath_(socketPath), lock_(lockPath) {
    // A lock is stale only when its process is gone, however old it is.
    lock_.setStaleLockTime(0);
}

SingleCopy::~SingleCopy() {
    if (listenFd_ >= 0) {
        delete notifier_;
        ::close(listenFd_);
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
}

QString SingleCopy::socketPathFor(const QString& lockPath) {
    sockaddr_un probe{};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) {
        const QString inRuntime = QDir(runtime).filePath(QStringLiteral("quill-stroke.socket"));
        if (addressOf(inRuntime, &probe))
            return inRuntime;
    }
    const QString beside = QFileInfo(lockPath).absolutePath() + QStringLiteral("/QStroke.socket");
    if (addressOf(beside, &probe))
        return beside;
    return QDir::tempPath() + QStringLiteral("/quill-stroke-%1.socket").arg(::getuid());
}

SingleCopy::Outcome SingleCopy::claim() {
    if (lock_.tryLock(0)) {
        listen();
        return Outcome::First;
    }
    if (lock_.error() == QLockFile::LockFailedError) {
        if (askToRaise())
            return Outcome::RaisedOther;
        qCWarning(lcSingleCopy) << "another copy holds" << lock_.fileName() << "but did not answer";
        return Outcome::OtherRunning;
    }
    // No lock file can be made here: the socket alone tells whether a copy runs.
    qCWarning(lcSingleCopy) << "no lock file can be made at" << lock_.fileName();
    if (askToRaise())
        return Outcome::RaisedOther;
    listen();
    return Outcome::First;
}

bool SingleCopy::askToRaise() {
    sockaddr_un addr{};
    if (!addressOf(socketPath_, &addr))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    setTimeouts(fd, kAnswerMs);
    bool raised = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 &&
        writeAll(fd, kRaise))
        raised = readLine(fd) == kRaised;
    ::close(fd);
    return raised;
}

void SingleCopy::listen() {
    sockaddr_un addr{};
    if (!addressOf(socketPath_, &addr))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // This copy holds the lock, so a socket left at the path is a dead copy's.
    const QByteArray path = QFile::encodeName(socketPath_);
    ::unlink(path.constData());
    const mode_t old = ::umask(0077); // the socket is the user's alone
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::umask(old);
    if (!bound || ::listen(fd, 4) != 0) {
        qCWarning(lcSingleCopy) << "cannot listen on" << socketPath_ << ":" << std::strerror(errno);
        ::close(fd);
        return;
    }
    listenFd_ = fd;
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleCopy::answer);
}

void SingleCopy::answer() {
    for (;;) {
        const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return; // nothing more waiting
        setTimeouts(client, kListenMs);
        if (readLine(client) == kRaise) {
            qCInfo(lcSingleCopy) << "a second start asked this copy to come forward";
            emit raiseRequested();
            writeAll(client, kRaised);
        }
        ::close(client);
    }
}

} // namespace qs

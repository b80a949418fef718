#include "content/whole_file.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qs::content {

namespace {

QString systemReason(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

// Closes a descriptor once; close() errors matter only where they are checked by hand.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

  private:
    int fd_;
};

bool writeAll(int fd, const char* data, qsizetype size, int* err) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *err = errno;
            return false;
        }
        if (n == 0) { // no progress and no reason: treat as a full device
            *err = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool syncFd(int fd, int* err) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        *err = errno;
        return false;
    }
    return true;
}

} // namespace

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    const auto fail = [error](int err) {
        if (error)
            *error = systemReason(err);
        return false;
    };
    QString target = path;
    const QFileInfo link(path);
    if (link.isSymLink()) {
        target = link.symLinkTarget();
        if (target.isEmpty())
            return fail(ENOENT);
    }
    const QByteArray targetName = QFile::encodeName(target);

    struct stat old {};
    bool exists = false;
    if (::stat(targetName.constData(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) {
            if (error)
                *error = QStringLiteral("not a regular file");
            return false;
        }
        if (::access(targetName.constData(), W_OK) != 0)
            return fail(errno);
        exists = true;
    } else if (errno != ENOENT) {
        return fail(errno);
    }

    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // A hidden name beside the target: the rename stays within one file system.
    static std::atomic<unsigned> counter{0};
    QByteArray temp;
    Fd fd;
    for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
        temp = folder + "/." + QFile::encodeName(info.fileName()) + ".new-" +
               QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(counter++);
        // 0666 less the umask, as any new file of the user's.
        fd.reset(::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (fd.get() < 0)
        return fail(EEXIST);

    int err = 0;
    const auto abandon = [&](int e) {
        fd.reset();
        ::unlink(temp.constData());
        return fail(e);
    };
    if (!writeAll(fd.get(), bytes.constData(), bytes.size(), &err))
        return abandon(err);
    if (exists && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        return abandon(errno);
    if (!syncFd(fd.get(), &err))
        return abandon(err);
    if (::close(fd.release()) != 0) {
        err = errno;
        ::unlink(temp.constData());
        return fail(err);
    }
    if (::rename(temp.constData(), targetName.constData()) != 0) {
        err = errno;
        ::unlink(temp.constData());
        return fail(err);
    }
    // The new name lasts once the folder is synced. A file system that cannot sync a
    // folder has nothing more to offer; the file itself is already on disk.
    Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        syncFd(dir.get(), &err);
    return true;
}

} // namespace qs::content

#pragma once
// One copy of the program per operating-system user: two copies on one store would each
// overwrite the other's day record. The first copy holds a lock file beside the store for
// as long as it runs and listens on a local socket of the user's; a second start finds
// the lock, asks the first copy through the socket to bring its window to the front, and
// ends without touching the store. The socket is a plain Unix socket watched by a
// QSocketNotifier: Qt Network is not worth loading at every start for this.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace qs {

class SingleCopy final : public QObject {
    Q_OBJECT
  public:
    enum class Outcome {
        First,        // this copy runs: it holds the lock and answers later starts
        RaisedOther,  // another copy runs and was asked to come to the front
        OtherRunning, // another copy holds the lock but did not answer
    };

    // lockPath: the lock file (beside the store); socketPath: the user's socket (see
    // socketPathFor).
    SingleCopy(const QString& lockPath, const QString& socketPath, QObject* parent = nullptr);
    ~SingleCopy() override;

    // Takes the lock or reaches the copy that holds it. Call once, before the store is
    // opened. A lock that cannot be made at all (a folder that refuses files) leaves the
    // socket alone to tell copies apart.
    Outcome claim();

    // The socket for the user: in XDG_RUNTIME_DIR when there is one (private to the
    // user), else beside the lock file, else a per-user name in the temporary folder.
    static QString socketPathFor(const QString& lockPath);

  signals:
    // A later start asked this copy to come to the front.
    void raiseRequested();

  private:
    bool askToRaise();
    void listen();
    void answer();

    QString socketPath_;
    QLockFile lock_;
    int listenFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace qs

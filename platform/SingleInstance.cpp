// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kSocketWaitMs = 1000;
// The largest answer taken: the status is a few hundred bytes.
constexpr qsizetype kMaxReply = 16 * 1024;

const QByteArray kReplyOk = QByteArrayLiteral("ok\n");
const QByteArray kReplyUnsupported = QByteArrayLiteral("unsupported\n");

// The socket's address; false when the path does not fit into one.
bool socketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

// A folder that holds the channel: the user's own, a real folder (no link), and closed to
// everyone else, so no one else can put a socket of theirs in our socket's place.
bool isPrivateFolder(const QString& folder) {
    struct stat info;
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Whether the user at the other end of a connected socket is this process's user.
bool peerIsOwnUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

// Waits up to `ms` for the socket to be ready for `events`.
bool waitFor(int fd, short events, int ms) {
    pollfd one{fd, events, 0};
    for (;;) {
        const int n = ::poll(&one, 1, std::max(ms, 0));
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0;
    }
}

// One accepted connection: reads until the request's two lines are there, then hands them
// on, sends the answer if there is one, and closes. A request longer than any real one, one
// cut short, or one that does not come within the time limit is dropped. Nothing here waits:
// the socket is non-blocking and the event loop tells when there is more to read.
class RequestReader : public QObject {
public:
    static inline const QString kName = QStringLiteral("tempik-request-reader");

    RequestReader(int fd, std::function<QByteArray(const InstanceRequest&)> handle, QObject* parent)
        : QObject(parent), fd_(fd), handle_(std::move(handle)),
          notifier_(fd, QSocketNotifier::Read, this) {
        setObjectName(kName);
        connect(&notifier_, &QSocketNotifier::activated, this, &RequestReader::readSome);
        timeLimit_.setSingleShot(true);
        connect(&timeLimit_, &QTimer::timeout, this, &RequestReader::finish);
        timeLimit_.start(SingleInstance::kClientTimeLimitMs);
    }
    ~RequestReader() override { ::close(fd_); }

private:
    void readSome() {
        if (finished_)
            return;
        char chunk[256];
        const qsizetype room = kMaxInstanceRequest + 1 - buffer_.size();
        const ssize_t n = ::read(fd_, chunk, size_t(std::min<qsizetype>(room, sizeof chunk)));
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n <= 0)
            return finish();
        buffer_.append(chunk, n);
        if (buffer_.size() > kMaxInstanceRequest)
            return finish();
        if (buffer_.count('\n') < 2)
            return;
        const std::optional<InstanceRequest> request = parseInstanceRequest(buffer_);
        finish();
        if (!request)
            return;
        const QByteArray reply = handle_(*request);
        // The answer is small and the socket's buffer empty: it goes at once or not at all.
        if (!reply.isEmpty())
            (void)::send(fd_, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    void finish() {
        finished_ = true;
        notifier_.setEnabled(false);
        timeLimit_.stop();
        deleteLater();
    }

    int fd_;
    std::function<QByteArray(const InstanceRequest&)> handle_;
    QSocketNotifier notifier_;
    QTimer timeLimit_;
    QByteArray buffer_;
    bool finished_ = false;
};

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, int patienceMs, QObject* parent)
    : QObject(parent), dataFolder_(dataFolder), patienceMs_(patienceMs),
      lock_(QDir(dataFolder).filePath(lockFileName())) {
    // Only a lock whose process no longer runs is stale, however old it is.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    stopListening();
}

QString SingleInstance::channelPath(const QString& dataFolder) {
    const QFileInfo info(dataFolder);
    QString folder = info.canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(info.absoluteFilePath());
    const QByteArray key =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty() || !isPrivateFolder(runtime)) {
        // The shared temporary folder is everyone's: a folder of our own in it, which
        // listen() makes closed to others.
        runtime = QDir::tempPath() + QStringLiteral("/tempik-") + QString::number(::geteuid());
    }
    return runtime + QStringLiteral("/tempik-") + QString::fromLatin1(key) +
           QStringLiteral(".socket");
}

SingleInstance::Claim SingleInstance::claim(const QString& activationToken) {
    QElapsedTimer waited;
    waited.start();
    InstanceRequest show;
    show.activationToken = activationToken;
    for (;;) {
        if (lock_.tryLock(0)) {
            listen();
            return Claim::First;
        }
        // A folder that cannot take a lock file cannot take the program's files either:
        // start-up finds out and says so.
        if (lock_.error() != QLockFile::LockFailedError)
            return Claim::First;
        if (sendRequest(show, kSocketWaitMs, nullptr) == Sent::Done)
            return Claim::OtherRuns;
        if (waited.elapsed() >= patienceMs_)
            return Claim::NoAnswer;
        QThread::msleep(100);
    }
}

void SingleInstance::stopListening() {
    if (serverFd_ < 0)
        return;
    delete serverNotifier_;
    serverNotifier_ = nullptr;
    ::close(serverFd_);
    serverFd_ = -1;
    QFile::remove(listeningPath_);
}

SingleInstance::QuitAnswer SingleInstance::askRunningToQuit(int waitMs) {
    QElapsedTimer waited;
    waited.start();
    InstanceRequest quit;
    quit.kind = InstanceRequest::Kind::Quit;
    // One that is starting holds the lock before it answers: it is given the usual patience.
    while (sendRequest(quit, kSocketWaitMs, nullptr) != Sent::Done) {
        if (!heldByARunningProcess())
            return QuitAnswer::NoneRuns;
        if (waited.elapsed() >= patienceMs_)
            return QuitAnswer::StillRuns;
        QThread::msleep(100);
    }
    waited.restart();
    while (heldByARunningProcess()) {
        if (waited.elapsed() >= waitMs)
            return QuitAnswer::StillRuns;
        QThread::msleep(50);
    }
    return QuitAnswer::Ended;
}

SingleInstance::CommandAnswer SingleInstance::ask(const InstanceRequest& request, int waitMs,
                                                  QByteArray* reply) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QByteArray answer;
        const int left = int(std::max<qint64>(waitMs - waited.elapsed(), 100));
        const Sent sent = sendRequest(request, left, &answer);
        if (sent == Sent::Done) {
            if (answer.startsWith(kReplyUnsupported))
                return CommandAnswer::Unsupported;
            if (!answer.startsWith(kReplyOk))
                return CommandAnswer::NoAnswer;
            if (reply)
                *reply = answer.mid(kReplyOk.size());
            return CommandAnswer::Done;
        }
        if (!isRunningFor(dataFolder_))
            return CommandAnswer::NoneRuns;
        // Taken but not answered: asking again would carry it out twice.
        if (sent == Sent::NoReply || waited.elapsed() >= waitMs)
            return CommandAnswer::NoAnswer;
        QThread::msleep(100); // one that is starting holds the lock before it listens
    }
}

bool SingleInstance::isRunningFor(const QString& dataFolder) {
    QLockFile lock(QDir(dataFolder).filePath(lockFileName()));
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    // A number that a crashed run left and another program has taken since: the lock is
    // stale, as QLockFile judges it. The process's name (its executable's, cut to 15
    // characters) can be read for any user's process.
    const auto nameOf = [](const QString& process) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(process));
        return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
    };
    const QByteArray name = nameOf(QString::number(pid));
    return !name.isEmpty() && name == nameOf(QStringLiteral("self"));
}

// Qt's own verdict on the lock (a file left by a run that crashed counts as free): taken for a
// moment and let go at once, so the folder is left as it was.
bool SingleInstance::heldByARunningProcess() {
    if (lock_.tryLock(0)) {
        lock_.unlock();
        return false;
    }
    return lock_.error() == QLockFile::LockFailedError;
}

SingleInstance::Sent SingleInstance::sendRequest(const InstanceRequest& request, int waitMs,
                                                 QByteArray* reply) {
    const QString path = channelPath(dataFolder_);
    sockaddr_un address;
    if (!socketAddress(path, address) || !isPrivateFolder(QFileInfo(path).path()))
        return Sent::NotReached;
    // The socket must be the user's own: one of another user's is not talked to.
    struct stat info;
    if (::lstat(address.sun_path, &info) != 0 || !S_ISSOCK(info.st_mode) ||
        info.st_uid != ::geteuid())
        return Sent::NotReached;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Sent::NotReached;
    // A running program that does not take the call in time counts as not answering.
    const int sendWaitMs = std::min(waitMs, kSocketWaitMs);
    const timeval wait{sendWaitMs / 1000, (sendWaitMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    const QByteArray bytes = encodeInstanceRequest(request);
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                peerIsOwnUser(fd);
    for (qsizetype done = 0; sent && done < bytes.size();) {
        const ssize_t n =
            ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        sent = n > 0;
        done += n;
    }
    if (!sent) {
        ::close(fd);
        return Sent::NotReached;
    }
    if (!reply) {
        ::close(fd);
        return Sent::Done;
    }
    // The answer ends when the running one closes; it is waited for up to waitMs in all.
    QElapsedTimer waited;
    waited.start();
    QByteArray answer;
    bool ended = false;
    while (!ended && answer.size() <= kMaxReply) {
        if (!waitFor(fd, POLLIN, int(waitMs - waited.elapsed())))
            break;
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            ended = true;
        else
            answer.append(chunk, n);
    }
    ::close(fd);
    if (!ended || answer.size() > kMaxReply)
        return Sent::NoReply;
    *reply = answer;
    return answer.isEmpty() ? Sent::NoReply : Sent::Done;
}

void SingleInstance::listen() {
    const QString path = channelPath(dataFolder_);
    auto fail = [&path](const char* why) {
        qWarning("tempik: the channel %s cannot be opened: %s", qPrintable(path), why);
    };
    sockaddr_un address;
    if (!socketAddress(path, address))
        return fail("the path is too long");
    const QString folder = QFileInfo(path).path();
    // Our own folder in the temporary folder is made here; an existing one must be ours.
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return fail(std::strerror(errno));
    if (!isPrivateFolder(folder))
        return fail("its folder is not the user's own or is open to others");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return fail(std::strerror(errno));
    // The lock is ours, so a socket still at this path was left by a run that crashed.
    QFile::remove(path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        fail(std::strerror(errno));
        ::close(fd);
        return;
    }
    serverFd_ = fd;
    listeningPath_ = path;
    serverNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(serverNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptRequests);
}

void SingleInstance::acceptRequests() {
    for (;;) {
        const int fd = ::accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return; // none waits any more (EAGAIN), or the caller has gone already
        // Another user's connection, or more than a program's own starts ever make at once.
        if (!peerIsOwnUser(fd) ||
            findChildren<QObject*>(RequestReader::kName, Qt::FindDirectChildrenOnly).size() >=
                kMaxClients) {
            ::close(fd);
            continue;
        }
        new RequestReader(
            fd, [this](const InstanceRequest& request) { return handleRequest(request); }, this);
    }
}

QByteArray SingleInstance::handleRequest(const InstanceRequest& request) {
    const auto served = [this](auto signal) {
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    };
    // A command is answered at once and carried out after: a box that its handler may show
    // holds up neither the caller nor the channel.
    const auto later = [this](auto emitIt) {
        QTimer::singleShot(0, this, emitIt);
        return kReplyOk;
    };
    switch (request.kind) {
    case InstanceRequest::Kind::Show:
        emit showRequested(request.activationToken);
        return {};
    case InstanceRequest::Kind::Quit:
        emit quitRequested();
        return {};
    case InstanceRequest::Kind::Status:
        if (!statusProvider_)
            return kReplyUnsupported;
        return kReplyOk + encodeInstanceStatus(statusProvider_());
    case InstanceRequest::Kind::Alarm:
        if (!served(&SingleInstance::alarmRequested))
            return kReplyUnsupported;
        return later([this, request] { emit alarmRequested(request.countdown, request.time); });
    case InstanceRequest::Kind::Shutdown:
        if (!served(&SingleInstance::shutdownRequested))
            return kReplyUnsupported;
        return later([this, request] {
            emit shutdownRequested(request.countdown, request.time, request.action);
        });
    case InstanceRequest::Kind::Cancel:
        if (!served(&SingleInstance::cancelRequested))
            return kReplyUnsupported;
        return later([this, request] { emit cancelRequested(request.cancels); });
    }
    return {};
}

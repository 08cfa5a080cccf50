// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr qsizetype kMaxRequest = 1024;
constexpr int kSocketWaitMs = 1000;

const QByteArray kShowRequest = QByteArrayLiteral("show");
const QByteArray kQuitRequest = QByteArrayLiteral("quit");

// Activation tokens are opaque, but always short printable ASCII; anything else is dropped
// rather than handed to the desktop.
bool isPlainToken(const QByteArray& token) {
    if (token.size() > 512)
        return false;
    for (char c : token)
        if (c <= ' ' || c > '~')
            return false;
    return true;
}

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

// One accepted connection: reads until the request's two lines are there, then hands them
// on and closes. A request longer than any real one, or one cut short, is dropped.
class RequestReader : public QObject {
public:
    RequestReader(int fd, std::function<void(const QByteArray&)> done, QObject* parent)
        : QObject(parent), fd_(fd), done_(std::move(done)),
          notifier_(fd, QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, &RequestReader::readSome);
    }
    ~RequestReader() override { ::close(fd_); }

private:
    void readSome() {
        char chunk[512];
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n <= 0)
            return finish();
        buffer_.append(chunk, n);
        if (buffer_.size() > kMaxRequest)
            return finish();
        if (buffer_.count('\n') >= 2) {
            const QByteArray request = buffer_;
            finish();
            done_(request);
        }
    }
    void finish() {
        notifier_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    std::function<void(const QByteArray&)> done_;
    QSocketNotifier notifier_;
    QByteArray buffer_;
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
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime + QStringLiteral("/tempik-") + QString::fromLatin1(key) +
           QStringLiteral(".socket");
}

SingleInstance::Claim SingleInstance::claim(const QString& activationToken) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock_.tryLock(0)) {
            listen();
            return Claim::First;
        }
        // A folder that cannot take a lock file cannot take the program's files either:
        // start-up finds out and says so.
        if (lock_.error() != QLockFile::LockFailedError)
            return Claim::First;
        if (sendRequest(kShowRequest, activationToken))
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
    // One that is starting holds the lock before it answers: it is given the usual patience.
    while (!sendRequest(kQuitRequest, QString())) {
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

// Qt's own verdict on the lock (a file left by a run that crashed counts as free): taken for a
// moment and let go at once, so the folder is left as it was.
bool SingleInstance::heldByARunningProcess() {
    if (lock_.tryLock(0)) {
        lock_.unlock();
        return false;
    }
    return lock_.error() == QLockFile::LockFailedError;
}

bool SingleInstance::sendRequest(const QByteArray& kind, const QString& activationToken) {
    sockaddr_un address;
    if (!socketAddress(channelPath(dataFolder_), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A running program that does not take the call in time counts as not answering.
    const timeval wait{kSocketWaitMs / 1000, (kSocketWaitMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    QByteArray token = activationToken.toUtf8();
    if (!isPlainToken(token))
        token.clear();
    const QByteArray request = kind + '\n' + token + '\n';
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    for (qsizetype done = 0; sent && done < request.size();) {
        const ssize_t n =
            ::send(fd, request.constData() + done, size_t(request.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        sent = n > 0;
        done += n;
    }
    ::close(fd);
    return sent;
}

void SingleInstance::listen() {
    const QString path = channelPath(dataFolder_);
    auto fail = [&path](const char* why) {
        qWarning("tempik: the channel %s cannot be opened: %s", qPrintable(path), why);
    };
    sockaddr_un address;
    if (!socketAddress(path, address))
        return fail("the path is too long");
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
        new RequestReader(
            fd, [this](const QByteArray& request) { handleRequest(request); }, this);
    }
}

void SingleInstance::handleRequest(const QByteArray& request) {
    const QList<QByteArray> lines = request.split('\n');
    if (lines.value(0) == kQuitRequest)
        return emit quitRequested();
    if (lines.value(0) != kShowRequest)
        return;
    const QByteArray token = lines.value(1);
    emit showRequested(isPlainToken(token) ? QString::fromLatin1(token) : QString());
}

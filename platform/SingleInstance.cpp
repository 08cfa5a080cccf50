// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr qint64 kMaxRequest = 1024;
constexpr int kSocketWaitMs = 1000;

const QByteArray kShowRequest = QByteArrayLiteral("show");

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

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, int patienceMs, QObject* parent)
    : QObject(parent), dataFolder_(dataFolder), patienceMs_(patienceMs),
      lock_(QDir(dataFolder).filePath(lockFileName())) {
    // Only a lock whose process no longer runs is stale, however old it is.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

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
        if (askRunningToShow(activationToken))
            return Claim::OtherRuns;
        if (waited.elapsed() >= patienceMs_)
            return Claim::NoAnswer;
        QThread::msleep(100);
    }
}

void SingleInstance::stopListening() {
    if (server_)
        server_->close();
}

bool SingleInstance::askRunningToShow(const QString& activationToken) {
    QLocalSocket socket;
    socket.connectToServer(channelPath(dataFolder_));
    if (!socket.waitForConnected(kSocketWaitMs))
        return false;
    QByteArray token = activationToken.toUtf8();
    if (!isPlainToken(token))
        token.clear();
    socket.write(kShowRequest + '\n' + token + '\n');
    const bool sent = socket.waitForBytesWritten(kSocketWaitMs);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::listen() {
    const QString path = channelPath(dataFolder_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket still at this path was left by a run that crashed.
    QLocalServer::removeServer(path);
    if (!server_->listen(path)) {
        qWarning("tempik: the channel %s cannot be opened: %s", qPrintable(path),
                 qPrintable(server_->errorString()));
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this,
                    [this, socket] { readRequest(socket); });
            readRequest(socket);
        }
    });
}

void SingleInstance::readRequest(QLocalSocket* socket) {
    if (socket->bytesAvailable() > kMaxRequest) {
        socket->abort();
        return;
    }
    const QByteArray data = socket->peek(kMaxRequest);
    if (data.count('\n') < 2)
        return; // the rest is still on its way
    socket->readAll();
    const QList<QByteArray> lines = data.split('\n');
    socket->disconnectFromServer();
    if (lines.value(0) != kShowRequest)
        return;
    const QByteArray token = lines.value(1);
    emit showRequested(isPlainToken(token) ? QString::fromLatin1(token) : QString());
}

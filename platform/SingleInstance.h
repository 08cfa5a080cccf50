// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/InstanceRequest.h"

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// One running program per data folder. The first start holds a lock file in the data folder
// and listens on a local socket whose name is made from the folder's path; a later start on
// the same folder finds the lock held, asks the running one over the socket to show its
// window, and ends without touching any file. A lock left by a crashed run names a process
// that no longer runs, and is taken over.
//
// The socket lives in the user's private runtime folder (XDG_RUNTIME_DIR, else a folder of
// the user's own in the temporary folder). Neither side trusts the folder alone: each uses it
// only when it belongs to the user and no one else may enter it, the socket must be the
// user's, and each checks the other end's user (SO_PEERCRED) and closes a stranger's
// connection. It is a plain Unix stream socket watched by the event loop: one request of two
// short lines (platform/InstanceRequest.h) needs no network library. The running program
// reads at most a small request, never waits for a client (a silent one is closed after
// kClientTimeLimitMs) and answers the questions that want an answer over the same
// connection.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // patienceMs: how long a start waits for a running one that holds the lock but does not
    // answer yet (it is starting, or ending and about to let the lock go).
    explicit SingleInstance(const QString& dataFolder, int patienceMs = 5000,
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        First,     // this start runs on the folder (or the folder takes no lock at all)
        OtherRuns, // another start runs on it and has been asked to show its window
        NoAnswer,  // another start holds the folder but does not answer
    };
    // activationToken: the desktop's permission to take the focus that this start was given
    // (XDG_ACTIVATION_TOKEN); it is handed to the running one.
    Claim claim(const QString& activationToken = QString());

    enum class QuitAnswer {
        Ended,     // the one that ran has ended and let the folder go
        NoneRuns,  // no program runs on the folder
        StillRuns, // it was asked, but still holds the folder after the wait
    };
    // Asks the program that runs on the folder to end (it saves, as at any end) and waits up
    // to waitMs until it has let the folder go. Neither takes the lock nor writes to the folder.
    QuitAnswer askRunningToQuit(int waitMs);

    enum class CommandAnswer {
        Done,        // the running one took the request (and answered, when it answers)
        NoneRuns,    // no program runs on the folder
        NoAnswer,    // one holds the folder but did not take the request in time
        Unsupported, // the running one cannot carry out this request
    };
    // Sends a request other than show and quit to the program that runs on the folder and
    // reads its answer into `reply` (status: the JSON of InstanceStatus). Waits at most
    // about waitMs in all. Neither takes the lock nor writes to the folder.
    CommandAnswer ask(const InstanceRequest& request, int waitMs, QByteArray* reply = nullptr);

    // Whether a program runs on the folder (its lock is held by a live process); reads the
    // lock without taking it.
    static bool isRunningFor(const QString& dataFolder);

    // What the running one answers to "status"; without it the request is refused as
    // unsupported.
    void setStatusProvider(std::function<InstanceStatus()> provider) {
        statusProvider_ = std::move(provider);
    }

    // The running one stops answering, so a start from now on waits for the lock instead of
    // handing over to a program that is ending.
    void stopListening();

    static QString lockFileName() { return QStringLiteral("Tempik.lock"); }
    // The socket's full path for the given data folder.
    static QString channelPath(const QString& dataFolder);

signals:
    // Another start on this folder asks for the window; the token may be empty.
    void showRequested(const QString& activationToken);
    // tempik --quit asks the program to end; it lets the lock go when it has.
    void quitRequested();
    // The alarm or the shutdown timer is to be armed as a press of its tab would arm it: at
    // the time of day `time`, or after the countdown `time`. A request that has no receiver
    // connected is answered as unsupported. They come from the event loop after the caller
    // has had its answer.
    void alarmRequested(bool countdown, const QTime& time);
    void shutdownRequested(bool countdown, const QTime& time, ShutdownAction action);
    // The alarm or the shutdown timer is to be cancelled.
    void cancelRequested(InstanceRequest::Schedule which);

public:
    // How long a connection may take to deliver its request.
    static constexpr int kClientTimeLimitMs = 2000;
    // Connections read at the same time; more are closed at once.
    static constexpr int kMaxClients = 8;

private:
    enum class Sent { Done, NotReached, NoReply };
    Sent sendRequest(const InstanceRequest& request, int waitMs, QByteArray* reply);
    bool heldByARunningProcess();

    void listen();
    void acceptRequests();
    // The answer to send back; empty for a request that gets none.
    QByteArray handleRequest(const InstanceRequest& request);

    std::function<InstanceStatus()> statusProvider_;

    QString dataFolder_;
    int patienceMs_;
    QLockFile lock_;
    QString listeningPath_;
    int serverFd_ = -1;
    QSocketNotifier* serverNotifier_ = nullptr;
};

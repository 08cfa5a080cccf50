// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QSocketNotifier;

// One running program per data folder. The first start holds a lock file in the data folder
// and listens on a local socket whose name is made from the folder's path; a later start on
// the same folder finds the lock held, asks the running one over the socket to show its
// window, and ends without touching any file. A lock left by a crashed run names a process
// that no longer runs, and is taken over.
//
// The socket lives in the user's private runtime folder (XDG_RUNTIME_DIR), so no other user
// can reach it or put one in its place. It is a plain Unix stream socket watched by the event
// loop: one request of two short lines needs no network library. Requests: "show" (a start
// with the token it was given) and "quit" (tempik --quit).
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

private:
    bool sendRequest(const QByteArray& kind, const QString& activationToken);
    bool heldByARunningProcess();

    void listen();
    void acceptRequests();
    void handleRequest(const QByteArray& request);

    QString dataFolder_;
    int patienceMs_;
    QLockFile lock_;
    QString listeningPath_;
    int serverFd_ = -1;
    QSocketNotifier* serverNotifier_ = nullptr;
};

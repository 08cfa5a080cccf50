// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The shared folder of "all my computers", as the session runs it. This computer publishes
// its runs and its total into <folder>/Tempik/<id>/ (app/SharedFiles.h), and nowhere else;
// the others' files are read, merged (app/SharedRuns.h) and watched for changes. All the
// folder's work (writing, reading, watching) happens on a thread of its own: a folder that
// is missing, unmounted, read-only or on a slow network disk never holds up the caller,
// and its problem is told once by problemFound(), not at every change. The local history is
// never touched: publishing only copies it.
//
// Nothing runs while the folder is not shared: the thread starts with the first publish into
// a folder. Changes are taken from inotify (QFileSystemWatcher), gathered for a moment, then
// read; no timer polls. Sdileni.txt (app/ComputerIdentity.h) is watched too, so a running
// program follows tempik --shared-folder and a hand edit.

#include "app/ComputerIdentity.h"
#include "app/RunFacts.h"
#include "app/SharedRuns.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QFileSystemWatcher;
class QThread;
class QTimer;
class WallClock;

class SharedFolder : public QObject {
    Q_OBJECT
public:
    // dataFolder: this computer's data folder (Sdileni.txt); machineIdFile: /etc/machine-id.
    SharedFolder(const QString& dataFolder, const QString& machineIdFile, WallClock* clock,
                 QObject* parent = nullptr);
    ~SharedFolder() override;

    QString folder() const; // empty: not shared
    QString computerId() const;
    QString computerName() const;
    // Sets or stops sharing (an empty dir stops it). Returns the error for the user (names the
    // folder and what is wrong; translated) or an empty string; nothing changes on an error.
    QString setFolder(const QString& dir);
    QString setComputerName(const QString& name);

    // This computer's runs, for publishing: the history lines (newest first), their facts,
    // and the current run (null: none), its total.
    void publish(const QStringList& historyLines, const RunFactsFile& facts,
                 const HistoryRun* current, qint64 totalSeconds);
    // The same with the history given last time: only the current run and the total changed.
    void publishCurrent(const HistoryRun* current, qint64 totalSeconds);
    // The run just recorded goes on top of the history given last time; no run goes on.
    void publishRecorded(const QString& historyLine, const RunFactsFile& facts,
                         qint64 totalSeconds);
    // Whether a history has been given (publish()) since sharing began.
    bool hasHistory() const { return hasHistory_; }

    // Everyone's runs as last read (read off the calling thread, watched for changes).
    const SharedSnapshot& snapshot() const { return *snapshot_; }
    // The folder's problem now (names it; translated), or empty.
    QString problem() const { return problem_; }

    // Waits, for at most `ms`, until the folder's thread has done all it was given. For the
    // exit and for tests; false when it has not.
    bool waitForIdle(int ms);

signals:
    void snapshotChanged(); // a new read finished
    void sharingChanged();  // folder or name changed
    // A new problem of the folder; told once, until the folder works again.
    void problemFound(const QString& text);

private:
    struct Worker;
    struct Job;
    // Stores `next` in Sdileni.txt and takes it; the error for the user, or empty.
    QString adopt(const ComputerIdentity& next);
    void applyIdentity(const ComputerIdentity& identity);
    QString store(const ComputerIdentity& identity);
    void reloadIdentity();
    void startThread();
    void post(const std::shared_ptr<Job>& job);
    void scheduleRead();
    void took(const std::shared_ptr<const SharedSnapshot>& snapshot, const QString& problem);

    QString dataFolder_;
    QString machine_;
    WallClock* clock_;
    ComputerIdentity identity_;
    bool identityUnreadable_ = false;
    QString hostname_;

    QStringList history_;
    RunFactsFile facts_;
    std::optional<HistoryRun> current_;
    qint64 total_ = 0;
    bool hasHistory_ = false;
    bool historyChanged_ = false;

    std::shared_ptr<const SharedSnapshot> snapshot_;
    QString problem_;
    QFileSystemWatcher* identityWatcher_ = nullptr;
    QTimer* readSoon_ = nullptr;   // gathers a burst of changes into one read
    QTimer* staleCheck_ = nullptr; // when another computer's run turns stale
    QThread* thread_ = nullptr;
    Worker* worker_ = nullptr;
    struct Link;
    std::shared_ptr<Link> link_;
};

// What `tempik --shared-folder` does: `dir` ("" stops sharing) stored in Sdileni.txt of
// `dataFolder`, checked as SharedFolder::setFolder checks it. The error for the user, or empty.
QString storeSharedFolder(const QString& dataFolder, const QString& machineIdFile,
                          const QString& dir, const QDateTime& now);

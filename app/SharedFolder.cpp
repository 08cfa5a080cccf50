// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SharedFolder.h"

#include "platform/TempikError.h"
#include "platform/TextFile.h"
#include "platform/WallClock.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <map>

namespace {

// A burst of changes (a sync tool's temporary file, then the file) is read once.
constexpr int kGatherMs = 300;
// The exit waits this long for the last publish; a hung network disk is then left behind.
constexpr int kExitWaitMs = 3000;

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString unavailable(const QString& folder) {
    return QCoreApplication::translate(
               "SharedFolder", "Sdílená složka %1 není dostupná: chybí, nebo není připojená.")
        .arg(native(folder));
}

QString identityPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(ComputerIdentityFile::kFileName);
}

// `path` as this computer's own folder: made when missing, never a symbolic link.
QString ownDirectory(const QString& path, const QString& folder) {
    // The link test has to come before isDir(), which follows links and would accept a link to a
    // folder.
    const QFileInfo info(path);
    if (info.isSymLink())
        return QCoreApplication::translate(
                   "SharedFolder",
                   "Složka %1 je symbolický odkaz; Tempik z ní nečte a nezapisuje do ní.")
            .arg(native(path));
    if (info.isDir())
        return {};
    // Something that exists here is not a folder, so it is in the way. mkdir makes one level only;
    // the parent has to be there already.
    if (info.exists() || !QDir().mkdir(path))
        return QCoreApplication::translate(
                   "SharedFolder",
                   "Do sdílené složky %1 nelze zapisovat: složku %2 nelze vytvořit.")
            .arg(native(folder), native(path));
    return {};
}

// This computer's folder in the shared folder, made when missing.
QString ownFolder(const QString& folder, const QString& id, QString& own) {
    // The shared folder itself is not made here, so a disk that is not connected gives its own
    // message.
    if (!QFileInfo(folder).isDir())
        return unavailable(folder);
    const QString top = QDir(folder).filePath(SharedFiles::kTopFolder);
    // `own` is filled in before the folders are made; use it only when the returned text is empty.
    own = QDir(top).filePath(id);
    // Tempik/ comes first, since the computer's folder is made inside it.
    QString problem = ownDirectory(top, folder);
    if (problem.isEmpty())
        problem = ownDirectory(own, folder);
    return problem;
}

// Returns an empty text when the folder can be used, else the message for the first test that
// fails. Nothing is created here; ownFolder does that afterwards.
QString checkedFolder(const QString& dir) {
    const QFileInfo info(dir);
    if (!QDir::isAbsolutePath(dir))
        return QCoreApplication::translate("SharedFolder",
                                           "Sdílená složka %1 musí být zadána celou cestou.")
            .arg(native(dir));
    if (!info.exists())
        return QCoreApplication::translate("SharedFolder", "Složka %1 neexistuje.")
            .arg(native(dir));
    if (!info.isDir())
        return QCoreApplication::translate("SharedFolder", "%1 není složka.").arg(native(dir));
    return {};
}

// The identity together with the reason it may not be relied on; look at `error` before storing or
// sharing under `checked`.
struct LoadedIdentity {
    ComputerIdentityFile::Checked checked;
    QString error; // Sdileni.txt could not be read: it must not be written over
};

LoadedIdentity loadIdentity(const QString& dataFolder, const QString& machine,
                            const QDateTime& now) {
    LoadedIdentity loaded;
    std::optional<QStringList> lines;
    try {
        lines = TextFile::readLinesIfExists(identityPath(dataFolder));
    } catch (const TempikError& error) {
        loaded.error = error.text();
    }
    // After an error `lines` is still empty, so the check gets the same input as for no lines and
    // `checked` is filled in either way.
    loaded.checked = ComputerIdentityFile::check(lines, machine, now);
    return loaded;
}

} // namespace

// The worker's way back to the SharedFolder, which may have gone (a worker left behind on a
// hung disk at the exit).
struct SharedFolder::Link {
    // Guards `owner` and `pending`, which both threads use.
    QMutex mutex;
    QWaitCondition idle;
    // Null from the moment the SharedFolder's destructor has taken the lock; the worker tests it
    // before each call back.
    SharedFolder* owner = nullptr;
    // Jobs posted and not yet finished, raised by post() and lowered at the end of Worker::run.
    int pending = 0;
};

// One piece of work for the folder's thread.
struct SharedFolder::Job {
    // With neither `publish` nor `read` set, a job just makes the worker take over the identity
    // and forget an old folder.
    bool publish = false;
    bool read = false;
    // Set by post() together with `now`, so the worker does not reach into the SharedFolder's
    // members.
    ComputerIdentity identity;
    std::optional<QStringList> history; // given when it changed
    RunFactsFile facts;
    std::optional<HistoryRun> current;
    qint64 total = 0;
    QDateTime now;
};

// Lives on the folder's thread: what has been written and read there, and the watcher.
struct SharedFolder::Worker : QObject {
    // Shared ownership keeps the mutex alive for a worker that outlasts its SharedFolder.
    std::shared_ptr<Link> link;
    // Made by the first watch() on the folder's thread; null until a read has happened.
    QFileSystemWatcher* watcher = nullptr;
    QString folder;
    QString id;
    std::vector<HistoryRun> history; // this computer's runs, oldest first
    // The year files by path, with the bytes last written or found there; lets writeIfChanged
    // leave unchanged years alone.
    QHash<QString, QByteArray> written;
    // Set when the history or the folder changes, and cleared only after the year files have gone
    // through, so a failed publish is tried again by the next.
    bool yearsDue = true;
    QString computerKey; // pocitac.txt's content but its time, as last written
    SharedRuns::FolderRead lastRead;
    SharedRuns::SeenUpdates seen;
    // Kept across jobs that only read, so such a read does not hide a publish that failed.
    QString publishProblem;

    // Handles one job from start to end on the folder's thread: takes over a changed identity and
    // history, publishes this computer's files, reads the others, merges both into a snapshot and
    // queues it to the owner's took(). What is kept between jobs lives in the members, so a job
    // needs to carry only what changed.
    void run(const Job& job) {
        // What was written, read or seen belongs to one folder and id. Kept over a change, it
        // would make the worker skip files the new folder lacks. The history stays, and yearsDue
        // sends it out again.
        if (job.identity.folder != folder || job.identity.id != id) {
            folder = job.identity.folder;
            id = job.identity.id;
            written.clear();
            computerKey.clear();
            yearsDue = true;
            lastRead = {};
            seen.clear();
            publishProblem.clear();
            if (watcher)
                unwatchAll();
        }
        if (job.history) {
            history = runsOf(*job.history, job.facts);
            yearsDue = true;
        }
        SharedComputer self;
        self.id = id;
        self.name = job.identity.shownName(QSysInfo::machineHostName());
        self.totalSeconds = job.total;
        // A run counts as this computer's if it started at `since` or later; without a valid
        // `since` the whole history does.
        for (const HistoryRun& run : history)
            if (!job.identity.since.isValid() || run.start >= job.identity.since)
                self.runs.push_back(run);
        if (job.identity.since.isValid()) {
            // A copied data folder's total holds the other computer's runs too.
            self.totalSeconds = 0;
            // The total is added up anew and job.total is set aside: runs of 3600 and 1800 seconds
            // with a current one of 600 give 6000.
            for (const HistoryRun& run : self.runs)
                self.totalSeconds += run.measuredSeconds;
            if (job.current)
                self.totalSeconds += job.current->measuredSeconds;
        }
        if (!folder.isEmpty() && job.publish)
            publishProblem = publish(job, self);
        // A folder that could not be read is read again once it takes a publish.
        const bool cameBack =
            job.publish && publishProblem.isEmpty() && !lastRead.problem.isEmpty();
        // cameBack is true when this publish worked but the last read had failed, for instance
        // because the disk was away; without it the others would stay missing until the next read
        // is asked for.
        if (!folder.isEmpty() && (job.read || cameBack)) {
            lastRead = SharedRuns::readFolder(folder, id);
            watch();
        }
        // Added only after publish(), so the year files hold finished runs while the current one
        // goes into pocitac.txt.
        if (job.current) {
            self.runs.push_back(*job.current);
            self.runs.back().ended = RunEnd::Running;
        }
        // A copy, because merge() is given the value to consume and a later job without a read
        // still needs lastRead.
        SharedRuns::FolderRead read = lastRead;
        // A failed publish is reported ahead of a failed read.
        const QString problem = publishProblem.isEmpty() ? read.problem : publishProblem;
        // The snapshot is const and shared, so it can pass to the other thread without a lock.
        auto snapshot = std::make_shared<const SharedSnapshot>(
            folder.isEmpty() ? SharedSnapshot()
                             : SharedRuns::merge(std::move(self), std::move(read), job.now, seen));
        // Held across both the test and the queueing, so the destructor cannot clear `owner`
        // between them.
        QMutexLocker lock(&link->mutex);
        if (SharedFolder* owner = link->owner)
            QMetaObject::invokeMethod(
                owner, [owner, snapshot, problem] { owner->took(snapshot, problem); },
                Qt::QueuedConnection);
        // Lowered after took() is queued: whoever sees 0 in waitForIdle can count on that call
        // being in the owner's event queue.
        --link->pending;
        link->idle.wakeAll();
    }

    // The lines come newest first and are walked backwards to give runs oldest first. A line the
    // reader does not accept is left out; facts.fill gets the same line to complete its run.
    static std::vector<HistoryRun> runsOf(const QStringList& lines, const RunFactsFile& facts) {
        const HistoryLineReader reader(QLocale(), QTimeZone::systemTimeZone());
        std::vector<HistoryRun> runs;
        runs.reserve(std::size_t(lines.size()));
        for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
            if (std::optional<HistoryRun> run = reader.read(*line)) {
                facts.fill(*line, *run);
                runs.push_back(std::move(*run));
            }
        }
        return runs;
    }

    // Writes the year files first and pocitac.txt last, and stops at the first problem, whose text
    // it returns. Each step remembers what succeeded, so the next publish carries on with what is
    // left.
    QString publish(const Job& job, const SharedComputer& self) {
        QString own;
        if (QString problem = ownFolder(folder, id, own); !problem.isEmpty())
            return problem;
        if (yearsDue) {
            // A run belongs to the year of its start: one from 31 December 23:00 to 1 January
            // 02:00 goes whole into the older year. The order of the runs within a year is kept.
            std::map<int, std::vector<HistoryRun>> years;
            for (const HistoryRun& run : self.runs)
                years[run.start.date().year()].push_back(run);
            for (const auto& [year, runs] : years)
                if (QString problem =
                        writeIfChanged(QDir(own).filePath(SharedFiles::runsFileName(year)),
                                       SharedFiles::runsFile(runs));
                    !problem.isEmpty())
                    return problem;
            // Reached only when no year failed. After a failure the flag stays set, and the years
            // already written are recognised by writeIfChanged.
            yearsDue = false;
        }
        SharedFiles::ComputerInfo info;
        info.name = self.name;
        info.totalSeconds = self.totalSeconds;
        info.running = job.current;
        if (info.running)
            info.running->ended = RunEnd::Running;
        // The key leaves out `updated`, which is new for each publish and would have the file
        // rewritten, and synced, without any change in its content.
        const QString key = info.name + QLatin1Char('\n') + QString::number(info.totalSeconds) +
                            QLatin1Char('\n') +
                            (info.running ? SharedFiles::runLine(*info.running) : QString());
        if (key == computerKey)
            return {};
        info.updated = job.now;
        if (QString problem = write(QDir(own).filePath(SharedFiles::kComputerFile),
                                    SharedFiles::computerFile(info));
            !problem.isEmpty())
            return problem;
        // Kept only after the write worked, so a failed one is repeated even if nothing has
        // changed since.
        computerKey = key;
        return {};
    }

    QString writeIfChanged(const QString& path, const QByteArray& bytes) {
        // Once a path is known, memory alone decides and the disk is not read again until the
        // folder or the id changes.
        const auto known = written.constFind(path);
        if (known != written.cend() && *known == bytes)
            return {};
        // Catching up after a start: a year already published as it is stays untouched.
        if (known == written.cend() &&
            SharedRuns::readRegularFile(path, SharedFiles::kMaxFileBytes) == bytes) {
            written.insert(path, bytes);
            return {};
        }
        if (QString problem = write(path, bytes); !problem.isEmpty())
            return problem;
        // Remembered only after success; otherwise a failed write would count as done.
        written.insert(path, bytes);
        return {};
    }

    // Whole and atomic. A symbolic link put in place of the file (a sync tool copies them)
    // is replaced, never written through.
    QString write(const QString& path, const QByteArray& bytes) {
        // QSaveFile resolves a link and would write to its target, so the link has to go first.
        if (QFileInfo(path).isSymLink())
            QFile::remove(path);
        QSaveFile file(path);
        // A failed or short write stops before commit(); the temporary file is then dropped and
        // the old content stays.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return {};
        return QCoreApplication::translate("SharedFolder",
                                           "Do sdílené složky %1 nelze zapisovat: %2")
            .arg(native(folder), file.errorString());
    }

    // The folders of the others and their pocitac.txt; the shared folder itself and Tempik/
    // for a computer that comes.
    void watch() {
        if (!watcher) {
            // Made here, on the folder's thread, so it belongs to the thread whose event loop
            // delivers its signals.
            watcher = new QFileSystemWatcher(this);
            // Reads nothing itself: the owner's timer gathers a burst of signals into one read
            // job.
            const auto changed = [this] {
                QMutexLocker lock(&link->mutex);
                if (SharedFolder* owner = link->owner)
                    QMetaObject::invokeMethod(
                        owner, [owner] { owner->scheduleRead(); }, Qt::QueuedConnection);
            };
            connect(watcher, &QFileSystemWatcher::directoryChanged, this, changed);
            connect(watcher, &QFileSystemWatcher::fileChanged, this, changed);
        }
        const QString top = QDir(folder).filePath(SharedFiles::kTopFolder);
        QStringList wanted{folder, top};
        for (const SharedRuns::ComputerRead& computer : lastRead.computers) {
            const QString dir = QDir(top).filePath(computer.id);
            wanted << dir << QDir(dir).filePath(SharedFiles::kComputerFile);
        }
        // Asks the watcher for its list instead of keeping one, because it drops a file by itself
        // when that file is removed or replaced. Such a path shows up as not watched and is added
        // again after the next read.
        QStringList watched = watcher->directories() + watcher->files();
        QStringList gone;
        for (const QString& path : watched)
            if (!wanted.contains(path))
                gone << path;
        // The list is tested first because QFileSystemWatcher warns about an empty one.
        if (!gone.isEmpty())
            watcher->removePaths(gone);
        QStringList added;
        for (const QString& path : wanted) {
            // A path that does not exist cannot be watched; it gets another chance at the next
            // read, which the watch on the folder above it can set off.
            const QFileInfo info(path);
            if (!watched.contains(path) && info.exists() && !info.isSymLink())
                added << path;
        }
        if (!added.isEmpty())
            watcher->addPaths(added);
    }

    void unwatchAll() {
        const QStringList all = watcher->directories() + watcher->files();
        if (!all.isEmpty())
            watcher->removePaths(all);
    }
};

// Loads the identity and sets up the timers and the watcher of the data folder; the folder's
// thread starts only with the first post(). From then on this object keeps the identity, the
// history and the latest snapshot on its own thread, hands jobs to the worker and gets the results
// back through took().
SharedFolder::SharedFolder(const QString& dataFolder, const QString& machineIdFile,
                           WallClock* clock, QObject* parent)
    : QObject(parent), dataFolder_(dataFolder), clock_(clock),
      hostname_(QSysInfo::machineHostName()), snapshot_(std::make_shared<SharedSnapshot>()),
      link_(std::make_shared<Link>()) {
    link_->owner = this;
    machine_ = ComputerIdentityFile::machineHashOf(machineIdFile, hostname_);
    const LoadedIdentity loaded = loadIdentity(dataFolder_, machine_, clock_->now());
    identity_ = loaded.checked.identity;
    // While this is set, setFolder and setComputerName refuse, as storing an identity would write
    // over the file that could not be read.
    identityUnreadable_ = !loaded.error.isEmpty();
    if (identityUnreadable_) {
        problem_ = loaded.error;
        identity_.folder.clear(); // not shared until the file reads again
    } else if (loaded.checked.renewed) {
        // A data folder copied from another computer: its new id is kept at once, so
        // `since` stays where it was set.
        if (!store(identity_).isEmpty())
            identity_.folder.clear();
    }

    readSoon_ = new QTimer(this);
    // Single shot and restarted by each scheduleRead(), so it fires only after the changes have
    // paused.
    readSoon_->setSingleShot(true);
    readSoon_->setInterval(kGatherMs);
    connect(readSoon_, &QTimer::timeout, this, [this] {
        auto job = std::make_shared<Job>();
        job->read = true;
        post(job);
    });
    // Armed by took() for the time the snapshot names, since the passing of time alone changes no
    // file and so gives no signal.
    staleCheck_ = new QTimer(this);
    staleCheck_->setSingleShot(true);
    connect(staleCheck_, &QTimer::timeout, this, &SharedFolder::scheduleRead);

    // tempik --shared-folder and a hand edit rewrite Sdileni.txt; the data folder's entries
    // change only when a file is replaced or made, never at a checkpoint.
    identityWatcher_ = new QFileSystemWatcher(this);
    if (QFileInfo(dataFolder_).isDir())
        identityWatcher_->addPath(dataFolder_);
    connect(identityWatcher_, &QFileSystemWatcher::directoryChanged, this,
            &SharedFolder::reloadIdentity);
}

SharedFolder::~SharedFolder() {
    {
        // Once this lock is released, the worker queues no further call to this object, even if it
        // goes on running.
        QMutexLocker lock(&link_->mutex);
        link_->owner = nullptr;
    }
    if (!thread_)
        return;
    // Copied because the queued call must not go through `this`, which may be gone by the time it
    // runs.
    Worker* worker = worker_;
    QThread* thread = thread_;
    // After the work already given: the last publish of the exit save goes out first.
    QMetaObject::invokeMethod(
        worker,
        [worker, thread] {
            // The watcher lives on the folder's thread and has to be deleted there, before the
            // event loop ends.
            delete worker->watcher;
            worker->watcher = nullptr;
            thread->quit();
        },
        Qt::QueuedConnection);
    // The worker is deleted only after its thread has ended, when nothing can be running in it.
    if (thread->wait(kExitWaitMs)) {
        delete worker;
        delete thread;
    }
    // Else a hung network disk holds the thread: it is left to the end of the process.
}

QString SharedFolder::folder() const {
    return identity_.folder;
}

QString SharedFolder::computerId() const {
    return identity_.id;
}

QString SharedFolder::computerName() const {
    return identity_.shownName(hostname_);
}

QString SharedFolder::store(const ComputerIdentity& identity) {
    try {
        TextFile::writeLines(identityPath(dataFolder_), ComputerIdentityFile::toLines(identity));
    } catch (const TempikError& error) {
        return error.text();
    }
    return {};
}

QString SharedFolder::setFolder(const QString& dir) {
    if (identityUnreadable_)
        return problem_;
    // Works on a copy, so identity_ stays as it was when a check or the write fails.
    ComputerIdentity next = identity_;
    // An empty `dir` ends the sharing. cleanPath drops a trailing slash, so "/mnt/x/" and "/mnt/x"
    // count as the same folder in adopt().
    next.folder = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
    if (!next.folder.isEmpty()) {
        if (QString error = checkedFolder(next.folder); !error.isEmpty())
            return error;
        // The path is not needed here; the call makes the folders now, so a problem reaches the
        // caller before the identity is stored.
        QString own;
        if (QString error = ownFolder(next.folder, next.id, own); !error.isEmpty())
            return error;
    }
    return adopt(next);
}

QString SharedFolder::setComputerName(const QString& name) {
    if (identityUnreadable_)
        return problem_;
    ComputerIdentity next = identity_;
    next.name = SharedFiles::cleanName(name);
    if (next.name == hostname_)
        next.name.clear(); // the default follows the hostname
    return adopt(next);
}

// The file is written first and memory follows, so after an error both still hold the old
// identity. If the write wakes the identity watcher, reloadIdentity finds nothing different,
// because applyIdentity has run by then.
QString SharedFolder::adopt(const ComputerIdentity& next) {
    if (next == identity_)
        return {};
    if (QString error = store(next); !error.isEmpty())
        return error;
    applyIdentity(next);
    return {};
}

void SharedFolder::applyIdentity(const ComputerIdentity& identity) {
    // Has to be worked out before identity_ is overwritten in the next line.
    const bool folderChanged = identity.folder != identity_.folder || identity.id != identity_.id;
    identity_ = identity;
    if (folderChanged) {
        problem_.clear();
        // Sharing was turned off: the history is dropped, the timers stop and an empty snapshot is
        // shown at once, without waiting for the worker. took() ignores results still on their
        // way.
        if (identity_.folder.isEmpty()) {
            history_.clear();
            facts_ = RunFactsFile();
            hasHistory_ = false;
            snapshot_ = std::make_shared<SharedSnapshot>();
            staleCheck_->stop();
            readSoon_->stop();
            // Without a thread there is no worker that could remember the old folder.
            if (thread_) {
                auto job = std::make_shared<Job>(); // forgets the old folder
                post(job);
            }
            emit snapshotChanged();
        }
    }
    emit sharingChanged();
    // A name changed while shared is published at once; a new folder gets the session's
    // history first (its handler of sharingChanged).
    if (!folderChanged && hasHistory_)
        publishCurrent(current_ ? &*current_ : nullptr, total_);
}

void SharedFolder::reloadIdentity() {
    // The watcher loses the data folder when it is removed, so a folder made anew is added again.
    if (identityWatcher_->directories().isEmpty() && QFileInfo(dataFolder_).isDir())
        identityWatcher_->addPath(dataFolder_);
    const LoadedIdentity loaded = loadIdentity(dataFolder_, machine_, clock_->now());
    if (!loaded.error.isEmpty() || loaded.checked.renewed)
        return; // a file in the middle of being replaced, or not ours to follow
    // The file reads again, so changes through setFolder and setComputerName are allowed from here
    // on.
    identityUnreadable_ = false;
    // Only a new folder or name is followed; a difference in the other fields alone is not taken
    // over. After an unreadable file identity_.folder is empty, so a stored folder counts as new
    // and sharing resumes.
    if (loaded.checked.identity != identity_ &&
        (loaded.checked.identity.folder != identity_.folder ||
         loaded.checked.identity.name != identity_.name))
        applyIdentity(loaded.checked.identity);
}

// Takes the lines newest first, the order runsOf expects, and marks them as changed, so the next
// job carries them and also reads the folder.
void SharedFolder::publish(const QStringList& historyLines, const RunFactsFile& facts,
                           const HistoryRun* current, qint64 totalSeconds) {
    history_ = historyLines;
    facts_ = facts;
    hasHistory_ = true;
    historyChanged_ = true;
    publishCurrent(current, totalSeconds);
}

void SharedFolder::publishCurrent(const HistoryRun* current, qint64 totalSeconds) {
    // Kept even when nothing is shared, so applyIdentity can publish the same state again after a
    // change of name.
    current_ = current ? std::optional<HistoryRun>(*current) : std::nullopt;
    total_ = totalSeconds;
    if (identity_.folder.isEmpty() || !hasHistory_)
        return;
    auto job = std::make_shared<Job>();
    job->publish = true;
    job->read = historyChanged_; // the first publish into a folder reads it too
    // The worker keeps the history it was given, so a job that only updates the current run need
    // not copy it again.
    if (historyChanged_) {
        job->history = history_;
        job->facts = facts_;
        historyChanged_ = false;
    }
    job->current = current_;
    job->total = total_;
    post(job);
}

void SharedFolder::publishRecorded(const QString& historyLine, const RunFactsFile& facts,
                                   qint64 totalSeconds) {
    if (!hasHistory_)
        return;
    // The finished run goes in front, as the newest line, and there is no current run afterwards.
    // Without an earlier publish() there is no history to extend, so the call does nothing.
    QStringList lines = history_;
    lines.prepend(historyLine);
    publish(lines, facts, nullptr, totalSeconds);
}

void SharedFolder::startThread() {
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("SharedFolder"));
    // Made without a parent, which moveToThread requires; the link is set before the thread can
    // run anything.
    worker_ = new Worker;
    worker_->link = link_;
    worker_->moveToThread(thread_);
    thread_->start(QThread::LowPriority);
}

// Jobs go through the worker's event queue and so run one at a time, in the order posted. The
// identity and the time are copied here, on this object's thread.
void SharedFolder::post(const std::shared_ptr<Job>& job) {
    if (!thread_)
        startThread();
    job->identity = identity_;
    job->now = clock_->now();
    {
        QMutexLocker lock(&link_->mutex);
        // Raised before the job is queued, so waitForIdle cannot see 0 while one is on its way.
        ++link_->pending;
    }
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, job] { worker->run(*job); }, Qt::QueuedConnection);
}

void SharedFolder::scheduleRead() {
    // start() begins the wait again: with changes at 0 and 200 ms the read is posted at about 500
    // ms.
    if (!identity_.folder.isEmpty())
        readSoon_->start();
}

void SharedFolder::took(const std::shared_ptr<const SharedSnapshot>& snapshot,
                        const QString& problem) {
    if (identity_.folder.isEmpty())
        return; // work for a folder no longer shared
    snapshot_ = snapshot;
    // One second is added so the check falls after the moment itself: 5 seconds ahead gives 6000
    // ms. A moment already past gives 1000 ms, which prevents a tight loop of reads, and a distant
    // one is cut to a day, which fits an int.
    if (snapshot->recheckAt.isValid())
        staleCheck_->start(int(std::clamp<qint64>(clock_->now().msecsTo(snapshot->recheckAt) + 1000,
                                                  1000, 24 * 3600 * 1000)));
    else
        staleCheck_->stop();
    // The same text is announced once, however often the jobs fail with it; a problem that has
    // gone is cleared without a signal.
    if (problem != problem_) {
        problem_ = problem;
        if (!problem.isEmpty())
            emit problemFound(problem);
    }
    emit snapshotChanged();
}

bool SharedFolder::waitForIdle(int ms) {
    // One deadline for the whole loop, so a wake-up with work still pending does not extend the
    // wait.
    QDeadlineTimer deadline(ms);
    {
        QMutexLocker lock(&link_->mutex);
        while (link_->pending > 0)
            if (!link_->idle.wait(&link_->mutex, deadline))
                return false;
    }
    // The finished jobs have queued their took() calls; delivering them here means the snapshot is
    // current on return. A read still waiting for the readSoon_ timer is not covered.
    QCoreApplication::sendPostedEvents(this);
    return true;
}

// Does the work of setFolder on the file alone, without a SharedFolder object; a running one
// notices through its watcher on the data folder. Returns an empty text on success.
QString storeSharedFolder(const QString& dataFolder, const QString& machineIdFile,
                          const QString& dir, const QDateTime& now) {
    const QString machine =
        ComputerIdentityFile::machineHashOf(machineIdFile, QSysInfo::machineHostName());
    const LoadedIdentity loaded = loadIdentity(dataFolder, machine, now);
    // Stops before anything is written, so a file that could not be read stays as it is.
    if (!loaded.error.isEmpty())
        return loaded.error;
    ComputerIdentity identity = loaded.checked.identity;
    identity.folder = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
    if (!identity.folder.isEmpty()) {
        if (QString error = checkedFolder(identity.folder); !error.isEmpty())
            return error;
        QString own;
        if (QString error = ownFolder(identity.folder, identity.id, own); !error.isEmpty())
            return error;
    }
    try {
        // Writes the whole identity, including a new id if the check renewed it, and only after
        // the folders could be made under that id.
        TextFile::writeLines(identityPath(dataFolder), ComputerIdentityFile::toLines(identity));
    } catch (const TempikError& error) {
        return error.text();
    }
    return {};
}

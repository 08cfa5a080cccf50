// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SharedRuns.h"

#include "app/RunHistoryDays.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SharedRuns {

namespace {

// Collects the runs that other computers published in the shared folder, joins them with this
// computer's runs into one snapshot, and sums a snapshot by day. Data flows one way: readFolder
// gathers raw runs and computer infos through readRegularFile, merge sorts them, drops duplicates
// and decides which current runs still count as running, and dayTotals works on the merged result.
// Two runs are the same when start, end and measured seconds all agree. The only state that
// outlives a call is the SeenUpdates map, which the caller must pass to successive merges.
struct RunKey {
    qint64 start;
    qint64 end;
    qint64 measured;
    bool operator==(const RunKey&) const = default;
};

// The times become epoch seconds, so the same instant written with two offsets gives one key:
// 10:00+02:00 and 08:00Z are equal. Milliseconds do not count.
RunKey keyOf(const HistoryRun& run) {
    return {run.start.toSecsSinceEpoch(), run.end.toSecsSinceEpoch(), run.measuredSeconds};
}

bool operator<(const RunKey& a, const RunKey& b) {
    return std::tie(a.start, a.end, a.measured) < std::tie(b.start, b.end, b.measured);
}

// The runs oldest first, each once. The keys are made once: a comparison that made them
// would cost a long history most of the merge.
void sortUnique(std::vector<HistoryRun>& runs) {
    std::vector<std::pair<RunKey, std::size_t>> keys;
    keys.reserve(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        keys.emplace_back(keyOf(runs[i]), i);
    const auto byKey = [](const auto& a, const auto& b) {
        return a.first < b.first;
    };
    // Input already in order needs just this one pass; the sort runs only when a run is out of
    // place.
    if (!std::is_sorted(keys.begin(), keys.end(), byKey))
        std::sort(keys.begin(), keys.end(), byKey);
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const auto& a, const auto& b) { return a.first == b.first; }),
               keys.end());
    // With no key dropped and each key still at its own index, the vector is already right and
    // nothing is moved. Starts 10, 20, 20 leave two keys for three runs, so they are rebuilt.
    if (keys.size() == runs.size() &&
        std::all_of(keys.begin(), keys.end(),
                    [i = std::size_t(0)](const auto& k) mutable { return k.second == i++; }))
        return; // as they were: a computer's year files, oldest first
    std::vector<HistoryRun> unique;
    unique.reserve(keys.size());
    for (const auto& key : keys)
        unique.push_back(std::move(runs[key.second]));
    runs = std::move(unique);
}

} // namespace

// Gives nothing when the file cannot be opened or examined, is not a regular file, or is larger
// than maxBytes. An empty file is a success with empty bytes, so callers must test the optional
// and not the length.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    // O_NOFOLLOW: a symbolic link, even one swapped in after the folder was listed, is not
    // opened; O_NONBLOCK: a FIFO planted there does not hang the reader.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    QByteArray bytes;
    // Type and size come from the open descriptor, so they belong to the very file that is read,
    // whatever happens to the path meanwhile. The buffer is sized once from here, so a file that
    // grows afterwards still cannot pass maxBytes.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxBytes;
    if (ok) {
        bytes.resize(qsizetype(info.st_size));
        qsizetype got = 0;
        // One read may return less than asked for, so this goes on until the buffer is full. An
        // interrupted call is repeated; end of file or another error ends the loop with the bytes
        // got so far.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(got); // a file cut while it was read keeps what was there
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
}

// Only a missing folder or a linked top folder sets a problem; files that cannot be read and
// entries over the limits just raise `skipped`, and the rest is still used. The runs are left
// unsorted and may repeat, which merge settles.
FolderRead readFolder(const QString& folder, const QString& ownId) {
    FolderRead read;
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir()) {
        read.problem =
            QCoreApplication::translate(
                "SharedFolder", "Sdílená složka %1 není dostupná: chybí, nebo není připojená.")
                .arg(QDir::toNativeSeparators(folder));
        return read;
    }
    const QString top = QDir(folder).filePath(SharedFiles::kTopFolder);
    const QFileInfo topInfo(top);
    // Must come before the isDir() test below, which follows links and would accept a link to a
    // directory. The shared folder itself may be a link.
    if (topInfo.isSymLink()) {
        read.problem = QCoreApplication::translate(
                           "SharedFolder",
                           "Složka %1 je symbolický odkaz; Tempik z ní nečte a nezapisuje do ní.")
                           .arg(QDir::toNativeSeparators(top));
        return read;
    }
    if (!topInfo.isDir())
        return read; // no computer has written yet
    const QStringList ids =
        QDir(top).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    int computers = 0;
    for (const QString& id : ids) {
        // This computer's own runs reach merge as `self`, so its published copy is not read back.
        if (id == ownId || id.startsWith(QLatin1Char('.')))
            continue;
        // Each computer over the limit adds one to `skipped` and none of its files is opened. The
        // ids are sorted by name, so an unchanged folder leaves out the same ones at each read.
        if (++computers > SharedFiles::kMaxComputers) {
            ++read.skipped;
            continue;
        }
        ComputerRead computer;
        computer.id = id;
        const QDir dir(QDir(top).filePath(id));
        const QStringList names =
            dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        int fileCount = 0;
        std::vector<std::vector<HistoryRun>> files;
        for (const QString& name : names) {
            const SharedFiles::NameKind kind = SharedFiles::kindOf(name);
            if (kind.kind == SharedFiles::FileKind::None)
                continue;
            // Counted after the kind test, so files of no known kind do not use up the limit.
            if (++fileCount > SharedFiles::kMaxFilesPerComputer) {
                ++read.skipped;
                continue;
            }
            const std::optional<QByteArray> bytes =
                readRegularFile(dir.filePath(name), SharedFiles::kMaxFileBytes);
            if (!bytes) {
                ++read.skipped;
                continue;
            }
            if (kind.kind == SharedFiles::FileKind::Computer) {
                if (std::optional<SharedFiles::ComputerInfo> info =
                        SharedFiles::readComputerFile(*bytes, read.skipped))
                    computer.infos.push_back(std::move(*info));
            } else {
                files.push_back(SharedFiles::readRunsFile(*bytes, read.skipped));
            }
        }
        // Moved once into room made for all of them: ten years are 50,000 runs.
        std::size_t runs = 0;
        for (const std::vector<HistoryRun>& file : files)
            runs += file.size();
        computer.runs.reserve(runs);
        for (std::vector<HistoryRun>& file : files)
            computer.runs.insert(computer.runs.end(), std::make_move_iterator(file.begin()),
                                 std::make_move_iterator(file.end()));
        read.computers.push_back(std::move(computer));
    }
    return read;
}

// Puts this computer first and the others by name. `self.runs` is taken as given, neither sorted
// nor freed of repeats; the other computers' runs are. `seen` is read and updated, keyed by
// computer id.
SharedSnapshot merge(SharedComputer self, FolderRead read, const QDateTime& now,
                     SeenUpdates& seen) {
    SharedSnapshot snapshot;
    snapshot.readAt = now;
    snapshot.skippedLines = read.skipped;
    self.thisComputer = true;

    std::vector<SharedComputer> others;
    for (SharedRuns::ComputerRead& computer : read.computers) {
        if (computer.infos.empty() && computer.runs.empty())
            continue; // a folder made, nothing published yet
        SharedComputer other;
        other.id = computer.id;
        other.runs = std::move(computer.runs);
        sortUnique(other.runs);
        // Of its pocitac.txt and the conflict copies, the last one written.
        const auto newest =
            std::max_element(computer.infos.begin(), computer.infos.end(),
                             [](const auto& a, const auto& b) { return a.updated < b.updated; });
        // With no info read, the runs still count, but name, total and update time keep their
        // defaults and there is no current run to judge.
        if (newest != computer.infos.end()) {
            other.name = newest->name;
            other.totalSeconds = newest->totalSeconds;
            other.updated = newest->updated;
            Seen& last = seen[other.id];
            // The first sight of a computer leaves changedSince false, because there was no
            // earlier time to compare with. A later, different time sets it and restarts seenAt by
            // this computer's clock; an unchanged time leaves seenAt alone, so the wait for
            // staleness goes on.
            if (last.updated != other.updated) {
                last.changedSince = last.updated.isValid();
                last.updated = other.updated;
                last.seenAt = now;
            }
            if (std::optional<HistoryRun> running = newest->running) {
                const qint64 startsAt = running->start.toSecsSinceEpoch();
                // Compared by start alone, since a finished run has a later end and count than the
                // copy published while it ran. Without this the same run would be listed twice.
                const bool finished =
                    std::any_of(other.runs.begin(), other.runs.end(), [startsAt](const auto& r) {
                        return r.start.toSecsSinceEpoch() == startsAt;
                    });
                // After a change seen here, staleness is measured by this computer's clock, so a
                // wrong clock on the other one does not matter. Before that only the published
                // time is known: one 40 seconds old leaves kStaleSeconds - 40 from now.
                const QDateTime staleAt =
                    last.changedSince ? last.seenAt.addSecs(kStaleSeconds)
                                      : now.addSecs(kStaleSeconds - other.updated.secsTo(now));
                if (!finished) {
                    running->ended = staleAt <= now ? RunEnd::Unknown : RunEnd::Running;
                    // Keeps the earliest moment at which a run now shown as running would turn
                    // stale, so one later check serves all the computers.
                    if (running->ended == RunEnd::Running &&
                        (!snapshot.recheckAt.isValid() || staleAt < snapshot.recheckAt))
                        snapshot.recheckAt = staleAt;
                    other.runs.push_back(std::move(*running));
                }
            }
        }
        if (other.name.isEmpty())
            other.name = other.id.left(8);
        others.push_back(std::move(other));
    }
    // Equal names fall back to the id, which keeps the order fixed. That order also decides who
    // keeps a run that several computers publish.
    std::sort(others.begin(), others.end(), [](const SharedComputer& a, const SharedComputer& b) {
        const int byName = QString::localeAwareCompare(a.name, b.name);
        return byName != 0 ? byName < 0 : a.id < b.id;
    });

    // A run two computers publish (a copied data folder) counts once, with the first of them:
    // all the keys sorted once, each run after the first of its key dropped.
    struct Owner {
        RunKey key;
        std::size_t computer; // 0: this one, then the others in their order
        std::size_t run;
    };
    std::vector<Owner> owners;
    std::size_t total = self.runs.size();
    for (const SharedComputer& other : others)
        total += other.runs.size();
    owners.reserve(total);
    for (std::size_t r = 0; r < self.runs.size(); ++r)
        owners.push_back({keyOf(self.runs[r]), 0, r});
    for (std::size_t c = 0; c < others.size(); ++c)
        for (std::size_t r = 0; r < others[c].runs.size(); ++r)
            owners.push_back({keyOf(others[c].runs[r]), c + 1, r});
    // Within one key the lowest computer number comes first, so this computer wins over all
    // others.
    std::sort(owners.begin(), owners.end(), [](const Owner& a, const Owner& b) {
        return a.key < b.key || (a.key == b.key && a.computer < b.computer);
    });
    std::vector<std::vector<bool>> dropped(others.size());
    for (std::size_t i = 1; i < owners.size(); ++i) {
        // Comparing neighbours is enough because equal keys lie together: with one key from
        // computers 0, 1 and 2, the entries of 1 and 2 are dropped. Runs of computer 0 are never
        // dropped here.
        if (owners[i].key == owners[i - 1].key && owners[i].computer > 0) {
            std::vector<bool>& drop = dropped[owners[i].computer - 1];
            // The first hit makes one false flag for each run, and later calls change nothing. A
            // list still empty afterwards means that computer loses no run.
            drop.resize(others[owners[i].computer - 1].runs.size());
            drop[owners[i].run] = true;
        }
    }
    for (std::size_t c = 0; c < others.size(); ++c) {
        if (dropped[c].empty())
            continue;
        std::size_t r = 0;
        // `r` is captured by reference, so the index stays in step with the runs even if the
        // algorithm copies the predicate.
        std::erase_if(others[c].runs,
                      [&drop = dropped[c], &r](const HistoryRun&) { return drop[r++]; });
    }
    snapshot.computers.reserve(others.size() + 1);
    snapshot.computers.push_back(std::move(self));
    for (SharedComputer& other : others)
        snapshot.computers.push_back(std::move(other));
    return snapshot;
}

// Each day's vector has one sum per computer, at the same index as in snapshot.computers. Days
// without a run have no entry.
std::map<QDate, std::vector<qint64>> dayTotals(const SharedSnapshot& snapshot,
                                               const QTimeZone& zone) {
    std::map<QDate, std::vector<qint64>> days;
    const std::size_t count = snapshot.computers.size();
    const auto add = [&days, count](const QDate& day, std::size_t computer, qint64 seconds) {
        std::vector<qint64>& sums = days[day];
        if (sums.empty())
            sums.resize(count);
        sums[computer] += seconds;
    };
    const RunHistoryDays cutter(QStringList(), QLocale::c(), zone);
    for (std::size_t c = 0; c < count; ++c) {
        for (const HistoryRun& run : snapshot.computers[c].runs) {
            // Most runs lie within a day of their own offset: one piece, the whole run.
            const Qt::TimeSpec spec = run.start.timeSpec();
            // Only a run with one fixed offset at both ends takes the short way, and its day is
            // read in that offset, not in `zone`. Others, including one that ends before it
            // starts, go to the cutter.
            if ((spec == Qt::OffsetFromUTC || spec == Qt::UTC) && run.end.timeSpec() == spec &&
                run.start <= run.end && run.start.offsetFromUtc() == run.end.offsetFromUtc()) {
                const QDate day = run.start.date();
                // An end at exactly midnight still belongs to the first day: 22:00 to 00:00 puts
                // nothing into the next one.
                if (run.end.date() == day ||
                    (run.end.date() == day.addDays(1) && run.end.time() == QTime(0, 0))) {
                    add(day, c, run.measuredSeconds);
                    continue;
                }
            }
            for (const auto& [day, piece] : cutter.piecesOf(run))
                add(day, c, piece.measuredSeconds);
        }
    }
    return days;
}

} // namespace SharedRuns

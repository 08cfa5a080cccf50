// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SharedRuns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SharedRuns {

namespace {

struct RunKey {
    qint64 start;
    qint64 end;
    qint64 measured;
    bool operator==(const RunKey&) const = default;
};

struct RunKeyHash {
    std::size_t operator()(const RunKey& k) const {
        return std::hash<qint64>()(k.start * 1000003 ^ k.end * 31 ^ k.measured);
    }
};

RunKey keyOf(const HistoryRun& run) {
    return {run.start.toSecsSinceEpoch(), run.end.toSecsSinceEpoch(), run.measuredSeconds};
}

bool earlier(const HistoryRun& a, const HistoryRun& b) {
    const RunKey ka = keyOf(a);
    const RunKey kb = keyOf(b);
    return std::tie(ka.start, ka.end, ka.measured) < std::tie(kb.start, kb.end, kb.measured);
}

// The runs oldest first, each once.
void sortUnique(std::vector<HistoryRun>& runs) {
    std::sort(runs.begin(), runs.end(), earlier);
    runs.erase(
        std::unique(runs.begin(), runs.end(),
                    [](const HistoryRun& a, const HistoryRun& b) { return keyOf(a) == keyOf(b); }),
        runs.end());
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    // O_NOFOLLOW: a symbolic link, even one swapped in after the folder was listed, is not
    // opened; O_NONBLOCK: a FIFO planted there does not hang the reader.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    QByteArray bytes;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxBytes;
    if (ok) {
        bytes.resize(qsizetype(info.st_size));
        qsizetype got = 0;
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
        if (id == ownId || id.startsWith(QLatin1Char('.')))
            continue;
        if (++computers > SharedFiles::kMaxComputers) {
            ++read.skipped;
            continue;
        }
        ComputerRead computer;
        computer.id = id;
        const QDir dir(QDir(top).filePath(id));
        const QStringList names =
            dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        int files = 0;
        for (const QString& name : names) {
            const SharedFiles::NameKind kind = SharedFiles::kindOf(name);
            if (kind.kind == SharedFiles::FileKind::None)
                continue;
            if (++files > SharedFiles::kMaxFilesPerComputer) {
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
                std::vector<HistoryRun> runs = SharedFiles::readRunsFile(*bytes, read.skipped);
                computer.runs.insert(computer.runs.end(), std::make_move_iterator(runs.begin()),
                                     std::make_move_iterator(runs.end()));
            }
        }
        read.computers.push_back(std::move(computer));
    }
    return read;
}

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
        if (newest != computer.infos.end()) {
            other.name = newest->name;
            other.totalSeconds = newest->totalSeconds;
            other.updated = newest->updated;
            Seen& last = seen[other.id];
            if (last.updated != other.updated) {
                last.changedSince = last.updated.isValid();
                last.updated = other.updated;
                last.seenAt = now;
            }
            if (std::optional<HistoryRun> running = newest->running) {
                const qint64 startsAt = running->start.toSecsSinceEpoch();
                const bool finished =
                    std::any_of(other.runs.begin(), other.runs.end(), [startsAt](const auto& r) {
                        return r.start.toSecsSinceEpoch() == startsAt;
                    });
                const QDateTime staleAt =
                    last.changedSince ? last.seenAt.addSecs(kStaleSeconds)
                                      : now.addSecs(kStaleSeconds - other.updated.secsTo(now));
                if (!finished) {
                    running->ended = staleAt <= now ? RunEnd::Unknown : RunEnd::Running;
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
    std::sort(others.begin(), others.end(), [](const SharedComputer& a, const SharedComputer& b) {
        const int byName = QString::localeAwareCompare(a.name, b.name);
        return byName != 0 ? byName < 0 : a.id < b.id;
    });

    // A run two computers publish (a copied data folder) counts once, with the first of them.
    std::unordered_set<RunKey, RunKeyHash> known;
    known.reserve(self.runs.size());
    for (const HistoryRun& run : self.runs)
        known.insert(keyOf(run));
    for (SharedComputer& other : others) {
        std::erase_if(other.runs,
                      [&known](const HistoryRun& run) { return !known.insert(keyOf(run)).second; });
    }
    snapshot.computers.reserve(others.size() + 1);
    snapshot.computers.push_back(std::move(self));
    for (SharedComputer& other : others)
        snapshot.computers.push_back(std::move(other));
    return snapshot;
}

} // namespace SharedRuns

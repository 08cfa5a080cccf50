// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A file of ours kept open to rewrite parts of it in place: a small record rewritten often.
// The size of the file never changes, so a rewrite touches one data block and no metadata
// the file needs. A rewrite is one write into the page cache plus a datasync that the kernel
// carries out in a worker of its own (Linux AIO): the caller never waits for the disk, and
// is not woken when the disk is done; it asks at its next rewrite whether the last one got
// there. Where the kernel cannot sync asynchronously, the rewrite syncs before it returns.
//
// Errors are TempikError "Soubor „<path>“ nelze vytvořit. <reason>", translated.
class InPlaceFile {
public:
    enum class Sync {
        InBackground, // as above
        Waiting,      // every rewrite waits for its sync (tests that must know it is done)
    };
    // Opens the existing file at `path` for rewrites; throws TempikError when it cannot.
    explicit InPlaceFile(const QString& path, Sync sync = Sync::InBackground);
    // Waits for a sync still running.
    ~InPlaceFile();
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;

    enum class State {
        Ready,    // the last rewrite is on the disk, or there was none
        Syncing,  // the last rewrite's sync still runs
        Replaced, // the path names another file now, or none (replaced whole, removed)
    };
    // Does not wait. Throws TempikError when the last rewrite's sync failed: what it wrote
    // may not be on the disk.
    State state();
    // Waits until the last rewrite is on the disk; throws TempikError when it failed.
    void settle();

    qint64 size() const { return size_; }
    // Writes `bytes` at `offset`, inside the file's size, and starts putting them on the
    // disk. A rewrite started before must be settled (state() Ready). Throws TempikError.
    void rewrite(qint64 offset, const QByteArray& bytes);

private:
    [[noreturn]] void fail(int errnum) const;
    State reap(bool wait);

    QString path_;
    int fd_ = -1;
    qint64 size_ = 0;
    unsigned long aio_ = 0; // the kernel's AIO context; 0 when there is none
    bool syncing_ = false;
};

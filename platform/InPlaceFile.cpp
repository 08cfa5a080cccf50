// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/InPlaceFile.h"

#include "platform/MessageTexts.h"
#include "platform/TempikError.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/aio_abi.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The kernel's own AIO calls; the C library has no wrappers for them.
int aioSetup(unsigned events, aio_context_t* context) {
    // The raw system call returns -1 and sets errno on failure, so the callers below test errno as
    // with any libc call.
    return int(::syscall(SYS_io_setup, events, context));
}
int aioDestroy(aio_context_t context) {
    return int(::syscall(SYS_io_destroy, context));
}
int aioSubmit(aio_context_t context, iocb* request) {
    iocb* requests[1] = {request};
    return int(::syscall(SYS_io_submit, context, 1L, requests));
}
// The finished request, if any: `wait` blocks until there is one.
int aioFinished(aio_context_t context, bool wait, io_event* event) {
    // With a minimum of 0 events and a zero timeout the call is a poll that returns 0 when nothing
    // has finished. With a minimum of 1 and no timeout it sleeps until the event is there.
    timespec now{0, 0};
    return int(
        ::syscall(SYS_io_getevents, context, wait ? 1L : 0L, 1L, event, wait ? nullptr : &now));
}

} // namespace

InPlaceFile::InPlaceFile(const QString& path, Sync sync) : path_(path) {
    const QByteArray name = QFile::encodeName(path);
    // Without O_CREAT a missing file is an error, and O_NOFOLLOW refuses a path whose last part is
    // a symbolic link.
    fd_ = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0)
        fail(errno);
    struct stat info {};
    const int err = ::fstat(fd_, &info) != 0 ? errno
                    : S_ISDIR(info.st_mode)  ? EISDIR
                    : !S_ISREG(info.st_mode) ? EINVAL
                                             : 0;
    // The destructor does not run for an object whose constructor throws, so the descriptor has to
    // be closed here.
    if (err != 0) {
        ::close(fd_);
        fd_ = -1;
        fail(err);
    }
    size_ = info.st_size;
    aio_context_t context = 0;
    // One slot is enough, because rewrite() refuses to start while a sync is pending. If the setup
    // fails, aio_ stays 0 and each rewrite syncs before it returns.
    if (sync == Sync::InBackground && aioSetup(1, &context) == 0)
        aio_ = context;
}

InPlaceFile::~InPlaceFile() {
    if (aio_)
        aioDestroy(aio_); // waits for a sync still running
    if (fd_ >= 0)
        ::close(fd_);
}

void InPlaceFile::fail(int errnum) const {
    throw TempikError(fileErrorText(kCannotCreateFile, path_, errnum));
}

// Collects the result of the pending sync. state() polls with it and settle() blocks in it; it is
// the one place that clears syncing_, which rewrite() needs before it accepts new bytes.
InPlaceFile::State InPlaceFile::reap(bool wait) {
    if (!syncing_)
        return State::Ready;
    io_event event{};
    int found;
    do
        found = aioFinished(aio_, wait, &event);
    while (found < 0 && errno == EINTR && wait);
    if (found < 0)
        fail(errno);
    if (found == 0)
        return State::Syncing;
    // Cleared before the result is checked: the event is consumed, so a failed sync is reported
    // once and does not block the next rewrite.
    syncing_ = false;
    // The kernel hands back a failure as a negated errno value.
    if (event.res < 0)
        fail(int(-event.res));
    return State::Ready;
}

InPlaceFile::State InPlaceFile::state() {
    struct stat named {
    }, held{};
    // The open descriptor keeps the old file even after a rename over the path, so the device and
    // inode of both are compared. This comes before the sync is looked at: Replaced can be
    // returned with a sync still uncollected.
    if (::stat(QFile::encodeName(path_).constData(), &named) != 0 || ::fstat(fd_, &held) != 0 ||
        named.st_dev != held.st_dev || named.st_ino != held.st_ino)
        return State::Replaced;
    return reap(false);
}

void InPlaceFile::settle() {
    reap(true);
}

void InPlaceFile::rewrite(qint64 offset, const QByteArray& bytes) {
    // The bytes may end exactly at the file's end: with a size of 64, 4 bytes at offset 60 pass
    // and 5 bytes are refused.
    if (syncing_ || offset < 0 || offset + bytes.size() > size_)
        fail(EINVAL);
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    off_t at = offset;
    // pwrite may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (left > 0) {
        const ssize_t n = ::pwrite(fd_, p, size_t(left), at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        p += n;
        at += n;
        left -= n;
    }
    if (aio_) {
        iocb request{};
        request.aio_fildes = quint32(fd_);
        request.aio_lio_opcode = IOCB_CMD_FDSYNC;
        // The request can live on the stack, since the kernel copies it during the submit.
        if (aioSubmit(aio_, &request) == 1) {
            syncing_ = true;
            return;
        }
        // Other submit errors keep the context: this rewrite falls through to the waiting sync
        // below, and the next one tries the background again.
        if (errno == EINVAL) {
            // This file system cannot sync asynchronously: from now on the rewrite waits.
            aioDestroy(aio_);
            aio_ = 0;
        }
    }
    if (::fdatasync(fd_) != 0)
        fail(errno);
}

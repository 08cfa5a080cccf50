// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TextFile.h"

#include "platform/MessageTexts.h"
#include "platform/TempikError.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Windows-1250, bytes 0x80..0xFF; the five unassigned bytes keep their own code points.
constexpr char16_t kCp1250High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

QString decodeCp1250(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte < 0x80 ? QChar(byte) : QChar(kCp1250High[byte - 0x80]);
    }
    return text;
}

// The file's own byte-order mark is gone before its lines are cut: a U+FEFF at the start of
// a line is the line's text, which QString::fromUtf8 would drop.
QString decodeUtf8(QByteArrayView line) {
    if (!line.startsWith("\xef\xbb\xbf"))
        return QString::fromUtf8(line);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(line);
}

QString decodeLine(QByteArrayView line) {
    return line.isValidUtf8() ? decodeUtf8(line) : decodeCp1250(line);
}

// Half of a surrogate pair is no letter: it is read as U+FFFD, as it would be written.
QString withoutLoneSurrogates(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

[[noreturn]] void fail(const char* head, const QString& path, int errnum) {
    throw TempikError(fileErrorText(head, path, errnum));
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// Syncs a folder, so a rename or removal in it is on the disk. Folders that cannot be
// synced (some network file systems) are left to their own rules.
void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool writeAll(int fd, QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// A new, empty temporary file beside `target`: "<target>.XXXXXX". Its permissions follow
// the old file, or the umask for a new one.
int createTemporary(const QByteArray& target, QByteArray* tempPath) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = target + '.';
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(62)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            struct stat old {};
            if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
                ::fchmod(fd, old.st_mode & 07777);
            *tempPath = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// A file replaced whole: the bytes put go to a new temporary file beside it, which
// commit() syncs and renames over the old one; a write that is not committed (an error, an
// exception on the way) removes the temporary file and leaves the old one as it was.
class ReplacingWrite {
public:
    explicit ReplacingWrite(const QString& path) : path_(path), target_(QFile::encodeName(path)) {
        fd_ = createTemporary(target_, &temp_);
        if (fd_ < 0)
            fail(kCannotCreateFile, path_, errno);
    }
    ~ReplacingWrite() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!committed_)
            ::unlink(temp_.constData());
    }
    ReplacingWrite(const ReplacingWrite&) = delete;
    ReplacingWrite& operator=(const ReplacingWrite&) = delete;

    void put(QByteArrayView bytes) {
        if (!writeAll(fd_, bytes))
            fail(kCannotCreateFile, path_, errno);
    }
    void commit() {
        int err = ::fsync(fd_) != 0 ? errno : 0;
        if (::close(fd_) != 0 && err == 0)
            err = errno;
        fd_ = -1;
        if (err == 0 && ::rename(temp_.constData(), target_.constData()) != 0)
            err = errno;
        if (err != 0)
            fail(kCannotCreateFile, path_, err);
        committed_ = true;
        syncFolder(folderOf(target_));
    }

private:
    QString path_;
    QByteArray target_;
    QByteArray temp_;
    int fd_ = -1;
    bool committed_ = false;
};

// A file opened for reading, closed with this object; not open when the file is missing.
class ReadingFile {
public:
    explicit ReadingFile(const QString& path) : path_(path) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            if (errno != ENOENT)
                fail(kCannotOpenFile, path_, errno);
            return;
        }
        struct stat info {};
        if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
            ::close(fd_);
            fail(kCannotOpenFile, path_, EISDIR);
        }
    }
    ~ReadingFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ReadingFile(const ReadingFile&) = delete;
    ReadingFile& operator=(const ReadingFile&) = delete;

    bool exists() const { return fd_ >= 0; }
    // Appends up to `count` bytes to `into`; fewer only at the file's end.
    qsizetype append(QByteArray& into, qsizetype count) {
        const qsizetype start = into.size();
        into.resize(start + count);
        qsizetype got = 0;
        while (got < count) {
            const ssize_t n = ::read(fd_, into.data() + start + got, size_t(count - got));
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                fail(kCannotOpenFile, path_, errno);
            }
            got += n;
        }
        into.resize(start + got);
        return got;
    }
    void appendAll(QByteArray& into) {
        while (append(into, kBlock) == kBlock) {
        }
    }
    static constexpr qsizetype kBlock = 64 * 1024;

private:
    QString path_;
    int fd_ = -1;
};

bool startsWithUtf16Mark(QByteArrayView bytes) {
    return bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff");
}

// Lines split and decoded each on its own, with no byte-order mark to look for: a part of
// a file that starts at one of its lines.
QStringList decodeLinesFrom(QByteArrayView bytes) {
    QStringList lines;
    const char* data = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(decodeLine(bytes.sliced(start, i - start)));
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(decodeLine(bytes.sliced(start)));
    return lines;
}

// Whether whole lines are already as writing stores them: valid UTF-8 (so every line is),
// every line ended by CR LF and no other CR or LF among them. A line that starts with a
// byte-order mark reads without it, so one anywhere is left to decoding.
bool writtenAsStored(QByteArrayView lines) {
    if (lines.isEmpty())
        return true;
    if (!lines.endsWith("\r\n") || !lines.isValidUtf8() || lines.contains("\xef\xbb\xbf"))
        return false;
    const char* begin = lines.data();
    const char* end = begin + lines.size();
    qsizetype lineEnds = 0;
    for (const char* p = begin;
         (p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))); ++p) {
        if (p == begin || p[-1] != '\r')
            return false;
        ++lineEnds;
    }
    return std::count(begin, end, '\r') == lineEnds;
}

} // namespace

namespace TextFile {

QStringList decodeLines(const QByteArray& bytes) {
    if (startsWithUtf16Mark(bytes)) {
        const bool little = bytes.at(0) == '\xff';
        QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::ConvertInitialBom);
        return splitLines(withoutLoneSurrogates(utf16(QByteArrayView(bytes).sliced(2))));
    }
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xef\xbb\xbf"))
        rest = rest.sliced(3);
    return decodeLinesFrom(rest);
}

bool forEachLineIfExists(const QString& path, const std::function<void(QStringView)>& take) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
        fail(kCannotOpenFile, path, errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        fail(kCannotOpenFile, path, EISDIR);
    }
    // A line of ASCII, as the program writes its lines, is widened into one buffer that
    // every such line reuses (Qt's assignment from Latin-1 keeps a buffer that is large
    // enough); any other is decoded as readLines decodes it.
    QString ascii;
    const auto hand = [&take, &ascii](QByteArrayView bytes) {
        const QLatin1StringView latin(bytes.data(), bytes.size());
        if (!QtPrivate::isAscii(latin))
            return take(decodeLine(bytes));
        ascii = latin;
        take(ascii);
    };
    // The lines are cut from chunks as they come; a line that a chunk cuts waits in `pending`.
    QByteArray pending;
    bool first = true;
    bool afterCr = false; // the last chunk ended a line with CR: an LF that follows is its end
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            fail(kCannotOpenFile, path, err);
        }
        if (n == 0)
            break;
        QByteArrayView chunk(buffer, n);
        if (first) {
            first = false;
            if (chunk.startsWith("\xff\xfe") || chunk.startsWith("\xfe\xff")) {
                // UTF-16 comes whole, as readLinesIfExists reads it.
                ::close(fd);
                for (const QString& line : readLinesIfExists(path).value_or(QStringList()))
                    take(line);
                return true;
            }
            if (chunk.startsWith("\xef\xbb\xbf"))
                chunk = chunk.sliced(3);
        }
        qsizetype start = 0;
        if (afterCr && !chunk.isEmpty() && chunk.front() == '\n')
            start = 1;
        afterCr = false;
        // The next CR and the next LF, each found by memchr and looked for again only once
        // passed: a file of LF alone is not searched for a CR at every line.
        const char* const bytes = chunk.data();
        const qsizetype size = chunk.size();
        const auto next = [bytes, size](char c, qsizetype from) {
            const void* at = std::memchr(bytes + from, c, size_t(size - from));
            return at ? static_cast<const char*>(at) - bytes : size;
        };
        qsizetype nextCr = -1;
        qsizetype nextLf = -1;
        for (qsizetype i = start; i < size; ++i) {
            if (nextCr < i)
                nextCr = next('\r', i);
            if (nextLf < i)
                nextLf = next('\n', i);
            i = std::min(nextCr, nextLf);
            if (i == size)
                break;
            const char c = bytes[i];
            const QByteArrayView piece = chunk.sliced(start, i - start);
            if (pending.isEmpty()) {
                hand(piece);
            } else {
                pending += piece;
                hand(pending);
                pending.clear();
            }
            if (c == '\r') {
                if (i + 1 == chunk.size())
                    afterCr = true;
                else if (chunk[i + 1] == '\n')
                    ++i;
            }
            start = i + 1;
        }
        pending += chunk.sliced(start);
    }
    ::close(fd);
    if (!pending.isEmpty())
        hand(pending);
    return true;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray encode(const QStringList& lines) {
    QByteArray bytes;
    // The reader drops a byte-order mark at the start of the file: one in front keeps a first
    // line that starts with U+FEFF whole.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        bytes += "\xef\xbb\xbf";
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<QByteArray> readBytesIfExists(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        fail(kCannotOpenFile, path, errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        fail(kCannotOpenFile, path, EISDIR);
    }
    QByteArray bytes;
    if (info.st_size > 0) // a long history is read without growing the buffer again and again
        bytes.reserve(qsizetype(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            fail(kCannotOpenFile, path, err);
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

std::optional<QStringList> readLinesIfExists(const QString& path) {
    if (const std::optional<QByteArray> bytes = readBytesIfExists(path))
        return decodeLines(*bytes);
    return std::nullopt;
}

QStringList readLines(const QString& path) {
    if (auto lines = readLinesIfExists(path))
        return *lines;
    fail(kCannotOpenFile, path, ENOENT);
}

void writeLines(const QString& path, const QStringList& lines) {
    writeBytes(path, encode(lines));
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    ReplacingWrite file(path);
    file.put(bytes);
    file.commit();
}

std::optional<QString> readFirstLineIfExists(const QString& path) {
    ReadingFile file(path);
    if (!file.exists())
        return std::nullopt;
    QByteArray bytes;
    qsizetype scanned = 0;
    for (;;) {
        const bool atEnd = file.append(bytes, ReadingFile::kBlock) < ReadingFile::kBlock;
        if (scanned == 0 && startsWithUtf16Mark(bytes)) {
            file.appendAll(bytes);
            return decodeLines(bytes).value(0);
        }
        const qsizetype skip = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
        for (qsizetype i = std::max(scanned, skip); i < bytes.size(); ++i) {
            if (bytes.at(i) == '\r' || bytes.at(i) == '\n')
                return decodeLine(QByteArrayView(bytes).sliced(skip, i - skip));
        }
        scanned = bytes.size();
        if (atEnd)
            return decodeLines(bytes).value(0);
    }
}

void prependLine(const QString& path, const QString& line) {
    ReadingFile old(path);
    ReplacingWrite file(path);
    file.put(line.toUtf8() + "\r\n");
    if (!old.exists()) {
        file.commit();
        return;
    }
    // Whole lines are passed on as they are when they already are what writing stores, and
    // re-encoded otherwise; a line cut by the end of a block waits for the next one.
    const auto passOn = [&file](QByteArrayView lines) {
        if (writtenAsStored(lines))
            file.put(lines);
        else
            file.put(encode(decodeLinesFrom(lines)));
    };
    QByteArray pending;
    bool first = true;
    for (;;) {
        const qsizetype before = pending.size();
        const bool atEnd = old.append(pending, ReadingFile::kBlock) < ReadingFile::kBlock;
        if (first) {
            first = false;
            if (startsWithUtf16Mark(pending)) {
                old.appendAll(pending);
                file.put(encode(decodeLines(pending)));
                break;
            }
            if (pending.startsWith("\xef\xbb\xbf"))
                pending.remove(0, 3);
        }
        // Only the bytes just read can hold a line end: what waited holds none.
        const qsizetype lastEnd = QByteArrayView(pending).sliced(before).lastIndexOf('\n');
        const qsizetype whole = lastEnd < 0 ? 0 : before + lastEnd + 1;
        passOn(QByteArrayView(pending).first(whole));
        if (atEnd) {
            passOn(QByteArrayView(pending).sliced(whole));
            break;
        }
        pending.remove(0, whole);
    }
    file.commit();
}

void remove(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0 && errno != ENOENT) {
        const int err = errno;
        throw TempikError(
            QStringLiteral("Soubor \"%1\" nelze smazat. %2").arg(path, czechErrnoReason(err)));
    }
    syncFolder(folderOf(name));
}

bool isTemporaryOf(const QString& fileName, const QString& target) {
    if (fileName.size() != target.size() + 7 || !fileName.startsWith(target) ||
        fileName.at(target.size()) != QLatin1Char('.'))
        return false;
    for (qsizetype i = target.size() + 1; i < fileName.size(); ++i) {
        const QChar c = fileName.at(i);
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

} // namespace TextFile

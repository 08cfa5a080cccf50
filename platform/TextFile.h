// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The program's text files: one record per line. A line ends at CR LF, a lone CR or a lone
// LF; a last line without a line end still counts.
//
// Reading decodes every line on its own: a line that is valid UTF-8 is UTF-8, any other
// line is Windows-1250 (files made on Windows keep working, and one damaged line cannot
// turn the rest of the file into gibberish). A UTF-8 byte-order mark is dropped; a file
// that starts with a UTF-16 byte-order mark is read as UTF-16, half of a surrogate pair in it
// as U+FFFD.
//
// Writing stores the text exactly as it was decoded, in UTF-8, every line ended by CR LF:
// a line read as Windows-1250 reads back as the same text. The bytes go to a temporary
// file in the same folder, which is synced and then renamed over the old file, and the
// folder is synced too: a crash, a power cut or a full disk leaves the old file or the new
// one, never half of either.
//
// Errors are TempikError with the system's reason in Czech.
namespace TextFile {

QStringList decodeLines(const QByteArray& bytes);
QStringList splitLines(const QString& text);
QByteArray encode(const QStringList& lines);

// Throws TempikError "Soubor „<path>“ nelze otevřít. <reason>" when the file cannot be read.
QStringList readLines(const QString& path);
// The same, but a missing file gives no lines at all instead of an error.
std::optional<QStringList> readLinesIfExists(const QString& path);

// The same, line by line: each line is handed to `take` (the view lasts for the call) and
// none is kept, so a long file read once costs no list of lines. False when the file is
// missing.
bool forEachLineIfExists(const QString& path, const std::function<void(QStringView)>& take);

// Throws TempikError "Soubor „<path>“ nelze vytvořit. <reason>" when it cannot be written;
// the old content then stays whole and no temporary file is left.
void writeLines(const QString& path, const QStringList& lines);

// The first line of the file as readLines would decode it, read no further than its line
// end; empty for an empty file, nothing when the file does not exist. Errors as readLines.
std::optional<QString> readFirstLineIfExists(const QString& path);

// `line` put on top of the file's lines: the file is replaced whole, as writeLines would
// replace it with `line` and the lines readLinesIfExists gives (none for a missing file),
// byte for byte. The old lines that are already stored that way (valid UTF-8, ended by
// CR LF) are copied as they are, block by block, and only the others are decoded and
// written anew, so a long file costs a copy and never all its lines in memory. Throws
// TempikError "Cannot open file ..." when the old file cannot be read and "Cannot create
// file ..." when the new one cannot be written; the old content then stays whole.
void prependLine(const QString& path, const QString& line);

// A file's bytes as they are, read and written (whole, as above) with the same errors.
std::optional<QByteArray> readBytesIfExists(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// Removes the file (a missing one is fine) and syncs its folder, so the removal survives a
// power cut. Throws TempikError when the file stays.
void remove(const QString& path);

// Whether the file name is one of the temporary files that writing `target` makes (the
// target's name, a full stop and six letters or digits, as QSaveFile makes them too).
bool isTemporaryOf(const QString& fileName, const QString& target);

} // namespace TextFile

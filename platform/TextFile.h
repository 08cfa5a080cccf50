#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's text files: one record per line. Read as UTF-8 when the bytes are valid
// UTF-8, otherwise as Windows-1250 (files made on Windows keep working). A line ends at
// CR LF, a lone CR or a lone LF; a last line without a line end still counts. Written in
// UTF-8, every line ended by CR LF, through a temporary file that replaces the old one, so
// a crash or a full disk never leaves half a file.
namespace TextFile {

QString decode(const QByteArray& bytes);
QStringList splitLines(const QString& text);
QByteArray encode(const QStringList& lines);

// Throws TempikError "Cannot open file ..." when the file cannot be read.
QStringList readLines(const QString& path);

// Throws TempikError "Cannot create file "<path>". <reason>" when it cannot be written;
// the old content then stays whole.
void writeLines(const QString& path, const QStringList& lines);

} // namespace TextFile

#pragma once

#include <QString>

// The full path of the running executable, read from /proc/self/exe.
QString executablePath();

// The folder of the given executable followed by "/Data/"; every file of the program is
// addressed as this folder followed by the file's name.
QString dataFolderFor(const QString& executable);

// Why the data folder cannot hold the program's files (in Czech, with the system's reason),
// or an empty text when it can.
QString dataFolderProblem(const QString& folder);

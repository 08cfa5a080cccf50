// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// The full path of the running executable, read from /proc/self/exe.
QString executablePath();

// The executable's folder followed by "/Data/": the files that ship with the program (clock
// faces, the default melody, the help page) are read from here.
QString shippedFolderFor(const QString& executable);

// $XDG_DATA_HOME/tempik/, or ~/.local/share/tempik/ when XDG_DATA_HOME is unset or relative.
QString userDataFolder();

// Whether a file can be made in the folder; tried for real, so read-only mounts count.
bool canCreateFilesIn(const QString& folder);

// Makes each missing folder of the absolute path readable by the user alone, as the XDG base
// directory rules ask of the user's own folders. False when one cannot be made.
bool makeFoldersForUser(const QString& path);

// The one folder for everything the program writes (settings, history, saved times and the
// other files of a run); every such file is addressed as this folder followed by its name.
// A copy in one's home or a build folder keeps it all in its own Data/ folder; an installation
// that the user cannot write to keeps it in userDataFolder(), which is made (for the user's
// eyes only) when missing.
QString dataFolderFor(const QString& executable,
                      const std::function<bool(const QString&)>& writable = canCreateFilesIn);
// Why the data folder cannot hold the program's files (in Czech, with the system's reason),
// or an empty text when it can.
QString dataFolderProblem(const QString& folder);

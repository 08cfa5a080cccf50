// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <functional>

// The names of the files the program keeps in its data folder, spelled here only.
namespace DataFileNames {
inline constexpr QLatin1String kSettings("Tempik.dat");
inline constexpr QLatin1String kHistory("Historie.txt");
inline constexpr QLatin1String kRunFacts("HistorieBehu.txt"); // see app/RunFacts.h
inline constexpr QLatin1String kSavedTimes("Stopky.txt");
inline constexpr QLatin1String kCheckpoint("Beh.txt"); // the current run, see app/RunCheckpoint.h
inline constexpr QLatin1String kSkins("Skiny");        // a folder: the clock faces
} // namespace DataFileNames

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

// The file that the installation puts into the Data/ folder beside an installed program.
// Its users' files never live there, whoever runs the program (root too): the folder
// belongs to the installation, which may replace or remove it.
constexpr const char* kInstalledMarker = "Instalace.txt";
bool isInstalledCopy(const QString& executable);

// The one folder for everything the program writes (settings, history, saved times and the
// other files of a run); every such file is addressed as this folder followed by its name.
// A copy in one's home or a build folder keeps it all in its own Data/ folder; an installed
// program, or a copy whose Data/ cannot be written, keeps it in userDataFolder(), which is
// made (for the user's eyes only) when missing.
QString dataFolderFor(const QString& executable,
                      const std::function<bool(const QString&)>& writable = canCreateFilesIn);

// The files a run writes that are the user's own: the settings, the history, the saved
// times and the checkpoint of a run that ended without its exit save.
QStringList userFileNames();

// A data folder that is not the one beside the program starts from the user's files beside
// it, if there are any: they are copied (never moved or changed) into `dataFolder`, each
// whole, Tempik.dat last. A folder that holds Tempik.dat already is the user's own and gets
// nothing; one that an interrupted copy left without it gets the files it lacks. In an
// installed program's folder only the files of the user who runs it count (root's, left
// there by an earlier version). Returns the names copied; TempikError when one cannot be.
QStringList carryUserFiles(const QString& shippedFolder, const QString& dataFolder, bool installed);
// The notice that tells the user where the data live from now on; empty when no file
// worth telling was carried.
QString carriedFilesMessage(const QStringList& names, const QString& shippedFolder,
                            const QString& dataFolder, bool installed);
// Why the data folder cannot hold the program's files (in Czech, with the system's reason),
// or an empty text when it can.
QString dataFolderProblem(const QString& folder);

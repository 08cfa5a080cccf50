// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Pieces of the program's Czech messages.

// The reason of a failed system call, in Czech, from its error number: "Na disku není dost
// místa." for ENOSPC and so on. An error number without a text of its own still gets a
// Czech sentence with its number, never an English "Unknown error".
QString czechErrnoReason(int errnum);

// A file error: `head`, translated, with the path in place of its %1, and the reason.
QString fileErrorText(const char* head, const QString& path, int errnum);
// The heads of fileErrorText().
inline constexpr const char* kCannotOpenFile =
    QT_TRANSLATE_NOOP("MessageTexts", "Soubor „%1“ nelze otevřít.");
inline constexpr const char* kCannotCreateFile =
    QT_TRANSLATE_NOOP("MessageTexts", "Soubor „%1“ nelze vytvořit.");

// A value quoted inside a message: at most maxChars characters of it (then "…" and how
// long it is), with line ends, tabs and other control characters shown as visible
// symbols, so a damaged line can neither flood a box nor break its layout.
QString quotedForMessage(const QString& value, qsizetype maxChars = 200);

// The text of the standard error box: a full stop is appended when the last character
// sorts after ".".
QString errorBoxText(const QString& text);

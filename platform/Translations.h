// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QProcessEnvironment;

// The program's texts are written in Czech and translated into the languages below. The
// window speaks the session's language as gettext programs pick it from the environment, so
// Tempik agrees with the rest of the desktop: the list in LANGUAGE ("fr:de"), else the
// locale of the messages (LC_ALL, LC_MESSAGES, LANG, the first one set). The first language
// of that list that Tempik has wins; a session in other languages only gets English, one in
// no language (C, POSIX, nothing set) the Czech texts. Qt's own texts (file dialogs, context
// menus) follow the same language, so a window never mixes two. Dates, times and numbers are
// no part of this: they follow the locale.
namespace Translations {

inline constexpr const char* kSourceLanguage = "cs";

// The languages with a translation of the program's texts.
QStringList translatedLanguages();

// The language the program speaks in that environment: "cs", "en", "de" or "sk".
QString programLanguage(const QProcessEnvironment& environment);

// programLanguage() of this process's environment.
QString sessionLanguage();

// The program's translation of `language` (":/i18n/tempik_en.qm"); empty for Czech.
QString programTranslationFile(const QString& language);

// Puts the texts of `language` into the application: Qt's own (qtbase_<language>.qm from
// Qt's translations folder, when the system has it, and ours of the texts it lacks,
// :/i18n/qtbase_supplement_<language>.qm) and the program's. Czech takes Qt's only.
// Returns false when a translation the language needs could not be loaded; the texts then
// stay as they are (Czech, Qt's English).
bool install(QCoreApplication& app, const QString& language);

// install() for the session's language, with speakInLibraries(); returns the language.
QString installForSession(QCoreApplication& app);

// The locale of dates, times, numbers and the names of days and months: the session's, but
// a session in no language (LANG=C, POSIX) that reads the program's texts in `language`
// gets that language's locale, so a calendar does not name its months in English beside
// Czech texts.
QLocale programLocale(const QLocale& system, const QString& language);

// The messages of the libraries that translate through gettext (GStreamer's reasons in a
// box) in the program's language where the C library was left without one: a session in no
// language (C, C.UTF-8, POSIX), or in a locale the machine never generated, would give them
// in English. Then gettext reads its messages as in C.UTF-8, which follows LANGUAGE, and
// LANGUAGE, unless the session set it, names `language`. A session in a locale the machine
// has stays as it is.
void speakInLibraries(const QString& language);

} // namespace Translations

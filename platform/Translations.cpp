// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTranslator>

#include <clocale>
#include <cstring>
#include <libintl.h>

namespace Translations {

namespace {

// "C", "POSIX" and their variants ("C.UTF-8") name no language.
bool namesNoLanguage(const QString& locale) {
    const QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// The languages gettext would try, best first. LANGUAGE, when set, stands alone; gettext
// ignores it when the messages' locale is plain C or POSIX ("C.UTF-8" does not count).
QStringList sessionLanguages(const QProcessEnvironment& environment) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    const bool plainC =
        locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX");
    const QStringList listed =
        environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (!plainC && !listed.isEmpty())
        return listed;
    return locale.isEmpty() ? QStringList() : QStringList{locale};
}

} // namespace

QStringList translatedLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("sk")};
}

QString programLanguage(const QProcessEnvironment& environment) {
    const QStringList translated = translatedLanguages();
    const QStringList languages = sessionLanguages(environment);
    for (const QString& entry : languages) {
        // gettext stops at C too and shows the untranslated texts.
        if (namesNoLanguage(entry))
            return QString::fromLatin1(kSourceLanguage);
        // "de_AT.UTF-8", "de_DE@euro", "de": the language is the first part.
        const QString language = entry.section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .section(QLatin1Char('@'), 0, 0)
                                     .toLower();
        if (language == QLatin1String(kSourceLanguage) || translated.contains(language))
            return language;
    }
    return languages.isEmpty() ? QString::fromLatin1(kSourceLanguage) : QStringLiteral("en");
}

QString sessionLanguage() {
    return programLanguage(QProcessEnvironment::systemEnvironment());
}

QString programTranslationFile(const QString& language) {
    if (!translatedLanguages().contains(language))
        return {};
    return QStringLiteral(":/i18n/tempik_%1.qm").arg(language);
}

bool install(QCoreApplication& app, const QString& language) {
    bool complete = true;
    // Ours first: a translator installed later is asked first, so the system's file wins
    // where it has the text.
    auto* supplement = new QTranslator(&app);
    if (supplement->load(QStringLiteral(":/i18n/qtbase_supplement_") + language))
        QCoreApplication::installTranslator(supplement);
    else
        delete supplement;
    // Qt's texts are English already, but the English file still carries Qt's plural forms.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    const QString own = programTranslationFile(language);
    if (!own.isEmpty()) {
        auto* program = new QTranslator(&app);
        if (program->load(own)) {
            QCoreApplication::installTranslator(program);
        } else {
            delete program;
            complete = false;
        }
    }
    return complete;
}

QString installForSession(QCoreApplication& app) {
    const QString language = sessionLanguage();
    install(app, language);
    speakInLibraries(language);
    return language;
}

QLocale programLocale(const QLocale& system, const QString& language) {
    if (system.language() != QLocale::C)
        return system;
    return QLocale(language);
}

void speakInLibraries(const QString& language) {
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (!messages)
        return;
    const bool plain = std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0;
    if (!plain && std::strncmp(messages, "C.", 2) != 0)
        return; // a locale with a language of its own
    // gettext passes LANGUAGE over in the plain "C" locale only.
    if (plain && !std::setlocale(LC_MESSAGES, "C.UTF-8"))
        return;
    if (qEnvironmentVariableIsEmpty("LANGUAGE"))
        qputenv("LANGUAGE", language.toUtf8());
    // gettext keeps the messages it has looked up until the domain is set again.
    textdomain(textdomain(nullptr));
}

} // namespace Translations

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstring>
#include <libintl.h>

namespace Translations {

QStringList translatedLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de")};
}

QString programLanguage(const QStringList& uiLanguages) {
    const QStringList translated = translatedLanguages();
    for (const QString& tag : uiLanguages) {
        // "de-DE", "de_AT", "de-Latn-DE": the language is the first part.
        const QString language =
            tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String(kSourceLanguage) || translated.contains(language))
            return language;
    }
    return QString::fromLatin1(kSourceLanguage);
}

QString programTranslationFile(const QString& language) {
    if (!translatedLanguages().contains(language))
        return {};
    return QStringLiteral(":/i18n/tempik_%1.qm").arg(language);
}

bool install(QCoreApplication& app, const QString& language) {
    bool complete = true;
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
    const QString language = programLanguage(QLocale::system().uiLanguages());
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

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the program speaks, the translations it loads, and the files it writes, which
// stay the same whatever the language.

#include "app/RunCheckpoint.h"
#include "app/RunHistoryDays.h"
#include "app/RunRecord.h"
#include "app/RunTime.h"
#include "app/SettingsFile.h"
#include "desktop/HelpPage.h"
#include "platform/DataFolder.h"
#include "platform/Translations.h"
#include "stopwatch/SavedTimes.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTranslator>

#include <clocale>
#include <libintl.h>

namespace {

// Everything a run writes, made with the program's own functions. The time of day follows
// the locale the program is given (the system's), never the language of its texts.
QMap<QString, QByteArray> writeEveryFile(const QString& folder) {
    // This locale is fixed and shared by each call, so when the test compares two folders a
    // difference can come only from the translations or the default locale, not from the times of
    // day.
    const QLocale locale(QLocale::Czech, QLocale::Czechia);
    const QDate start(2026, 12, 16);
    const QTime startTime(8, 5, 3);
    RunCheckpoint run;
    run.startDateText = historyDateText(start);
    run.startTimeText = timeOfDayText(startTime, locale);
    run.startTotalText = durationText({12, 3, 4, 5});
    run.runText = durationText({0, 1, 2, 3});
    run.dateText = historyDateText(start);
    run.timeText = timeOfDayText(QTime(9, 7, 6), locale);
    run.firstRunFlag = QStringLiteral("0");
    // Built before historyTopLine is set, because the line is made from the run itself. The same
    // text then becomes the run's historyTopLine and the one line of Historie.txt, so saveRun
    // meets a history whose top line agrees with what the run remembers.
    const QString older = RunCheckpointFile::historyLine(run);
    run.historyTopLine = older;

    FolderRunFiles files(folder + QLatin1Char('/'), InPlaceFile::Sync::Waiting);
    // These paths lie under the folder given, so the written bytes differ from one folder to the
    // next by that path alone. The comparing test puts a placeholder in its place before it looks
    // at the bytes.
    const Settings settings{folder + QStringLiteral("/Skiny/Hodiny.bmp"),
                            folder + QStringLiteral("/Alarm.mid"), run.startTotalText,
                            QStringLiteral("0")};
    files.write(QStringLiteral("Historie.txt"), {older});
    // No write here names Tempik.dat, yet the loop below collects it: it has to come from this
    // call.
    RunRecord::saveRun(files, settings, run);
    // Read back from the disk after saveRun, so that the report below is reckoned from the stored
    // history and not from the lines in memory. The result is dereferenced unchecked, which relies
    // on the write two lines up.
    const QStringList history = *files.read(QStringLiteral("Historie.txt"));
    files.write(DataFileNames::kCheckpoint, RunCheckpointFile::fileLines(run));
    files.write(QStringLiteral("Stopky.txt"),
                {savedTimeLine(savedTimeDateText(start), QStringLiteral("00:01:02,3"),
                               QStringLiteral("poznámka"))});
    // UTC keeps the time zone of the machine out of the report.
    const RunHistoryDays days(history, locale, QTimeZone::utc());
    files.write(QStringLiteral("Report.csv"), days.csvLines(days.range(ChartPeriod::Days7, start)));

    QMap<QString, QByteArray> bytes;
    for (const QString& name :
         {QStringLiteral("Tempik.dat"), QStringLiteral("Historie.txt"), QStringLiteral("Beh.txt"),
          QStringLiteral("Stopky.txt"), QStringLiteral("Report.csv")}) {
        QFile file(folder + QLatin1Char('/') + name);
        // A file that can't be opened only warns here. Its entry still goes into the map, with
        // empty bytes, and the caller's check for empty values then fails with the file's name.
        if (!file.open(QIODevice::ReadOnly))
            qWarning("missing %s", qPrintable(name));
        bytes.insert(name, file.readAll());
    }
    return bytes;
}

// Finds the translators by their parent, the application, so it reaches only those installed as
// its children. findChildren returns a list of its own, which is why the children can be deleted
// while it is walked.
void removeTranslators() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

// Each slot with a twin ending in _data runs once for every row the twin adds. Several of them
// change what the whole process shares (translators, default locale, LC_MESSAGES, LANGUAGE):
// cleanup puts back the first two, and the gettext test looks after the others itself.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every row, a failed one too, so that a row never inherits the
    // translators or the default locale of the one before it.
    void cleanup() {
        removeTranslators();
        QLocale::setDefault(QLocale::c());
    }

    // The variables as gettext reads them; the first language Tempik has wins, English stands
    // in for the languages it lacks, Czech for none.
    void languageFollowsTheSession_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("language");
        // Each variable is written whole, as NAME=value, and is taken apart in the test.
        auto row = [](const char* name, QStringList variables, const char* language) {
            QTest::newRow(name) << variables << QString::fromLatin1(language);
        };
        row("Czech", {"LANG=cs_CZ.UTF-8"}, "cs");
        row("German of Austria", {"LANG=de_AT.UTF-8"}, "de");
        row("English of Britain", {"LC_ALL=en_GB.UTF-8"}, "en");
        row("Slovak", {"LANG=sk_SK.UTF-8"}, "sk");
        // The codeset and the modifier after the language play no part: de_DE.ISO-8859-15@euro
        // comes down to de.
        row("modifier", {"LANG=de_DE.ISO-8859-15@euro"}, "de");
        row("French", {"LANG=fr_FR.UTF-8"}, "en");
        row("Polish", {"LC_ALL=pl_PL.UTF-8"}, "en");
        // French is passed over and the list goes on to German. English would stand in only if the
        // whole list held nothing Tempik has.
        row("LANGUAGE=fr:de", {"LANGUAGE=fr:de", "LANG=fr_FR.UTF-8"}, "de");
        row("LANGUAGE=sk:cs:de", {"LANGUAGE=sk:cs:de", "LANG=de_DE.UTF-8"}, "sk");
        row("LANGUAGE before the locale", {"LANGUAGE=de_AT:en", "LC_ALL=cs_CZ.UTF-8"}, "de");
        // Once LANGUAGE counts, LANG is no longer asked for a language: the list ends after
        // French, so the answer is English and not the German of LANG.
        row("LANGUAGE stands alone", {"LANGUAGE=fr", "LANG=de_DE.UTF-8"}, "en");
        // An empty variable counts as one that isn't set, so LANG decides.
        row("empty LANGUAGE", {"LANGUAGE=", "LANG=sk_SK.UTF-8"}, "sk");
        // C.UTF-8 leaves LANGUAGE in force, unlike the plain C of the next row. Without LANGUAGE
        // it means no language and gives Czech, as a row further down expects.
        row("LANGUAGE with C.UTF-8", {"LANGUAGE=fr:en", "LC_ALL=C.UTF-8"}, "en");
        row("LANGUAGE under LANG=C", {"LANGUAGE=de", "LANG=C"}, "cs");
        row("LANGUAGE with nothing set", {"LANGUAGE=de"}, "cs");
        // C ends the list: French is passed over, then C asks for untranslated texts, which are
        // Czech, and the German after it is never reached.
        row("C in LANGUAGE", {"LANGUAGE=fr:C:de", "LANG=de_DE.UTF-8"}, "cs");
        // LC_ALL goes before LC_MESSAGES, and that before LANG. The three name different languages
        // here, so a wrong order would show in the result.
        row("LC_ALL first", {"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=sk_SK.UTF-8", "LANG=cs_CZ.UTF-8"},
            "de");
        row("LC_MESSAGES before LANG", {"LC_MESSAGES=sk_SK.UTF-8", "LANG=de_DE.UTF-8"}, "sk");
        row("empty LC_ALL", {"LC_ALL=", "LANG=sk_SK.UTF-8"}, "sk");
        // C is a value like any other in that order: LC_MESSAGES=C wins over the German of LANG,
        // it isn't skipped.
        row("LC_MESSAGES=C", {"LC_MESSAGES=C", "LANG=de_DE.UTF-8"}, "cs");
        row("LANG=C", {"LANG=C"}, "cs");
        row("LANG=POSIX", {"LANG=POSIX"}, "cs");
        row("LANG=C.UTF-8", {"LANG=C.UTF-8"}, "cs");
        row("nothing set", {}, "cs");
    }
    void languageFollowsTheSession() {
        QFETCH(QStringList, variables);
        QFETCH(QString, language);
        QProcessEnvironment environment;
        // The environment starts out empty, so the language of the session that runs the tests
        // can't leak in. HOME keeps it from being wholly empty in the row with nothing set.
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/user"));
        // Split at the first equals sign only: the name is what stands before it, the value all
        // the rest. "LANGUAGE=" is therefore inserted with an empty value, which is what the rows
        // with empty variables need.
        for (const QString& variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1));
        QCOMPARE(Translations::programLanguage(environment), language);
    }

    // The program's texts and Qt's (file dialogs, context menus) come in one language: Qt's
    // standard buttons too, which Debian's Slovak file of Qt lacks.
    void bothTranslationsAreLoaded_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menuItem");
        // The expected texts go through fromUtf8 since they hold accented letters; the language
        // code is plain ASCII and names the row as well.
        auto row = [](const char* language, const char* ours, const char* button,
                      const char* menuItem) {
            QTest::newRow(language) << QString::fromLatin1(language) << QString::fromUtf8(ours)
                                    << QString::fromUtf8(button) << QString::fromUtf8(menuItem);
        };
        // Czech is the language of the program's source texts and English that of Qt's, so in
        // these two rows one side is expected to come back just as it was asked for.
        row("cs", "Přístup odepřen.", "Zrušit", "Vybrat vše");
        row("en", "Permission denied.", "Cancel", "Select All");
        row("de", "Zugriff verweigert.", "Abbrechen", "Alles auswählen");
        row("sk", "Prístup zamietnutý.", "Zrušiť", "Vybrať všetko");
    }
    void bothTranslationsAreLoaded() {
        QFETCH(QString, language);
        QFETCH(QString, ours);
        QFETCH(QString, button);
        QFETCH(QString, menuItem);
        QVERIFY(Translations::install(*QCoreApplication::instance(), language));
        // translate hands back the source text when no translator knows it. A missing translation
        // of the program would show up here as Czech, a missing one of Qt below as English.
        QCOMPARE(QCoreApplication::translate("MessageTexts", "Přístup odepřen."), ours);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), button);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), menuItem);
    }

    void helpPageOfTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<QString>("page");
        QTest::newRow("Czech") << "cs" << true << "Help.html";
        QTest::newRow("English") << "en" << true << "Help.en.html";
        QTest::newRow("German") << "de" << true << "Help.de.html";
        QTest::newRow("Slovak") << "sk" << true << "Help.sk.html";
        // Nothing is created in this row, not even Help.html, and the path of Help.html is still
        // the answer: the last resort is given without looking whether it exists.
        QTest::newRow("German page missing") << "de" << false << "Help.html";
        // Help.fr.html does lie in the folder in this row. The Czech page is expected all the
        // same, so a file with a fitting name isn't enough to have it chosen.
        QTest::newRow("no translation") << "fr" << true << "Help.html";
    }
    void helpPageOfTheLanguage() {
        QFETCH(QString, language);
        QFETCH(bool, shipped);
        QFETCH(QString, page);
        QTemporaryDir folder;
        for (const char* name :
             {"Help.html", "Help.en.html", "Help.de.html", "Help.sk.html", "Help.fr.html"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            // Opening for writing is what creates the empty file; a QFile that is never opened
            // leaves nothing on the disk.
            if (shipped)
                QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(helpPagePath(folder.path(), language), folder.filePath(page));
    }

    // Files written in a German or Slovak session read back in a Czech one: not a byte of
    // them comes from the translations.
    void storedFilesDoNotDependOnTheLanguage_data() {
        QTest::addColumn<QString>("language");
        // Becomes the default locale while the second set of files is written, so that anything
        // formatted with the default instead of a locale passed in would be caught.
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("German") << "de" << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("Slovak") << "sk" << QLocale(QLocale::Slovak, QLocale::Slovakia);
    }

    // A session in no language reads Czech texts, and Czech dates and month names with
    // them; a session with a locale keeps it, whatever the texts' language.
    void localeOfTheSession_data() {
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale>("locale");
        const QLocale czech(QLocale::Czech, QLocale::Czechia);
        const QLocale german(QLocale::German, QLocale::Germany);
        // The C locale has no language, so the locale is made from the language of the texts: cs
        // gives Czech of Czechia and, in the next row, de gives German of Germany.
        QTest::newRow("LANG=C") << QLocale::c() << "cs" << czech;
        QTest::newRow("LANG=C, LANGUAGE=de") << QLocale::c() << "de" << german;
        QTest::newRow("Czech") << czech << "cs" << czech;
        // The country has to survive: the texts are German, but the locale must not turn from
        // Austria into Germany.
        QTest::newRow("Austrian, German texts")
            << QLocale(QLocale::German, QLocale::Austria) << "de"
            << QLocale(QLocale::German, QLocale::Austria);
        QTest::newRow("French, English texts") << QLocale(QLocale::French, QLocale::France) << "en"
                                               << QLocale(QLocale::French, QLocale::France);
    }
    void localeOfTheSession() {
        QFETCH(QLocale, system);
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        const QLocale chosen = Translations::programLocale(system, language);
        QCOMPARE(chosen, locale);
        if (system.language() == QLocale::C) // what the calendar shows
            QCOMPARE(chosen.monthName(12), locale.monthName(12));
    }

    // GStreamer's own reasons (through gettext) come in the program's language where the C
    // library was left without one, and in the session's list of languages where it has one.
    void libraryMessagesSpeakTheLanguage_data() {
        QTest::addColumn<QByteArray>("messagesLocale");
        QTest::addColumn<QByteArray>("languageVariable");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        // The first column is set as LC_MESSAGES of the C library; an empty second column means
        // that LANGUAGE is removed, not that it is set to nothing.
        QTest::newRow("LANG=C, Czech texts") << QByteArray("C") << QByteArray() << "cs"
                                             << "Prostředek nebyl nalezen.";
        // A program asking for a locale the machine doesn't have stays in C, so C stands for that
        // case too.
        QTest::newRow("a locale the machine lacks, German texts")
            << QByteArray("C") << QByteArray() << "de"
            << "Ressource nicht gefunden.";
        // The list of the session goes before the language of the program: German is heard
        // although the program speaks Czech.
        QTest::newRow("LANGUAGE=de:cs set by the session")
            << QByteArray("C") << QByteArray("de:cs") << "cs"
            << "Ressource nicht gefunden.";
        QTest::newRow("LANG=C.UTF-8, Czech texts") << QByteArray("C.UTF-8") << QByteArray() << "cs"
                                                   << "Prostředek nebyl nalezen.";
        QTest::newRow("LANGUAGE=en set by the session")
            << QByteArray("C.UTF-8") << QByteArray("en") << "cs"
            << "Resource not found.";
        // Here the language of the program is English and the reason stays Czech, since a locale
        // that works is left alone.
        QTest::newRow("a Czech locale the machine has stays")
            << QByteArray("cs_CZ.UTF-8") << QByteArray() << "en"
            << "Prostředek nebyl nalezen.";
    }
    void libraryMessagesSpeakTheLanguage() {
        QFETCH(QByteArray, messagesLocale);
        QFETCH(QByteArray, languageVariable);
        QFETCH(QString, language);
        QFETCH(QString, reason);
        const char* domain = "gstreamer-1.0";
        if (!QFile::exists(QStringLiteral("/usr/share/locale/cs/LC_MESSAGES/gstreamer-1.0.mo")))
            QSKIP("GStreamer's translations are not installed");
        // Copied at once, because a later setlocale may overwrite the string this call returns.
        // Passing null only asks and changes nothing.
        const QByteArray keptLocale = std::setlocale(LC_MESSAGES, nullptr);
        const QByteArray keptLanguage = qgetenv("LANGUAGE");
        // Tells a variable set to nothing from one not set at all, so that the end of the test can
        // restore either.
        const bool hadLanguage = qEnvironmentVariableIsSet("LANGUAGE");
        // A refused setlocale leaves the locale as it was and LANGUAGE hasn't been touched yet, so
        // skipping at this point has nothing to put back.
        if (!std::setlocale(LC_MESSAGES, messagesLocale.constData()))
            QSKIP("the machine lacks this locale");
        if (languageVariable.isEmpty())
            qunsetenv("LANGUAGE");
        else
            qputenv("LANGUAGE", languageVariable);
        bindtextdomain(domain, "/usr/share/locale");
        // Without this gettext converts its answer to the character set of the locale, and C has
        // no Czech or German letters. The result is read as UTF-8 below.
        bind_textdomain_codeset(domain, "UTF-8");

        Translations::speakInLibraries(language);
        const QString said = QString::fromUtf8(dgettext(domain, "Resource not found."));

        // Everything is put back before the comparison, because a failing QCOMPARE leaves the
        // function at once and later tests would run with the changed locale and LANGUAGE.
        std::setlocale(LC_MESSAGES, keptLocale.constData());
        if (hadLanguage)
            qputenv("LANGUAGE", keptLanguage);
        else
            qunsetenv("LANGUAGE");
        textdomain(textdomain(nullptr)); // gettext forgets the messages it looked up
        QCOMPARE(said, reason);
    }

    // Files written in a German session read back in a Czech one: not a byte of them comes
    // from the translations.
    void storedFilesDoNotDependOnTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        QTemporaryDir czech, other;
        // This set has to be written first, while no translator is installed and the texts are
        // still the Czech of the source.
        const QMap<QString, QByteArray> inCzech = writeEveryFile(czech.path());
        QVERIFY(Translations::install(*QCoreApplication::instance(), language));
        QLocale::setDefault(locale);
        const QMap<QString, QByteArray> inOther = writeEveryFile(other.path());
        for (auto it = inCzech.cbegin(); it != inCzech.cend(); ++it) {
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
            // Both sides are copies, so the maps stay as they were. With the paths replaced,
            // Alarm.mid is listed as <folder>/Alarm.mid on both sides and the temporary names no
            // longer matter.
            QCOMPARE(inOther.value(it.key()).replace(other.path().toUtf8(), "<folder>"),
                     QByteArray(it.value()).replace(czech.path().toUtf8(), "<folder>"));
        }

        // From here on the test plays the Czech session that opens the files of the other one: no
        // translators, and a Czech default locale.
        removeTranslators();
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        FolderRunFiles files(other.path() + QLatin1Char('/'));
        FolderRunFiles czechFiles(czech.path() + QLatin1Char('/'));
        const QString total =
            SettingsFile::fromLines(*files.read(QStringLiteral("Tempik.dat")), other.path())
                .totalRunText;
        // Equal bytes alone would not show that the stored total can be read, so it is parsed
        // first and then compared with the one from the Czech folder.
        QVERIFY(parseDurationText(total));
        QCOMPARE(total, SettingsFile::fromLines(*czechFiles.read(QStringLiteral("Tempik.dat")),
                                                czech.path())
                            .totalRunText);
        QVERIFY(RunCheckpointFile::fromFileLines(*files.read(QStringLiteral("Beh.txt"))));
        const SavedTimeEntry saved =
            splitSavedTimeLine(files.read(QStringLiteral("Stopky.txt"))->constFirst());
        // The accented letter shows that the note comes through the encoding of the file unharmed.
        QCOMPARE(saved.note, QStringLiteral("poznámka"));
        const RunHistoryDays days(*files.read(QStringLiteral("Historie.txt")),
                                  QLocale(QLocale::Czech, QLocale::Czechia), QTimeZone::utc());
        // No line of the history may be passed over, neither the one written first nor what
        // saveRun made of it.
        QCOMPARE(days.skippedLines(), 0);
    }
};

// Makes a QCoreApplication, which is enough for translators and needs no display. A test added
// here can't use widgets.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

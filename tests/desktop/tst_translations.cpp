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
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTranslator>

namespace {

// Everything a run writes, made with the program's own functions. The time of day follows
// the locale the program is given (the system's), never the language of its texts.
QMap<QString, QByteArray> writeEveryFile(const QString& folder) {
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
    const QString older = RunCheckpointFile::historyLine(run);
    run.historyTopLine = older;

    FolderRunFiles files(folder + QLatin1Char('/'), InPlaceFile::Sync::Waiting);
    const Settings settings{folder + QStringLiteral("/Skiny/Hodiny.bmp"),
                            folder + QStringLiteral("/Alarm.mid"), run.startTotalText,
                            QStringLiteral("0")};
    files.write(QStringLiteral("Historie.txt"), {older});
    RunRecord::saveRun(files, settings, run);
    const QStringList history = *files.read(QStringLiteral("Historie.txt"));
    files.write(DataFileNames::kCheckpoint,
                RunCheckpointFile::fileLines(run));
    files.write(QStringLiteral("Stopky.txt"),
                {savedTimeLine(savedTimeDateText(start), QStringLiteral("00:01:02,3"),
                               QStringLiteral("poznámka"))});
    const RunHistoryDays days(history, locale, QTimeZone::utc());
    files.write(QStringLiteral("Report.csv"),
                days.csvLines(days.range(ChartPeriod::Days7, start)));

    QMap<QString, QByteArray> bytes;
    for (const QString& name : {QStringLiteral("Tempik.dat"), QStringLiteral("Historie.txt"),
                                QStringLiteral("Beh.txt"), QStringLiteral("Stopky.txt"),
                                QStringLiteral("Report.csv")}) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            qWarning("missing %s", qPrintable(name));
        bytes.insert(name, file.readAll());
    }
    return bytes;
}

void removeTranslators() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        removeTranslators();
        QLocale::setDefault(QLocale::c());
    }

    void languageFollowsTheSession_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("Czech") << QStringList{"cs-CZ", "cs-Latn-CZ", "cs"} << "cs";
        QTest::newRow("German of Austria") << QStringList{"de-AT", "de-Latn-AT", "de"} << "de";
        QTest::newRow("English of Britain") << QStringList{"en-GB"} << "en";
        QTest::newRow("LANGUAGE=fr:en") << QStringList{"fr", "fr-FR", "en", "en-US"} << "en";
        QTest::newRow("LANGUAGE=sk:cs:de") << QStringList{"sk", "cs", "de"} << "cs";
        QTest::newRow("French only") << QStringList{"fr-FR", "fr"} << "cs";
        QTest::newRow("LANG=C") << QStringList{"C"} << "cs";
        QTest::newRow("none") << QStringList{} << "cs";
        QTest::newRow("underscore") << QStringList{"de_DE"} << "de";
    }
    void languageFollowsTheSession() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(Translations::programLanguage(uiLanguages), language);
    }

    // The program's texts and Qt's (file dialogs, context menus) come in one language.
    void bothTranslationsAreLoaded_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("qts");
        QTest::newRow("cs") << "cs" << "Přístup odepřen." << "Zrušit";
        QTest::newRow("en") << "en" << "Permission denied." << "Cancel";
        QTest::newRow("de") << "de" << "Zugriff verweigert." << "Abbrechen";
    }
    void bothTranslationsAreLoaded() {
        QFETCH(QString, language);
        QFETCH(QString, ours);
        QFETCH(QString, qts);
        QVERIFY(Translations::install(*QCoreApplication::instance(), language));
        QCOMPARE(QCoreApplication::translate("MessageTexts", "Přístup odepřen."), ours);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qts);
    }

    void helpPageOfTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<QString>("page");
        QTest::newRow("Czech") << "cs" << true << "Help.html";
        QTest::newRow("English") << "en" << true << "Help.en.html";
        QTest::newRow("German") << "de" << true << "Help.de.html";
        QTest::newRow("German page missing") << "de" << false << "Help.html";
        QTest::newRow("no translation") << "fr" << true << "Help.html";
    }
    void helpPageOfTheLanguage() {
        QFETCH(QString, language);
        QFETCH(bool, shipped);
        QFETCH(QString, page);
        QTemporaryDir folder;
        for (const char* name : {"Help.html", "Help.en.html", "Help.de.html", "Help.fr.html"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            if (shipped)
                QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(helpPagePath(folder.path(), language), folder.filePath(page));
    }

    // Files written in a German session read back in a Czech one: not a byte of them comes
    // from the translations.
    void storedFilesDoNotDependOnTheLanguage() {
        QTemporaryDir czech, german;
        const QMap<QString, QByteArray> inCzech = writeEveryFile(czech.path());
        QVERIFY(Translations::install(*QCoreApplication::instance(), QStringLiteral("de")));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QMap<QString, QByteArray> inGerman = writeEveryFile(german.path());
        for (auto it = inCzech.cbegin(); it != inCzech.cend(); ++it) {
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
            QCOMPARE(inGerman.value(it.key()).replace(german.path().toUtf8(), "<folder>"),
                     QByteArray(it.value()).replace(czech.path().toUtf8(), "<folder>"));
        }

        removeTranslators();
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        FolderRunFiles files(german.path() + QLatin1Char('/'));
        FolderRunFiles czechFiles(czech.path() + QLatin1Char('/'));
        const QString total =
            SettingsFile::fromLines(*files.read(QStringLiteral("Tempik.dat")), german.path())
                .totalRunText;
        QVERIFY(parseDurationText(total));
        QCOMPARE(total, SettingsFile::fromLines(*czechFiles.read(QStringLiteral("Tempik.dat")),
                                                czech.path())
                            .totalRunText);
        QVERIFY(RunCheckpointFile::fromFileLines(*files.read(QStringLiteral("Beh.txt"))));
        const SavedTimeEntry saved =
            splitSavedTimeLine(files.read(QStringLiteral("Stopky.txt"))->constFirst());
        QCOMPARE(saved.note, QStringLiteral("poznámka"));
        const RunHistoryDays days(*files.read(QStringLiteral("Historie.txt")),
                                  QLocale(QLocale::Czech, QLocale::Czechia), QTimeZone::utc());
        QCOMPARE(days.skippedLines(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

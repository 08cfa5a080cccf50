// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ReportCommand.h"

#include "app/CommandLine.h"
#include "app/ComputerIdentity.h"
#include "app/RunCheckpoint.h"
#include "app/RunTime.h"
#include "app/SharedRuns.h"
#include "platform/DataFolder.h"
#include "platform/LocaleTexts.h"
#include "platform/TempikError.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Gathers the running time from the data folder for the report, and puts a running program's
// status into words. reportAnswer settles this computer's identity first, adds the shared
// computers when asked, checks the requested names, then feeds the history and last the
// checkpoint's run into one RunReport. That order matters: the names must be known before the
// check, and the top history lines before the checkpoint can be judged. The helpers append their
// problems to the same TerminalAnswer, so trouble with a side file leaves a smaller report; a
// wrong computer name or an unreadable history ends it early. statusText works apart, from the
// status it is given.
QString pathOf(const ReportSource& source, QLatin1String name) {
    return QDir::toNativeSeparators(QDir(source.dataFolder).filePath(name));
}

// The run the checkpoint describes, unless the history already holds it (an exit save that
// had written the history when it stopped).
std::optional<HistoryRun> currentRun(const ReportSource& source, const QStringList& history,
                                     TerminalAnswer& answer) {
    const QString path = pathOf(source, DataFileNames::kCheckpoint);
    std::optional<QStringList> lines;
    // A read error is only noted: lines then stays empty, as for a missing file, and the report
    // goes on without a current run.
    try {
        lines = TextFile::readLinesIfExists(path);
    } catch (const TempikError& error) {
        answer.err += error.text() + QLatin1Char('\n');
    }
    if (!lines)
        return std::nullopt;
    const std::optional<RunCheckpoint> checkpoint = RunCheckpointFile::fromFileLines(*lines);
    // The checkpoint is put into the form of a history line and read by the history's own reader,
    // so a current run and a recorded one follow the same parsing rules. run stays empty both when
    // no whole checkpoint was found and when its line cannot be read.
    std::optional<HistoryRun> run;
    if (checkpoint)
        run = HistoryLineReader(source.locale, source.zone)
                  .read(RunCheckpointFile::historyLine(*checkpoint));
    if (!run) {
        answer.err +=
            QCoreApplication::translate(
                "RunReport", "Soubor %1 s právě probíhajícím během je poškozený; tento běh v "
                             "přehledu chybí.")
                .arg(path) +
            QLatin1Char('\n');
        return std::nullopt;
    }
    // checkpoint surely has a value here, since run is only filled when it had one. Without this
    // test a run already saved would be counted twice.
    if (RunCheckpointFile::isOnTopOf(*checkpoint, history))
        return std::nullopt;
    // A checkpoint of an earlier version has no facts: the time asleep stays unknown.
    if (const std::optional<RunFacts>& facts = checkpoint->facts) {
        // The facts replace whatever the history line's reader left in these three fields.
        run->awakeSeconds = facts->awakeSeconds;
        run->asleepSeconds = facts->asleepSeconds;
        run->asleepByDay = facts->asleepByDay;
    }
    if (source.programRuns) {
        // The checkpoint is up to a minute old: the run has gone on since, awake (the
        // program keeps the run before the computer sleeps).
        const qint64 since = std::max<qint64>(0, run->end.secsTo(source.now));
        run->measuredSeconds += since;
        // Unknown awake time stays unknown; starting it from the last seconds alone would show a
        // false small number.
        if (run->awakeSeconds)
            *run->awakeSeconds += since;
        // The same rule for the end as for the length: it may move on but not back.
        run->end = std::max(run->end, source.now);
        run->ended = RunEnd::Running;
    } else {
        run->ended = RunEnd::Recovered;
    }
    return run;
}

// This computer's identity as Sdileni.txt holds it, read and never written.
ComputerIdentity identityOf(const ReportSource& source, TerminalAnswer& answer) {
    // Stays empty when the file is missing or cannot be read, and check() below then has to give
    // an identity without it.
    std::optional<QStringList> lines;
    try {
        lines = TextFile::readLinesIfExists(pathOf(source, ComputerIdentityFile::kFileName));
    } catch (const TempikError& error) {
        answer.err += error.text() + QLatin1Char('\n');
    }
    const QString machine =
        ComputerIdentityFile::machineHashOf(source.machineIdFile, source.computer);
    return ComputerIdentityFile::check(lines, machine, source.now).identity;
}

// The other computers of the shared folder, read as the program reads them.
void addSharedComputers(const ReportSource& source, const ComputerIdentity& identity,
                        RunReport& report, TerminalAnswer& answer) {
    // Made anew for each report, so nothing remembered from an earlier reading of the folder has a
    // part in the merge.
    SharedRuns::SeenUpdates seen;
    SharedRuns::FolderRead read = SharedRuns::readFolder(identity.folder, identity.id);
    if (!read.problem.isEmpty())
        answer.err += read.problem + QLatin1Char('\n');
    // An empty SharedComputer takes this computer's place, because its own runs are added in
    // reportAnswer from the local files. The loop below therefore starts at 1. The read is moved
    // from here, so its problem had to be taken before.
    const SharedSnapshot snapshot =
        SharedRuns::merge(SharedComputer(), std::move(read), source.now, seen);
    for (std::size_t i = 1; i < snapshot.computers.size(); ++i)
        report.addComputer(snapshot.computers[i].name, snapshot.computers[i].runs);
    if (snapshot.skippedLines > 0)
        answer.err += QCoreApplication::translate(
                          "RunReport", "Řádky a soubory ostatních počítačů ve sdílené složce %1, "
                                       "které nešly přečíst a byly přeskočeny: %2.")
                          .arg(QDir::toNativeSeparators(identity.folder))
                          .arg(snapshot.skippedLines) +
                      QLatin1Char('\n');
}

} // namespace

TerminalAnswer reportAnswer(const ReportSource& source, const ReportOptions& options) {
    TerminalAnswer answer;
    // Every row names this computer as the shared folder does; other computers only when asked.
    const ComputerIdentity identity = identityOf(source, answer);
    const QString name = identity.shownName(source.computer);
    RunReport report(source.locale, source.zone, name);
    // Without a folder or a request the report knows this computer alone, and the check that
    // follows decides whether the name asked for fits it.
    if (!identity.folder.isEmpty() && !options.computers.isEmpty()) {
        report.setOwnRunsSince(identity.since);
        addSharedComputers(source, identity, report, answer);
    }
    // Done before the history is opened, so a mistyped name fails without the reading of a long
    // file. The shared computers must be in the report by now, or their names would be refused.
    if (!report.knowsComputers(options.computers)) {
        const QString why =
            identity.folder.isEmpty()
                ? QCoreApplication::translate(
                      "RunReport", "bez sdílené složky má přehled jen tento počítač, %1.")
                      .arg(name)
                : QCoreApplication::translate("RunReport",
                                              "takový počítač ve sdílené složce %1 není; jsou "
                                              "tam: %2.")
                      .arg(QDir::toNativeSeparators(identity.folder),
                           report.computerNames().join(QStringLiteral(", ")));
        answer.err +=
            QCoreApplication::translate("CommandLine", "Neplatná hodnota „%1“ přepínače --%2: %3")
                .arg(options.computers, QStringLiteral("computers"), why) +
            QLatin1Char('\n');
        // out stays empty, so a script that reads stdout gets no half report with this exit code.
        answer.exitCode = CommandLine::kUsageError;
        return answer;
    }
    const QString historyPath = pathOf(source, DataFileNames::kHistory);
    // Declared outside the try block because the report is handed its address, not a copy, and the
    // rows are made much later.
    RunFactsFile facts;
    try {
        // A missing facts file counts as an empty one and gives no message.
        facts = RunFactsFile(TextFile::readLinesIfExists(pathOf(source, DataFileNames::kRunFacts))
                                 .value_or(QStringList()));
    } catch (const TempikError& error) {
        answer.err += error.text() + QLatin1Char('\n'); // the runs' sleep is then unknown
    }
    report.setRunFacts(&facts);
    // A long history is read a line at a time; the top two lines tell whether it holds the
    // current run already.
    QStringList top;
    // A history line is some 90 bytes.
    report.reserve(std::size_t(QFileInfo(historyPath).size() / 80));
    try {
        TextFile::forEachLineIfExists(historyPath, [&report, &top](QStringView line) {
            // The line is only a view, so the two kept for currentRun are copied. They still go to
            // the report like the rest.
            if (top.size() < 2)
                top << line.toString();
            report.addHistoryLine(line);
        });
    } catch (const TempikError& error) {
        // Assigned, not appended: the notes gathered so far give way to the one error that stops
        // the report.
        answer.err = error.text() + QLatin1Char('\n');
        answer.exitCode = 1;
        return answer;
    }
    // Comes after the history because top must be filled; with an empty top the run would look
    // unsaved.
    if (const std::optional<HistoryRun> run = currentRun(source, top, answer))
        report.addRun(*run);
    if (report.skippedLines() > 0)
        answer.err += QCoreApplication::translate(
                          "RunReport", "Řádky souboru %1, které nejsou záznamem běhu a byly "
                                       "přeskočeny: %2.")
                          .arg(historyPath)
                          .arg(report.skippedLines()) +
                      QLatin1Char('\n');

    // Grouping waits until the history and the current run are both in, so that today's row
    // includes the live run.
    const QList<ReportRow> rows = report.rows(options);
    // The table is meant for a terminal and takes the locale's encoding. CSV is UTF-8 whatever the
    // locale, and QJsonDocument gives UTF-8 already.
    switch (options.format) {
    case ReportFormat::Text:
        answer.out = report.text(rows, options.by).toLocal8Bit();
        break;
    case ReportFormat::Csv:
        answer.out = RunReport::csv(rows, options.by).toUtf8();
        break;
    case ReportFormat::Json:
        answer.out = report.json(rows, options.by);
        break;
    }
    return answer;
}

// Each line is a translated label and its value. An alarm or shutdown that is not set keeps the
// word for switched off, which a set one replaces.
QString statusText(const InstanceStatus& status, const QLocale& locale) {
    const auto at = [&locale](const QDateTime& when) {
        const QDateTime local = when.toLocalTime();
        return shortDateText(local.date(), locale) + QLatin1Char(' ') +
               longTimeText(local.time(), locale);
    };
    // Negative seconds are raised to 0 before the cast, since -5 as an unsigned number would be an
    // enormous duration. The factor turns seconds into milliseconds: 90 becomes 90000.
    const auto duration = [](qint64 seconds) {
        return durationText(durationOf(quint64(std::max<qint64>(seconds, 0)) * 1000));
    };
    QString alarm = QCoreApplication::translate("RunReport", "vypnutý");
    if (status.alarmAt)
        alarm = QCoreApplication::translate("RunReport", "zazvoní %1").arg(at(*status.alarmAt));
    QString shutdown = QCoreApplication::translate("RunReport", "vypnutý");
    if (status.shutdownAt) {
        // The literals are only marked for the translators here, as the choice is made at run
        // time; translate() below looks up the chosen one. An action other than Reboot and LogOff
        // gets the text for switching the computer off.
        const char* what = status.shutdownAction == ShutdownAction::Reboot
                               ? QT_TRANSLATE_NOOP("RunReport", "restartuje počítač %1")
                           : status.shutdownAction == ShutdownAction::LogOff
                               ? QT_TRANSLATE_NOOP("RunReport", "odhlásí uživatele %1")
                               : QT_TRANSLATE_NOOP("RunReport", "vypne počítač %1");
        shutdown = QCoreApplication::translate("RunReport", what).arg(at(*status.shutdownAt));
    }
    return QCoreApplication::translate("RunReport", "Program běží od:") + QLatin1Char(' ') +
           at(status.runStart) + QLatin1Char('\n') +
           QCoreApplication::translate("RunReport", "Doba po kterou dnes běží program:") +
           QLatin1Char(' ') + duration(status.runSeconds) + QLatin1Char('\n') +
           QCoreApplication::translate("RunReport", "Celková doba naměřená programem:") +
           QLatin1Char(' ') + duration(status.totalSeconds) + QLatin1Char('\n') +
           QCoreApplication::translate("RunReport", "Budík:") + QLatin1Char(' ') + alarm +
           QLatin1Char('\n') + QCoreApplication::translate("RunReport", "Časovač vypnutí:") +
           QLatin1Char(' ') + shutdown + QLatin1Char('\n');
}

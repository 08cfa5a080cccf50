// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TerminalCommands.h"

#include "app/ReportCommand.h"
#include "app/SharedFolder.h"
#include "platform/HiddenStart.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QThread>

#include <cstdio>

namespace {

// How long a start waits for the running program to take a request and answer.
constexpr int kAnswerWaitMs = 3000;
// How long a command waits for the program it started to take the command: a start hidden in
// the tray listens within a fraction of a second, a debug build on a busy machine in a few.
constexpr int kStartWaitMs = 6000;

void printError(const QString& text) {
    std::fprintf(stderr, "tempik: %s\n", qPrintable(text));
}

// Starts a program for the folder and sends it the request once it listens. NoneRuns when
// none could be started, or the one started ended before it took the request.
SingleInstance::CommandAnswer startAndAsk(const InstanceRequest& request, const QString& dataFolder,
                                          ProgramStarter& starter, QByteArray* reply,
                                          int* exitCode) {
    const QString folder = QDir::toNativeSeparators(dataFolder);
    switch (starter.start()) {
    case ProgramStarter::Start::Started:
        break;
    case ProgramStarter::Start::NoDisplay:
        printError(QCoreApplication::translate(
                       "CommandLine",
                       "Nad složkou s daty %1 žádný program Tempik neběží a bez plochy ho nelze "
                       "spustit.")
                       .arg(folder));
        *exitCode = CommandLine::kNoneRuns;
        return SingleInstance::CommandAnswer::NoneRuns;
    case ProgramStarter::Start::Failed:
        printError(QCoreApplication::translate(
                       "CommandLine", "Program Tempik nad složkou s daty %1 se nepodařilo spustit.")
                       .arg(folder));
        *exitCode = 1;
        return SingleInstance::CommandAnswer::NoneRuns;
    }
    SingleInstance instance(dataFolder, kAnswerWaitMs);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int left = int(std::max<qint64>(kStartWaitMs - waited.elapsed(), 100));
        // ask() waits for a program that holds the folder until it listens. Until the started
        // one has taken the folder none runs, and until its window is made it refuses the
        // commands: both are asked again. A request that was taken is never sent twice.
        const bool ended = starter.hasEnded(); // one that handed over has a successor to ask
        const SingleInstance::CommandAnswer answer = instance.ask(request, left, reply);
        if (answer != SingleInstance::CommandAnswer::NoneRuns &&
            answer != SingleInstance::CommandAnswer::Unsupported)
            return answer;
        const bool late = waited.elapsed() >= kStartWaitMs;
        if (late && answer == SingleInstance::CommandAnswer::Unsupported) {
            // Its start-up has not finished: a first run, say, waits for its box to be read.
            printError(QCoreApplication::translate(
                           "CommandLine",
                           "Program Tempik nad složkou s daty %1 byl spuštěn, ale požadavek zatím "
                           "nepřijal; možná čeká na odpověď v okně.")
                           .arg(folder));
            *exitCode = 1;
            return SingleInstance::CommandAnswer::NoneRuns;
        }
        if (late || ended) {
            printError(
                QCoreApplication::translate(
                    "CommandLine", "Program Tempik nad složkou s daty %1 se nepodařilo spustit.")
                    .arg(folder));
            *exitCode = 1;
            return SingleInstance::CommandAnswer::NoneRuns;
        }
        QThread::msleep(100);
    }
}

int askRunning(const CommandLine& line, const QString& dataFolder, ProgramStarter& starter) {
    const QString folder = QDir::toNativeSeparators(dataFolder);
    const InstanceRequest& request = line.request();
    QByteArray reply;
    SingleInstance::CommandAnswer answer =
        SingleInstance(dataFolder, kAnswerWaitMs).ask(request, kAnswerWaitMs, &reply);
    int exitCode = CommandLine::kNoneRuns;
    if (answer == SingleInstance::CommandAnswer::NoneRuns) {
        switch (request.kind) {
        case InstanceRequest::Kind::Alarm:
        case InstanceRequest::Kind::Shutdown:
            answer = startAndAsk(request, dataFolder, starter, &reply, &exitCode);
            break;
        case InstanceRequest::Kind::Cancel:
            // What no program runs for is armed nowhere: the user's wish already holds.
            printError(QCoreApplication::translate("CommandLine",
                                                   "Nad složkou s daty %1 žádný program Tempik "
                                                   "neběží, a tak není co zrušit.")
                           .arg(folder));
            return 0;
        default:
            break;
        }
    }
    switch (answer) {
    case SingleInstance::CommandAnswer::Done:
        break;
    case SingleInstance::CommandAnswer::NoneRuns:
        if (request.kind != InstanceRequest::Kind::Status)
            return exitCode; // a start was tried, and what became of it is said
        printError(QCoreApplication::translate("CommandLine",
                                               "Nad složkou s daty %1 žádný program Tempik neběží.")
                       .arg(folder));
        return CommandLine::kNoneRuns;
    case SingleInstance::CommandAnswer::NoAnswer:
        printError(QCoreApplication::translate("CommandLine",
                                               "Program Tempik nad složkou s daty %1 neodpovídá.")
                       .arg(folder));
        return 1;
    case SingleInstance::CommandAnswer::Unsupported:
        printError(QCoreApplication::translate("CommandLine",
                                               "Program Tempik, který běží nad složkou s daty "
                                               "%1, tento požadavek neumí vyřídit.")
                       .arg(folder));
        return 1;
    }
    if (line.action() != CommandLine::Action::Status)
        return 0;
    const std::optional<InstanceStatus> status = parseInstanceStatus(reply);
    if (!status) {
        printError(QCoreApplication::translate("CommandLine",
                                               "Program Tempik nad složkou s daty %1 neodpovídá.")
                       .arg(folder));
        return 1;
    }
    if (line.statusAsJson())
        std::fputs(encodeInstanceStatus(*status).append('\n').constData(), stdout);
    else
        std::fputs(statusText(*status, QLocale::system()).toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace

int answerFromTerminal(const CommandLine& line, const QString& dataFolder,
                       ProgramStarter& starter) {
    if (line.action() == CommandLine::Action::SharedFolder) {
        // Sdileni.txt, which a running program watches and follows.
        const QString error = storeSharedFolder(dataFolder, QStringLiteral("/etc/machine-id"),
                                                line.sharedFolder(), QDateTime::currentDateTime());
        if (error.isEmpty())
            return 0;
        printError(error);
        return CommandLine::kUsageError;
    }
    if (line.action() != CommandLine::Action::Report)
        return askRunning(line, dataFolder, starter);
    ReportSource source;
    source.dataFolder = dataFolder;
    source.now = QDateTime::currentDateTime();
    source.programRuns = SingleInstance::isRunningFor(dataFolder);
    source.locale = QLocale::system();
    source.zone = QTimeZone::systemTimeZone();
    source.computer = QSysInfo::machineHostName();
    const TerminalAnswer answer = reportAnswer(source, line.reportOptions());
    std::fwrite(answer.out.constData(), 1, size_t(answer.out.size()), stdout);
    for (const QString& error : answer.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        printError(error);
    return answer.exitCode;
}

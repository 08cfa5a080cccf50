// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TerminalCommands.h"

#include "app/ReportCommand.h"
#include "app/SharedFolder.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

#include <cstdio>

namespace {

// How long a start waits for the running program to take a request and answer.
constexpr int kAnswerWaitMs = 3000;

void printError(const QString& text) {
    std::fprintf(stderr, "tempik: %s\n", qPrintable(text));
}

int askRunning(const CommandLine& line, const QString& dataFolder) {
    const QString folder = QDir::toNativeSeparators(dataFolder);
    QByteArray reply;
    switch (SingleInstance(dataFolder, kAnswerWaitMs).ask(line.request(), kAnswerWaitMs, &reply)) {
    case SingleInstance::CommandAnswer::Done:
        break;
    case SingleInstance::CommandAnswer::NoneRuns:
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

int answerFromTerminal(const CommandLine& line, const QString& dataFolder) {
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
        return askRunning(line, dataFolder);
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

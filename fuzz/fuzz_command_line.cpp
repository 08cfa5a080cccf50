// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: the input is its arguments, each ended by a zero byte. Whatever they
// are, the parser settles on one action, says what is wrong exactly when it refuses the
// line, and answers it in the terminal as the program does; a command for the running program
// is a request its channel takes as it was meant.

#include "app/CommandLine.h"
#include "platform/InstanceRequest.h"

#include <QCoreApplication>

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The usage line of the help names the program as the application's arguments do.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::FILE* nowhere = std::fopen("/dev/null", "w");
    QStringList arguments{QStringLiteral("tempik")};
    const char* text = reinterpret_cast<const char*>(data);
    size_t from = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0) {
            if (i > from || i < size)
                arguments.append(QString::fromLocal8Bit(text + from, qsizetype(i - from)));
            from = i + 1;
        }
    }
    const CommandLine line(arguments);
    const bool refused = line.action() == CommandLine::Action::Error;
    fuzzCheck(refused == !line.errorText().isEmpty(), "an error is said exactly when refused");
    const int exitCode = line.printAnswer(nowhere, nowhere);
    fuzzCheck(exitCode == (refused ? CommandLine::kUsageError : 0), "the exit code fits");
    using Action = CommandLine::Action;
    const Action action = line.action();
    if (!line.answeredInTerminal())
        fuzzCheck(action == Action::Run || action == Action::Show || action == Action::Quit ||
                      action == Action::Report || action == Action::Status ||
                      action == Action::Command,
                  "what the terminal does not answer, the program does");
    if (action == Action::Status || action == Action::Command) {
        // What goes to the running program is a request its channel takes.
        const std::optional<InstanceRequest> sent =
            parseInstanceRequest(encodeInstanceRequest(line.request()));
        fuzzCheck(sent == line.request(), "a command is a request the channel takes");
        fuzzCheck((action == Action::Status) == (sent->kind == InstanceRequest::Kind::Status),
                  "a status asks for the status");
    }
    return 0;
}

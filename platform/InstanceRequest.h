// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What one start of the program asks of the one that runs for the same data folder, and
// what the running one answers to a question about its state. A request is two lines, each
// ended by "\n": a word that names it and its argument (empty when it has none):
//   show\n<activation token>\n        alarm-at\nHH:MM:SS\n     alarm-in\nHH:MM:SS\n
//   quit\n\n                          shutdown-at\nHH:MM:SS <action>\n
//   status\n\n                        shutdown-in\nHH:MM:SS <action>\n
//   cancel\nalarm\n   cancel\nshutdown\n
// A countdown is written as a time of day too: it is shorter than a day, as the window's own
// countdown is. The action is poweroff, reboot or logout. Whatever arrives is outside input
// (any process of the user may write to the channel): it is read whole or not at all.

#include "schedule/ShutdownWarning.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

struct InstanceRequest {
    enum class Kind { Show, Quit, Status, Alarm, Shutdown, Cancel };
    enum class Schedule { Alarm, Shutdown };

    Kind kind = Kind::Show;
    QString activationToken; // show: the desktop's permission to take the focus; may be empty
    bool countdown = false;  // alarm, shutdown: after `time`; else at the time of day `time`
    QTime time;
    ShutdownAction action = ShutdownAction::PowerOff; // shutdown
    Schedule cancels = Schedule::Alarm;               // cancel

    bool operator==(const InstanceRequest&) const = default;
};

// The longest request the channel takes; a longer one is no request.
inline constexpr qsizetype kMaxInstanceRequest = 600;
// The longest activation token passed on.
inline constexpr qsizetype kMaxActivationToken = 512;

// The request's two lines. A token that is not short printable ASCII is left out.
QByteArray encodeInstanceRequest(const InstanceRequest& request);
// Empty unless `bytes` is exactly one request as encodeInstanceRequest writes it.
std::optional<InstanceRequest> parseInstanceRequest(const QByteArray& bytes);

// The words of the shutdown actions on the command line and in the channel.
QString shutdownActionWord(ShutdownAction action);
std::optional<ShutdownAction> shutdownActionOfWord(QStringView word);

// The running program's state, the answer to "status".
struct InstanceStatus {
    QDateTime runStart;                  // when the current run began
    qint64 runSeconds = 0;               // the current run so far ("today's" running time)
    qint64 totalSeconds = 0;             // over all runs, this one included
    std::optional<QDateTime> alarmAt;    // empty while the alarm is off
    std::optional<QDateTime> shutdownAt; // empty while the shutdown timer is off
    ShutdownAction shutdownAction = ShutdownAction::PowerOff;

    bool operator==(const InstanceStatus&) const = default;
};

// As JSON: {"version": 1, "run_start", "running_s", "total_s", "alarm": null or {"at"},
// "shutdown": null or {"at", "action"}}; times ISO 8601 with their offset from UTC.
QByteArray encodeInstanceStatus(const InstanceStatus& status);
// Empty when the bytes are not such a document.
std::optional<InstanceStatus> parseInstanceStatus(const QByteArray& json);

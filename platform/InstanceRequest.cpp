// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/InstanceRequest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Turns instance requests and status answers into bytes and back. A request becomes a word line
// and an argument line; the parser first checks that frame, then reads the argument by the rules
// of its word, and gives up on the whole request if a required part is malformed. Status travels
// as a JSON object with a version number, which the parser checks before it reads the other
// fields. Both directions share the action words, while the request words are spelled out
// separately in the encoder and the parser and have to be kept equal. The functions hold no state
// between calls.
struct KindWord {
    InstanceRequest::Kind kind;
    const char* word;
};
// The words whose argument is not a time. Alarm and Shutdown are absent because each has two
// words, which parseInstanceRequest matches before it searches this table.
constexpr KindWord kKindWords[] = {
    {InstanceRequest::Kind::Show, "show"},
    {InstanceRequest::Kind::Quit, "quit"},
    {InstanceRequest::Kind::Status, "status"},
    {InstanceRequest::Kind::Cancel, "cancel"},
};

// Accepts the bytes from '!' to '~' and also an empty token. Refusing line breaks matters most:
// one inside the token would add a third line end and make the parser reject the request.
bool isPlainToken(const QByteArray& token) {
    if (token.size() > kMaxActivationToken)
        return false;
    for (char c : token)
        if (c <= ' ' || c > '~')
            return false;
    return true;
}

// An invalid time gives an empty text, which timeOfText refuses on the other side.
QByteArray timeText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss")).toLatin1();
}

// Exactly "HH:MM:SS" with two digits each.
std::optional<QTime> timeOfText(const QByteArray& text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return std::nullopt;
    // The digits are checked by hand at their six places, so signs or blanks never reach Qt's
    // parser. Ranges are left to QTime: "24:00:00" passes this loop and fails isValid() below.
    for (int i : {0, 1, 3, 4, 6, 7})
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    const QTime time = QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// With the offset from UTC always: Qt writes none for a local time, and a reader in another
// zone (or a script) would take it for its own.
QString isoText(const QDateTime& at) {
    // A local 14:00 in a zone two hours ahead of UTC is written with "+02:00" at its end; the
    // moment stays the same.
    return at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate);
}

std::optional<QDateTime> isoTime(const QJsonValue& value) {
    // A missing value or one that is not a string reads as an empty string, which is no valid
    // date, so it needs no check of its own.
    const QDateTime at = QDateTime::fromString(value.toString(), Qt::ISODate);
    if (!at.isValid())
        return std::nullopt;
    return at;
}

} // namespace

QString shutdownActionWord(ShutdownAction action) {
    switch (action) {
    case ShutdownAction::PowerOff:
        return QStringLiteral("poweroff");
    case ShutdownAction::Reboot:
        return QStringLiteral("reboot");
    case ShutdownAction::LogOff:
        return QStringLiteral("logout");
    }
    return {};
}

// Searches through shutdownActionWord, so the two directions cannot disagree about a word. A new
// action must also be added to this list, or it could be written but not read back. The match is
// exact, with case.
std::optional<ShutdownAction> shutdownActionOfWord(QStringView word) {
    for (ShutdownAction action :
         {ShutdownAction::PowerOff, ShutdownAction::Reboot, ShutdownAction::LogOff})
        if (word == shutdownActionWord(action))
            return action;
    return std::nullopt;
}

QByteArray encodeInstanceRequest(const InstanceRequest& request) {
    QByteArray word;
    QByteArray argument;
    switch (request.kind) {
    case InstanceRequest::Kind::Show:
        word = "show";
        argument = request.activationToken.toUtf8();
        // An unsuitable token costs only the token: the request still goes out as "show" with an
        // empty second line.
        if (!isPlainToken(argument))
            argument.clear();
        break;
    case InstanceRequest::Kind::Quit:
        word = "quit";
        break;
    case InstanceRequest::Kind::Status:
        word = "status";
        break;
    case InstanceRequest::Kind::Alarm:
        word = request.countdown ? "alarm-in" : "alarm-at";
        argument = timeText(request.time);
        break;
    case InstanceRequest::Kind::Shutdown:
        word = request.countdown ? "shutdown-in" : "shutdown-at";
        argument = timeText(request.time) + ' ' + shutdownActionWord(request.action).toLatin1();
        break;
    case InstanceRequest::Kind::Cancel:
        word = "cancel";
        argument = request.cancels == InstanceRequest::Schedule::Alarm ? "alarm" : "shutdown";
        break;
    }
    // Both line ends are written even without an argument, so "quit" becomes "quit\n\n" and the
    // parser can insist on two.
    return word + '\n' + argument + '\n';
}

// Checks the frame, then the word, then the argument. The words with a time go through the
// schedule lambda, the others through kKindWords.
std::optional<InstanceRequest> parseInstanceRequest(const QByteArray& bytes) {
    // Two line ends with one of them last leave exactly one between word and argument, and nothing
    // can follow the request. The longest valid show request has 4 + 1 + 512 + 1 = 518 bytes,
    // within the limit.
    if (bytes.size() > kMaxInstanceRequest || !bytes.endsWith('\n') || bytes.count('\n') != 2)
        return std::nullopt;
    const qsizetype firstEnd = bytes.indexOf('\n');
    const QByteArray word = bytes.left(firstEnd);
    // Cuts out what lies between the two line ends. For "alarm-in\n00:05:00\n", 18 bytes with
    // firstEnd 8, the length is 18 - 8 - 2 = 8.
    const QByteArray argument = bytes.mid(firstEnd + 1, bytes.size() - firstEnd - 2);

    InstanceRequest request;
    // Fills the shared request for the four timed words. A failure returns an empty result, so a
    // half-filled request never leaves the function.
    const auto schedule = [&](InstanceRequest::Kind kind, bool countdown,
                              bool withAction) -> std::optional<InstanceRequest> {
        request.kind = kind;
        request.countdown = countdown;
        QByteArray time = argument;
        if (withAction) {
            // Splits at the first space. A second space would stay in front of the action word,
            // which then matches nothing.
            const qsizetype space = argument.indexOf(' ');
            if (space < 0)
                return std::nullopt;
            time = argument.left(space);
            const std::optional<ShutdownAction> action =
                shutdownActionOfWord(QString::fromLatin1(argument.mid(space + 1)));
            if (!action)
                return std::nullopt;
            request.action = *action;
        }
        const std::optional<QTime> at = timeOfText(time);
        // A countdown of nothing would fire at once: no press of the window arms one.
        if (!at || (countdown && *at == QTime(0, 0)))
            return std::nullopt;
        request.time = *at;
        return request;
    };
    if (word == "alarm-at")
        return schedule(InstanceRequest::Kind::Alarm, false, false);
    if (word == "alarm-in")
        return schedule(InstanceRequest::Kind::Alarm, true, false);
    if (word == "shutdown-at")
        return schedule(InstanceRequest::Kind::Shutdown, false, true);
    if (word == "shutdown-in")
        return schedule(InstanceRequest::Kind::Shutdown, true, true);

    for (const KindWord& known : kKindWords) {
        if (word != known.word)
            continue;
        request.kind = known.kind;
        switch (known.kind) {
        case InstanceRequest::Kind::Show:
            // A strange token is dropped, the request still counts: the window comes up
            // without the desktop's permission to take the focus.
            if (isPlainToken(argument))
                request.activationToken = QString::fromLatin1(argument);
            return request;
        case InstanceRequest::Kind::Cancel:
            if (argument == "alarm")
                request.cancels = InstanceRequest::Schedule::Alarm;
            else if (argument == "shutdown")
                request.cancels = InstanceRequest::Schedule::Shutdown;
            else
                return std::nullopt;
            return request;
        default:
            // Quit and Status take no argument, and a stray one makes the request invalid instead
            // of being ignored.
            if (!argument.isEmpty())
                return std::nullopt;
            return request;
        }
    }
    return std::nullopt;
}

QByteArray encodeInstanceStatus(const InstanceStatus& status) {
    QJsonObject object{{QStringLiteral("version"), 1},
                       {QStringLiteral("run_start"), isoText(status.runStart)},
                       {QStringLiteral("running_s"), status.runSeconds},
                       {QStringLiteral("total_s"), status.totalSeconds}};
    // The key is written even when the alarm is off, as null. The parser relies on this: it takes
    // a missing key for a damaged answer, not for "off".
    object.insert(QStringLiteral("alarm"),
                  status.alarmAt
                      ? QJsonValue(QJsonObject{{QStringLiteral("at"), isoText(*status.alarmAt)}})
                      : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("shutdown"),
                  status.shutdownAt
                      ? QJsonValue(QJsonObject{
                            {QStringLiteral("at"), isoText(*status.shutdownAt)},
                            {QStringLiteral("action"), shutdownActionWord(status.shutdownAction)}})
                      : QJsonValue(QJsonValue::Null));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Reads into a local status and returns it only after every check has passed, so a caller gets a
// complete answer or none. Unknown extra keys are ignored.
std::optional<InstanceStatus> parseInstanceStatus(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // toInt() gives 0 for a missing version or one that is not a number, so those are refused
    // along with other versions.
    if (object.value(QStringLiteral("version")).toInt() != 1)
        return std::nullopt;
    InstanceStatus status;
    const std::optional<QDateTime> start = isoTime(object.value(QStringLiteral("run_start")));
    const QJsonValue run = object.value(QStringLiteral("running_s"));
    const QJsonValue total = object.value(QStringLiteral("total_s"));
    // isDouble() holds for every JSON number, whole ones included; a number sent as a string is
    // refused.
    if (!start || !run.isDouble() || !total.isDouble())
        return std::nullopt;
    status.runStart = *start;
    status.runSeconds = run.toInteger();
    status.totalSeconds = total.toInteger();
    const QJsonValue alarm = object.value(QStringLiteral("alarm"));
    if (alarm.isObject()) {
        status.alarmAt = isoTime(alarm.toObject().value(QStringLiteral("at")));
        if (!status.alarmAt)
            return std::nullopt;
    } else if (!alarm.isNull()) {
        return std::nullopt;
    }
    // Same rule as for the alarm, but an object needs both a valid time and a known action.
    const QJsonValue shutdown = object.value(QStringLiteral("shutdown"));
    if (shutdown.isObject()) {
        const QJsonObject timer = shutdown.toObject();
        status.shutdownAt = isoTime(timer.value(QStringLiteral("at")));
        const std::optional<ShutdownAction> action =
            shutdownActionOfWord(timer.value(QStringLiteral("action")).toString());
        if (!status.shutdownAt || !action)
            return std::nullopt;
        status.shutdownAction = *action;
    } else if (!shutdown.isNull()) {
        return std::nullopt;
    }
    return status;
}

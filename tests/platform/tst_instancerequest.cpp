// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The requests of the single-instance channel and the running program's status, as bytes:
// what a start writes reads back the same, and anything else is no request.

#include "platform/InstanceRequest.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

using Kind = InstanceRequest::Kind;

namespace {

// Builds a timed request. With countdown set, the time is a length to wait, otherwise a time of
// day. Alarm rows keep the default action, which their bytes do not carry.
InstanceRequest schedule(Kind kind, bool countdown, QTime time,
                         ShutdownAction action = ShutdownAction::PowerOff) {
    InstanceRequest request;
    request.kind = kind;
    request.countdown = countdown;
    request.time = time;
    request.action = action;
    return request;
}

} // namespace

// The slots ending in _data fill a table, and QtTest runs the slot of the same name once for each
// row. Requests are tested in both directions and with malformed input, then the status likewise.
class TestInstanceRequest : public QObject {
    Q_OBJECT
private slots:
    // A request is two lines, each ended by a line feed: a word, then its argument. The second
    // line is there even when the argument is empty, as in "quit\n\n".
    void requestsReadBackAsWritten_data() {
        QTest::addColumn<InstanceRequest>("request");
        QTest::addColumn<QByteArray>("bytes");
        InstanceRequest show;
        show.activationToken = QStringLiteral("token_1");
        QTest::newRow("show") << show << QByteArray("show\ntoken_1\n");
        QTest::newRow("show without token") << InstanceRequest{} << QByteArray("show\n\n");
        InstanceRequest quit;
        quit.kind = Kind::Quit;
        QTest::newRow("quit") << quit << QByteArray("quit\n\n");
        InstanceRequest status;
        status.kind = Kind::Status;
        QTest::newRow("status") << status << QByteArray("status\n\n");
        // The countdown flag picks the ending of the word: 07:30:00 after "alarm-at" is a time of
        // day, while 01:30:05 after "alarm-in" is an hour and a half and five seconds from now.
        QTest::newRow("alarm at") << schedule(Kind::Alarm, false, QTime(7, 30))
                                  << QByteArray("alarm-at\n07:30:00\n");
        QTest::newRow("alarm in") << schedule(Kind::Alarm, true, QTime(1, 30, 5))
                                  << QByteArray("alarm-in\n01:30:05\n");
        QTest::newRow("shutdown at") << schedule(Kind::Shutdown, false, QTime(23, 59, 59))
                                     << QByteArray("shutdown-at\n23:59:59 poweroff\n");
        QTest::newRow("reboot in")
            << schedule(Kind::Shutdown, true, QTime(0, 0, 1), ShutdownAction::Reboot)
            << QByteArray("shutdown-in\n00:00:01 reboot\n");
        // Midnight is a valid time of day, although the same 00:00:00 is refused as a countdown in
        // the table of bad requests.
        QTest::newRow("logout at")
            << schedule(Kind::Shutdown, false, QTime(0, 0), ShutdownAction::LogOff)
            << QByteArray("shutdown-at\n00:00:00 logout\n");
        InstanceRequest cancel;
        cancel.kind = Kind::Cancel;
        // The request's cancels field is left at its default here, which is written as "alarm".
        // The row holds a copy, so the variable can be changed for the next one.
        QTest::newRow("cancel alarm") << cancel << QByteArray("cancel\nalarm\n");
        cancel.cancels = InstanceRequest::Schedule::Shutdown;
        QTest::newRow("cancel shutdown") << cancel << QByteArray("cancel\nshutdown\n");
    }
    void requestsReadBackAsWritten() {
        QFETCH(InstanceRequest, request);
        QFETCH(QByteArray, bytes);
        // Both directions are checked against the same literal bytes. A mere round trip would also
        // pass if writer and reader shared the same mistake.
        QCOMPARE(encodeInstanceRequest(request), bytes);
        QCOMPARE(parseInstanceRequest(bytes), std::optional<InstanceRequest>(request));
    }

    void anythingElseIsNoRequest_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another word") << QByteArray("hide\n\n");
        QTest::newRow("one line") << QByteArray("quit\n");
        QTest::newRow("three lines") << QByteArray("quit\n\n\n");
        QTest::newRow("no last line end") << QByteArray("status\n\nx");
        QTest::newRow("quit with argument") << QByteArray("quit\nnow\n");
        // The filler alone has the greatest allowed length; the word line and the last line feed
        // put the request 6 bytes above it.
        QTest::newRow("too long") << QByteArray("show\n") + QByteArray(kMaxInstanceRequest, 'a') +
                                         "\n";
        QTest::newRow("hour 24") << QByteArray("alarm-at\n24:00:00\n");
        QTest::newRow("minute 60") << QByteArray("alarm-at\n07:60:00\n");
        QTest::newRow("short time") << QByteArray("alarm-at\n7:30\n");
        // This text has eight characters, just like a proper HH:MM:SS, so a check of the length
        // alone would let it through.
        QTest::newRow("signs") << QByteArray("alarm-at\n+7:30:00\n");
        // A countdown must be longer than zero, unlike a time of day.
        QTest::newRow("countdown of nothing") << QByteArray("alarm-in\n00:00:00\n");
        QTest::newRow("shutdown without action") << QByteArray("shutdown-at\n22:00:00\n");
        QTest::newRow("unknown action") << QByteArray("shutdown-in\n00:10:00 halt\n");
        // Exactly one space separates the time from the action.
        QTest::newRow("two spaces") << QByteArray("shutdown-in\n00:10:00  reboot\n");
        QTest::newRow("cancel what") << QByteArray("cancel\nstopwatch\n");
        // The length is given because the constructor would otherwise stop at the NUL: 7 bytes for
        // "cancel" and its line feed, 5 for "alarm", then the NUL and the last line feed make 14.
        QTest::newRow("nul byte") << QByteArray("cancel\nalarm\0\n", 14);
    }
    void anythingElseIsNoRequest() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseInstanceRequest(bytes));
    }

    // A token the desktop could not have made is dropped; the window still comes up.
    void strangeTokensAreDropped_data() {
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("space") << QByteArray("bad token");
        QTest::newRow("control character") << QByteArray("a\tb");
        QTest::newRow("not ASCII") << QByteArray("žeton");
        QTest::newRow("too long") << QByteArray(kMaxActivationToken + 1, 'a');
    }
    // Checks both sides: the reader accepts the request but leaves the token empty, and the writer
    // sends no token when given a strange one.
    void strangeTokensAreDropped() {
        QFETCH(QByteArray, token);
        const std::optional<InstanceRequest> read = parseInstanceRequest("show\n" + token + "\n");
        // The word line and the last line feed add 6 bytes to the token. A request over the size
        // limit is refused whole, not just stripped of its token, so reading is checked only for
        // tokens that fit with a byte to spare.
        if (token.size() + 7 <= kMaxInstanceRequest) {
            QVERIFY(read);
            QCOMPARE(read->activationToken, QString());
        }
        InstanceRequest show;
        show.activationToken = QString::fromUtf8(token);
        QCOMPARE(encodeInstanceRequest(show), QByteArray("show\n\n"));
    }

    void statusReadsBackAsWritten() {
        // A named zone keeps the expected text the same on every machine: Prague is at +01:00 in
        // December.
        const QTimeZone prague("Europe/Prague");
        InstanceStatus status;
        status.runStart = QDateTime(QDate(2026, 12, 18), QTime(8, 0), prague);
        // These are 1 h 2 min 5 s and 1 day 1 h 1 min 1 s, so no unit is zero.
        status.runSeconds = 3725;
        status.totalSeconds = 90061;
        QCOMPARE(parseInstanceStatus(encodeInstanceStatus(status)), status);
        const QByteArray off = encodeInstanceStatus(status);
        // An alarm that is not set is written as null; the key is not left out.
        QVERIFY(off.contains("\"alarm\":null"));
        QVERIFY(off.contains("\"run_start\":\"2026-12-18T08:00:00+01:00\""));

        status.alarmAt = QDateTime(QDate(2026, 12, 19), QTime(6, 30), prague);
        status.shutdownAt = QDateTime(QDate(2026, 12, 18), QTime(22, 0), prague);
        status.shutdownAction = ShutdownAction::Reboot;
        const QByteArray on = encodeInstanceStatus(status);
        // Compared as text, so the order of the keys and the lack of spaces are part of what is
        // checked.
        QVERIFY(on.contains(
            "\"shutdown\":{\"action\":\"reboot\",\"at\":\"2026-12-18T22:00:00+01:00\"}"));
        const std::optional<InstanceStatus> read = parseInstanceStatus(on);
        QVERIFY(read);
        // Compares the moments, because the time read back may hold a plain offset where the
        // original has a named zone.
        QCOMPARE(read->alarmAt->toSecsSinceEpoch(), status.alarmAt->toSecsSinceEpoch());
        QCOMPARE(read->shutdownAction, ShutdownAction::Reboot);

        // The running program's times are local times: they carry their offset too.
        status.alarmAt = QDateTime(QDate(2026, 12, 19), QTime(6, 30));
        const QByteArray local = encodeInstanceStatus(status);
        // The offset depends on the zone of the machine that runs the test, so the pattern takes Z
        // or any signed hours and minutes; a time without either fails.
        QVERIFY2(
            QRegularExpression(R"re("alarm":\{"at":"2026-12-19T06:30:00(Z|[+-]\d\d:\d\d)"\})re")
                .match(QString::fromUtf8(local))
                .hasMatch(),
            local.constData());
        QCOMPARE(parseInstanceStatus(local)->alarmAt->toSecsSinceEpoch(),
                 status.alarmAt->toSecsSinceEpoch());
    }

    // Apart from the first row, each is a complete status with a single thing wrong, so a refusal
    // can be put down to that one thing.
    void damagedStatusIsNoStatus_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not JSON") << QByteArray("ok");
        QTest::newRow("other version")
            << QByteArray(R"({"version":2,"run_start":"2026-12-18T08:00:00Z","running_s":1,)"
                          R"("total_s":1,"alarm":null,"shutdown":null})");
        QTest::newRow("time as text")
            << QByteArray(R"({"version":1,"run_start":"2026-12-18T08:00:00Z","running_s":"1",)"
                          R"("total_s":1,"alarm":null,"shutdown":null})");
        // An alarm is either null or an object with its time; an empty object is neither.
        QTest::newRow("alarm without time")
            << QByteArray(R"({"version":1,"run_start":"2026-12-18T08:00:00Z","running_s":1,)"
                          R"("total_s":1,"alarm":{},"shutdown":null})");
        QTest::newRow("unknown action")
            << QByteArray(R"({"version":1,"run_start":"2026-12-18T08:00:00Z","running_s":1,)"
                          R"("total_s":1,"alarm":null,)"
                          R"("shutdown":{"at":"2026-12-18T22:00:00Z","action":"halt"}})");
    }
    void damagedStatusIsNoStatus() {
        QFETCH(QByteArray, json);
        // One bad field makes the reader refuse the whole status; it does not return the good
        // fields alone.
        QVERIFY(!parseInstanceStatus(json));
    }
};

QTEST_GUILESS_MAIN(TestInstanceRequest)
#include "tst_instancerequest.moc"

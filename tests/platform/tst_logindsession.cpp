// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// LogindSession and SleepGuard against python-dbusmock's logind template on a private bus.

#include "platform/LogindSession.h"
#include "platform/SleepGuard.h"
#include "tests/support/LogindMock.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

namespace {

const QString kManager = QString::fromLatin1(LogindMock::kManager);
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
// The tests make the mock fail with these names and expect to find them unchanged in the reply.
const QString kAccessDenied = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");
const QString kAuthRequired =
    QStringLiteral("org.freedesktop.login1.InteractiveAuthorizationRequired");

using Request = SessionReply (SessionControl::*)();

} // namespace

// Lets QtTest keep a pointer to a SessionControl method in a table column, so that one test body
// can run a different request for each row.
Q_DECLARE_METATYPE(Request)

class TestLogindSession : public QObject {
    Q_OBJECT

    LogindMock* mock_ = nullptr;

private slots:
    // A fresh mock for each test means an empty call log, which the comparisons with the whole log
    // rely on.
    void init() {
        mock_ = new LogindMock;
        QVERIFY2(mock_->start(), qPrintable(mock_->error()));
    }
    void cleanup() {
        delete mock_;
        mock_ = nullptr;
    }

    void requestSendsExactlyItsCall_data() {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("call");
        // The "false" is logind's interactive flag: the user is not to be asked for a password.
        // The two questions take no argument.
        QTest::newRow("power off") << &SessionControl::powerOff << "PowerOff false";
        QTest::newRow("reboot") << &SessionControl::reboot << "Reboot false";
        QTest::newRow("can power off") << &SessionControl::canPowerOff << "CanPowerOff";
        QTest::newRow("can reboot") << &SessionControl::canReboot << "CanReboot";
    }
    void requestSendsExactlyItsCall() {
        QFETCH(Request, request);
        QFETCH(QString, call);
        LogindSession session(mock_->connection());
        const SessionReply reply = (session.*request)();
        QVERIFY2(reply.ok, qPrintable(reply.errorName + QLatin1Char(' ') + reply.errorMessage));
        // The whole log is compared, so an additional call would fail the test just as a wrong one
        // would.
        QCOMPARE(mock_->calls(), QStringList{call});
    }

    void canQuestionsCarryTheAnswer() {
        // Only CanReboot is replaced; CanPowerOff keeps the template's "yes". With two different
        // answers, mixing up the questions would show.
        QVERIFY(mock_->addMethod(kManager, QStringLiteral("CanReboot"), QString(),
                                 QStringLiteral("s"), QStringLiteral("ret = 'challenge'")));
        LogindSession session(mock_->connection());
        QCOMPARE(session.canPowerOff().value, QStringLiteral("yes"));
        QCOMPARE(session.canReboot().value, QStringLiteral("challenge"));
    }

    // Two sessions exist, and logind is made to name "c7" as the one of this process. The "auto"
    // session is there to show that the fallback is not used when the lookup works.
    void logOffTerminatesTheSessionOfOurProcess() {
        const QString own = mock_->addSession(QStringLiteral("c7"));
        const QString other = mock_->addSession(QStringLiteral("auto"));
        QVERIFY(!own.isEmpty() && !other.isEmpty());
        // The method takes a process id (u) and returns an object path (o); the path of the
        // session just added is written into its Python body.
        QVERIFY(mock_->addMethod(kManager, QStringLiteral("GetSessionByPID"), QStringLiteral("u"),
                                 QStringLiteral("o"), QStringLiteral("ret = '%1'").arg(own)));
        mock_->clearCalls(); // adding the sessions is logged too
        LogindSession session(mock_->connection());
        QVERIFY(session.logOff().ok);
        // LogindSession runs inside the test program, so the id it asks about must be the test's
        // own.
        QCOMPARE(mock_->calls(), QStringList{QStringLiteral("GetSessionByPID %1").arg(getpid())});
        QCOMPARE(mock_->calls(own), QStringList{QStringLiteral("Terminate")});
        QCOMPARE(mock_->calls(other), QStringList{});
    }

    // Without GetSessionByPID (the template lacks it) logind's own "auto" path is used.
    void logOffFallsBackToTheAutoSession() {
        const QString automatic = mock_->addSession(QStringLiteral("auto"));
        LogindSession session(mock_->connection());
        QVERIFY(session.logOff().ok);
        QCOMPARE(mock_->calls(automatic), QStringList{QStringLiteral("Terminate")});
    }

    void refusalComesBackAsTheError_data() {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("errorName");
        QTest::newRow("power off, access denied")
            << &SessionControl::powerOff << "PowerOff" << kAccessDenied;
        QTest::newRow("reboot, needs authorisation")
            << &SessionControl::reboot << "Reboot" << kAuthRequired;
        QTest::newRow("log off, access denied")
            << &SessionControl::logOff << "Terminate" << kAccessDenied;
    }
    void refusalComesBackAsTheError() {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QString, errorName);
        // Added for every row, but only the log-off row needs it: the lookup by process id is
        // missing from the template, so logOff() ends up at this session.
        const QString automatic = mock_->addSession(QStringLiteral("auto"));
        // Terminate belongs to the session object and takes no argument, while PowerOff and Reboot
        // belong to the manager and take a boolean. Interface, signature and object path therefore
        // have to be switched together.
        const bool onSession = method == QLatin1String("Terminate");
        QVERIFY(mock_->addFailingMethod(
            onSession ? kSession : kManager, method, onSession ? QString() : QStringLiteral("b"),
            errorName, QStringLiteral("Zamítnuto."),
            onSession ? automatic : QString::fromLatin1(LogindMock::kManagerPath)));
        LogindSession session(mock_->connection());
        const SessionReply reply = (session.*request)();
        QVERIFY(!reply.ok);
        // The name and the text must both come through unaltered, since they are all a caller has
        // to tell a plain refusal from a missing authorisation.
        QCOMPARE(reply.errorName, errorName);
        QCOMPARE(reply.errorMessage, QStringLiteral("Zamítnuto."));
    }

    // The inhibitors as logind lists them; each is held as long as its descriptor is open.
    void listInhibitorsReadsWhatWhoWhyAndMode() {
        // Takes a lock by calling Inhibit directly, as another program would, so that the listing
        // is tested apart from SleepGuard.
        auto take = [this](const char* what, const char* who, const char* why, const char* mode) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.login1"),
                QString::fromLatin1(LogindMock::kManagerPath), kManager, QStringLiteral("Inhibit"));
            call << QString::fromUtf8(what) << QString::fromUtf8(who) << QString::fromUtf8(why)
                 << QString::fromUtf8(mode);
            return mock_->connection().call(call);
        };
        LogindSession session(mock_->connection());
        // Nothing is held at first, so the two entries found later are exactly the two taken
        // below.
        QVERIFY(session.listInhibitors().isEmpty());

        // The replies are kept in variables because they hold the descriptors; if they were
        // dropped, the locks would be released before they could be listed.
        const QDBusMessage burner = take("shutdown:sleep", "Vypalovačka", "Zápis disku", "block");
        const QDBusMessage network = take("sleep", "NetworkManager", "", "delay");
        QCOMPARE(burner.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(network.type(), QDBusMessage::ReplyMessage);
        const QList<Inhibitor> held = session.listInhibitors();
        // A wrong count ends the test here, before the entries are read by index.
        QCOMPARE(held.size(), 2);
        QCOMPARE(held.at(0).what, QStringLiteral("shutdown:sleep"));
        QCOMPARE(held.at(0).who, QStringLiteral("Vypalovačka"));
        QCOMPARE(held.at(0).why, QStringLiteral("Zápis disku"));
        QCOMPARE(held.at(0).mode, QStringLiteral("block"));
        QCOMPARE(held.at(1).who, QStringLiteral("NetworkManager"));
        QCOMPARE(held.at(1).mode, QStringLiteral("delay"));
    }

    // The delay lock on sleep is held while the program writes, let go for the sleep, and
    // taken again after the wake-up, which is told.
    void sleepWaitsForTheWriteAndTheLockComesBack() {
        LogindSession session(mock_->connection());
        SleepGuard guard(mock_->connection());
        // The lock is asked for without blocking and the answer comes through the event loop, so a
        // spy attached after the guard was made still sees it.
        QSignalSpy answered(&guard, &SleepGuard::lockAnswered);
        QVERIFY(answered.wait(10000));
        QVERIFY(guard.holdsLock());
        const QList<Inhibitor> held = session.listInhibitors();
        QCOMPARE(held.size(), 1);
        QCOMPARE(held.at(0).what, QStringLiteral("sleep"));
        QCOMPARE(held.at(0).mode, QStringLiteral("delay"));
        QCOMPARE(held.at(0).who, QStringLiteral("Tempik"));

        int writes = 0;
        // Stays at -1 if the slot below never runs, which tells that case from a slot that ran and
        // found no lock.
        qsizetype heldWhileWriting = -1;
        connect(&guard, &SleepGuard::aboutToSleep, this, [&] {
            ++writes;
            // Asks logind from inside the slot, at the very moment a program would be saving its
            // data. The count must be 1: the lock may go only after the slots of aboutToSleep have
            // returned.
            heldWhileWriting = session.listInhibitors().size();
        });
        // logind sends PrepareForSleep with true before the sleep and with false after the
        // wake-up.
        QVERIFY(mock_->emitSignal(QStringLiteral("PrepareForSleep"), QStringLiteral("b"), {true}));
        QTRY_COMPARE(writes, 1);
        QCOMPARE(heldWhileWriting, 1);
        QVERIFY(!guard.holdsLock());
        // The guard has let go already, but the mock may notice the closed descriptor a little
        // later, so its list is polled.
        QTRY_VERIFY(session.listInhibitors().isEmpty());

        QSignalSpy woke(&guard, &SleepGuard::wokeUp);
        QVERIFY(mock_->emitSignal(QStringLiteral("PrepareForSleep"), QStringLiteral("b"), {false}));
        // The spy already holds the first answer; wait() returns only for a new one, here the
        // answer to the lock taken after the wake-up.
        QVERIFY(answered.wait(10000));
        QCOMPARE(woke.count(), 1);
        QVERIFY(guard.holdsLock());
        QCOMPARE(session.listInhibitors().size(), 1);
        // The wake-up must not ask for another write.
        QCOMPARE(writes, 1);
    }

    // The bus works but nobody on it owns logind's name. The list is then simply empty, and the
    // guard still gives its answer, only without a lock, so a caller waiting for lockAnswered is
    // not left hanging.
    void listInhibitorsIsEmptyWithoutLogind() {
        mock_->stop();
        LogindMock busOnly;
        QVERIFY2(busOnly.startBusOnly(), qPrintable(busOnly.error()));
        QVERIFY(LogindSession(busOnly.connection()).listInhibitors().isEmpty());
        SleepGuard guard(busOnly.connection());
        QSignalSpy answered(&guard, &SleepGuard::lockAnswered);
        QVERIFY(answered.wait(10000));
        QVERIFY(!guard.holdsLock());
    }

    // logind missing from the bus, and no bus at all: an error with a name and a text.
    void unreachableLogindIsAnError() {
        mock_->stop();
        LogindMock busOnly;
        QVERIFY2(busOnly.startBusOnly(), qPrintable(busOnly.error()));
        LogindSession withoutLogind(busOnly.connection());
        const SessionReply missing = withoutLogind.powerOff();
        QVERIFY(!missing.ok);
        // The bus itself answers for a name without an owner, so the exact error is known.
        QCOMPARE(missing.errorName, QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"));

        // No socket exists at this path, so the connection is never made.
        LogindSession withoutBus(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/tempik-bus"), QStringLiteral("nobus")));
        const SessionReply noBus = withoutBus.reboot();
        QVERIFY(!noBus.ok);
        // No bus has answered here, so the test does not fix the error's name; it asks only that
        // the name and the text are filled in for the caller to show.
        QVERIFY(!noBus.errorName.isEmpty());
        QVERIFY(!noBus.errorMessage.isEmpty());
    }
};

// A core application is enough: these tests need an event loop for D-Bus, but no window system.
QTEST_GUILESS_MAIN(TestLogindSession)
#include "tst_logindsession.moc"

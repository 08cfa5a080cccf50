// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// FreedesktopNotifier against python-dbusmock's notification daemon on a private bus.

#include "platform/FreedesktopNotifier.h"
#include "tests/support/LogindMock.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");

} // namespace

// Each test gets its own private bus from init() and puts the mock daemon on it by calling
// startDaemon(). It then checks two sides: calls() reads what the notifier sent to the daemon, and
// the two counters show which handlers the notifier ran.
class TestFreedesktopNotifier : public QObject {
    Q_OBJECT

    LogindMock* bus_ = nullptr; // only its private bus
    // One process object serves all the tests, so cleanup() has to end the daemon before the next
    // startDaemon() can start it again.
    QProcess daemon_;
    int cancelled_ = 0;
    int unavailable_ = 0;

    // Blocks until the mock's control interface answers. A failed call comes back as a message of
    // another type, so callers that depend on success compare the type with ReplyMessage.
    QDBusMessage mockCall(const QString& method, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kMock, method);
        call.setArguments(args);
        return bus_->connection().call(call);
    }
    // The daemon's calls as "Method arg arg"; hints and actions left out.
    QStringList calls() {
        // The log is an array of structures, each with a time stamp, a method name and an array of
        // variants. It has to be unpacked in exactly that order, with each begin matched by its
        // end.
        const QDBusMessage reply = mockCall(QStringLiteral("GetCalls"), {});
        QStringList lines;
        // Without arguments there is no log to unpack; the empty list lets a polling comparison
        // simply try again.
        if (reply.arguments().isEmpty())
            return lines;
        const QDBusArgument log = reply.arguments().constFirst().value<QDBusArgument>();
        log.beginArray();
        while (!log.atEnd()) {
            qulonglong stamp = 0;
            QString method;
            QStringList parts;
            log.beginStructure();
            // The stamp is not used, but it must be read to get to the method name behind it.
            log >> stamp >> method;
            parts.append(method);
            log.beginArray();
            while (!log.atEnd()) {
                QDBusVariant arg;
                log >> arg;
                const QVariant value = arg.variant();
                // A string list is joined with commas, so the actions "cancel" and "Zrušit" become
                // "cancel,Zrušit". A value that is still a raw QDBusArgument, as the map of hints
                // is, has no plain text and is skipped.
                if (value.userType() == QMetaType::QStringList)
                    parts.append(value.toStringList().join(QLatin1Char(',')));
                else if (value.userType() != qMetaTypeId<QDBusArgument>())
                    parts.append(value.toString());
            }
            log.endArray();
            log.endStructure();
            lines.append(parts.join(QLatin1Char(' ')));
        }
        log.endArray();
        return lines;
    }
    // Makes the daemon send ActionInvoked with a notice id (u) and an action key (s), as if the
    // user had clicked. The empty first argument stands for the mocked object's main interface.
    void emitAction(uint id, const QString& key) {
        QCOMPARE(
            mockCall(QStringLiteral("EmitSignal"), {QString(), QStringLiteral("ActionInvoked"),
                                                    QStringLiteral("us"), QVariantList{id, key}})
                .type(),
            QDBusMessage::ReplyMessage);
    }
    // Ties the notifier to the counters: the first handler is for a cancel by the user, the second
    // for a notice that could not be shown.
    void watch(FreedesktopNotifier& notifier) {
        notifier.setHandlers([this] { ++cancelled_; }, [this] { ++unavailable_; });
    }

private slots:
    void init() {
        cancelled_ = unavailable_ = 0;
        bus_ = new LogindMock;
        // Only the bus runs at this point; no notification service is on it until a test calls
        // startDaemon().
        QVERIFY2(bus_->startBusOnly(), qPrintable(bus_->error()));
    }
    void cleanup() {
        // The daemon is a client of the private bus, so it is stopped, with up to 5 s to finish,
        // before the bus is deleted.
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            daemon_.waitForFinished(5000);
        }
        delete bus_;
        bus_ = nullptr;
    }

    void startDaemon() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the daemon at the private bus; with the inherited address it would try to serve
        // the desktop's real session bus.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_->address());
        daemon_.setProcessEnvironment(env);
        daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon_.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                       QStringLiteral("--template"), QStringLiteral("notification_daemon")});
        QVERIFY(daemon_.waitForStarted());
        QDeadlineTimer deadline(20000);
        // A started process does not own its bus name yet, and a call sent too early would find no
        // service. The name is polled every 50 ms for at most 20 s.
        while (!bus_->connection().interface()->isServiceRegistered(kService).value()) {
            QVERIFY2(!deadline.hasExpired(), "the notification daemon did not appear");
            QThread::msleep(50);
        }
        // Real daemons take the id as uint32; the template's 'i' would refuse it.
        QCOMPARE(
            mockCall(QStringLiteral("AddMethod"), {QString(), QStringLiteral("CloseNotification"),
                                                   QStringLiteral("u"), QString(), QString()})
                .type(),
            QDBusMessage::ReplyMessage);
    }

    void noticeGoesOutAndOnlyOurActionCancels() {
        startDaemon();
        // No picture: the mock's log takes a long time over one (the whole-program test shows
        // the picture reaches a real daemon).
        FreedesktopNotifier notifier(QImage(), QStringLiteral("tempik"), bus_->connection());
        watch(notifier);
        // The body holds markup characters on purpose: the daemon must receive them escaped, so
        // that "<b>A&B</b>" is shown as text and not read as bold.
        notifier.show({QStringLiteral("Počítač se za 60 s vypne."),
                       QStringLiteral("Vypnutí zdržuje: apt (<b>A&B</b>)"),
                       QStringLiteral("Zrušit")});
        // In order: application name "Tempik 2.1", replaced id 0, icon "tempik", summary, escaped
        // body, actions as key and label, and timeout 0. The hints between the last two are left
        // out by calls().
        QTRY_COMPARE(calls(),
                     (QStringList{QStringLiteral(
                         "Notify Tempik 2.1 0 tempik Počítač se "
                         "za 60 s vypne. Vypnutí zdržuje: apt (&lt;b&gt;A&amp;B&lt;/b&gt;) "
                         "cancel,Zrušit 0")}));
        // The log proves only that the daemon got the call. The event loop must run on until the
        // reply brings the id, or the signals below could not be matched to this notice.
        QTest::qWait(100); // the id comes back

        // Of the three signals only the last has both the notice's id, 1, and the key "cancel";
        // the first has a foreign id and the second another key.
        emitAction(7, QStringLiteral("cancel")); // somebody else's notice
        emitAction(1, QStringLiteral("default"));
        emitAction(1, QStringLiteral("cancel"));
        QTRY_COMPARE(cancelled_, 1);
        // Gives a wrongly accepted signal time to raise the counter above 1 before it is compared
        // again.
        QTest::qWait(100);
        QCOMPARE(cancelled_, 1);
        QCOMPARE(unavailable_, 0);

        notifier.close();
        // value(1) gives an empty string while the log has only the Notify entry, so polling never
        // reads past the end.
        QTRY_COMPARE(calls().value(1), QStringLiteral("CloseNotification 1"));
        emitAction(1, QStringLiteral("cancel")); // closed: no longer ours
        QTest::qWait(100);
        QCOMPARE(cancelled_, 1);
    }

    // No event loop runs between show() and close(), so the notifier cannot know the id when it is
    // told to close. It has to remember the wish and send CloseNotification once the id arrives.
    void closedBeforeTheIdCameStillCloses() {
        startDaemon();
        FreedesktopNotifier notifier(QImage(), QStringLiteral("tempik"), bus_->connection());
        watch(notifier);
        notifier.show(
            {QStringLiteral("Za 5 s budete odhlášeni."), QString(), QStringLiteral("Zrušit")});
        notifier.close(); // the answer to Notify is still on its way
        QTRY_COMPARE(calls().size(), 2);
        QCOMPARE(calls().at(1), QStringLiteral("CloseNotification 1"));
    }

    // A service that refuses the notice, and no bus at all.
    void refusedOrWithoutBusItIsUnavailable() {
        startDaemon();
        // Puts a Notify with the same signature in place of the template's one; its body raises a
        // D-Bus error, so show() gets an error reply instead of an id.
        QCOMPARE(mockCall(QStringLiteral("AddMethod"),
                          {QString(), QStringLiteral("Notify"), QStringLiteral("susssasa{sv}i"),
                           QStringLiteral("u"),
                           QStringLiteral("raise dbus.exceptions.DBusException('busy', "
                                          "name='org.freedesktop.DBus.Error.Failed')")})
                     .type(),
                 QDBusMessage::ReplyMessage);
        FreedesktopNotifier notifier(QImage(), QStringLiteral("tempik"), bus_->connection());
        watch(notifier);
        notifier.show(
            {QStringLiteral("Počítač se za 60 s vypne."), QString(), QStringLiteral("Zrušit")});
        // The refusal comes as a reply through the event loop, so it is waited for.
        QTRY_COMPARE(unavailable_, 1);

        FreedesktopNotifier noBus(
            QImage(), QStringLiteral("tempik"),
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/tempik-bus"),
                                          QStringLiteral("nobus")));
        watch(noBus);
        noBus.show({QStringLiteral("x"), QString(), QStringLiteral("Zrušit")});
        // Without a connection the handler has run by the time show() returns, so no waiting is
        // needed. Both notifiers share the counter: one refusal and one missing bus make 2.
        QCOMPARE(unavailable_, 2);
        QCOMPARE(cancelled_, 0);
    }
};

QTEST_MAIN(TestFreedesktopNotifier)
#include "tst_freedesktopnotifier.moc"

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TrayIkona/KeptPixmapsIcon.h"
#include "TrayIkona/QtTrayShell.h"
#include "TrayIkona/TrayIkona.h"
#include "tests/support/Fakes.h"

#include <QHelpEvent>
#include <QMenu>
#include <QPixmap>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTest>

namespace {

// Tests the tray icon in two layers. TTrayIkona runs over a RecordingTrayShell that logs what it
// is told into `calls`, which the tests compare as short texts; QtTrayShell is driven directly
// through notify() and setTraysPresent(), and its QSystemTrayIcon is then inspected. One more test
// covers the icon wrapper that keeps its pixmaps. QtTest runs init() and cleanup() around every
// test and data row, so each starts with a new hidden tray and an empty log.
QIcon solidIcon(Qt::GlobalColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// A tray whose fallback is a known picture, so a test can tell it from the own icon.
class TestTray : public TTrayIkona {
public:
    TestTray(std::unique_ptr<TrayShell> shell, const QIcon& fallback)
        : TTrayIkona(nullptr, std::move(shell)), fallback_(fallback) {}

protected:
    // Copies of a QIcon share its cache key, so the picture returned here is still recognised by
    // describe(). The member is set after the base constructor has run, so this serves calls made
    // after construction.
    QIcon PickFallbackIcon() override { return fallback_; }

private:
    QIcon fallback_;
};

} // namespace

class TstTrayIkona : public QObject {
    Q_OBJECT

    QList<RecordingTrayShell::Call> calls;
    // Owned by `tray`, and dangling once a test resets that; such tests read only `calls`
    // afterwards.
    RecordingTrayShell* shell = nullptr;
    // Declared after `calls`, so it is destroyed first: a shown icon still records its Delete
    // while going away.
    std::unique_ptr<TestTray> tray;
    // Pixmaps need a running GUI application, which QTEST_MAIN creates before it builds this
    // object.
    QIcon own = solidIcon(Qt::red);
    QIcon fallback = solidIcon(Qt::blue);

    // "Add 7 tip own" etc.: message, flags, tip and which picture the shell got.
    QString describe(const RecordingTrayShell::Call& call) const {
        // Indexed by the value of the message, so the order here has to follow TrayShellMessage.
        static const char* names[] = {"Add", "Modify", "Delete"};
        QString picture = call.iconKey == own.cacheKey()        ? QStringLiteral("own")
                          : call.iconKey == fallback.cacheKey() ? QStringLiteral("fallback")
                                                                : QStringLiteral("other");
        // An empty tip leaves two spaces in a row, as in "Add 7  own". Tip and picture go in with
        // one arg() call, so a "%4" inside a tip would not be taken for a placeholder.
        return QStringLiteral("%1 %2 %3 %4")
            .arg(QLatin1String(names[int(call.message)]))
            .arg(call.flags)
            .arg(call.tip, picture);
    }
    // One text per call in the order of arrival, so a failed comparison shows the whole
    // conversation with the shell.
    QStringList described() const {
        QStringList out;
        for (const auto& call : calls)
            out.append(describe(call));
        return out;
    }

private slots:
    // What a StatusNotifier host asks of the icon each second: its name, its sizes and a
    // picture of each, the same as the icon's own and made once.
    void keptIconAnswersAsTheIconDoes() {
        // Hides the member of the same name: this test needs an icon with several sizes, not the
        // plain red one.
        QIcon own;
        for (int size : {16, 22, 32})
            own.addFile(QStringLiteral(":/icons/%1/tempik.png").arg(size), QSize(size, size));
        const QIcon kept = withKeptPixmaps(own);
        // Checks the source icon first. Without its pictures the loop below would run zero times
        // and prove nothing.
        QCOMPARE(own.availableSizes().size(), 3);
        QVERIFY(!own.pixmap(22).isNull());
        QCOMPARE(kept.availableSizes(), own.availableSizes());
        QCOMPARE(kept.name(), own.name());
        for (const QSize& size : own.availableSizes()) {
            const QPixmap first = kept.pixmap(size);
            // Pixels are compared as images, since two pixmaps with equal content can have
            // different cache keys.
            QCOMPARE(first.toImage(), own.pixmap(size).toImage());
            // The same key on a second request means the stored pixmap came back, not a new one
            // that looks alike.
            QCOMPARE(kept.pixmap(size).cacheKey(), first.cacheKey());
        }
        // A null icon has to stay null, or callers could no longer tell that there is no picture.
        QVERIFY(withKeptPixmaps(QIcon()).isNull());
        // Making a picture leaves nothing in Qt's pixmap cache, whose upkeep would wake the
        // program every 10 to 30 s while it holds anything.
        QVERIFY(QPixmapCache::insert(QStringLiteral("probe"), QPixmap(4, 4)));
        // Wraps the icon anew: `kept` already has its 32 pixel picture and would not make one
        // here.
        QVERIFY(!withKeptPixmaps(own).pixmap(QSize(32, 32)).isNull());
        QPixmap probe;
        // The probe has nothing to do with the icon, so its absence shows that the cache was
        // emptied as a whole.
        QVERIFY(!QPixmapCache::find(QStringLiteral("probe"), &probe));
    }
    void init() {
        calls.clear();
        auto recording = std::make_unique<RecordingTrayShell>(&calls);
        // The pointer is taken before the move, which leaves `recording` null.
        shell = recording.get();
        tray = std::make_unique<TestTray>(std::move(recording), fallback);
    }
    // Removing a tray that is still shown logs one more Delete, which the next init() clears.
    // After a test that has reset the tray itself this does nothing.
    void cleanup() { tray.reset(); }

    // Steps: "show", "hide", "hint=<text>", "icon", "noicon".
    void shellCalls_data() {
        // The expected texts are in the form of describe(): 7 is what an Add carries, 4 marks a
        // change of the tip alone and 2 a change of the icon alone.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("hiding a hidden icon calls nothing") << "hide" << QStringList{};
        QTest::newRow("showing twice adds once") << "show;show" << QStringList{"Add 7  fallback"};
        QTest::newRow("hide and show again")
            << "show;hide;show"
            << QStringList{"Add 7  fallback", "Delete 7  fallback", "Add 7  fallback"};
        QTest::newRow("hint while shown; equal hint calls nothing")
            << "show;hint=a;hint=a" << QStringList{"Add 7  fallback", "Modify 4 a fallback"};
        // Two hints are set before the icon shows and the shell hears of neither; the one Add has
        // the later text, b.
        QTest::newRow("hint while hidden is carried by the next add")
            << "hint=a;hint=b;show" << QStringList{"Add 7 b fallback"};
        // The Delete still has the empty tip of its Add, because c is set only afterwards.
        QTest::newRow("hint after hiding is only stored")
            << "show;hide;hint=c;show"
            << QStringList{"Add 7  fallback", "Delete 7  fallback", "Add 7 c fallback"};
        QTest::newRow("icon while hidden is carried by the next add")
            << "icon;show" << QStringList{"Add 7  own"};
        QTest::newRow("icon while shown")
            << "show;icon" << QStringList{"Add 7  fallback", "Modify 2  own"};
        // A null icon counts as no icon: the shown picture is replaced by the fallback in one
        // Modify, with no Delete and Add.
        QTest::newRow("emptied icon falls back")
            << "icon;show;noicon" << QStringList{"Add 7  own", "Modify 2  fallback"};
    }
    void shellCalls() {
        QFETCH(QString, steps);
        QFETCH(QStringList, expected);
        // All steps act on one tray, so each starts from the state the last one left. For
        // "hint=a", mid(5) cuts off the five characters of "hint=" and leaves "a".
        for (const QString& step : steps.split(QLatin1Char(';'))) {
            if (step == QLatin1String("show"))
                tray->setIconVisible(true);
            else if (step == QLatin1String("hide"))
                tray->setIconVisible(false);
            else if (step == QLatin1String("icon"))
                tray->setIcon(own);
            else if (step == QLatin1String("noicon"))
                tray->setIcon(QIcon());
            else if (step.startsWith(QLatin1String("hint=")))
                tray->setHint(step.mid(5));
        }
        // The whole list is compared, so a superfluous call fails the row just as a missing one
        // does.
        QCOMPARE(described(), expected);
    }

    void tipIsCutTo63Characters_data() {
        QTest::addColumn<int>("length");
        // The rows stand on both sides of the limit: 62 and 63 pass whole, 64 loses one character
        // and 100 loses 37.
        QTest::newRow("62") << 62;
        QTest::newRow("63") << 63;
        QTest::newRow("64") << 64;
        QTest::newRow("100") << 100;
    }
    void tipIsCutTo63Characters() {
        QFETCH(int, length);
        // Czech letters count as one character each.
        const QString hint = QString(length, QChar(u'č'));
        tray->setHint(hint);
        tray->setIconVisible(true);
        // The cut applies to what the shell gets, not to the stored hint: with 100 characters
        // Hint() still returns 100 while the call has 63.
        QCOMPARE(tray->Hint(), hint);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].tip, hint.left(63));
    }

    void defaultFallbackIsASystemIcon() {
        QList<RecordingTrayShell::Call> plain;
        // The plain class, not TestTray, so the base's own PickFallbackIcon() supplies the
        // picture. Its look is not fixed here, hence the check for a non-null icon only.
        TTrayIkona real(nullptr, std::make_unique<RecordingTrayShell>(&plain));
        real.setIconVisible(true);
        QCOMPARE(plain.size(), 1);
        QVERIFY(!plain[0].iconNull);
    }

    void presses_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("withMenu");
        QTest::addColumn<int>("clicks");
        // False in every row: whatever the button, the tray must not open the menu by itself.
        QTest::addColumn<bool>("menuShown");
        QTest::newRow("left raises OnClick once") << int(Qt::LeftButton) << true << 1 << false;
        // The desktop has the menu and shows it itself.
        QTest::newRow("right leaves the menu to the desktop")
            << int(Qt::RightButton) << true << 0 << false;
        QTest::newRow("right without a menu") << int(Qt::RightButton) << false << 0 << false;
        QTest::newRow("middle does nothing") << int(Qt::MiddleButton) << true << 0 << false;
    }
    void presses() {
        QFETCH(int, button);
        QFETCH(bool, withMenu);
        QFETCH(int, clicks);
        QFETCH(bool, menuShown);
        QMenu menu;
        menu.addAction(QStringLiteral("Zobrazit"));
        if (withMenu)
            tray->setPopupMenu(&menu);
        int clicked = 0;
        QObject* sender = nullptr;
        // The handler refers to locals of this test while the tray lives until cleanup(). That
        // holds because no press comes after the test returns.
        tray->setOnClick([&](QObject* s) {
            ++clicked;
            sender = s;
        });
        tray->setIconVisible(true);
        shell->press(Qt::MouseButton(button));
        QCOMPARE(clicked, clicks);
        // Without a click `sender` stays null, so it is compared only in the row that expects one.
        if (clicks)
            QCOMPARE(sender, tray.get());
        QCOMPARE(menu.isVisible(), menuShown);
        // The single call is the Add from showing the icon.
        QCOMPARE(calls.size(), 1); // a press never talks to the shell
    }

    void menuIsHandedToTheShell() {
        QMenu menu;
        tray->setPopupMenu(&menu);
        QCOMPARE(shell->menu, &menu);
        // Taking the menu away has to reach the shell too, or it would go on offering the old one.
        tray->setPopupMenu(nullptr);
        QCOMPARE(shell->menu, nullptr);
    }

    void trayAvailabilityFollowsTheShell() {
        // Watches from before the first change, so the count below covers both of them.
        QSignalSpy changed(tray.get(), &TTrayIkona::trayAvailabilityChanged);
        QVERIFY(tray->TrayAvailable());
        shell->setAvailable(false);
        QVERIFY(!tray->TrayAvailable());
        shell->setAvailable(true);
        // One signal for each change, with the new state as its argument: false when the tray
        // goes, true when it returns.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[0].at(0).toBool(), false);
        QCOMPARE(changed[1].at(0).toBool(), true);
    }

    void leftPressWithoutOnClickDoesNothing() {
        tray->setIconVisible(true);
        shell->press(Qt::LeftButton);
        // With no handler set the press is swallowed, and the only call is the Add.
        QCOMPARE(calls.size(), 1);
    }

    void destroyedMenuIsNotTouched() {
        // Made on the heap so that it can die while the tray still has it. The test has no
        // comparison: it passes by getting through the press.
        auto* menu = new QMenu;
        tray->setPopupMenu(menu);
        delete menu;
        shell->press(Qt::RightButton); // must not touch the dead menu
    }

    void destroyingRemovesAShownIcon() {
        tray->setHint(QStringLiteral("Tempik 2.1"));
        tray->setIconVisible(true);
        // The log belongs to the test object, so it can still be read when tray and shell are
        // gone.
        tray.reset();
        QCOMPARE(described(),
                 (QStringList{"Add 7 Tempik 2.1 fallback", "Delete 7 Tempik 2.1 fallback"}));
    }

    void destroyingAHiddenIconCallsNothing() {
        tray.reset();
        // Nothing was added, so there is nothing to delete: the shell must not get a Delete
        // without an Add before it.
        QVERIFY(calls.isEmpty());
    }

    // The real shell: what QSystemTrayIcon reports becomes which press.
    void qtShellMapsActivations_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("button"); // 0: no press
        QTest::newRow("trigger") << int(QSystemTrayIcon::Trigger) << int(Qt::LeftButton);
        QTest::newRow("context") << int(QSystemTrayIcon::Context) << int(Qt::RightButton);
        QTest::newRow("middle") << int(QSystemTrayIcon::MiddleClick) << int(Qt::MiddleButton);
        // A double click has no press of its own and must not reach the handler.
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 0;
    }
    void qtShellMapsActivations() {
        QFETCH(int, reason);
        QFETCH(int, button);
        QtTrayShell real(false);
        // The first argument stands for a StatusNotifier tray, the second for an XEmbed one.
        // Setting them by hand makes the test independent of the desktop it runs on.
        real.setTraysPresent(true, false);
        // trayIcon() is null until a tray is present and an icon was added, so both have to come
        // before the signal below.
        real.notify(TrayShellMessage::Add, 7, own, QStringLiteral("a"));
        QList<int> pressed;
        real.setMouseHandler([&](Qt::MouseButton b) { pressed.append(int(b)); });
        emit real.trayIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
        // A button of 0 expects an empty list, that is no call at all, rather than a call with no
        // button.
        QCOMPARE(pressed, button ? QList<int>{button} : QList<int>{});
    }

    void qtShellShowsUpdatesAndHides() {
        QtTrayShell real(false);
        real.setTraysPresent(false, true);
        QMenu menu;
        // Set before the icon exists; it has to be remembered and given to the icon when that is
        // made.
        real.setMenu(&menu);
        real.notify(TrayShellMessage::Add, 7, own, QStringLiteral("a"));
        // The pointer is kept through the whole test: updates and hiding work on this one icon and
        // do not replace it.
        QSystemTrayIcon* icon = real.trayIcon();
        QVERIFY(icon);
        QCOMPARE(icon->contextMenu(), &menu);
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->toolTip(), QStringLiteral("a"));
        QCOMPARE(icon->icon().cacheKey(), own.cacheKey());
        // Passes the other picture on purpose: only the flagged part may be taken, so the icon has
        // to stay as it was.
        real.notify(TrayShellMessage::Modify, TrayFlags::Tip, fallback, QStringLiteral("b"));
        QCOMPARE(icon->toolTip(), QStringLiteral("b"));
        QCOMPARE(icon->icon().cacheKey(), own.cacheKey()); // the tip flag leaves the icon
        // The reverse case: the picture is taken, while the text "c" is not flagged and the tip
        // stays "b".
        real.notify(TrayShellMessage::Modify, TrayFlags::Icon, fallback, QStringLiteral("c"));
        QCOMPARE(icon->icon().cacheKey(), fallback.cacheKey());
        QCOMPARE(icon->toolTip(), QStringLiteral("b"));
        // Delete hides the icon but keeps the object, which is why it can still be asked here.
        real.notify(TrayShellMessage::Delete, 7, fallback, QStringLiteral("b"));
        QVERIFY(!icon->isVisible());
    }

    // Without a tray nothing is made; the icon, its tip and its menu wait for the first tray.
    void qtShellWaitsForATray() {
        QtTrayShell real(false);
        QList<bool> changes;
        real.setAvailabilityHandler([&](bool available) { changes.append(available); });
        QMenu menu;
        real.setMenu(&menu);
        real.notify(TrayShellMessage::Add, 7, own, QStringLiteral("a"));
        // Changes the tip while there is no icon to put it on. The icon made later has to show
        // "b", not the "a" it was added with.
        real.notify(TrayShellMessage::Modify, TrayFlags::Tip, own, QStringLiteral("b"));
        QVERIFY(!real.trayAvailable());
        QVERIFY(!real.trayIcon());
        real.setTraysPresent(true, false);
        real.setTraysPresent(true, true); // a second kind of tray changes nothing
        QVERIFY(real.trayIcon());
        QVERIFY(real.trayIcon()->isVisible());
        QCOMPARE(real.trayIcon()->toolTip(), QStringLiteral("b"));
        QCOMPARE(real.trayIcon()->contextMenu(), &menu);
        real.setTraysPresent(false, false);
        // Three calls of setTraysPresent() but two reports: the handler hears when a usable tray
        // comes or goes, not when the mix of trays changes.
        QCOMPARE(changes, (QList<bool>{true, false}));
    }

    // Qt keeps the kind it chose for the first icon: a tray of the other kind that replaces
    // the first one cannot show the icon, one of the same kind gets it again.
    void qtShellCountsOnlyTheKindOfItsIcon_data() {
        QTest::addColumn<bool>("statusNotifierFirst");
        QTest::newRow("StatusNotifier, then XEmbed") << true;
        QTest::newRow("XEmbed, then StatusNotifier") << false;
    }
    void qtShellCountsOnlyTheKindOfItsIcon() {
        QFETCH(bool, statusNotifierFirst);
        QtTrayShell real(false);
        QList<bool> changes;
        real.setAvailabilityHandler([&](bool available) { changes.append(available); });
        QMenu menu;
        real.setMenu(&menu);
        real.notify(TrayShellMessage::Add, 7, own, QStringLiteral("a"));
        // The first tray to appear settles the kind: (true, false) in the StatusNotifier row,
        // (false, true) in the XEmbed row.
        real.setTraysPresent(statusNotifierFirst, !statusNotifierFirst);
        QSystemTrayIcon* icon = real.trayIcon();
        QVERIFY(icon && icon->isVisible());

        real.setTraysPresent(false, false);
        QVERIFY(!icon->isVisible());
        // Now only the other kind is present. It must count as no tray, so the icon stays hidden.
        real.setTraysPresent(!statusNotifierFirst, statusNotifierFirst);
        QVERIFY(!real.trayAvailable());
        QVERIFY(!icon->isVisible());

        real.setTraysPresent(statusNotifierFirst, !statusNotifierFirst);
        // The same object is shown again, with its menu and tip intact and without another Add.
        QCOMPARE(real.trayIcon(), icon);
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->contextMenu(), &menu);
        QCOMPARE(icon->toolTip(), QStringLiteral("a"));
        // Four changes of the trays but three reports: the tray of the wrong kind, arriving while
        // none was usable, changes nothing.
        QCOMPARE(changes, (QList<bool>{true, false, true}));
    }

    // On an XEmbed tray Qt draws the tip itself: the tooltip event on its way to it asks for
    // the current text first. A StatusNotifier host keeps a copy of its own instead.
    void qtShellAsksForTheTipItDraws_data() {
        QTest::addColumn<bool>("statusNotifier");
        QTest::newRow("XEmbed") << false;
        QTest::newRow("StatusNotifier") << true;
    }
    void qtShellAsksForTheTipItDraws() {
        QFETCH(bool, statusNotifier);
        QtTrayShell real(false);
        real.setTraysPresent(statusNotifier, !statusNotifier);
        real.notify(TrayShellMessage::Add, 7, own, QStringLiteral("a"));
        int asked = 0;
        real.setTipHandler([&] {
            ++asked;
            // The answer comes from within the handler, so the new text is in place before the tip
            // is drawn.
            real.notify(TrayShellMessage::Modify, TrayFlags::Tip, own, QStringLiteral("b"));
        });
        QVERIFY(!real.tipShowing());
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), QPoint(500, 700));
        // sendEvent() returns only after the event has been handled, so the results can be checked
        // at once.
        QCoreApplication::sendEvent(real.trayIcon(), &event);
        QCOMPARE(asked, statusNotifier ? 0 : 1);
        // In the StatusNotifier row the handler is not called, so the tip is still the "a" of the
        // Add.
        QCOMPARE(real.trayIcon()->toolTip(),
                 statusNotifier ? QStringLiteral("a") : QStringLiteral("b"));
        QCOMPARE(real.tipKeptByTray(), statusNotifier);
        QCOMPARE(real.tipShowing(), !statusNotifier); // about to show
    }

    void qtShellMakesNoIconThatIsNotWanted() {
        QtTrayShell real(false);
        real.setTraysPresent(true, false);
        // A tray alone is no reason for an icon; it takes an Add as well.
        QVERIFY(!real.trayIcon());
        real.notify(TrayShellMessage::Add, 7, own, QStringLiteral("a"));
        real.notify(TrayShellMessage::Delete, 7, own, QStringLiteral("a"));
        // The tray goes and comes back after the Delete. Its return shows a wanted icon again, but
        // this one was withdrawn: the object exists and has to stay hidden.
        real.setTraysPresent(false, false);
        real.setTraysPresent(true, false);
        QVERIFY(!real.trayIcon()->isVisible());
    }
};

// Creates the application first and then the test object, whose icons and menus depend on it.
QTEST_MAIN(TstTrayIkona)
#include "tst_trayikona.moc"

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Who this computer is in the shared folder: an id that stays with the computer and changes
// with a data folder copied to another one, a hash in place of the machine id.

#include "app/ComputerIdentity.h"
#include "app/SharedFiles.h"

#include <QtTest>

namespace {

// A well-formed id of 36 characters, so check() can accept it as it stands and a row can tell a
// kept id from a new one.
const QString kId = QStringLiteral("0f8e2a4c-1b3d-4e5f-8a9b-0c1d2e3f4a5b");
// The fixed offset of one hour keeps the instant the same in whatever time zone the test runs, and
// whole seconds let it pass through the file's text without loss.
const QDateTime kNow(QDate(2026, 12, 18), QTime(10, 0), Qt::OffsetFromUTC, 3600);

} // namespace

class TestComputerIdentity : public QObject {
    Q_OBJECT
private slots:
    void machineHashHidesTheMachineId();
    void check_data();
    void check();
    void unknownKeysAreKept();
};

void TestComputerIdentity::machineHashHidesTheMachineId() {
    const QString hash = ComputerIdentityFile::machineHash("4c4c4544004a3110");
    QCOMPARE(hash.size(), 32);
    QVERIFY(!hash.contains(QStringLiteral("4c4c4544")));
    // The trailing newline must not count: a machine id read with its line end would otherwise
    // hash differently, and check() would take this computer's own file for a copied one.
    QCOMPARE(ComputerIdentityFile::machineHash("4c4c4544004a3110\n"), hash);
    QVERIFY(ComputerIdentityFile::machineHash("4c4c4544004a3111") != hash);
}

void TestComputerIdentity::check_data() {
    // An empty optional means that there is no file, which is not the same as a file without
    // lines. renewed tells whether an id found in a file was replaced, so it stays false when
    // there was none to replace.
    QTest::addColumn<std::optional<QStringList>>("lines");
    QTest::addColumn<bool>("sameId");
    QTest::addColumn<bool>("renewed");
    QTest::addColumn<bool>("since");
    QTest::addColumn<QString>("folder");
    const QString machine = ComputerIdentityFile::machineHash("this");
    const QString other = ComputerIdentityFile::machineHash("other");
    QTest::newRow("no file: a new id, all history its own")
        << std::optional<QStringList>() << false << false << false << "";
    QTest::newRow("this computer's file")
        << std::optional<QStringList>(
               {"id=" + kId, "machine=" + machine, "name=Stůl", "folder=/srv/sdilene"})
        << true << false << false << "/srv/sdilene";
    // The id is replaced because the machine hash differs, and since becomes kNow, but the folder
    // is kept.
    QTest::newRow("copied from another computer: new id, since now")
        << std::optional<QStringList>({"id=" + kId, "machine=" + other, "folder=/srv/sdilene"})
        << false << true << true << "/srv/sdilene";
    // The machine hash matches, yet an id that is no id is replaced as well. since stays unset
    // here: it marks the copy from another computer, not renewal as such.
    QTest::newRow("an id edited by hand into no id")
        << std::optional<QStringList>({"id=../../etc", "machine=" + machine}) << false << true
        << false << "";
    QTest::newRow("a relative folder is not shared")
        << std::optional<QStringList>({"id=" + kId, "machine=" + machine, "folder=sdilene"}) << true
        << false << false << "";
}

void TestComputerIdentity::check() {
    QFETCH(std::optional<QStringList>, lines);
    QFETCH(bool, sameId);
    QFETCH(bool, renewed);
    QFETCH(bool, since);
    QFETCH(QString, folder);
    const QString machine = ComputerIdentityFile::machineHash("this");
    const ComputerIdentityFile::Checked checked = ComputerIdentityFile::check(lines, machine, kNow);
    QCOMPARE(checked.identity.id == kId, sameId);
    QCOMPARE(checked.identity.id.size(), 36);
    QCOMPARE(checked.identity.machine, machine);
    QCOMPARE(checked.renewed, renewed);
    QCOMPARE(checked.identity.since.isValid(), since);
    if (since)
        QCOMPARE(checked.identity.since, kNow);
    QCOMPARE(checked.identity.folder, folder);
    // Written and read again, it stays as it is.
    const ComputerIdentityFile::Checked again = ComputerIdentityFile::check(
        ComputerIdentityFile::toLines(checked.identity), machine, kNow.addDays(1));
    // The second check gets a clock one day later, so a since stamped anew would show up as a
    // difference from the first identity.
    QVERIFY(!again.renewed);
    QCOMPARE(again.identity, checked.identity);
}

void TestComputerIdentity::unknownKeysAreKept() {
    const ComputerIdentity identity = ComputerIdentityFile::fromLines(
        {"id=" + kId, "color=blue", "name=Notebook\x1b]0;x\x07", "machine=abc"});
    // The two control characters, escape and bell, are dropped and the printable characters
    // between them stay.
    QCOMPARE(identity.name, QStringLiteral("Notebook]0;x"));
    QCOMPARE(identity.shownName(QStringLiteral("host")), identity.name);
    QCOMPARE(ComputerIdentity().shownName(QStringLiteral("host")), QStringLiteral("host"));
    // A line with an unknown key has to come back out of toLines(), or saving the file would lose
    // it.
    QVERIFY(ComputerIdentityFile::toLines(identity).contains(QStringLiteral("color=blue")));
}

QTEST_GUILESS_MAIN(TestComputerIdentity)
#include "tst_computeridentity.moc"

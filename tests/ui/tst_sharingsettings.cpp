// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Nastavení": the folder shared with other computers chosen, stopped and refused, the
// computer's name typed, and the controls following a change made elsewhere (a command).

#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Drives the shared-folder controls of the settings tab with real clicks and keys, and checks each
// result twice: in the session's SharedFolder, reached by shared(), and in the widgets that
// display it. The folder chooser is a fake: a test queues a path in rig_->dialogs.files to answer
// it, or queues nothing to cancel, and reads back what was asked or reported from
// rig_->dialogs.texts(). Each test calls open() first, because the helpers look up controls
// through w_ and session_.
class TestSharingSettings : public WindowTest {
    Q_OBJECT
private slots:
    void choosesAndStopsTheFolder();
    void aFolderThatCannotBeSharedIsReported();
    void typedNameIsTheComputersName();
    void followsAChangeMadeElsewhere();

private:
    void open() {
        openWindow([](TestRig& rig) { rig.writeInstalled(); }, {}, "Nastaveni");
    }
    QPushButton* chooseButton() { return control<QPushButton>(w_, "btnSdilenaSlozka"); }
    QPushButton* stopButton() { return control<QPushButton>(w_, "btnNesdilet"); }
    QString shown() { return control<QLabel>(w_, "lblSdilenaSlozka")->text(); }
    QLineEdit* nameEdit() { return control<QLineEdit>(w_, "EditNazevPocitace"); }
    SharedFolder& shared() { return session_->sharedFolder(); }
};

void TestSharingSettings::choosesAndStopsTheFolder() {
    open();
    QCOMPARE(shown(), QStringLiteral("Nesdílí se"));
    QVERIFY(!stopButton()->isEnabled());

    // Cancelled: nothing changes.
    QTest::mouseClick(chooseButton(), Qt::LeftButton);
    // The fake records the title and the starting folder joined by a bar. With nothing shared yet,
    // the chooser starts in the home folder.
    QCOMPARE(rig_->dialogs.texts(QStringLiteral("folder")),
             QStringList{QStringLiteral("Sdílená složka pro více počítačů|") + QDir::homePath()});
    QVERIFY(shared().folder().isEmpty());

    QTemporaryDir synced;
    // The queued path is the answer the next chooser gives, so it has to be in place before the
    // click.
    rig_->dialogs.files.enqueue(synced.path());
    QTest::mouseClick(chooseButton(), Qt::LeftButton);
    QCOMPARE(shared().folder(), synced.path());
    QCOMPARE(shown(), synced.path());
    QCOMPARE(control<QLabel>(w_, "lblSdilenaSlozka")->toolTip(), synced.path());
    QVERIFY(stopButton()->isEnabled());
    // The chooser opens where the folder is.
    rig_->dialogs.clear();
    QTest::mouseClick(chooseButton(), Qt::LeftButton);
    // Everything after the first bar is the starting folder. value(0) gives an empty string when
    // no chooser was recorded, so the comparison fails instead of reading past the list.
    QCOMPARE(rig_->dialogs.texts(QStringLiteral("folder")).value(0).section(QLatin1Char('|'), 1),
             synced.path());

    QTest::mouseClick(stopButton(), Qt::LeftButton);
    QVERIFY(shared().folder().isEmpty());
    QCOMPARE(shown(), QStringLiteral("Nesdílí se"));
    QVERIFY(!stopButton()->isEnabled());
    QVERIFY(rig_->dialogs.texts(QStringLiteral("error")).isEmpty());
}

void TestSharingSettings::aFolderThatCannotBeSharedIsReported() {
    open();
    QTemporaryDir synced;
    rig_->dialogs.files.enqueue(synced.path());
    QTest::mouseClick(chooseButton(), Qt::LeftButton);

    // A path under a plain file is no folder and cannot become one.
    QFile plain(synced.filePath(QStringLiteral("soubor")));
    // Opening for writing creates the file, so the path built below runs through something that
    // really exists and is not a folder.
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString bad = plain.fileName() + QStringLiteral("/složka");
    rig_->dialogs.files.enqueue(bad);
    QTest::mouseClick(chooseButton(), Qt::LeftButton);
    const QStringList errors = rig_->dialogs.texts(QStringLiteral("error"));
    // The log is not cleared after the first choice, so a count of one also proves that sharing
    // the good folder reported nothing.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(bad), qPrintable(errors.first()));
    QCOMPARE(shared().folder(), synced.path()); // the folder shared before stays
    QCOMPARE(shown(), synced.path());
}

void TestSharingSettings::typedNameIsTheComputersName() {
    open();
    QLineEdit* edit = nameEdit();
    QCOMPARE(edit->text(), shared().computerName());
    QCOMPARE(edit->accessibleName(), QStringLiteral("Název počítače"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Pracovni notebook"));
    // No name has been stored yet, so the computer's name still reads as the host name; Return is
    // what commits the typed text.
    QCOMPARE(shared().computerName(), QSysInfo::machineHostName()); // not at every letter
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(shared().computerName(), QStringLiteral("Pracovni notebook"));
    QVERIFY(rig_->dialogs.texts(QStringLiteral("error")).isEmpty());
}

void TestSharingSettings::followsAChangeMadeElsewhere() {
    open();
    QTemporaryDir synced;
    // An empty return stands for success. The checks below follow without any wait, so the window
    // has to update by the time the setters are done.
    QVERIFY(shared().setFolder(synced.path()).isEmpty());
    QVERIFY(shared().setComputerName(QStringLiteral("Chata")).isEmpty());
    QCOMPARE(shown(), synced.path());
    QVERIFY(stopButton()->isEnabled());
    QCOMPARE(nameEdit()->text(), QStringLiteral("Chata"));
}

QTEST_MAIN(TestSharingSettings)
#include "tst_sharingsettings.moc"

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarm's melody on the player: opened ahead while the alarm waits, opened again at
// firing when that failed, let go while no alarm waits, never let go while it plays.

#include "schedule/AlarmMelody.h"

#include "platform/MediaPlayer.h"
#include "platform/TempikError.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes down what it is asked; open() or play() throw while told to.
class RecordingPlayer : public MediaPlayer {
public:
    void setFileName(const QString& path) override { calls << "name " + path; }
    void open() override {
        calls << "open";
        if (openFails)
            throw TempikError(QStringLiteral("nelze otevřít"));
    }
    void play() override {
        calls << "play";
        if (playFails)
            throw TempikError(QStringLiteral("nelze přehrát"));
    }
    void stop() override { calls << "stop"; }
    void close() override { calls << "close"; }
    QStringList calls;
    bool openFails = false;
    bool playFails = false;
};

} // namespace

class TestAlarmMelody : public QObject {
    Q_OBJECT

private slots:
    // Each row: steps on the melody "a" (prepare, release, play, stop) and the player's calls.
    void playerCalls_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("openFails");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("error");
        QTest::newRow("armed, fired: opened once, ahead")
            << QStringList{"prepare", "prepare", "play"} << false
            << QStringList{"name a", "open", "play"} << QString();
        QTest::newRow("armed, cancelled: let go")
            << QStringList{"prepare", "release", "release"} << false
            << QStringList{"name a", "open", "close"} << QString();
        QTest::newRow("nothing open: nothing to let go")
            << QStringList{"release"} << false << QStringList{} << QString();
        QTest::newRow("playing: kept until stopped")
            << QStringList{"prepare", "play", "release", "stop", "release"} << false
            << QStringList{"name a", "open", "play", "stop", "close"} << QString();
        QTest::newRow("opening ahead failed: opened again at firing, which reports")
            << QStringList{"prepare", "play"} << true
            << QStringList{"name a", "open", "name a", "open"} << QStringLiteral("nelze otevřít");
        QTest::newRow("stop without playing: nothing")
            << QStringList{"stop"} << false << QStringList{} << QString();
    }
    void playerCalls() {
        QFETCH(QStringList, steps);
        QFETCH(bool, openFails);
        QFETCH(QStringList, calls);
        QFETCH(QString, error);
        RecordingPlayer player;
        player.openFails = openFails;
        AlarmMelody melody(&player);
        QString reported;
        for (const QString& step : steps) {
            if (step == "prepare")
                melody.prepare(QStringLiteral("a"));
            else if (step == "release")
                melody.release();
            else if (step == "play")
                reported = melody.play(QStringLiteral("a"));
            else
                melody.stop();
        }
        QCOMPARE(player.calls, calls);
        QCOMPARE(reported, error);
    }

    // A failed play leaves nothing prepared: the next arming opens the melody afresh.
    void failedPlayOpensAfreshNextTime() {
        RecordingPlayer player;
        player.playFails = true;
        AlarmMelody melody(&player);
        melody.prepare(QStringLiteral("a"));
        QCOMPARE(melody.play(QStringLiteral("a")), QStringLiteral("nelze přehrát"));
        player.calls.clear();
        melody.prepare(QStringLiteral("a"));
        QCOMPARE(player.calls, (QStringList{"name a", "open"}));
    }

    void missingMelody() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("Alarm.mid"));
        QVERIFY(AlarmMelody::isMissing(file));
        QVERIFY(AlarmMelody::isMissing(dir.path())); // a folder is no melody
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(!AlarmMelody::isMissing(file));
        QCOMPARE(AlarmMelody::missingText(QStringLiteral("/x/Alarm.mid")),
                 QStringLiteral("Nelze najít soubor /x/Alarm.mid. Změňte tedy melodii pro alarm."));
    }
};

QTEST_GUILESS_MAIN(TestAlarmMelody)
#include "tst_alarmmelody.moc"

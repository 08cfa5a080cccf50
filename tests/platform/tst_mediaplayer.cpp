// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The GStreamer player on real files, rendered to WAV files instead of a sound card; the
// same player as the program gets it, from the sound module loaded at the first melody.

#include "platform/GstMediaPlayer.h"
#include "platform/ModuleLoader.h"
#include "platform/SoundModule.h"
#include "platform/SoundModulePlayer.h"
#include "platform/TempikError.h"
#include "ui/Graf/GrafModule.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A Standard MIDI File of four quarter notes at 120 beats a minute: 2 s of piano.
QByteArray fourQuarterNotes() {
    QByteArray track;
    track.append(char(0x00)).append("\xC0\x00", 2); // piano
    for (const char note : {60, 64, 67, 72}) {
        track.append(char(0x00)).append(char(0x90)).append(note).append(char(100));
        track.append("\x83\x60", 2).append(char(0x80)).append(note).append(char(0)); // 480 ticks
    }
    track.append("\x00\xFF\x2F\x00", 4);
    QByteArray file("MThd\0\0\0\x06\0\0\0\x01\x01\xE0", 14); // format 0, one track, 480/quarter
    const quint32 n = quint32(track.size());
    file.append("MTrk")
        .append(char(n >> 24))
        .append(char(n >> 16))
        .append(char(n >> 8))
        .append(char(n));
    return file + track;
}

struct SoxStat {
    double seconds = -1;
    double maxAmplitude = -1;
};

SoxStat soxStat(const QString& file) {
    QProcess sox;
    sox.start(QStringLiteral("sox"), {file, QStringLiteral("-n"), QStringLiteral("stat")});
    sox.waitForFinished(30000);
    const QString out = QString::fromUtf8(sox.readAllStandardError());
    SoxStat stat;
    const auto value = [&out](const char* name) {
        const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(R"(:\s+(\S+))"));
        const QRegularExpressionMatch m = re.match(out);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    stat.seconds = value("Length \\(seconds\\)");
    stat.maxAmplitude = value("Maximum amplitude");
    return stat;
}

bool runSox(const QStringList& args) {
    return QProcess::execute(QStringLiteral("sox"), args) == 0;
}

} // namespace

class TestMediaPlayer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString renderSink(const QString& out) const {
        return QStringLiteral("audioconvert ! wavenc ! filesink location=\"%1\"").arg(out);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty(),
                 "sox is missing: run scripts/setup.sh test");
        const QString tone = QStringLiteral("synth 1.5 sine 440 vol 0.5");
        QVERIFY(runSox(QStringLiteral("-n -r 44100 -c 1 %1 %2")
                           .arg(path(QStringLiteral("tone.wav")), tone)
                           .split(QLatin1Char(' '))));
        QVERIFY(runSox(QStringLiteral("-n -r 44100 -c 2 %1 %2")
                           .arg(path(QStringLiteral("tone.mp3")), tone)
                           .split(QLatin1Char(' '))));
        QFile midi(path(QStringLiteral("notes.mid")));
        QVERIFY(midi.open(QIODevice::WriteOnly));
        midi.write(fourQuarterNotes());
        midi.close();
        QFile text(path(QStringLiteral("letter.mid")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Dear user,\nthis is not a melody at all, just some words.\n");
    }

    void playsOnceToTheEnd_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<double>("maxSeconds");
        QTest::newRow("midi") << path(QStringLiteral("notes.mid")) << 1.9 << 2.6;
        QTest::newRow("wav") << path(QStringLiteral("tone.wav")) << 1.45 << 1.55;
        QTest::newRow("mp3") << path(QStringLiteral("tone.mp3")) << 1.45 << 1.6;
        QTest::newRow("shipped Alarm.mid")
            << QStringLiteral(TEMPIK_SOURCE_DIR "/Data/Alarm.mid") << 3.0 << 60.0;
    }
    void playsOnceToTheEnd() {
        QFETCH(QString, file);
        QFETCH(double, minSeconds);
        QFETCH(double, maxSeconds);
        if (!QFile::exists(file))
            QSKIP("the shipped melody is not in the tree yet");
        const QString out = path(QString::fromLatin1(QTest::currentDataTag()) + ".out.wav");
        {
            GstMediaPlayer player(renderSink(out));
            player.setFileName(file);
            player.open();
            player.play();
            QVERIFY(player.waitForEnd(30000));
        }
        const SoxStat stat = soxStat(out);
        QVERIFY2(stat.seconds >= minSeconds && stat.seconds <= maxSeconds,
                 qPrintable(QString::number(stat.seconds)));
        QVERIFY2(stat.maxAmplitude > 0.01, qPrintable(QString::number(stat.maxAmplitude)));
    }

    // The common failures get a Czech reason; the media layer's own text may follow. What
    // needs no reading is refused by open() at once; what the background opening finds is
    // thrown by play().
    void failsWithACzechReason_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sink");
        QTest::addColumn<bool>("atOpen");
        QTest::addColumn<QString>("reason");
        const QString fake = QStringLiteral("fakesink");
        QTest::newRow("missing") << path(QStringLiteral("nowhere.mid")) << fake << true
                                 << "soubor nebyl nalezen";
        QTest::newRow("empty name") << QString() << fake << true << "není zadán žádný soubor";
        QTest::newRow("a folder") << dir_.path() << fake << true << "na místě souboru je složka";
        QTest::newRow("text named .mid") << path(QStringLiteral("letter.mid")) << fake << false
                                         << "soubor není zvukový záznam, který program umí "
                                            "přehrát (";
        QTest::newRow("no sound output")
            << path(QStringLiteral("tone.wav"))
            << QStringLiteral("pulsesink server=unix:%1").arg(path(QStringLiteral("no-server")))
            << false << "není k dispozici žádný zvukový výstup (";
        QTest::newRow("bad sink description")
            << path(QStringLiteral("tone.wav")) << QStringLiteral("no-such-element-here") << false
            << "zvukový výstup „no-such-element-here“ nelze vytvořit (";
    }
    void failsWithACzechReason() {
        QFETCH(QString, file);
        QFETCH(QString, sink);
        QFETCH(bool, atOpen);
        QFETCH(QString, reason);
        GstMediaPlayer player(sink);
        player.setFileName(file);
        bool thrownByOpen = true;
        try {
            player.open();
            thrownByOpen = false;
            player.play();
            QFAIL("neither open nor play failed");
        } catch (const TempikError& e) {
            const QString prefix = QStringLiteral("Melodii %1 nelze přehrát: ").arg(file);
            QVERIFY2(e.text().startsWith(prefix + reason), qPrintable(e.text()));
        }
        QCOMPARE(thrownByOpen, atOpen);
        player.play(); // once reported, play and stop do nothing until the next open
        player.stop();
        QVERIFY(!player.waitForEnd(0));
    }

    // Opened, stopped, played again; a failed open leaves the player ready for the next file;
    // a file opened over one still opening replaces it.
    void staysUsableAfterStopAndAfterAFailedOpen() {
        GstMediaPlayer player(QStringLiteral("fakesink sync=true"));
        player.setFileName(path(QStringLiteral("tone.wav")));
        player.open();
        player.play();
        player.stop();
        player.play();
        QVERIFY(player.waitForEnd(10000));

        player.setFileName(path(QStringLiteral("letter.mid")));
        player.open();
        QVERIFY_THROWS_EXCEPTION(TempikError, player.play());
        player.setFileName(path(QStringLiteral("notes.mid")));
        player.open();
        player.play();
        QVERIFY(player.waitForEnd(10000));

        player.setFileName(path(QStringLiteral("letter.mid")));
        player.open();
        player.setFileName(path(QStringLiteral("tone.wav")));
        player.open();
        player.play();
        QVERIFY(player.waitForEnd(10000));
    }

    // Closing, or the player's end, while the file is still being opened waits for it.
    void closesWhileOpening() {
        {
            GstMediaPlayer player(QStringLiteral("fakesink"));
            player.setFileName(path(QStringLiteral("notes.mid")));
            player.open();
        }
        GstMediaPlayer player(QStringLiteral("fakesink sync=true"));
        player.setFileName(path(QStringLiteral("notes.mid")));
        player.open();
        player.close();
        player.play(); // closed: nothing to play
        QVERIFY(!player.waitForEnd(0));
        player.open();
        player.play();
        QVERIFY(player.waitForEnd(10000));
    }

    // The program's player loads the module at the first open(); what the player inside
    // finds wrong comes out as it does from the player itself.
    void soundModuleIsLoadedAtTheFirstMelody() {
        SoundModulePlayer player(QStringLiteral(TEMPIK_SOUND_MODULE),
                                 QStringLiteral("fakesink sync=true"));
        player.play(); // nothing opened yet: nothing to play, nothing loaded
        player.stop();
        player.close();
        player.setFileName(path(QStringLiteral("letter.mid")));
        player.open();
        QVERIFY_THROWS_EXCEPTION(TempikError, player.play());
        player.setFileName(path(QStringLiteral("nowhere.mid")));
        try {
            player.open();
            QFAIL("a missing melody opened");
        } catch (const TempikError& e) {
            QVERIFY2(e.text().endsWith(QStringLiteral("soubor nebyl nalezen")),
                     qPrintable(e.text()));
        }
        player.setFileName(path(QStringLiteral("tone.wav")));
        player.open();
        player.play();
        player.stop();
    }

    // Without its module (a copy of the program without it, a broken installation) an alarm
    // still rings, and the error box names the melody and the module it lacks.
    void missingSoundModuleIsNamed() {
        const QString module = path(QStringLiteral("gone/tempik-sound.so"));
        SoundModulePlayer player(module);
        player.setFileName(path(QStringLiteral("tone.wav")));
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                player.open();
                QFAIL("opened without the module");
            } catch (const TempikError& e) {
                const QString expected =
                    QStringLiteral("Melodii %1 nelze přehrát: modul pro přehrávání zvuku %2 "
                                   "nelze načíst (")
                        .arg(path(QStringLiteral("tone.wav")), module);
                QVERIFY2(e.text().startsWith(expected), qPrintable(e.text()));
            }
        }
        player.play();
        player.stop();
        player.close();
    }

    // A module is taken only as what it is: the sound module asked for as the chart's is
    // refused with the interface it lacks, and still loads as what it is.
    void aModuleLoadsOnlyAsItsOwnInterface() {
        QString reason;
        QCOMPARE(loadModule<GrafModule>(QStringLiteral(TEMPIK_SOUND_MODULE), &reason), nullptr);
        QCOMPARE(reason, QStringLiteral("modul nemá rozhraní example.tempik.GrafModule/1"));
        QVERIFY(loadModule<SoundModule>(QStringLiteral(TEMPIK_SOUND_MODULE), &reason));
    }
};

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"

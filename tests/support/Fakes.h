// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ten-line fakes of the system services, for tests.

#include "TrayIkona/TrayIkona.h"
#include "platform/ClockJumps.h"
#include "platform/DesktopNotifier.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/SessionControl.h"
#include "platform/TickSource.h"
#include "platform/WallClock.h"
#include "tests/support/FakeTicks.h"

#include <QList>
#include <QQueue>
#include <QStringList>

class FakeWallClock : public WallClock {
public:
    QDateTime value{QDate(2005, 9, 18), QTime(9, 5, 3)};
    QDateTime now() const override { return value; }
    void advance(qint64 ms) { value = value.addMSecs(ms); }
};

// jump() plays a set of the wall clock or a wake-up from sleep.
class FakeClockJumps : public ClockJumps {
public:
    void jump() { jumped(); }
};

// Records every box and dialog; answers the questions from queues filled in advance
// (an empty queue answers No / Cancel).
class FakeDialogs : public Dialogs {
public:
    struct Shown {
        QString kind; // "message", "warning", "confirm", "error", "open", "save", "folder"
        QString text; // for "open": the initial folder + "|" + the filter; for "save": the
                      // title + "|" + the proposed path + "|" + the filter; for "folder":
                      // the title + "|" + the initial folder
    };
    QList<Shown> shown;
    QQueue<bool> answers;
    QQueue<QString> files;
    QList<OpenFileRequest> openRequests;
    // Called while a box is "open", like the event loop of a real modal box.
    std::function<void()> whileOpen;

    void message(const QString& text) override { record("message", text); }
    bool warningYesNo(const QString& text) override {
        record("warning", text);
        return answers.isEmpty() ? false : answers.dequeue();
    }
    bool confirmYesNo(const QString& text) override {
        record("confirm", text);
        return answers.isEmpty() ? false : answers.dequeue();
    }
    void error(const QString& text) override { record("error", errorBoxText(text)); }
    QString openFile(const OpenFileRequest& request) override {
        openRequests.append(request);
        record("open", request.initialFolder + QLatin1Char('|') + request.filter);
        return files.isEmpty() ? QString() : files.dequeue();
    }
    QString saveFile(const SaveFileRequest& request) override {
        record("save", request.title + QLatin1Char('|') + request.proposedPath + QLatin1Char('|') +
                           request.filter);
        return files.isEmpty() ? QString() : files.dequeue();
    }
    QString chooseFolder(const FolderRequest& request) override {
        record("folder", request.title + QLatin1Char('|') + request.initialFolder);
        return files.isEmpty() ? QString() : files.dequeue();
    }
    QStringList texts(const QString& kind = QString()) const {
        QStringList out;
        for (const Shown& s : shown)
            if (kind.isEmpty() || s.kind == kind)
                out.append(s.text);
        return out;
    }
    void clear() { shown.clear(); }

private:
    void record(const char* kind, const QString& text) {
        shown.append({QString::fromLatin1(kind), text});
        if (whileOpen)
            whileOpen();
    }
};

class FakeMediaPlayer : public MediaPlayer {
public:
    QStringList calls;     // "file:<path>", "open", "play", "stop", "close"
    QString openError;     // when set, open() throws it
    QString playError;     // when set, play() throws it: what opening found in the background
    bool sounding = false; // from play() until stop() or close(): what the user hears
    void setFileName(const QString& path) override { calls.append(QStringLiteral("file:") + path); }
    void open() override;
    void play() override;
    void stop() override {
        calls.append(QStringLiteral("stop"));
        sounding = false;
    }
    void close() override {
        calls.append(QStringLiteral("close"));
        sounding = false;
    }
};

class FakeSessionControl : public SessionControl {
public:
    QStringList calls;
    SessionReply reply; // the answer to every request
    SessionReply canPowerOff() override { return answer("CanPowerOff"); }
    SessionReply canReboot() override { return answer("CanReboot"); }
    SessionReply powerOff() override { return answer("PowerOff"); }
    SessionReply reboot() override { return answer("Reboot"); }
    SessionReply logOff() override { return answer("LogOff"); }
    QList<Inhibitor> inhibitors; // what every question about inhibitors gets
    int inhibitorQuestions = 0;
    QList<Inhibitor> listInhibitors() override {
        ++inhibitorQuestions;
        return inhibitors;
    }

private:
    SessionReply answer(const char* call) {
        calls.append(QString::fromLatin1(call));
        return reply;
    }
};

class FakeDesktopOpener : public DesktopOpener {
public:
    QList<QUrl> opened;
    bool openUrl(const QUrl& url) override {
        opened.append(url);
        return true;
    }
};

// Records the notices; `available` false plays a desktop without a notification service.
class FakeDesktopNotifier : public DesktopNotifier {
public:
    QList<DesktopNotice> shown; // every notice asked for
    int closes = 0;
    bool standing = false; // a notice is on the desktop
    bool available = true;
    void show(const DesktopNotice& notice) override {
        shown.append(notice);
        if (!available)
            return reportUnavailable();
        standing = true;
    }
    void close() override {
        ++closes;
        standing = false;
    }
    // The user chooses the notice's action.
    void chooseCancel() { reportCancelled(); }
};

// Records the shell calls of a TTrayIkona; press() plays a mouse press on the icon.
class RecordingTrayShell : public TrayShell {
public:
    struct Call {
        TrayShellMessage message;
        unsigned flags;
        QString tip;
        bool iconNull;
        qint64 iconKey; // QIcon::cacheKey(): tells which picture the shell got
    };
    QList<Call>* calls; // lives in the test, so it outlives the shell
    explicit RecordingTrayShell(QList<Call>* sink) : calls(sink) {}
    void notify(TrayShellMessage message, unsigned flags, const QIcon& icon,
                const QString& tip) override {
        calls->append({message, flags, tip, icon.isNull(), icon.cacheKey()});
    }
    QMenu* menu = nullptr; // the menu handed to the desktop
    void setMenu(QMenu* m) override { menu = m; }
    bool available = true; // a tray is there
    bool trayAvailable() const override { return available; }
    QStringList* messages = nullptr; // "title|text" of every tray message, when set
    void showMessage(const QString& title, const QString& text) override {
        if (messages)
            messages->append(title + QLatin1Char('|') + text);
    }
    // A StatusNotifier host keeps its own copy of the tip; false plays an XEmbed tray, where
    // the tip is drawn here only while the pointer rests on the icon (tipUp).
    bool tipKept = true;
    bool tipUp = false;
    bool tipKeptByTray() const override { return tipKept; }
    bool tipShowing() const override { return tipUp; }
    // The pointer comes to rest on the icon: the tip is asked for, and shows.
    void showTip() {
        tipUp = true;
        tipAsked();
    }
    void press(Qt::MouseButton button) { mousePressed(button); }
    // A tray appears (true) or goes away (false).
    void setAvailable(bool present) {
        available = present;
        availabilityChanged(present);
    }
};

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Tells when timers armed from a reading of the wall clock have lost their step with it: the
// wall clock was set (by hand, by an NTP step), its time zone changed, or the computer woke
// from sleep (timers stand still while it sleeps, the wall clock does not). The program then reads
// the clock again and arms its timers anew.
class ClockJumps {
public:
    virtual ~ClockJumps() = default;
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

protected:
    void jumped() {
        if (handler_)
            handler_();
    }

private:
    std::function<void()> handler_;
};

// The wall clock's sets from the kernel: a timerfd on CLOCK_REALTIME armed far ahead with
// TFD_TIMER_CANCEL_ON_SET, which the kernel cancels, waking the program, whenever the clock
// is set. A new time zone is a new /etc/localtime (a link put in the old one's place), seen
// by watching its folder. The wake-up from sleep comes from whoever hears of it
// (SleepGuard::wokeUp).
class SystemClockJumps : public QObject, public ClockJumps {
    Q_OBJECT
public:
    explicit SystemClockJumps(QObject* parent = nullptr,
                              const QString& zoneFile = QStringLiteral("/etc/localtime"));
    ~SystemClockJumps() override;
    // Whether the kernel reports the sets (false where timerfd is missing).
    bool watching() const { return fd_ >= 0; }

public slots:
    // The computer woke from sleep.
    void resumed() { jumped(); }

private:
    bool arm();
    void readable();
    void zoneFolderChanged();
    // What /etc/localtime is: where its link points, and the file it comes to.
    QString zoneIdentity() const;

    int fd_ = -1;
    QString zoneFile_;
    QString zone_;
};

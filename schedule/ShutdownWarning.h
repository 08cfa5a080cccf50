// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The warning before the shutdown timer ends the session: when it is due, what it says, and
// which programs stand in the way. The window asks on every computation of the time left.

#include "platform/SessionControl.h"
#include "platform/TickSource.h"
#include "schedule/TimingRules.h"

#include <QList>
#include <QString>

#include <optional>

// The actions of the shutdown timer, by the item index of its combo box.
enum class ShutdownAction { PowerOff = 0, Reboot = 1, LogOff = 2 };

// The action at an item index; none for any other index (no item selected).
std::optional<ShutdownAction> shutdownActionAt(int index);

// All of the time left in seconds; negative once the target has passed.
qint64 secondsLeft(const TimeLeft& left);

// "Počítač se za 60 s vypne.", "Počítač se za 60 s restartuje.", "Za 60 s budete odhlášeni."
QString shutdownWarningText(ShutdownAction action, qint64 seconds);

// The inhibitors that stop a power-off, a restart or sleep: mode "block" with "shutdown" or
// "sleep" among what they hold off. Each program and reason once, in logind's order.
QList<Inhibitor> blockingInhibitors(const QList<Inhibitor>& held);

// "Vypnutí zdržuje: who (why), who (why)"; empty without blockers.
QString blockersText(const QList<Inhibitor>& blockers);

// Whether blocking inhibitors explain a refused request: logind refuses a power-off or a
// restart while they are held, but never holds off logging off.
bool inhibitorsCanExplainRefusal(ShutdownAction action, const SessionReply& reply);

// logind has no privilege to switch on; the nearest thing is to ask whether we may. The
// answer does not stop the request: logind refuses what is not allowed, and that refusal is
// what the user gets told. Logging off one's own session needs no permission.
void askShutdownPermission(SessionControl& session, std::optional<ShutdownAction> action);

// Asks logind for the action; empty when it agreed, else the refusal to show, with the
// programs that hold it up when they can explain it.
QString requestShutdown(SessionControl& session, ShutdownAction action);

// When the warning shows: from 60 s before the target (at once when less is left) until the
// target; withdrawn when the target passes unfired or the time left grows past 60 s again
// (the clock was set back).
class ShutdownWarning {
public:
    static constexpr qint64 kLeadSeconds = 60;

    enum class Step {
        Quiet,    // no warning
        Warn,     // show the warning now
        Count,    // the warning stands; the seconds count down
        Withdraw, // take the warning away
    };

    Step step(const TimeLeft& left);
    // The same with the clocks read at the step, so the warning's 60 seconds are seconds the
    // computer was awake: a sleep while it stands does not count. A warning a sleep cut into
    // is shown anew at the wake-up with the time left, and when the target comes before the
    // warning has stood its awake seconds (60, or the time left when it first showed, if
    // less), it goes on counting (holdsFiring()) for the rest of them; less than a second
    // missing is the clocks' rounding. A target that fell due while the computer slept acts
    // at the wake-up.
    Step step(const TimeLeft& left, const TickReading& ticks);
    // The target has come, but the warning has not stood its 60 awake seconds yet: the
    // shutdown waits for secondsShown().
    bool holdsFiring() const { return holding_; }
    // The seconds the warning tells: the time left, or while it holds the firing, what it
    // still has to stand. The first step of a timer just armed takes the clocks too, so the
    // warning it shows at once counts its awake seconds from then.
    qint64 secondsShown(const TimeLeft& left) const;
    // The timer was armed or cancelled: the warning starts afresh.
    void reset() {
        shown_ = false;
        holding_ = false;
        stoodMs_ = 0;
        leadMs_ = 0;
        ticks_.reset();
    }
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
    bool holding_ = false;
    quint64 stoodMs_ = 0;              // awake time the warning has stood
    quint64 leadMs_ = 0;               // awake time it has to stand before the firing
    std::optional<TickReading> ticks_; // at the last step
};

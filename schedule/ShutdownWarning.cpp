// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schedule/ShutdownWarning.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

// Less than this of the warning's awake time missing is the clocks' rounding.
constexpr quint64 kRoundingMs = 1000;

} // namespace

// Turns the time left before a shutdown, reboot or log-off into the steps of a warning, words its
// texts and sends the request. Each tick goes through step, which remembers whether the warning is
// up, how long it has stood while awake and how long it was due to stand; secondsShown reads that
// state, so it belongs after step. Requests keep no state: requestShutdown calls the session and,
// on a refusal, looks for the locks that may explain it.
std::optional<ShutdownAction> shutdownActionAt(int index) {
    switch (index) {
    case 0:
        return ShutdownAction::PowerOff;
    case 1:
        return ShutdownAction::Reboot;
    case 2:
        return ShutdownAction::LogOff;
    default:
        return std::nullopt;
    }
}

// Widened to 64 bits before multiplying; 01:02:03 gives 3600 + 120 + 3 = 3723.
qint64 secondsLeft(const TimeLeft& left) {
    return qint64(left.hours) * 3600 + qint64(left.minutes) * 60 + left.seconds;
}

QString shutdownWarningText(ShutdownAction action, qint64 seconds) {
    const QString count = QString::number(seconds);
    switch (action) {
    case ShutdownAction::Reboot:
        return QCoreApplication::translate("ShutdownWarning", "Počítač se za %1 s restartuje.")
            .arg(count);
    case ShutdownAction::LogOff:
        return QCoreApplication::translate("ShutdownWarning", "Za %1 s budete odhlášeni.")
            .arg(count);
    case ShutdownAction::PowerOff:
        break;
    }
    return QCoreApplication::translate("ShutdownWarning", "Počítač se za %1 s vypne.").arg(count);
}

QList<Inhibitor> blockingInhibitors(const QList<Inhibitor>& held) {
    QList<Inhibitor> blockers;
    for (const Inhibitor& lock : held) {
        if (lock.mode != QLatin1String("block"))
            continue;
        // Split at the colons so that a whole entry has to match: "idle:sleep" passes, "idle"
        // alone does not.
        const QStringList what = lock.what.split(QLatin1Char(':'));
        if (!what.contains(QLatin1String("shutdown")) && !what.contains(QLatin1String("sleep")))
            continue;
        // One program may hold several locks for the same reason; the first stands for them all,
        // so the text names it once.
        const bool named = std::any_of(blockers.cbegin(), blockers.cend(), [&](const Inhibitor& b) {
            return b.who == lock.who && b.why == lock.why;
        });
        if (!named)
            blockers.append(lock);
    }
    return blockers;
}

QString blockersText(const QList<Inhibitor>& blockers) {
    if (blockers.isEmpty())
        return {};
    QStringList names;
    for (const Inhibitor& b : blockers)
        names.append(b.why.isEmpty() ? b.who : b.who + QStringLiteral(" (") + b.why + u')');
    return QCoreApplication::translate("ShutdownWarning", "Vypnutí zdržuje: ") +
           names.join(QStringLiteral(", "));
}

// The locks gathered above concern shutdown and sleep, so they say nothing about a refused
// log-off.
bool inhibitorsCanExplainRefusal(ShutdownAction action, const SessionReply& reply) {
    return !reply.ok && action != ShutdownAction::LogOff;
}

// Warn comes once on entering the last kLeadSeconds, Count on later ticks there, and Withdraw once
// on leaving, whether the target was reached or moved further off.
ShutdownWarning::Step ShutdownWarning::step(const TimeLeft& left) {
    const qint64 seconds = secondsLeft(left);
    if (seconds > 0 && seconds <= kLeadSeconds) {
        if (shown_)
            return Step::Count;
        shown_ = true;
        stoodMs_ = 0;
        // The time still left when the warning appears, which may be shorter than kLeadSeconds if
        // the timer was armed late.
        leadMs_ = quint64(seconds) * 1000;
        return Step::Warn;
    }
    if (shown_) {
        shown_ = false;
        return Step::Withdraw;
    }
    return Step::Quiet;
}

ShutdownWarning::Step ShutdownWarning::step(const TimeLeft& left, const TickReading& ticks) {
    const std::optional<TickReading> last = std::exchange(ticks_, ticks);
    // The first reading, or one that has not grown, counts as no time passed, which also keeps the
    // unsigned subtraction from wrapping.
    const quint64 awake = last && ticks.awake > last->awake ? ticks.awake - last->awake : 0;
    const quint64 boot = last && ticks.boot > last->boot ? ticks.boot - last->boot : 0;
    const bool slept = boot > awake + 1000;
    const bool wasShown = shown_;
    // The tick that first shows the warning adds nothing, as the time before it was not spent on
    // screen.
    if (wasShown)
        stoodMs_ += awake;
    const qint64 seconds = secondsLeft(left);
    // A clock set forward to or past the target must not cut the warning short. With leadMs_ 10000
    // and stoodMs_ 4000, 5000 <= 10000 keeps it counting; from 9001 on it ends. After a sleep it
    // is not held.
    if (seconds <= 0 && wasShown && !slept && stoodMs_ + kRoundingMs <= leadMs_) {
        holding_ = true;
        return Step::Count;
    }
    holding_ = false;
    const Step plain = step(left);
    // What the sleep cut off was not seen: the warning shows again.
    if (plain == Step::Count && slept)
        return Step::Warn;
    return plain;
}

qint64 ShutdownWarning::secondsShown(const TimeLeft& left) const {
    if (!holding_)
        return secondsLeft(left);
    // Counts down by awake time, since the wall clock has already reached the target. Rounded up:
    // 5700 ms left shows 6, and 0 appears only when nothing is left.
    const quint64 rest = leadMs_ - std::min(stoodMs_, leadMs_);
    return qint64((rest + 999) / 1000);
}

// Logging off, or no action chosen, asks nothing.
void askShutdownPermission(SessionControl& session, std::optional<ShutdownAction> action) {
    if (action == ShutdownAction::PowerOff)
        session.canPowerOff();
    else if (action == ShutdownAction::Reboot)
        session.canReboot();
}

// Returns an empty string on success, else the whole message for the user.
QString requestShutdown(SessionControl& session, ShutdownAction action) {
    SessionReply reply;
    QString what;
    switch (action) {
    case ShutdownAction::PowerOff:
        reply = session.powerOff();
        what = QCoreApplication::translate("ShutdownWarning", "Počítač se nepodařilo vypnout.");
        break;
    case ShutdownAction::Reboot:
        reply = session.reboot();
        what = QCoreApplication::translate("ShutdownWarning", "Počítač se nepodařilo restartovat.");
        break;
    case ShutdownAction::LogOff:
        reply = session.logOff();
        what = QCoreApplication::translate("ShutdownWarning", "Nepodařilo se odhlásit uživatele.");
        break;
    }
    if (reply.ok)
        return QString();
    QString text = what +
                   QCoreApplication::translate("ShutdownWarning",
                                               "\nSystém požadavek odmítl nebo není dostupný.\n") +
                   reply.errorName + QStringLiteral(": ") + reply.errorMessage;
    // The locks are listed only after a refusal, and a line is added only if one of them blocks.
    if (inhibitorsCanExplainRefusal(action, reply)) {
        const QString blockers = blockersText(blockingInhibitors(session.listInhibitors()));
        if (!blockers.isEmpty())
            text += QLatin1Char('\n') + blockers;
    }
    return text;
}

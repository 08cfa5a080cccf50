// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Vypínač PC" tab: powers off, restarts or logs off at a time or after a countdown.
// The caption of btnVypnout is the state: exactly "Zapnout časovač" means idle.

#include "ui/Hlavni/TfrmHlavni.h"

#include "TrayIkona/TrayIkona.h"
#include "platform/DesktopNotifier.h"
#include "platform/Dialogs.h"
#include "platform/SessionControl.h"
#include "platform/WallClock.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/ScheduleControls.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

namespace {

// The combo box is editable: an action counts only when the text is one of its items
// letter for letter; anything else is no action at all.
std::optional<ShutdownAction> selectedAction(const QComboBox* combo) {
    return shutdownActionAt(
        combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The label sizes itself to its text, so "123:04:05" and "-01:59:59" show whole.
void showTimeLeft(QLabel* label, const TimeLeft& left) {
    setLabelText(label, remainingTimeText(left));
}

QString refusalText(ShutdownAction action, const SessionReply& reply) {
    const QString what =
        action == ShutdownAction::Reboot ? QStringLiteral("Počítač se nepodařilo restartovat.")
        : action == ShutdownAction::LogOff ? QStringLiteral("Nepodařilo se odhlásit uživatele.")
                                           : QStringLiteral("Počítač se nepodařilo vypnout.");
    return what + QStringLiteral("\nSystém požadavek odmítl nebo není dostupný.\n") +
           reply.errorName + QStringLiteral(": ") + reply.errorMessage;
}

} // namespace

void TfrmHlavni::RGroupVypnoutClick() {
    shutdownControls_.switchMode(*services_.clock);
}

void TfrmHlavni::btnVypnoutClick() {
    btnVypnout->setAccessibleDescription(QString()); // the alert is answered
    const QDate today = services_.clock->today();
    const bool idle = shutdownControls_.isIdle();

    // The target is taken on every press, also on one that cancels.
    ShutdownTarget = shutdownControls_.takeTarget(Now, today);
    const TimeLeft left = remainingTime(ShutdownTarget, DateTimePicker1->date(), Now, today);

    if (idle && left.isPast()) {
        services_.dialogs->message(QStringLiteral("Tento čas už uplynul."));
        return;
    }
    showTimeLeft(lblDoVypnuti, left);

    if (idle) {
        shutdownControls_.showArmed();
        shutdownAt_ = QDateTime(DateTimePicker1->date(), toQTime(ShutdownTarget));
        ZrusitVypnuti1->setVisible(true);
        shutdownWarning_.reset();
        updateShutdownWarning(left); // at once when less than its lead is left
    } else {
        shutdownControls_.showIdle();
        shutdownAt_.reset();
        endShutdownWarning();
    }
    arm(services_.clock->now()); // a target in this very second wakes at once
}

// The tick measures the armed shutdown timer against the second it read: its warning, then
// its target.
void TfrmHlavni::measureShutdown(const QDate& today) {
    const TimeLeft left =
        remainingTime(timeOfDay(shutdownAt_->time()), shutdownAt_->date(), Now, today);
    showTimeLeft(lblDoVypnuti, left);
    updateShutdownWarning(left);
    // Only exactly zero fires: a tick that missed the target second never catches up.
    if (left.isZero())
        fireShutdown();
}

// Saves and closes nothing itself: logind ends the session, and the close request that
// brings runs the normal exit save, which the presence of quitting lets through.
void TfrmHlavni::fireShutdown() {
    shutdownAt_.reset();
    ZrusitVypnuti1->setVisible(false);
    present(WindowPresence::State::Quitting);
    QDir::setCurrent(dataFiles_->dataFolder());
    EnableShutdownPrivilege();

    const std::optional<ShutdownAction> action = selectedAction(ComboBoxVyberVyp);
    if (!action)
        return;
    SessionReply reply;
    switch (*action) {
    case ShutdownAction::PowerOff:
        reply = services_.session->powerOff();
        break;
    case ShutdownAction::Reboot:
        reply = services_.session->reboot();
        break;
    case ShutdownAction::LogOff:
        reply = services_.session->logOff();
        break;
    }
    // The tab stays fired either way; a press returns it to idle.
    if (reply.ok)
        return;
    QString text = refusalText(*action, reply);
    if (inhibitorsCanExplainRefusal(*action, reply)) {
        const QString blockers =
            blockersText(blockingInhibitors(services_.session->listInhibitors()));
        if (!blockers.isEmpty())
            text += QLatin1Char('\n') + blockers;
    }
    services_.dialogs->message(text);
}

// logind has no privilege to switch on; the nearest thing is to ask whether we may. The
// answer does not stop the request: logind refuses what is not allowed, and that refusal is
// what the user gets told. Logging off one's own session needs no permission.
void TfrmHlavni::EnableShutdownPrivilege() {
    const std::optional<ShutdownAction> action = selectedAction(ComboBoxVyberVyp);
    if (action == ShutdownAction::PowerOff)
        services_.session->canPowerOff();
    else if (action == ShutdownAction::Reboot)
        services_.session->canReboot();
}

// The warning before the timer fires: a desktop notification naming the action, the time
// left and the programs that hold the power-off up, and the seconds counted down in the tray
// tip. Without an action there is nothing to warn of.
void TfrmHlavni::updateShutdownWarning(const TimeLeft& left) {
    const std::optional<ShutdownAction> action = selectedAction(ComboBoxVyberVyp);
    if (!action)
        return;
    const QString text = shutdownWarningText(*action, secondsLeft(left));
    switch (shutdownWarning_.step(left)) {
    case ShutdownWarning::Step::Warn:
        TrayIkona1->setHint(text);
        services_.notifier->show(
            {text, blockersText(blockingInhibitors(services_.session->listInhibitors())),
             QStringLiteral("Zrušit")});
        break;
    case ShutdownWarning::Step::Count:
        TrayIkona1->setHint(text);
        break;
    case ShutdownWarning::Step::Withdraw:
        services_.notifier->close();
        showRunTip(); // the tip tells the run time again
        break;
    case ShutdownWarning::Step::Quiet:
        break;
    }
}

void TfrmHlavni::endShutdownWarning() {
    ZrusitVypnuti1->setVisible(false);
    if (shutdownWarning_.shown()) {
        shutdownWarning_.reset();
        services_.notifier->close();
        runTimeStep(services_.clock->now());
    }
}

// Without a notification service the window itself warns, as the alarm comes up.
void TfrmHlavni::shutdownWarningUnavailable() {
    if (!shutdownWarning_.shown())
        return; // cancelled or fired while the service was asked
    showFromTray();
    PageControl1->setCurrentWidget(Vypnout);
    const std::optional<ShutdownAction> action = selectedAction(ComboBoxVyberVyp);
    const TimeLeft left =
        remainingTime(ShutdownTarget, DateTimePicker1->date(), Now, services_.clock->today());
    if (action)
        alertOn(btnVypnout, shutdownWarningText(*action, secondsLeft(left)));
}

// "Zrušit vypnutí" in the tray menu and "Zrušit" in the notification: the press of the tab's
// button that cancels.
void TfrmHlavni::ZrusitVypnuti1Click() {
    if (btnVypnout->text() != kIdleCaption)
        btnVypnoutClick();
}

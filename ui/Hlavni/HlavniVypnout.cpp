// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Vypínač PC" tab: powers off, restarts or logs off at a time or after a countdown.
// The timer's state is shutdown_ (schedule/ScheduledAction); the button's caption shows it.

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

// The combo box is editable: an action counts only when the text is one of its own
// (translated) items letter for letter, by that item's index; anything else is no action.
std::optional<ShutdownAction> selectedAction(const QComboBox* combo) {
    return shutdownActionAt(
        combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

void TfrmHlavni::RGroupVypnoutClick() {
    shutdownControls_.switchMode(*services_.clock);
}

void TfrmHlavni::btnVypnoutClick() {
    btnVypnout->setAccessibleDescription(QString()); // the alert is answered
    const QDate today = services_.clock->today();
    const ScheduledAction::Press pressed = shutdownControls_.press(shutdown_, Now, today);
    if (pressed == ScheduledAction::Press::AlreadyPassed) {
        services_.dialogs->message(ScheduledAction::passedText());
        return;
    }
    setLabelText(lblDoVypnuti, shutdown_.leftText());

    if (pressed == ScheduledAction::Press::Armed) {
        shutdownControls_.showArmed();
        ZrusitVypnuti1->setVisible(true);
        shutdownWarning_.reset();
        updateShutdownWarning(shutdown_.left()); // at once when less than its lead is left
    } else {
        shutdownControls_.showIdle();
        endShutdownWarning();
    }
    arm(services_.clock->now()); // a target in this very second wakes at once
}

// The tick measures the armed shutdown timer against the second it read: its warning, then
// its target.
void TfrmHlavni::measureShutdown(const QDate& today) {
    const bool fires = shutdown_.measure(Now, today, services_.ticks->reading());
    setLabelText(lblDoVypnuti, shutdown_.leftText());
    updateShutdownWarning(shutdown_.left());
    if (fires)
        fireShutdown();
}

// Saves and closes nothing itself: logind ends the session, and the close request that
// brings runs the normal exit save, which the presence of quitting lets through.
void TfrmHlavni::fireShutdown() {
    ZrusitVypnuti1->setVisible(false);
    present(WindowPresence::State::Quitting);
    QDir::setCurrent(dataFiles_->dataFolder());
    const std::optional<ShutdownAction> action = selectedAction(ComboBoxVyberVyp);
    askShutdownPermission(*services_.session, action);
    if (!action)
        return;
    // The tab stays fired either way; a press returns it to idle.
    const QString refusal = requestShutdown(*services_.session, *action);
    if (!refusal.isEmpty())
        services_.dialogs->message(refusal);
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
             tr("Zrušit")});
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
    const TimeLeft left = shutdown_.leftAt(Now, services_.clock->today());
    if (action)
        alertOn(btnVypnout, shutdownWarningText(*action, secondsLeft(left)));
}

// "Zrušit vypnutí" in the tray menu and "Zrušit" in the notification: the press of the tab's
// button that cancels.
void TfrmHlavni::ZrusitVypnuti1Click() {
    if (!shutdown_.isIdle())
        btnVypnoutClick();
}

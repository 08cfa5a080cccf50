// The "Vypínač PC" tab: powers off, restarts or logs off at a time or after a countdown.
// The caption of btnVypnout is the state: exactly "Zapnout časovač" means idle.

#include "ui/Hlavni/TfrmHlavni.h"

#include "platform/Dialogs.h"
#include "platform/SessionControl.h"
#include "platform/WallClock.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/ScheduleControls.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

namespace {

enum ShutdownAction { PowerOff = 0, Reboot = 1, LogOff = 2 };

// The combo box is editable: an action counts only when the text is one of its items
// letter for letter; anything else is no action at all.
int selectedAction(const QComboBox* combo) {
    return combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// The label sizes itself to its text, so "123:04:05" and "-01:59:59" show whole.
void showTimeLeft(QLabel* label, const TimeLeft& left) {
    setLabelText(label, remainingTimeText(left));
}

QString refusalText(int action, const SessionReply& reply) {
    const QString what = action == Reboot ? QStringLiteral("Počítač se nepodařilo restartovat.")
                         : action == LogOff ? QStringLiteral("Nepodařilo se odhlásit uživatele.")
                                            : QStringLiteral("Počítač se nepodařilo vypnout.");
    return what + QStringLiteral("\nSystém požadavek odmítl nebo není dostupný.\n") +
           reply.errorName + QStringLiteral(": ") + reply.errorMessage;
}

} // namespace

void TfrmHlavni::RGroupVypnoutClick() {
    shutdownControls_.switchMode(*services_.clock);
}

void TfrmHlavni::btnVypnoutClick() {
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

    if (idle)
        shutdownControls_.showArmed();
    else
        shutdownControls_.showIdle();
}

void TfrmHlavni::TimerVypnoutTimer() {
    const TimeLeft left =
        remainingTime(ShutdownTarget, DateTimePicker1->date(), Now, services_.clock->today());
    showTimeLeft(lblDoVypnuti, left);
    // Only exactly zero fires: a tick that missed the target second never catches up.
    if (left.isZero())
        fireShutdown();
}

// Saves and closes nothing itself: logind ends the session, and the close request that
// brings runs the normal exit save, which CloseAllowed lets through.
void TfrmHlavni::fireShutdown() {
    TimerVypnout->stop();
    CloseAllowed = true;
    QDir::setCurrent(DataFolder);
    EnableShutdownPrivilege();

    SessionReply reply;
    const int action = selectedAction(ComboBoxVyberVyp);
    switch (action) {
    case PowerOff:
        reply = services_.session->powerOff();
        break;
    case Reboot:
        reply = services_.session->reboot();
        break;
    case LogOff:
        reply = services_.session->logOff();
        break;
    default:
        return;
    }
    // The tab stays fired either way; a press returns it to idle.
    if (!reply.ok)
        services_.dialogs->message(refusalText(action, reply));
}

// logind has no privilege to switch on; the nearest thing is to ask whether we may. The
// answer does not stop the request: logind refuses what is not allowed, and that refusal is
// what the user gets told. Logging off one's own session needs no permission.
void TfrmHlavni::EnableShutdownPrivilege() {
    switch (selectedAction(ComboBoxVyberVyp)) {
    case PowerOff:
        services_.session->canPowerOff();
        break;
    case Reboot:
        services_.session->canReboot();
        break;
    default:
        break;
    }
}

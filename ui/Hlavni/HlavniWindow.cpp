// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window between shown, hidden in the tray and ended; the exit save.

#include "ui/Hlavni/TfrmHlavni.h"

#include "TrayIkona/TrayIkona.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/TempikError.h"
#include "platform/TickSource.h"
#include "platform/WallClock.h"
#include "ui/Hlavni/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QTimer>

#include <cstdio>

namespace {
// How long the desktop gets to hand the focus over before the window asks for attention.
constexpr int kActivationWaitMs = 300;
} // namespace

// The one place the window's presence changes: the window and the tray icon take the
// look of the state, and the timers are armed once for it (by a tick, where the window came
// up and has something to show; from within a tick, by that tick when it ends).
void TfrmHlavni::present(WindowPresence::State next, PresentAs as) {
    using State = WindowPresence::State;
    {
        const QScopedValueRollback presenting(presenting_, true);
        presence_.set(next);
        if (as != PresentAs::AsItIs) {
            switch (next) {
            case State::Shown:
                showUp();
                TrayIkona1->setIconVisible(false);
                break;
            case State::InTray:
                hide();
                TrayIkona1->setIconVisible(true);
                break;
            case State::WaitingForTray:
                TrayIkona1->setIconVisible(false);
                if (as == PresentAs::Minimised)
                    showMinimized();
                else
                    showUp();
                break;
            case State::Quitting:
                break;
            case State::Ended:
                TrayIkona1->setIconVisible(false);
                break;
            }
        }
    }
    if (inTick_)
        return;
    const bool up = next == State::Shown || next == State::WaitingForTray;
    if (up && isVisible() && meter_.hasCounted())
        wake(); // everything current at once, and the clock ticking
    else
        arm(services_.clock->now()); // hidden, the clock sleeps unless the tray shows its tip
}

// Without a tray a hidden window could not be reached: it waits in the taskbar.
void TfrmHlavni::hideToTray() {
    const bool tray = TrayIkona1->TrayAvailable();
    present(WindowPresence::hidden(tray), tray ? PresentAs::Normal : PresentAs::Minimised);
}

void TfrmHlavni::showFromTray() {
    present(WindowPresence::State::Shown);
}

void TfrmHlavni::showUp() {
    const bool wasShown = isVisible();
    // The desktop's permission to take the focus, handed over by a second start; Qt spends
    // it in activateWindow() below.
    const bool activationToken = qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
    show();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
    // Wayland lets no program take the focus by itself: with a permission the compositor
    // decides, and without one a window that appears anew is the compositor's to focus or to
    // mark. So one already on the screen is put up anew here, at the request (unless a box
    // waits on it), never later: a window the user opens meanwhile keeps its focus.
    if (wasShown && !activationToken && !isActiveWindow() && !QApplication::activeModalWidget() &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        hide();
        show();
    }
    QTimer::singleShot(kActivationWaitMs, this, [this] { askForTheFocus(); });
}

// A desktop that keeps the focus where it is gets the window marked as asking for attention.
void TfrmHlavni::askForTheFocus() {
    if (isVisible() && !isActiveWindow())
        QApplication::alert(this);
}

void TfrmHlavni::bringToFront() {
    guarded(&TfrmHlavni::showFromTray);
}

// A tray that appears takes the window that only waited for one (minimised, or shown by a
// hidden start); a tray that goes away gives back the window hidden in it, which could
// otherwise not be reached.
void TfrmHlavni::trayCameOrWent(bool available) {
    // The tray that came may keep a copy of the tip, which then tells the run to the minute.
    const QDateTime now = services_.clock->now();
    runTimeStep(now);
    const std::optional<WindowPresence::State> next =
        presence_.trayChanged(available, isVisible(), isMinimized());
    if (!next) {
        arm(now);
        return;
    }
    if (available)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    present(*next, PresentAs::Minimised);
}

void TfrmHlavni::Skrt1Click() {
    hideToTray();
}

void TfrmHlavni::Konec1Click() {
    if (services_.dialogs->warningYesNo(
            tr("Pokud program uzavřete, tak přijdete o možnost sledovat dobu po kterou program "
               "běží. Opravdu si tedy přejete program ukončit?"))) {
        present(WindowPresence::State::Quitting);
        close();
    }
}

void TfrmHlavni::Konec2Click() {
    Konec1Click();
}

void TfrmHlavni::Zobrazit1Click() {
    TrayIkona1Click();
}

void TfrmHlavni::TrayIkona1Click() {
    showFromTray();
}

bool TfrmHlavni::FormCloseQuery() {
    const bool hideOnClose = !CheckBoxZavirani || CheckBoxZavirani->isChecked(); // unbuilt: on
    if (!presence_.closeEnds(hideOnClose)) {
        hideToTray();
        return false;
    }
    try {
        exitSave();
    } catch (const TempikError& e) {
        if (systemClosing_) {
            // Nobody is there to answer a box while the session ends.
            std::fprintf(stderr, "tempik: %s\n", qPrintable(errorBoxText(e.text())));
            return true;
        }
        // The user can fix the cause and quit again; nothing was half-written.
        services_.dialogs->error(e.text());
        return false;
    }
    return true;
}

void TfrmHlavni::exitSave() {
    // One reading of the run for everything the save writes, counted up to now (hidden, the
    // clock tick may have slept since it last counted).
    const TickReading ticks = services_.ticks->reading();
    const QDateTime end = services_.clock->now();
    // The list shows the line only once the file holds it, so a failed save can be repeated.
    const std::optional<QString> line =
        dataFiles_->saveRun(meter_, {SkinFile, MelodyFile, meter_.totalText(), FirstRunFlag},
                            historyLines(), ticks, end,
                            systemClosing_ ? DataFiles::AfterFailedSave::ProgramEnds
                                           : DataFiles::AfterFailedSave::RunGoesOn,
                            systemClosing_ ? closingEnd_ : RunEnd::Closed);
    if (line)
        addHistoryLine(*line);
    exitSaved_ = true;
}

void TfrmHlavni::systemCloseRequest(RunEnd how) {
    if (exitSaved_)
        return; // the SIGHUP after SIGTERM: this run is already saved
    systemClosing_ = true;
    closingEnd_ = how;
    present(WindowPresence::State::Quitting);
    close();
}

void TfrmHlavni::closeEvent(QCloseEvent* event) {
    const bool allowed = FormCloseQuery();
    event->setAccepted(allowed);
    if (allowed) {
        present(WindowPresence::State::Ended);
        emit programEnded();
    }
}

// Only the program's own show() and hide() count; the window manager's map and unmap
// (minimising, restoring) do not change the state.
void TfrmHlavni::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    stopwatchDisplayFollows(true); // shown by the program or restored
    if (!event->spontaneous()) {
        if (!labelsSized_) {
            labelsSized_ = true;
            for (QLabel* label : findChildren<QLabel*>())
                if (label->metaObject() == &QLabel::staticMetaObject && label->window() == this &&
                    !label->objectName().startsWith(QLatin1String("qt_")))
                    label->adjustSize();
            // Liberation Sans sets "Melodie:" wider than the face it stands in for; the path
            // keeps the design's gap of 4 pixels after it.
            const int afterCaption = Label11->x() + Label11->width() + 4;
            if (lblMelodie->x() < afterCaption)
                lblMelodie->move(afterCaption, lblMelodie->y());
        }
        // Shown by a plain show() from elsewhere: the close's answer follows, and the clock
        // wakes (the first showing during start-up waits for the first tick).
        if (!presenting_)
            runGuarded(*services_.dialogs, [this] {
                present(presence_.shownElsewhere().value_or(presence_.state()), PresentAs::AsItIs);
            });
    }
}

void TfrmHlavni::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    stopwatchDisplayFollows(false); // hidden by the program or minimised
    if (!event->spontaneous() && !presenting_)
        runGuarded(*services_.dialogs, [this] {
            present(presence_.hiddenElsewhere().value_or(presence_.state()), PresentAs::AsItIs);
        });
}

// Once the clock has ticked, minimising the window hides it to the tray instead, where
// there is a tray.
void TfrmHlavni::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && minimiseBound_ && isMinimized() &&
        TrayIkona1->TrayAvailable()) {
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            guarded(&TfrmHlavni::Skrt1Click);
        });
    }
}

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window between shown, hidden in the tray and ended, as the session says; the user's
// and the window manager's shows, hides, minimises and closes, told to the session.

#include "ui/Hlavni/TfrmHlavni.h"

#include "TrayIkona/TrayIkona.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTimer>

namespace {
// How long the desktop gets to hand the focus over before the window asks for attention.
constexpr int kActivationWaitMs = 300;
} // namespace

// The window and the tray icon take the look of the session's state (unless only the state
// followed a show or hide from elsewhere).
void TfrmHlavni::present(WindowPresence::State state, TempikSession::PresentAs as) {
    using State = WindowPresence::State;
    const QScopedValueRollback presenting(presenting_, true);
    if (as != TempikSession::PresentAs::AsItIs) {
        switch (state) {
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
            if (as == TempikSession::PresentAs::Minimised)
                showMinimized();
            else
                showUp();
            break;
        case State::Quitting:
            break;
        case State::Ended:
            TrayIkona1->setIconVisible(false);
            hide();
            break;
        }
    }
    // The pictures once the icon has asked the tray to dock it (see putUpPictures).
    if (!picturesUp_) {
        picturesUp_ = true;
        putUpPictures();
    }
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

void TfrmHlavni::Skrt1Click() {
    session_.hideToTray();
}

void TfrmHlavni::Konec1Click() {
    if (services_.dialogs->warningYesNo(
            tr("Pokud program uzavřete, tak přijdete o možnost sledovat dobu po kterou program "
               "běží. Opravdu si tedy přejete program ukončit?"))) {
        session_.quitChosen();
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
    session_.showFromTray();
}

// The session decides: a close hides the window to the tray, or saves the run and ends.
void TfrmHlavni::closeEvent(QCloseEvent* event) {
    bool ends = false;
    runGuarded(*services_.dialogs, [this, &ends] { ends = session_.closeRequested(); });
    event->setAccepted(ends);
}

// Only the program's own show() and hide() count; the window manager's map and unmap
// (minimising, restoring) do not change the state.
void TfrmHlavni::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    session_.setStopwatchSeen(true); // shown by the program or restored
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
            session_.windowShownElsewhere();
    }
}

void TfrmHlavni::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    session_.setStopwatchSeen(false); // hidden by the program or minimised
    if (!event->spontaneous() && !presenting_)
        session_.windowHiddenElsewhere();
}

// Once the clock has ticked, minimising the window hides it to the tray instead, where
// there is a tray.
void TfrmHlavni::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && session_.clockHasTicked() && isMinimized() &&
        TrayIkona1->TrayAvailable()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                setWindowState(windowState() & ~Qt::WindowMinimized);
                guarded(&TfrmHlavni::Skrt1Click);
            },
            Qt::QueuedConnection);
    }
}

// ---- what the session asks of its shell ---------------------------------------------

bool TfrmHlavni::windowShown() const {
    return isVisible();
}

bool TfrmHlavni::windowMinimised() const {
    return isMinimized();
}

bool TfrmHlavni::trayAvailable() const {
    return TrayIkona1->TrayAvailable();
}

bool TfrmHlavni::iconShown() const {
    return TrayIkona1->IconVisible();
}

bool TfrmHlavni::tipKeptByTray() const {
    return TrayIkona1->HintKeptByTray();
}

bool TfrmHlavni::tipShowing() const {
    return TrayIkona1->HintShowing();
}

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowPresence.h"

using State = WindowPresence::State;

// Shown and WaitingForTray are left out: there closeEnds() goes by the hide-on-close option alone.
bool WindowPresence::closeAllowed() const {
    return state_ == State::InTray || state_ == State::Quitting || state_ == State::Ended;
}

State WindowPresence::hidden(bool trayAvailable) {
    return trayAvailable ? State::InTray : State::WaitingForTray;
}

State WindowPresence::startChecked(bool trayAvailable) const {
    return state_ == State::InTray && !trayAvailable ? State::WaitingForTray : state_;
}

std::optional<State> WindowPresence::trayChanged(bool available, bool windowShown,
                                                 bool minimised) const {
    if (available) {
        // A window in plain view stays when a tray appears: Shown counts only together with
        // minimised.
        const bool waits = state_ == State::WaitingForTray || (state_ == State::Shown && minimised);
        if (windowShown && waits)
            return State::InTray;
    } else if (!windowShown && (state_ == State::InTray || state_ == State::Quitting)) {
        // Ended is left out, so a tray that goes away brings no window back after the end.
        return State::WaitingForTray;
    }
    return std::nullopt;
}

std::optional<State> WindowPresence::shownElsewhere() const {
    // From Quitting this takes back the chosen end: closeAllowed() turns false again.
    if (state_ == State::InTray || state_ == State::Quitting)
        return State::Shown;
    return std::nullopt;
}

// Quitting and Ended give no change, so a hide on the way out keeps the chosen end.
std::optional<State> WindowPresence::hiddenElsewhere() const {
    if (state_ == State::Shown || state_ == State::WaitingForTray)
        return State::InTray;
    return std::nullopt;
}

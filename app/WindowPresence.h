// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the main window is: shown, hidden in the tray, shown only until a tray appears, or
// on its way out. The rules say where each event takes it; the window holds one of these,
// applies a change in one place (showing or hiding itself and the tray icon) and derives
// from it whether a close ends the program.

#include <optional>

class WindowPresence {
public:
    enum class State {
        Shown,          // the window, without the tray icon
        InTray,         // only the tray icon
        WaitingForTray, // the window (minimised, or shown by a hidden start) till a tray comes
        Quitting,       // the user or the system chose to end: a close goes through
        Ended,          // closed for good: no window, no icon
    };

    State state() const { return state_; }
    void set(State state) { state_ = state; }

    // Whether a close now ends the program: hidden in the tray, or once the end was chosen.
    bool closeAllowed() const;
    // A close with the window up only hides it while the option to hide on closing is on.
    bool closeEnds(bool hideOnClose) const { return closeAllowed() || !hideOnClose; }

    // Hiding (the menu, a minimise, a close that hides): into the tray, or without one
    // into the taskbar, minimised, to wait for a tray.
    static State hidden(bool trayAvailable);
    // A hidden start with no tray to hide in shows the window until a tray comes.
    State startChecked(bool trayAvailable) const;
    // A tray that appears takes the window that waits for one (or that the user minimised);
    // a tray that goes away gives back the window hidden in it. Empty: nothing changes.
    std::optional<State> trayChanged(bool available, bool windowShown, bool minimised) const;
    // The window shown or hidden by a plain show() or hide() from elsewhere: only the close's
    // answer follows, the icon is left as it is.
    std::optional<State> shownElsewhere() const;
    std::optional<State> hiddenElsewhere() const;

private:
    State state_ = State::InTray;
};

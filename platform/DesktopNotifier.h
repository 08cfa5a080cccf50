// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// One notice of the program outside its window, with one action that cancels what it
// announces.
struct DesktopNotice {
    QString summary;
    QString body;        // may be empty
    QString cancelLabel; // the caption of the action
};

// Shows the program's notice on the desktop. At most one stands at a time: showing another
// replaces it. Tests replace the whole class with a recording fake.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    // Shows the notice. When no notification service takes it, the unavailable handler runs,
    // at once or later from the event loop.
    virtual void show(const DesktopNotice& notice) = 0;
    // Takes the standing notice away, if there is one.
    virtual void close() = 0;

    // cancelled: the user chose the notice's action. unavailable: the notice could not be
    // shown.
    void setHandlers(std::function<void()> cancelled, std::function<void()> unavailable) {
        cancelled_ = std::move(cancelled);
        unavailable_ = std::move(unavailable);
    }

protected:
    void reportCancelled() {
        if (cancelled_)
            cancelled_();
    }
    void reportUnavailable() {
        if (unavailable_)
            unavailable_();
    }

private:
    std::function<void()> cancelled_;
    std::function<void()> unavailable_;
};

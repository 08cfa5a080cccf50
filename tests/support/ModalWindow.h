// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Driving a modal window from a test without ever hanging in its event loop.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

// Calls `open`, which shows a modal window and waits in its event loop. Once the window is up,
// `inside` runs with it (clicks, keys, reading what it shows into the test's variables), then
// the window is closed if it is still open, so `open` always returns. Compare after this
// returns, never inside: a failed check inside would leave the window open for good. Returns
// the modal window that showed (null once deleted), or null when none showed.
inline QPointer<QWidget> withDialog(const std::function<void()>& open,
                                    const std::function<void(QWidget*)>& inside) {
    QPointer<QWidget> shown;
    bool opened = false; // `open` returned
    bool done = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            done = opened; // nothing showed, or it closed by itself
            return;
        }
        poll.stop();
        shown = modal;
        inside(modal);
        if (shown && shown->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
                dialog->reject();
            else
                shown->close();
        }
        done = true;
    });
    poll.start();
    open();
    opened = true;
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return shown;
}

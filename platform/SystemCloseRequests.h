// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSocketNotifier;

// The system's requests to close the program: SIGTERM, SIGHUP and SIGINT (as logind and the
// terminal send them at the session's end) and the X session manager's commitDataRequest.
// The signal handler only writes one byte into a socket pair; the event loop reads it and
// emits closeRequested, so all the work happens on the GUI thread.
class SystemCloseRequests : public QObject {
    Q_OBJECT
public:
    explicit SystemCloseRequests(QObject* parent = nullptr);
    ~SystemCloseRequests() override;

signals:
    void closeRequested();

private:
    void readSignal();
    QSocketNotifier* notifier_ = nullptr;
};

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SystemCloseRequests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Carries a signal from its handler to the event loop: onSignal writes to end 0, and the notifier
// on end 1 calls readSignal. The pair is global because a signal handler gets no object pointer;
// it is made once and a later object reuses it.
int signalSockets[2] = {-1, -1};

void onSignal(int signo) {
    const char byte = char(signo);
    // Only async-signal-safe work here; a full socket simply drops a repeated request.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

} // namespace

SystemCloseRequests::SystemCloseRequests(QObject* parent) : QObject(parent) {
    // Without the pair no handler is installed, so the signals keep the action they had.
    if (signalSockets[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SystemCloseRequests::readSignal);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted resume after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signo : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signo, &action, nullptr);

    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { emit closeRequested(); });
    }
}

SystemCloseRequests::~SystemCloseRequests() {
    // With the default action back, a signal that comes after this ends the process at once.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signo : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signo, &action, nullptr);
}

void SystemCloseRequests::readSignal() {
    char buffer[64];
    // Reads until the non-blocking socket is empty, so SIGTERM and SIGHUP waiting together, two
    // bytes, give one closeRequested.
    while (::read(signalSockets[1], buffer, sizeof buffer) > 0) {
    }
    emit closeRequested();
}

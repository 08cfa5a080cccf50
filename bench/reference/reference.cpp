// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the idle-cost benchmark: the least a Qt Widgets tray clock can be. One
// label showing the time, updated by a one-second timer, and a tray icon whose click shows
// the window.
//
// Usage: tempik_reference [--hidden]   (--hidden: only the tray icon, as a second start)

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTime>
#include <QTimer>

namespace {

QIcon drawnIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.drawEllipse(1, 1, 14, 14);
    painter.drawLine(8, 8, 8, 3);
    painter.drawLine(8, 8, 12, 8);
    return QIcon(pixmap);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempik reference"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tempik reference"));
    QApplication::setQuitOnLastWindowClosed(false);
    const bool hidden = app.arguments().contains(QStringLiteral("--hidden"));

    QLabel label;
    label.setWindowTitle(QStringLiteral("Tempik reference"));
    label.setMinimumSize(200, 60);
    label.setAlignment(Qt::AlignCenter);
    auto showTime = [&label] {
        label.setText(QTime::currentTime().toString(u"HH:mm:ss"));
    };
    showTime();

    QTimer timer;
    timer.setInterval(1000);
    QObject::connect(&timer, &QTimer::timeout, &label, showTime);
    timer.start();

    QSystemTrayIcon tray(drawnIcon());
    tray.setToolTip(QStringLiteral("Tempik reference"));
    QObject::connect(&tray, &QSystemTrayIcon::activated, &label,
                     [&label](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger)
                             label.show();
                     });
    tray.show();
    if (!hidden)
        label.show();
    return app.exec();
}

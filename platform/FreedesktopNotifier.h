// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DesktopNotifier.h"

#include <QDBusConnection>
#include <QImage>
#include <QObject>

// The desktop's notification service (org.freedesktop.Notifications) on the session bus.
// Calls go out asynchronously, so a slow or missing service never freezes the window; the
// action comes back as the service's ActionInvoked signal, taken only for our own notice.
class FreedesktopNotifier : public QObject, public DesktopNotifier {
    Q_OBJECT
public:
    // icon: the picture shown with the notice; iconName: the program's icon in the theme,
    // for services that take only names.
    FreedesktopNotifier(const QImage& icon, const QString& iconName,
                        QDBusConnection bus = QDBusConnection::sessionBus(),
                        QObject* parent = nullptr);

    // The picture for the notices from now on.
    void setIcon(const QImage& icon);

    void show(const DesktopNotice& notice) override;
    void close() override;

private slots:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    void closeById(uint id);
    void listenToService();

    QDBusConnection bus_;
    QImage icon_;
    QString iconName_;
    bool listening_ = false; // subscribed to the service's signals
    uint id_ = 0;            // the id the service gave our standing notice; 0: none
    quint64 request_ = 0;    // counts show() and close(): a late answer of an old show is void
};

#pragma once

// The real tray shell over QSystemTrayIcon. The component pops its menu itself, so the
// QSystemTrayIcon gets no context menu of its own.

#include "TrayIkona/TrayIkona.h"

#include <QSystemTrayIcon>

class QtTrayShell : public TrayShell {
public:
    QtTrayShell();
    ~QtTrayShell() override;

    void notify(TrayShellMessage message, unsigned flags, const QIcon& icon,
                const QString& tip) override;
    // A window hidden in the tray has no taskbar button on Linux desktops, and the program
    // never asks for this, so there is nothing to do.
    void setTaskbarButtonHidden(bool hidden) override;
    void showMessage(const QString& title, const QString& text) override;

    QSystemTrayIcon* trayIcon() { return &icon_; }

private:
    void activated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon icon_;
};

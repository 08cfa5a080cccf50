#include "TrayIkona/QtTrayShell.h"

QtTrayShell::QtTrayShell() {
    QObject::connect(&icon_, &QSystemTrayIcon::activated, &icon_,
                     [this](QSystemTrayIcon::ActivationReason reason) { activated(reason); });
}

QtTrayShell::~QtTrayShell() = default;

void QtTrayShell::notify(TrayShellMessage message, unsigned flags, const QIcon& icon,
                         const QString& tip) {
    switch (message) {
    case TrayShellMessage::Add:
        icon_.setIcon(icon);
        icon_.setToolTip(tip);
        icon_.show();
        break;
    case TrayShellMessage::Modify:
        if (flags & TrayFlags::Icon)
            icon_.setIcon(icon);
        if (flags & TrayFlags::Tip)
            icon_.setToolTip(tip);
        break;
    case TrayShellMessage::Delete:
        icon_.hide();
        break;
    }
}

// Nothing to do: see the header.
void QtTrayShell::setTaskbarButtonHidden(bool) {}

void QtTrayShell::showMessage(const QString& title, const QString& text) {
    icon_.showMessage(title, text, QSystemTrayIcon::Information, 20000);
}

void QtTrayShell::activated(QSystemTrayIcon::ActivationReason reason) {
    // The X11 tray reports Trigger on the press itself and the second press of a double
    // click as DoubleClick, which stays unanswered: a double click gives one click.
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        mousePressed(Qt::LeftButton);
        break;
    case QSystemTrayIcon::Context:
        mousePressed(Qt::RightButton);
        break;
    case QSystemTrayIcon::MiddleClick:
        mousePressed(Qt::MiddleButton);
        break;
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Unknown:
        break;
    }
}

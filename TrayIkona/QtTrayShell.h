// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The real tray shell over QSystemTrayIcon, on every kind of tray: a StatusNotifier host on
// the session bus (Plasma, XFCE, waybar, GNOME's AppIndicator extension) gets the icon, tip
// and menu over D-Bus; an XEmbed tray on X11 docks the icon and pops the menu on a right
// click.
//
// The shell watches for trays coming and going. QSystemTrayIcon is made only once a tray is
// there: Qt decides between D-Bus and XEmbed when the first one is made, and on Wayland,
// where XEmbed does not exist, a decision made before the tray's host ran would never see it.
// After that decision only a tray of the chosen kind counts as one: an XEmbed tray cannot
// show an icon that Qt hands to a StatusNotifier host, nor the other way round.
//
// A StatusNotifier host keeps a copy of the tip. On an XEmbed tray Qt draws the tip itself
// from a small widget of its own, which passes the tooltip event on to the QSystemTrayIcon
// before it shows the tip: the shell catches it there to ask for the current text, and while
// that tip shows it puts each new text into it.

#include "TrayIkona/TrayIkona.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSystemTrayIcon>

#include <memory>

class QDBusServiceWatcher;

class QtTrayShell : public QObject, public TrayShell, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // watchDesktop: follow the session bus and the X server; tests leave it off and report
    // the trays themselves through setTraysPresent.
    explicit QtTrayShell(bool watchDesktop = true);
    ~QtTrayShell() override;

    void notify(TrayShellMessage message, unsigned flags, const QIcon& icon,
                const QString& tip) override;
    void setMenu(QMenu* menu) override;
    bool trayAvailable() const override;
    void showMessage(const QString& title, const QString& text) override;
    bool tipKeptByTray() const override;
    bool tipShowing() const override;

    // What the watchers found: a StatusNotifier host, an XEmbed tray.
    void setTraysPresent(bool statusNotifierHost, bool xembedTray);

    // The platform's icon, made when a tray first takes it; null before.
    QSystemTrayIcon* trayIcon() const { return icon_.get(); }

private slots:
    void checkStatusNotifierHost();

private:
    void watchSessionBus();
    void watchXembedTray();
    void checkXembedTray();
    // The X server's word that a tray took the selection or that its window went.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // The tooltip event of the XEmbed icon, on its way to the tip.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void tipEvent(const QPoint& globalPos);
    void putIntoShowingTip();
    void showWhenPossible();
    void activated(QSystemTrayIcon::ActivationReason reason);

    std::unique_ptr<QSystemTrayIcon> icon_;
    QIcon picture_;
    QString tip_;
    bool wanted_ = false; // the component wants the icon shown
    QPointer<QMenu> menu_;

    // Qt picks D-Bus or XEmbed when the first icon is made, for the whole run: from then
    // on only a tray of that kind can show the icon.
    enum class IconKind { Undecided, StatusNotifier, Xembed };
    IconKind kind_ = IconKind::Undecided;
    bool statusNotifierHost_ = false;
    bool xembedTray_ = false;
    QDBusServiceWatcher* watcher_ = nullptr;
    void* xcb_ = nullptr; // xcb_connection_t of the X11 platform
    quint32 xembedSelection_ = 0;
    quint32 managerAtom_ = 0;
    quint32 xembedOwner_ = 0; // the tray's window, watched for its end

    // The tip Qt draws for the XEmbed icon: where, over which widget, since when.
    QPoint tipPos_;
    QPointer<QWidget> tipWidget_;
    QElapsedTimer tipShownFor_;
};

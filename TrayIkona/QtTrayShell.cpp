// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TrayIkona/QtTrayShell.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
constexpr int kBusTimeoutMs = 500;
// How long Qt shows a tip as short as ours (QToolTip's time for up to 100 characters); a
// tip that is kept current is told the rest of it, so it goes away when it would have.
constexpr qint64 kTipShownMs = 10000;
// From the tooltip event until Qt has put the tip up.
constexpr qint64 kTipComingMs = 1000;

// The X screen of DISPLAY (":0.1" is screen 1), whose tray selection counts.
int xScreenNumber() {
    const QString display = qEnvironmentVariable("DISPLAY");
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = display.indexOf(QLatin1Char('.'), colon + 1);
    return colon >= 0 && dot > colon ? display.mid(dot + 1).toInt() : 0;
}

} // namespace

QtTrayShell::QtTrayShell(bool watchDesktop) {
    if (!watchDesktop)
        return;
    watchSessionBus();
    watchXembedTray();
}

QtTrayShell::~QtTrayShell() = default;

void QtTrayShell::notify(TrayShellMessage message, unsigned flags, const QIcon& icon,
                         const QString& tip) {
    switch (message) {
    case TrayShellMessage::Add:
        picture_ = icon;
        tip_ = tip;
        wanted_ = true;
        if (icon_) {
            icon_->setIcon(icon);
            icon_->setToolTip(tip);
        }
        showWhenPossible();
        break;
    case TrayShellMessage::Modify:
        if (flags & TrayFlags::Icon) {
            picture_ = icon;
            if (icon_)
                icon_->setIcon(icon);
        }
        if (flags & TrayFlags::Tip) {
            const bool showing = tipShowing();
            tip_ = tip;
            if (icon_)
                icon_->setToolTip(tip);
            if (showing)
                putIntoShowingTip();
        }
        break;
    case TrayShellMessage::Delete:
        wanted_ = false;
        if (icon_)
            icon_->hide();
        break;
    }
}

void QtTrayShell::setMenu(QMenu* menu) {
    menu_ = menu;
    if (icon_)
        icon_->setContextMenu(menu);
}

bool QtTrayShell::trayAvailable() const {
    switch (kind_) {
    case IconKind::StatusNotifier:
        return statusNotifierHost_;
    case IconKind::Xembed:
        return xembedTray_;
    case IconKind::Undecided:
        break;
    }
    return statusNotifierHost_ || xembedTray_;
}

void QtTrayShell::setTraysPresent(bool statusNotifierHost, bool xembedTray) {
    const bool before = trayAvailable();
    statusNotifierHost_ = statusNotifierHost;
    xembedTray_ = xembedTray;
    // Hidden while no tray can hold it, shown anew when one comes: the showing is what
    // docks it into a new XEmbed tray or registers it with a new StatusNotifier watcher.
    if (icon_ && !trayAvailable())
        icon_->hide();
    showWhenPossible();
    if (trayAvailable() != before)
        availabilityChanged(trayAvailable());
}

void QtTrayShell::showWhenPossible() {
    if (!wanted_ || !trayAvailable())
        return;
    if (!icon_) {
        // Qt asks the session bus for a StatusNotifier host right now and goes by it.
        kind_ = statusNotifierHost_ ? IconKind::StatusNotifier : IconKind::Xembed;
        icon_ = std::make_unique<QSystemTrayIcon>();
        icon_->setIcon(picture_);
        icon_->setToolTip(tip_);
        icon_->setContextMenu(menu_);
        connect(icon_.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) { activated(reason); });
        icon_->installEventFilter(this);
    }
    icon_->show();
}

// Shown only when a tray holds the icon; without one there is nothing to show it at.
void QtTrayShell::showMessage(const QString& title, const QString& text) {
    if (icon_ && icon_->isVisible())
        icon_->showMessage(title, text, QSystemTrayIcon::Information, 20000);
}

bool QtTrayShell::tipKeptByTray() const {
    return kind_ == IconKind::StatusNotifier;
}

bool QtTrayShell::tipShowing() const {
    if (kind_ != IconKind::Xembed || !tipShownFor_.isValid())
        return false;
    if (QToolTip::isVisible())
        return QToolTip::text() == tip_;
    return tipShownFor_.elapsed() < kTipComingMs;
}

bool QtTrayShell::eventFilter(QObject* watched, QEvent* event) {
    if (watched == icon_.get() && event->type() == QEvent::ToolTip && kind_ == IconKind::Xembed)
        tipEvent(static_cast<QHelpEvent*>(event)->globalPos());
    return false; // Qt goes on to show the tip, with the text made current here
}

void QtTrayShell::tipEvent(const QPoint& globalPos) {
    // A tip that shows already (the pointer moved on the icon) keeps its time.
    if (!(QToolTip::isVisible() && QToolTip::text() == tip_))
        tipShownFor_.start();
    tipPos_ = globalPos;
    // Qt's own widget of the icon, where the tip belongs: it goes when the pointer leaves.
    tipWidget_ = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QSystemTrayIconSys") && widget->isVisible())
            tipWidget_ = widget;
    tipAsked();
}

void QtTrayShell::putIntoShowingTip() {
    if (!tipWidget_ || !QToolTip::isVisible())
        return;
    const qint64 left = qMax<qint64>(1, kTipShownMs - tipShownFor_.elapsed());
    QToolTip::showText(tipPos_, tip_, tipWidget_, QRect(), int(left));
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

// A StatusNotifier tray is a watcher service with at least one host registered with it.
void QtTrayShell::watchSessionBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    watcher_ = new QDBusServiceWatcher(kWatcherService, bus,
                                       QDBusServiceWatcher::WatchForRegistration |
                                           QDBusServiceWatcher::WatchForUnregistration,
                                       this);
    connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this,
            &QtTrayShell::checkStatusNotifierHost);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this,
            &QtTrayShell::checkStatusNotifierHost);
    for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        bus.connect(kWatcherService, kWatcherPath, kWatcherService, QLatin1String(signal), this,
                    SLOT(checkStatusNotifierHost()));
    checkStatusNotifierHost();
}

void QtTrayShell::checkStatusNotifierHost() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bool host = false;
    if (bus.interface()->isServiceRegistered(kWatcherService)) {
        QDBusMessage get = QDBusMessage::createMethodCall(
            kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
        const QDBusMessage reply = bus.call(get, QDBus::Block, kBusTimeoutMs);
        host = reply.type() == QDBusMessage::ReplyMessage &&
               reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
    }
    setTraysPresent(host, xembedTray_);
}

// An XEmbed tray that starts tells every client watching the root window's structure (a
// MANAGER message); one that ends destroys the window that owned its selection. Both come
// as events, so the program is not woken to ask in between.
void QtTrayShell::watchXembedTray() {
    // Only the xcb platform talks to an X server: the offscreen one offers the X11 interface
    // too (with no connection behind it), and Wayland or minimal have no X at all.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    auto* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto intern = [connection](const QByteArray& name) -> quint32 {
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()),
            nullptr);
        const quint32 id = atom ? atom->atom : 0;
        std::free(atom);
        return id;
    };
    xembedSelection_ = intern("_NET_SYSTEM_TRAY_S" + QByteArray::number(xScreenNumber()));
    managerAtom_ = intern("MANAGER");
    if (!xembedSelection_ || !managerAtom_)
        return;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < xScreenNumber() && screen.rem > 1; ++i)
        xcb_screen_next(&screen);
    const xcb_window_t root = screen.data->root;
    // Added to what the platform already watches on the root window.
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, root), nullptr);
    const quint32 mask =
        (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    std::free(attributes);
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_ = connection;
    QCoreApplication::instance()->installNativeEventFilter(this);
    checkXembedTray();
}

bool QtTrayShell::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        const auto* client = static_cast<xcb_client_message_event_t*>(message);
        if (client->type == managerAtom_ && client->format == 32 &&
            client->data.data32[1] == xembedSelection_)
            checkXembedTray();
        break;
    }
    case XCB_DESTROY_NOTIFY:
        if (xembedOwner_ &&
            static_cast<xcb_destroy_notify_event_t*>(message)->window == xembedOwner_)
            checkXembedTray();
        break;
    }
    return false;
}

void QtTrayShell::checkXembedTray() {
    auto* connection = static_cast<xcb_connection_t*>(xcb_);
    // Asked again after watching a new owner: one that went before the watch began sends
    // no DestroyNotify, but no longer owns the selection then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, xembedSelection_), nullptr);
        const xcb_window_t window = owner ? owner->owner : XCB_NONE;
        std::free(owner);
        if (window == xembedOwner_)
            break;
        xembedOwner_ = window;
        if (window != XCB_NONE) {
            const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
        }
    }
    const bool present = xembedOwner_ != XCB_NONE;
    if (present != xembedTray_)
        setTraysPresent(statusNotifierHost_, present);
}

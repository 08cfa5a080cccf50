// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FreedesktopNotifier.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kCancelKey = QStringLiteral("cancel");

// A service that D-Bus has to start first may take a while; one that never answers must not
// keep the warning from falling back to the window for long.
constexpr int kTimeoutMs = 5000;

// The "image-data" hint: width, height, row stride, alpha, bits per sample, channels, pixels.
struct ImageData {
    QImage image; // RGBA8888
};

QDBusArgument& operator<<(QDBusArgument& arg, const ImageData& data) {
    const QImage& image = data.image;
    arg.beginStructure();
    arg << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4
        << QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    arg.endStructure();
    return arg;
}

// Only ever sent; read whole all the same, so the argument is left consistent.
const QDBusArgument& operator>>(const QDBusArgument& arg, ImageData& data) {
    int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
    bool alpha = false;
    QByteArray pixels;
    arg.beginStructure();
    arg >> width >> height >> stride >> alpha >> bits >> channels >> pixels;
    arg.endStructure();
    data.image = QImage();
    return arg;
}

} // namespace

Q_DECLARE_METATYPE(ImageData)

FreedesktopNotifier::FreedesktopNotifier(const QImage& icon, const QString& iconName,
                                         QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), iconName_(iconName) {
    qDBusRegisterMetaType<ImageData>();
    setIcon(icon);
}

// Matched by the service's name, so only the service's own signals count. Subscribed at
// the first notice, which is the first that can have answers: matching by name asks the
// bus who owns it and waits for the reply, which a start has no need to wait for.
void FreedesktopNotifier::listenToService() {
    if (listening_)
        return;
    listening_ = true;
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onNotificationClosed(uint, uint)));
}

void FreedesktopNotifier::setIcon(const QImage& icon) {
    icon_ = icon.isNull() ? QImage()
                          : icon.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGBA8888);
}

void FreedesktopNotifier::show(const DesktopNotice& notice) {
    if (!bus_.isConnected()) {
        reportUnavailable();
        return;
    }
    listenToService();
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2))); // critical: stays
    hints.insert(QStringLiteral("desktop-entry"), iconName_);
    if (!icon_.isNull())
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(ImageData{icon_}));

    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Services may read the body as markup; it carries names other programs chose, so it is
    // escaped and shows as plain text.
    call << QStringLiteral("Tempik 2.1") << id_ << iconName_ << notice.summary
         << notice.body.toHtmlEscaped() << QStringList{kCancelKey, notice.cancelLabel} << hints
         << qint32(0); // never expires
    const quint64 request = ++request_;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                if (request != request_) {
                    // Closed (or shown anew) while this one was on its way.
                    if (!reply.isError() && reply.value() != id_)
                        closeById(reply.value());
                    return;
                }
                if (reply.isError()) {
                    id_ = 0;
                    reportUnavailable();
                    return;
                }
                id_ = reply.value();
            });
}

void FreedesktopNotifier::close() {
    ++request_;
    if (id_ != 0)
        closeById(id_);
    id_ = 0;
}

void FreedesktopNotifier::closeById(uint id) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("CloseNotification"));
    call << id;
    bus_.asyncCall(call, kTimeoutMs);
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString& actionKey) {
    if (id != 0 && id == id_ && actionKey == kCancelKey)
        reportCancelled();
}

void FreedesktopNotifier::onNotificationClosed(uint id, uint) {
    if (id != 0 && id == id_)
        id_ = 0;
}

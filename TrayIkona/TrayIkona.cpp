// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TrayIkona/TrayIkona.h"

#include "TrayIkona/QtTrayShell.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>

namespace {
// Sent with Add and Delete, which concern the whole icon; a Modify names only the part that
// changed.
constexpr unsigned AllFlags = TrayFlags::Message | TrayFlags::Icon | TrayFlags::Tip;
constexpr qsizetype MaxTipLength = 63;
} // namespace

// The texts and pictures are kept here while the icon is hidden too, so a later Add can hand the
// shell the current state.
struct TTrayIkona::Impl {
    std::unique_ptr<TrayShell> shell;
    QIcon icon;
    QIcon fallback;
    bool fallbackPicked = false;
    QString hint;
    bool visible = false;
    std::function<void(QObject*)> onClick;
};

TTrayIkona::TTrayIkona(QObject* owner, std::unique_ptr<TrayShell> shell)
    : QObject(owner), d(std::make_unique<Impl>()) {
    // The shell has to exist before the handlers below are set on it.
    d->shell = shell ? std::move(shell) : std::make_unique<QtTrayShell>();
    d->shell->setMouseHandler([this](Qt::MouseButton button) { mousePressed(button); });
    d->shell->setAvailabilityHandler(
        [this](bool available) { emit trayAvailabilityChanged(available); });
}

TTrayIkona::~TTrayIkona() {
    // Hidden first, which sends Delete only if the icon was visible. The handlers go next because
    // those set in the constructor capture this, and the shell itself is destroyed only after this
    // body has ended.
    setIconVisible(false);
    d->shell->setMouseHandler({});
    d->shell->setAvailabilityHandler({});
    d->shell->setTipHandler({});
}

QIcon TTrayIkona::Icon() const {
    return d->icon;
}

void TTrayIkona::setIcon(const QIcon& icon) {
    d->icon = icon;
    // A hidden icon is only remembered: the Add sent on showing carries the picture and the tip
    // anyway.
    if (d->visible)
        notifyShell(TrayShellMessage::Modify, TrayFlags::Icon);
}

void TTrayIkona::showMessage(const QString& title, const QString& text) {
    d->shell->showMessage(title, text);
}

QString TTrayIkona::Hint() const {
    return d->hint;
}

void TTrayIkona::setHint(const QString& hint) {
    // An unchanged text is dropped here, so setting the same hint every second sends nothing to
    // the shell.
    if (hint == d->hint)
        return;
    d->hint = hint;
    if (d->visible)
        notifyShell(TrayShellMessage::Modify, TrayFlags::Tip);
}

bool TTrayIkona::IconVisible() const {
    return d->visible;
}

void TTrayIkona::setIconVisible(bool visible) {
    // Keeps Add and Delete strictly alternating: showing twice sends one Add, and hiding an icon
    // that was never shown sends nothing.
    if (visible == d->visible)
        return;
    d->visible = visible;
    notifyShell(visible ? TrayShellMessage::Add : TrayShellMessage::Delete, AllFlags);
}

void TTrayIkona::setPopupMenu(QMenu* menu) {
    d->shell->setMenu(menu);
}

void TTrayIkona::setOnClick(std::function<void(QObject*)> handler) {
    d->onClick = std::move(handler);
}

bool TTrayIkona::TrayAvailable() const {
    return d->shell->trayAvailable();
}

bool TTrayIkona::HintKeptByTray() const {
    return d->shell->tipKeptByTray();
}

bool TTrayIkona::HintShowing() const {
    return d->visible && d->shell->tipShowing();
}

void TTrayIkona::setOnHintRequest(std::function<void()> handler) {
    d->shell->setTipHandler(std::move(handler));
}

QString TTrayIkona::shellTip(const QString& hint) {
    // A hint of 70 characters loses its last 7 here, while Hint() still returns all of it.
    return hint.left(MaxTipLength);
}

QIcon TTrayIkona::PickFallbackIcon() {
    return QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
}

QIcon TTrayIkona::currentIcon() {
    if (!d->icon.isNull())
        return d->icon;
    // Picked on first use rather than in the constructor, so a subclass's choice counts.
    if (!d->fallbackPicked) {
        d->fallback = PickFallbackIcon();
        // A flag of its own, because a subclass may pick a null icon, which would otherwise be
        // asked for again at each message.
        d->fallbackPicked = true;
    }
    return d->fallback;
}

void TTrayIkona::notifyShell(TrayShellMessage message, unsigned flags) {
    // Both the picture and the tip go along each time; the flags tell the shell which of them to
    // take on a Modify.
    d->shell->notify(message, flags, currentIcon(), shellTip(d->hint));
}

// The right button's menu is the desktop's business: it has the menu already.
void TTrayIkona::mousePressed(Qt::MouseButton button) {
    if (button == Qt::LeftButton && d->onClick)
        d->onClick(this);
}

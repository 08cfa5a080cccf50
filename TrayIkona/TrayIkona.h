// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// TTrayIkona: one icon in the desktop's notification area (tray), with a tip text, a click
// event for the left mouse button and a pop-up menu. The menu is handed to the desktop, which
// shows it: an XEmbed tray on a right click, a StatusNotifier host (over D-Bus) in its own
// way. The shell calls go through TrayShell, so tests can record them.

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QMenu;

enum class TrayShellMessage { Add, Modify, Delete };

namespace TrayFlags {
constexpr unsigned Message = 1;
constexpr unsigned Icon = 2;
constexpr unsigned Tip = 4;
} // namespace TrayFlags

// The part that talks to the desktop. It reports mouse presses on the icon, and a tray that
// appears or goes away, back through the handlers it is given.
class TrayShell {
public:
    virtual ~TrayShell() = default;
    virtual void notify(TrayShellMessage message, unsigned flags, const QIcon& icon,
                        const QString& tip) = 0;
    // The menu the desktop shows at the icon; null for none.
    virtual void setMenu(QMenu* menu) = 0;
    // Whether the desktop has a tray that shows the icon now.
    virtual bool trayAvailable() const = 0;
    // A message beside the icon that goes away by itself.
    virtual void showMessage(const QString& title, const QString& text) = 0;
    // Whether the tray keeps a copy of the tip (a StatusNotifier host), which then has to
    // hear of every change as it happens. Otherwise the tip is drawn here (XEmbed), only
    // while the pointer rests on the icon.
    virtual bool tipKeptByTray() const = 0;
    // Whether the tip drawn here shows now, or is about to.
    virtual bool tipShowing() const = 0;
    // Called with Qt::LeftButton / Qt::RightButton (or another button) on a press.
    void setMouseHandler(std::function<void(Qt::MouseButton)> handler) {
        mouseHandler_ = std::move(handler);
    }
    // Called with the new answer of trayAvailable() whenever it changes.
    void setAvailabilityHandler(std::function<void(bool)> handler) {
        availabilityHandler_ = std::move(handler);
    }
    // Called just before the tip drawn here shows, so its text can be made current.
    void setTipHandler(std::function<void()> handler) { tipHandler_ = std::move(handler); }

protected:
    void mousePressed(Qt::MouseButton button) {
        if (mouseHandler_)
            mouseHandler_(button);
    }
    void availabilityChanged(bool available) {
        if (availabilityHandler_)
            availabilityHandler_(available);
    }
    void tipAsked() {
        if (tipHandler_)
            tipHandler_();
    }

private:
    std::function<void(Qt::MouseButton)> mouseHandler_;
    std::function<void(bool)> availabilityHandler_;
    std::function<void()> tipHandler_;
};

class TTrayIkona : public QObject {
    Q_OBJECT
public:
    // shell: the desktop side; when null, the real one over QSystemTrayIcon is made.
    explicit TTrayIkona(QObject* owner, std::unique_ptr<TrayShell> shell = nullptr);
    ~TTrayIkona() override;

    QIcon Icon() const;
    void setIcon(const QIcon& icon);
    QString Hint() const;
    void setHint(const QString& hint);
    bool IconVisible() const;
    void setIconVisible(bool visible);
    void setPopupMenu(QMenu* menu);
    void setOnClick(std::function<void(QObject* sender)> handler);
    // Whether the desktop has a tray to show the icon in. Without one, a visible icon waits
    // and shows as soon as a tray appears.
    bool TrayAvailable() const;
    // A message beside the icon that asks for nothing and goes away by itself.
    void showMessage(const QString& title, const QString& text);
    // Whether the tray keeps its own copy of the hint, which then follows every change; if
    // not, the hint is drawn here while the pointer rests on the icon (HintShowing), and
    // OnHintRequest runs just before it shows.
    bool HintKeptByTray() const;
    bool HintShowing() const;
    void setOnHintRequest(std::function<void()> handler);

    // The tip as the shell gets it: cut to its first 63 characters.
    static QString shellTip(const QString& hint);

signals:
    // A tray appeared (true) or went away (false).
    void trayAvailabilityChanged(bool available);

protected:
    // The icon shown while Icon is empty; asked once, when the shell first needs it.
    virtual QIcon PickFallbackIcon();

private:
    QIcon currentIcon();
    void notifyShell(TrayShellMessage message, unsigned flags);
    void mousePressed(Qt::MouseButton button);

    struct Impl;
    std::unique_ptr<Impl> d;
};

#pragma once

// TTrayIkona: one icon in the desktop's notification area (tray), with a tip text, a click
// event for the left mouse button and a pop-up menu for the right one. The shell calls go
// through TrayShell, so tests can record them.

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

// The part that talks to the desktop. It reports mouse presses on the icon back through
// the handler it is given.
class TrayShell {
public:
    virtual ~TrayShell() = default;
    virtual void notify(TrayShellMessage message, unsigned flags, const QIcon& icon,
                        const QString& tip) = 0;
    virtual void setTaskbarButtonHidden(bool hidden) = 0;
    // A message beside the icon that goes away by itself.
    virtual void showMessage(const QString& title, const QString& text) = 0;
    // Called with Qt::LeftButton / Qt::RightButton (or another button) on a press.
    void setMouseHandler(std::function<void(Qt::MouseButton)> handler) {
        mouseHandler_ = std::move(handler);
    }

protected:
    void mousePressed(Qt::MouseButton button) {
        if (mouseHandler_)
            mouseHandler_(button);
    }

private:
    std::function<void(Qt::MouseButton)> mouseHandler_;
};

class TTrayIkona : public QObject {
    Q_OBJECT
public:
    // shell: the desktop side; when null, the real one over QSystemTrayIcon is made.
    explicit TTrayIkona(QObject* owner, std::unique_ptr<TrayShell> shell = nullptr);
    ~TTrayIkona() override;

    QIcon Icon() const;
    void setIcon(const QIcon& icon);
    bool HideTask() const;
    void setHideTask(bool hide);
    QString Hint() const;
    void setHint(const QString& hint);
    bool IconVisible() const;
    void setIconVisible(bool visible);
    QMenu* PopupMenu() const;
    void setPopupMenu(QMenu* menu);
    void setOnClick(std::function<void(QObject* sender)> handler);
    // A message beside the icon that asks for nothing and goes away by itself.
    void showMessage(const QString& title, const QString& text);

    // The tip as the shell gets it: cut to its first 63 characters.
    static QString shellTip(const QString& hint);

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

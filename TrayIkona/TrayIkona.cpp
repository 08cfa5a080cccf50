#include "TrayIkona/TrayIkona.h"

#include <QMenu>

// Placeholder until the component is written.
struct TTrayIkona::Impl {
    std::unique_ptr<TrayShell> shell;
    QIcon icon;
    QString hint;
    bool visible = false;
    bool hideTask = false;
    QPointer<QMenu> menu;
    std::function<void(QObject*)> onClick;
};

TTrayIkona::TTrayIkona(QObject* owner, std::unique_ptr<TrayShell> shell)
    : QObject(owner), d(std::make_unique<Impl>()) {
    d->shell = std::move(shell);
}
TTrayIkona::~TTrayIkona() = default;
QIcon TTrayIkona::Icon() const { return d->icon; }
void TTrayIkona::setIcon(const QIcon& icon) { d->icon = icon; }
bool TTrayIkona::HideTask() const { return d->hideTask; }
void TTrayIkona::setHideTask(bool hide) { d->hideTask = hide; }
QString TTrayIkona::Hint() const { return d->hint; }
void TTrayIkona::setHint(const QString& hint) { d->hint = hint; }
bool TTrayIkona::IconVisible() const { return d->visible; }
void TTrayIkona::setIconVisible(bool visible) { d->visible = visible; }
QMenu* TTrayIkona::PopupMenu() const { return d->menu; }
void TTrayIkona::setPopupMenu(QMenu* menu) { d->menu = menu; }
void TTrayIkona::setOnClick(std::function<void(QObject*)> handler) { d->onClick = std::move(handler); }
QString TTrayIkona::shellTip(const QString& hint) { return hint.left(63); }
QIcon TTrayIkona::PickFallbackIcon() { return QIcon(); }

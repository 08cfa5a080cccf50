// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ReadableColours.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QIcon>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The contrast a replaced colour aims at, so that it reads about as easily as the design's
// dark colours on a light window; kReadableContrast is the least it settles for.
constexpr double kComfortableContrast = 7.0;

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The colours between `designed` and white (or black), by lightness in hundredths, nearest
// first; the first that reaches `target`, or an invalid colour.
QColor towards(const QColor& designed, bool lighten, const QColor& background, double target) {
    const QColor hsl = designed.toHsl();
    const float hue = std::max(hsl.hslHueF(), 0.0f); // grey has no hue: -1
    const float saturation = hsl.hslSaturationF();
    const float lightness = hsl.lightnessF();
    for (int step = 1; step <= 100; ++step) {
        const float l = lighten ? lightness + (1 - lightness) * float(step) / 100
                                : lightness * (1 - float(step) / 100);
        const QColor c = QColor::fromHslF(hue, saturation, l).toRgb();
        if (contrastRatio(c, background) >= target)
            return c;
    }
    return {};
}

// What lies behind a control's own text: the first of it and its parents that paints its
// background, or else its window. The control's own palette is the one being made.
QColor behind(const QWidget* w, const QPalette& own, QPalette::ColorGroup group) {
    for (const QWidget* x = w; x; x = x->parentWidget()) {
        if (x->autoFillBackground() || x->isWindow())
            return (x == w ? own : x->palette()).color(group, x->backgroundRole());
    }
    return own.color(group, QPalette::Window);
}

// The design's colours of one control, kept beside it and applied again whenever its
// palette changes: when the desktop switches palette, or a parent's background changes.
class ColourKeeper : public QObject {
    Q_OBJECT
public:
    explicit ColourKeeper(QWidget* w) : QObject(w), w_(w) { w->installEventFilter(this); }

    static ColourKeeper* of(QWidget* w);

    bool hasText = false;
    QColor text; // invalid: the desktop's window text
    QList<std::pair<QPalette::ColorRole, QPalette::ColorRole>> followed; // role, desktop's source

    void apply() const {
        const QPalette desktop = QApplication::palette(w_);
        QPalette p = w_->palette();
        for (const auto& [role, source] : followed) {
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                p.setColor(group, role, desktop.color(group, source));
        }
        if (hasText) {
            // The disabled group stays the desktop's, so disabled controls look disabled.
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                const QColor designed =
                    text.isValid() ? text : desktop.color(group, QPalette::WindowText);
                p.setColor(group, QPalette::WindowText, readableOn(designed, behind(w_, p, group)));
                p.setColor(group, QPalette::ButtonText,
                           readableOn(designed, p.color(group, QPalette::Button)));
                p.setColor(group, QPalette::Text,
                           readableOn(designed, p.color(group, QPalette::Base)));
            }
        }
        // Setting the same palette again changes nothing, so this ends after one round.
        if (p != w_->palette() || p.resolveMask() != w_->palette().resolveMask())
            w_->setPalette(p);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == w_ && event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    QWidget* w_;
};

// Qt hands a new palette of the desktop down a window's controls but passes over every
// control that a style sheet styles, and all below it (the page control, whose tabs have one;
// the calendar): this hands the window's palette on to each of those, parents first.
class PaletteRelay : public QObject {
    Q_OBJECT
public:
    static void install(QWidget* window) {
        if (!window->findChild<PaletteRelay*>(QString(), Qt::FindDirectChildrenOnly))
            new PaletteRelay(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::PaletteChange)
            return false;
        QEvent change(QEvent::ApplicationPaletteChange); // a control takes its parent's palette
        for (QWidget* w : window_->findChildren<QWidget*>()) { // parents before children
            if (w->testAttribute(Qt::WA_StyleSheet) && w->window() == window_)
                QCoreApplication::sendEvent(w, &change);
        }
        return false;
    }

private:
    explicit PaletteRelay(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    QWidget* window_;
};

// A month arrow: a triangle pointing left or right, at 1x and 2x.
QIcon monthArrow(bool pointsLeft, const QColor& colour) {
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 16.0, size / 16.0);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        const QPolygonF right{QPointF(5, 3), QPointF(12, 8), QPointF(5, 13)};
        const QPolygonF left{QPointF(11, 3), QPointF(4, 8), QPointF(11, 13)};
        p.drawPolygon(pointsLeft ? left : right);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Puts the arrows on the calendar's buttons, and again after each change that makes the
// calendar take the style's own.
class MonthArrows : public QObject {
    Q_OBJECT
public:
    MonthArrows(QCalendarWidget* calendar, const QColor& colour)
        : QObject(calendar), calendar_(calendar), colour_(colour) {
        calendar->installEventFilter(this);
        apply();
    }

    void apply() const {
        // The previous month is on the right in a right-to-left layout.
        const bool rightToLeft = calendar_->isRightToLeft();
        if (auto* previous =
                calendar_->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
            previous->setIcon(monthArrow(!rightToLeft, colour_));
        if (auto* next =
                calendar_->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
            next->setIcon(monthArrow(rightToLeft, colour_));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == calendar_ && (event->type() == QEvent::StyleChange ||
                                     event->type() == QEvent::LayoutDirectionChange))
            // After the calendar has taken the style's arrows.
            QMetaObject::invokeMethod(this, &MonthArrows::apply, Qt::QueuedConnection);
        return false;
    }

private:
    QCalendarWidget* calendar_;
    QColor colour_;
};

} // namespace

ColourKeeper* ColourKeeper::of(QWidget* w) {
    auto* keeper = w->findChild<ColourKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    if (keeper)
        return keeper;
    PaletteRelay::install(w->window()); // so that the palette change reaches every control
    return new ColourKeeper(w);
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& designed, const QColor& background) {
    if (contrastRatio(designed, background) >= kReadableContrast)
        return designed;
    const bool lighten =
        contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background);
    for (double target : {kComfortableContrast, kReadableContrast}) {
        const QColor c = towards(designed, lighten, background, target);
        if (c.isValid())
            return c;
    }
    // Unreachable: white or black reads at 4.58:1 at the least on any background.
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

namespace form {

void setTextColour(QWidget* w, const QColor& colour) {
    ColourKeeper* keeper = ColourKeeper::of(w);
    keeper->hasText = true;
    keeper->text = colour;
    keeper->apply();
}

void followDesktopRole(QWidget* w, QPalette::ColorRole role, QPalette::ColorRole source) {
    ColourKeeper* keeper = ColourKeeper::of(w);
    keeper->followed.append({role, source});
    keeper->apply();
}

void setMonthArrowColour(QCalendarWidget* calendar, const QColor& colour) {
    delete calendar->findChild<MonthArrows*>(QString(), Qt::FindDirectChildrenOnly);
    new MonthArrows(calendar, colour);
}

} // namespace form

#include "ReadableColours.moc"

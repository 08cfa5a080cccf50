// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/ClockFaceView.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Qt's raster engine hands a blend of more than about 95 lines to its thread pool, which
// would wake two more threads on every paint; bands of 64 lines keep it on this thread.
constexpr int kBand = 64;

// Every line of `area` from one surface onto the other, pixel for pixel.
void copyArea(const QImage& from, QImage& to, const QRect& area) {
    const qsizetype bytes = qsizetype(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::copy_n(from.constScanLine(y) + qsizetype(area.left()) * 4, bytes,
                    to.scanLine(y) + qsizetype(area.left()) * 4);
}

// The pixels a hand's line can touch: its box, widened by the round caps and a pixel.
QRect handBox(const Hand& hand) {
    const int margin = hand.penWidth / 2 + 2;
    return QRect(kFaceCentre, hand.pixel()).normalized().adjusted(-margin, -margin, margin, margin);
}

void drawHand(QPainter& painter, const Hand& hand) {
    painter.setPen(QPen(Qt::black, hand.penWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(kFaceCentre, hand.pixel());
}

bool sameLine(const Hand& a, const Hand& b) {
    return a.penWidth == b.penWidth && a.pixel() == b.pixel();
}

// GCC vectorises loops only from -O3 unless asked; clang does at -O2 and knows no such
// attribute.
#if defined(__clang__)
#define TEMPIK_VECTORISE
#else
#define TEMPIK_VECTORISE [[gnu::optimize("tree-vectorize")]]
#endif

// One line of a layer of black hands over the surface: where the layer holds a hand, the
// hand's pixel.
TEMPIK_VECTORISE void overlay(const QRgb* __restrict layer, QRgb* __restrict out, int count) {
    for (int x = 0; x < count; ++x)
        out[x] = (layer[x] >> 24) != 0 ? layer[x] : out[x];
}

// One line of the shown surface: the picture's pixels made opaque, its transparent colour
// replaced. Plain arrays, so the compiler can do several pixels at a time.
TEMPIK_VECTORISE void keyOut(const QRgb* __restrict in, QRgb* __restrict out, int count, QRgb key,
                             QRgb through) {
    for (int x = 0; x < count; ++x) {
        const QRgb pixel = in[x] | 0xFF000000u;
        out[x] = pixel == key ? through : pixel;
    }
}

// The hand's angle clockwise from 12 o'clock, in the units of which a turn has `perTurn`.
double handPosition(const Hand& hand, double perTurn) {
    const double angle = std::atan2(hand.end.x() - kFaceCentre.x(), kFaceCentre.y() - hand.end.y());
    const double turn = angle / (2 * std::numbers::pi);
    return (turn < 0 ? turn + 1 : turn) * perTurn;
}

class ClockFaceAccessible : public QAccessibleWidget {
public:
    explicit ClockFaceAccessible(ClockFaceView* face)
        : QAccessibleWidget(face, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty())
            return QAccessibleWidget::text(t);
        const QString time = static_cast<ClockFaceView*>(widget())->timeShown();
        return time.isEmpty() ? QString() : ClockFaceView::tr("Ukazuje %1").arg(time);
    }
};

QAccessibleInterface* faceAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ClockFaceView"))
        return new ClockFaceAccessible(static_cast<ClockFaceView*>(object));
    return nullptr;
}

} // namespace

ClockFaceView::ClockFaceView(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(faceAccessible), true);
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void ClockFaceView::setBackdrop(const QColor& colour) {
    backdrop_ = colour;
    setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid());
    changed(rect() | picture_.rect());
}

void ClockFaceView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    const QColor window = palette().color(QPalette::Window);
    if (event->type() == QEvent::PaletteChange && backdrop_.isValid() && window != backdrop_)
        setBackdrop(window);
}

bool ClockFaceView::isSkin(const QImage& picture) const {
    return !skin_.isNull() && picture.cacheKey() == skin_.cacheKey() &&
           picture_.size() == picture.size();
}

QString ClockFaceView::timeShown() const {
    if (!lastHands_)
        return QString();
    const int second = int(std::lround(handPosition(lastHands_->second, 60))) % 60;
    const int minute = int(std::lround(handPosition(lastHands_->minute, 60))) % 60;
    // The hour hand moves on with the minutes.
    int hour = int(std::lround(handPosition(lastHands_->hour, 12) - minute / 60.0)) % 12;
    if (hour == 0)
        hour = 12;
    return QStringLiteral("%1:%2:%3")
        .arg(hour)
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

// Telling of the new time costs a tick nothing while no assistive technology listens.
void ClockFaceView::handsDrawn(const Hands& hands) {
    lastHands_ = hands;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ClockFaceView::setPicture(const QImage& picture) {
    penWidth_ = 1;
    handsOnSkin_.reset();
    lastHands_.reset();
    if (isSkin(picture)) {
        // Only the hands changed the surface since the skin went in.
        const QRegion area = handsArea_ & picture_.rect();
        for (const QRect& r : area)
            copyArea(skinSurface_, picture_, r);
        if (!area.isEmpty())
            changed(area);
    } else {
        skin_ = picture;
        skinSurface_ = picture.convertToFormat(QImage::Format_RGB32);
        picture_ = skinSurface_; // shared until drawn on
        changed(picture_.rect() | rect());
    }
    handsArea_ = QRegion();
}

void ClockFaceView::drawFallbackCircle() {
    if (picture_.isNull()) {
        picture_ = QImage(160, 160, QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    skin_ = skinSurface_ = QImage(); // the surface no longer holds a skin to put back
    lastHands_.reset();
    handsOnSkin_.reset();
    QPainter painter(&picture_);
    painter.setPen(QPen(Qt::black, penWidth_));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(2, 2, 155, 155));
    changed(picture_.rect());
}

void ClockFaceView::drawHands(const Hands& hands) {
    handsOnSkin_.reset();
    if (picture_.isNull())
        return;
    QPainter painter(&picture_);
    QRegion area; // each hand's own box: one box round all three would hold most of the face
    for (const Hand* hand : {&hands.second, &hands.minute, &hands.hour}) {
        drawHand(painter, *hand);
        penWidth_ = hand->penWidth;
        area += handBox(*hand);
    }
    handsArea_ |= area;
    changed(area);
    handsDrawn(hands);
}

void ClockFaceView::showSkinWithHands(const QImage& skin, const Hands& hands) {
    if (!handsOnSkin_ || !isSkin(skin)) {
        setPicture(skin);
        drawHands(hands);
        handsOnSkin_ = hands;
        stillHands_ = QImage();
        return;
    }
    // The hands are all black and drawn without smoothing, so the order they are drawn in
    // does not matter, and a hand drawn again over itself leaves the same pixels.
    const std::array<const Hand*, 3> now{&hands.second, &hands.minute, &hands.hour};
    const std::array<const Hand*, 3> before{&handsOnSkin_->second, &handsOnSkin_->minute,
                                            &handsOnSkin_->hour};
    QRegion putBack; // where the hands that moved were
    QRegion area;    // and where they are now
    for (size_t i = 0; i < now.size(); ++i)
        if (!sameLine(*now[i], *before[i])) {
            putBack += handBox(*before[i]);
            area += handBox(*now[i]);
        }
    if (putBack.isEmpty())
        return;
    // The minute and hour hands stand still most of the time: drawn once into a layer of
    // their own, they are put back from it, where drawing their wide lines costs much more.
    if (stillHands_.size() != picture_.size() || !sameLine(*now[1], *before[1]) ||
        !sameLine(*now[2], *before[2])) {
        stillHands_ = QImage(picture_.size(), QImage::Format_ARGB32_Premultiplied);
        stillHands_.fill(Qt::transparent);
        QPainter painter(&stillHands_);
        drawHand(painter, hands.minute);
        drawHand(painter, hands.hour);
    }
    const QRegion redrawn = (putBack | area) & picture_.rect();
    for (const QRect& r : putBack& picture_.rect())
        copyArea(skinSurface_, picture_, r);
    for (const QRect& r : redrawn)
        for (int y = r.top(); y <= r.bottom(); ++y)
            overlay(reinterpret_cast<const QRgb*>(stillHands_.constScanLine(y)) + r.left(),
                    reinterpret_cast<QRgb*>(picture_.scanLine(y)) + r.left(), r.width());
    QPainter painter(&picture_);
    drawHand(painter, hands.second);
    handsOnSkin_ = hands;
    penWidth_ = hands.hour.penWidth;
    handsArea_ = handBox(hands.second) | handBox(hands.minute) | handBox(hands.hour);
    changed(redrawn);
    handsDrawn(hands);
}

// The shown surface is brought up to date when it is painted, so a hidden window costs
// nothing here.
void ClockFaceView::changed(const QRegion& area) {
    stale_ += area;
    update(area);
}

void ClockFaceView::refreshShown() {
    if (picture_.isNull()) {
        shown_ = QImage();
        stale_ = QRegion();
        return;
    }
    const int height = picture_.height();
    const QRgb key = picture_.pixel(0, height - 1) | 0xFF000000u;
    const QImage::Format format =
        backdrop_.isValid() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (shown_.size() != picture_.size() || shown_.format() != format || key != shownKey_) {
        shown_ = QImage(picture_.size(), format);
        shownKey_ = key;
        stale_ = QRegion(picture_.rect());
    }
    // The transparent colour becomes the backdrop, or nothing.
    const QRgb through = backdrop_.isValid() ? backdrop_.rgb() | 0xFF000000u : 0;
    for (const QRect& r : stale_& picture_.rect()) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            keyOut(reinterpret_cast<const QRgb*>(picture_.constScanLine(y)) + r.left(),
                   reinterpret_cast<QRgb*>(shown_.scanLine(y)) + r.left(), r.width(), key, through);
    }
    stale_ = QRegion();
}

void ClockFaceView::paintEvent(QPaintEvent* event) {
    if (!stale_.isEmpty())
        refreshShown();
    QPainter painter(this);
    if (backdrop_.isValid()) // opaque: what the picture leaves uncovered is the backdrop's
        for (const QRect& r : event->region() - QRegion(shown_.rect()))
            painter.fillRect(r, backdrop_);
    if (shown_.isNull())
        return;
    for (const QRect& r : event->region() & shown_.rect())
        for (int y = r.top(); y <= r.bottom(); y += kBand) {
            const QRect band(r.left(), y, r.width(), std::min(kBand, r.bottom() + 1 - y));
            painter.drawImage(band.topLeft(), shown_, band);
        }
}

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/ClockFaceView.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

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

} // namespace

ClockFaceView::ClockFaceView(QWidget* parent) : QWidget(parent) {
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

void ClockFaceView::setPicture(const QImage& picture) {
    penWidth_ = 1;
    const bool sameSkin = !skin_.isNull() && picture.cacheKey() == skin_.cacheKey() &&
                          picture_.size() == picture.size();
    if (sameSkin) {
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
    QPainter painter(&picture_);
    painter.setPen(QPen(Qt::black, penWidth_));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(2, 2, 155, 155));
    changed(picture_.rect());
}

void ClockFaceView::drawHands(const Hands& hands) {
    if (picture_.isNull())
        return;
    QPainter painter(&picture_);
    QRegion area; // each hand's own box: one box round all three would hold most of the face
    for (const Hand* hand : {&hands.second, &hands.minute, &hands.hour}) {
        painter.setPen(QPen(Qt::black, hand->penWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(kFaceCentre, hand->pixel());
        penWidth_ = hand->penWidth;
        const int margin = hand->penWidth / 2 + 2; // the round caps, and a pixel to spare
        area += QRect(kFaceCentre, hand->pixel())
                    .normalized()
                    .adjusted(-margin, -margin, margin, margin);
    }
    handsArea_ |= area;
    changed(area);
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
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(picture_.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb pixel = in[x] | 0xFF000000u;
                out[x] = pixel == key ? through : pixel;
            }
        }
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

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/ClockFaceView.h"

#include <QPainter>

#include <algorithm>

namespace {

// The picture with its transparent colour (the bottom-left pixel's) cut out, as
// withTransparentColour() does, but in one pass straight into the premultiplied format the
// pixmap keeps: this runs on every tick while the face is shown, and the two conversions
// of the general helper cost more than the rest of the tick.
QImage cutOutTransparentColour(const QImage& picture) {
    if (picture.isNull())
        return picture;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int width = source.width();
    const int height = source.height();
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    const QRgb key = source.pixel(0, height - 1) | 0xFF000000u;
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = in[x] | 0xFF000000u;
            line[x] = pixel == key ? 0 : pixel;
        }
    }
    return out;
}

} // namespace

ClockFaceView::ClockFaceView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void ClockFaceView::setPicture(const QImage& picture) {
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    penWidth_ = 1;
    pictureChanged();
}

void ClockFaceView::drawFallbackCircle() {
    if (picture_.isNull()) {
        picture_ = QImage(160, 160, QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    QPainter painter(&picture_);
    painter.setPen(QPen(Qt::black, penWidth_));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(2, 2, 155, 155));
    pictureChanged();
}

void ClockFaceView::drawHands(const Hands& hands) {
    if (picture_.isNull())
        return;
    QPainter painter(&picture_);
    for (const Hand* hand : {&hands.second, &hands.minute, &hands.hour}) {
        painter.setPen(QPen(Qt::black, hand->penWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(kFaceCentre, hand->pixel());
        penWidth_ = hand->penWidth;
    }
    pictureChanged();
}

// The shown pixmap is made when it is painted, so a hidden window costs nothing here.
void ClockFaceView::pictureChanged() {
    shownDirty_ = true;
    update();
}

void ClockFaceView::paintEvent(QPaintEvent*) {
    if (shownDirty_) {
        shownDirty_ = false;
        shown_ = QPixmap::fromImage(cutOutTransparentColour(picture_), Qt::NoFormatConversion);
    }
    if (shown_.isNull())
        return;
    // Qt's raster engine hands a blend of more than about 95 lines to its thread pool, which
    // would wake two more threads on every tick; bands of 64 lines keep it on this thread.
    constexpr int kBand = 64;
    QPainter painter(this);
    for (int y = 0; y < shown_.height(); y += kBand)
        painter.drawPixmap(QPoint(0, y), shown_,
                           QRect(0, y, shown_.width(), std::min(kBand, shown_.height() - y)));
}

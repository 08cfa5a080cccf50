// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock/HandGeometry.h"

#include <QImage>
#include <QWidget>

// The analog clock face: one picture shown at its natural size from the top-left corner,
// with the colour of its bottom-left pixel transparent, and the hands drawn into the picture
// itself. The pen keeps its width from one drawing to the next, as a drawing surface does.
class ClockFaceView : public QWidget {
    Q_OBJECT
public:
    explicit ClockFaceView(QWidget* parent = nullptr);

    // A new picture (a skin loaded from its file); drawing into it starts with a 1-pixel pen.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    int penWidth() const { return penWidth_; }

    // The white disc of radius 78 around (80, 80), outlined with the current pen.
    void drawFallbackCircle();
    // Second, minute and hour hand, in this order, black.
    void drawHands(const Hands& hands);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pictureChanged();

    QImage picture_;
    QPixmap shown_;
    bool shownDirty_ = true;
    int penWidth_ = 1;
};

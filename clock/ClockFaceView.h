// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock/HandGeometry.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <optional>

// The analog clock face: one picture shown at its natural size from the top-left corner,
// with the colour of its bottom-left pixel transparent, and the hands drawn into the picture
// itself. The pen keeps its width from one drawing to the next, as a drawing surface does.
//
// A tick redraws only where the hands were and are: handing in the same skin again puts
// back the skin under the old hands alone, and only that part is painted anew;
// showSkinWithHands() narrows that to the hands that moved. On a plain
// backdrop (setBackdrop) the face paints opaque, the backdrop's colour showing through its
// transparent colour, so nothing behind it is painted with it.
//
// To assistive technology the face is a picture whose description is the time its hands
// show; it is told of a new time only while it is listening (QAccessible::isActive()).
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
    // The same picture as setPicture(skin) and drawHands(hands), for the next tick of a
    // running clock: with the skin and the hands of the last call, only the skin under the
    // hands that moved is put back, and only the hands there are drawn again.
    void showSkinWithHands(const QImage& skin, const Hands& hands);

    // The plain colour the face stands on (its parent's background); invalid: none. It
    // follows the palette's window colour when the palette changes.
    void setBackdrop(const QColor& colour);

    // "h:mm:ss" of the hands drawn last, as a 12-hour face shows it; empty without hands.
    QString timeShown() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool isSkin(const QImage& picture) const;
    void changed(const QRegion& area);
    void refreshShown();
    void handsDrawn(const Hands& hands);

    QImage picture_;     // the drawing surface: the skin and the hands drawn on it
    QImage skin_;        // the last skin as handed in, to know it again
    QImage skinSurface_; // the same in the surface's format, to put back under the hands
    QRegion handsArea_;  // where hands were drawn since the skin was put in
    std::optional<Hands> handsOnSkin_; // the only hands on the skin, when nothing else was drawn
    std::optional<Hands> lastHands_;   // the hands drawn last, for the time told
    QImage stillHands_; // the minute and hour hands of handsOnSkin_ on a transparent layer
    QImage shown_;      // the surface as painted: transparent colour cut out or backdropped
    QRegion stale_;     // where shown_ lags behind picture_
    QRgb shownKey_ = 0;
    QColor backdrop_;
    int penWidth_ = 1;
};

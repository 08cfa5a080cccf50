#include "clock/ClockFaceView.h"

#include "platform/PictureLoader.h"

#include <QPainter>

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
        shown_ = QPixmap::fromImage(withTransparentColour(picture_));
    }
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown_);
}

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CaptionedPicture.h"

#include "platform/PictureLoader.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <exception>

namespace {

// The picture's rounded edge and a pixel of air on each side stay free of the caption.
constexpr int kSideMargin = 4;
// Below this a caption no longer reads; a longer one is elided instead.
constexpr int kLeastPixelSize = 8;

// The caption's look on the picture button under the clock: dark navy, bold, 11 px.
constexpr int kCaptionPixelSize = 11;
const QColor kCaptionColour(34, 38, 86);

} // namespace

int captionPixelSize(const QString& caption, const QFont& font, int width) {
    QFont f = font;
    int size = f.pixelSize() > 0 ? f.pixelSize() : kCaptionPixelSize;
    for (; size > kLeastPixelSize; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(caption) <= width - 2 * kSideMargin)
            break;
    }
    return size;
}

QImage captionedPicture(const QImage& picture, const QString& caption, QFont font,
                        const QColor& colour, qreal scale) {
    const QSize size = picture.size();
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (scale != 1.0)
        image = image.scaled(size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(scale);
    font.setPixelSize(captionPixelSize(caption, font, size.width()));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(colour);
    const QRect room(kSideMargin, 0, size.width() - 2 * kSideMargin, size.height());
    p.drawText(room, Qt::AlignCenter,
               QFontMetrics(font).elidedText(caption, Qt::ElideRight, room.width()));
    p.end();
    return image;
}

void showCaptionedPicture(QLabel* label, const QString& resource, const QString& caption) {
    QImage picture;
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly)) {
        try {
            picture = decodeJpeg(file.readAll());
        } catch (const std::exception&) {
            picture = QImage();
        }
    }
    if (picture.isNull()) {
        label->setText(caption);
        return;
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kCaptionPixelSize);
    font.setBold(true);
    label->setPixmap(QPixmap::fromImage(
        captionedPicture(picture, caption, font, kCaptionColour, label->devicePixelRatioF())));
}

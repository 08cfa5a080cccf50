// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Loads a picture file, the kind chosen by the file's extension: BMP and PNG through QImage,
// JPEG through libjpeg. Throws TempikError when the file cannot be read or decoded.
QImage loadPicture(const QString& path);

// The same, but a null image instead of an error.
QImage tryLoadPicture(const QString& path);

// The picture of one file, read and decoded again only when the file changes (another path,
// file, size or time): the clock face asks for its skin every second, for months.
class PictureCache {
public:
    // What tryLoadPicture gives, in the 32-bit form pictures are drawn in, so that handing
    // it on copies nothing until it is drawn on.
    QImage picture(const QString& path);

private:
    QByteArray stamp_;
    QImage picture_;
};

// The picture with every pixel of its bottom-left pixel's colour made transparent, as a
// picture with a transparent colour is drawn.
QImage withTransparentColour(const QImage& image);

// Baseline JPEG decompression with libjpeg; throws TempikError on damaged data.
QImage decodeJpeg(const QByteArray& data);

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Loads a picture file, the kind chosen by the file's extension: BMP and PNG through QImage,
// JPEG through libjpeg. Throws TempikError when the file cannot be read or decoded.
QImage loadPicture(const QString& path);

// The same, but a null image instead of an error.
QImage tryLoadPicture(const QString& path);

// The picture with every pixel of its bottom-left pixel's colour made transparent, as a
// picture with a transparent colour is drawn.
QImage withTransparentColour(const QImage& image);

// Baseline JPEG decompression with libjpeg; throws TempikError on damaged data.
QImage decodeJpeg(const QByteArray& data);

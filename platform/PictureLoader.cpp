// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PictureLoader.h"

#include <QCoreApplication>

#include "platform/TempikError.h"

#include <QFile>
#include <QFileInfo>

#include <csetjmp>
#include <cstdio>
#include <sys/stat.h>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace {

// Tells one version of a file from another without reading it; empty when there is none.
QByteArray fileStamp(const QString& path) {
    struct stat info {};
    // stat() follows symbolic links, so the stamp describes the link's target and changes when the
    // link is pointed at another file.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // The change time is included because a program can set the modification time back after
    // writing, but not this one.
    const qint64 fields[] = {qint64(info.st_dev),          qint64(info.st_ino),
                             qint64(info.st_size),         qint64(info.st_mtim.tv_sec),
                             qint64(info.st_mtim.tv_nsec), qint64(info.st_ctim.tv_sec),
                             qint64(info.st_ctim.tv_nsec)};
    // A path cannot contain a zero byte, so the separator keeps the path and the raw numbers
    // apart. The bytes are compared only within this process, so their order does not matter.
    return QFile::encodeName(path) + '\0' +
           QByteArray(reinterpret_cast<const char*>(fields), sizeof fields);
}

// base must stay the first member: libjpeg hands back a pointer to it, which onJpegError casts to
// the whole structure.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which ends the process. libjpeg requires that this function
// does not return, so it saves the text and jumps back into decodeJpeg.
void onJpegError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// A picture that decodes despite a warning (extra bytes, a damaged but readable stream) is
// shown as it is; the library would only print the warning to stderr.
void silenceJpegWarning(j_common_ptr, int) {}

} // namespace

QImage decodeJpeg(const QByteArray& data) {
    jpeg_decompress_struct cinfo{};
    JpegErrorManager err{};
    cinfo.err = jpeg_std_error(&err.base);
    // The overrides must follow jpeg_std_error, which fills in every handler with its default.
    err.base.error_exit = onJpegError;
    err.base.emit_message = silenceJpegWarning;
    QImage image;
    // Nothing with a destructor may live between setjmp and a longjmp back to it.
    if (setjmp(err.jump)) {
        // cinfo starts zeroed, so this also works when the error came before libjpeg had allocated
        // anything.
        jpeg_destroy_decompress(&cinfo);
        // Thrown from here, after the jump, so that the exception does not have to pass through
        // libjpeg's C frames.
        throw TempikError(
            QCoreApplication::translate("PictureLoader", "Obrázek JPEG nelze načíst: %1")
                .arg(QString::fromLocal8Bit(err.message)));
    }
    jpeg_create_decompress(&cinfo);
    // libjpeg reads straight from this buffer without copying it, so data must stay unchanged
    // until decoding ends.
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Must stand between reading the header, which sets a default colour space, and starting
    // decompression. It gives three bytes per pixel, as Format_RGB888 expects.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    // The output size is known only once decompression has started.
    image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Each row is asked for separately because QImage pads rows to four bytes: a row 5 pixels
        // wide holds 15 bytes but takes 16.
        JSAMPROW row = image.scanLine(int(cinfo.output_scanline));
        // Advances output_scanline, which is what ends the loop.
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

QImage loadPicture(const QString& path) {
    // Lower case lets "Foto.JPG" count as "jpg"; only the part after the last dot is taken.
    const QString ext = QFileInfo(path).suffix().toLower();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TempikError(
            QCoreApplication::translate("PictureLoader", "Soubor „%1“ nelze otevřít. %2")
                .arg(path, file.errorString()));
    const QByteArray data = file.readAll();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return decodeJpeg(data);
    // Checked after opening, so a missing file is reported as such even when its extension is
    // unknown.
    if (ext != QLatin1String("bmp") && ext != QLatin1String("png"))
        throw TempikError(
            QCoreApplication::translate("PictureLoader", "Neznámá přípona souboru s obrázkem (.%1)")
                .arg(ext));
    QImage image;
    if (!image.loadFromData(data, ext == QLatin1String("bmp") ? "BMP" : "PNG"))
        throw TempikError(
            QCoreApplication::translate("PictureLoader", "Soubor %1 není platný obrázek")
                .arg(path));
    return image;
}

QImage withTransparentColour(const QImage& image) {
    // A null image has no bottom-left pixel to take the colour from.
    if (image.isNull())
        return image;
    // The loop below needs 32-bit pixels with an alpha channel; the caller's image is left
    // unchanged.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to full here and in the comparison, so only the colour counts: with key
    // 0xFFFF00FF, a pixel 0x80FF00FF also matches and becomes 0.
    const QRgb key = out.pixel(0, out.height() - 1) | 0xFF000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
    }
    return out;
}

QImage tryLoadPicture(const QString& path) {
    try {
        return loadPicture(path);
    } catch (const TempikError&) {
        return QImage();
    }
}

QImage PictureCache::picture(const QString& path) {
    const QByteArray stamp = fileStamp(path);
    if (stamp.isEmpty()) {
        // Forgetting the stamp makes a file that comes back load again, even if its stamp is the
        // same as before.
        stamp_.clear();
        picture_ = QImage();
    } else if (stamp != stamp_) {
        // Taken before the file is read, so a change during reading gives a different stamp on the
        // next call. A file that fails to load is remembered too, as a null image, and is not
        // tried again until its stamp changes.
        stamp_ = stamp;
        picture_ = tryLoadPicture(path).convertToFormat(QImage::Format_RGB32);
    }
    return picture_;
}

// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the pictures that ship with Tempik: the default clock face, the "Skiny" button (its
// caption is the program's), the save glyph, the window and tray icon, the about-box icon and
// the icons for the desktop menus.
//
// Usage: drawpictures <repository root>
// The output is byte-for-byte the same on every run with the same fonts installed, so the files
// can be kept in the repository and regenerated at will.

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Palette reduction. Qt's own conversion to 8 bits dithers and may move a colour by one step,
// which would break the exact colours the program keys on (the transparent corner), so the
// pictures with a palette go through this small median cut instead.

struct Box {
    std::vector<std::pair<QRgb, int>> colours; // colour and how many pixels have it
};

int channel(QRgb c, int which) {
    return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

int widestChannel(const Box& box, int* range) {
    int best = 0;
    *range = -1;
    for (int ch = 0; ch < 3; ++ch) {
        int lo = 255, hi = 0;
        for (const auto& [c, n] : box.colours) {
            lo = std::min(lo, channel(c, ch));
            hi = std::max(hi, channel(c, ch));
        }
        if (hi - lo > *range) {
            *range = hi - lo;
            best = ch;
        }
    }
    return best;
}

QRgb average(const Box& box) {
    qint64 r = 0, g = 0, b = 0, total = 0;
    for (const auto& [c, n] : box.colours) {
        r += qint64(qRed(c)) * n;
        g += qint64(qGreen(c)) * n;
        b += qint64(qBlue(c)) * n;
        total += n;
    }
    return qRgb(int((r + total / 2) / total), int((g + total / 2) / total),
                int((b + total / 2) / total));
}

std::vector<QRgb> medianCut(const std::map<QRgb, int>& histogram, int wanted) {
    std::vector<Box> boxes(1);
    for (const auto& entry : histogram)
        boxes[0].colours.push_back(entry);
    if (boxes[0].colours.empty())
        return {};
    while (int(boxes.size()) < wanted) {
        // Split the box with the widest spread; ties go to the earlier box.
        int pick = -1, pickRange = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            int range = 0;
            widestChannel(boxes[i], &range);
            if (boxes[i].colours.size() > 1 && range > pickRange) {
                pick = i;
                pickRange = range;
            }
        }
        if (pick < 0)
            break;
        int range = 0;
        const int ch = widestChannel(boxes[pick], &range);
        auto& cs = boxes[pick].colours;
        std::stable_sort(cs.begin(), cs.end(), [ch](const auto& a, const auto& b) {
            return channel(a.first, ch) < channel(b.first, ch);
        });
        qint64 total = 0;
        for (const auto& e : cs)
            total += e.second;
        qint64 run = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < cs.size(); ++i) {
            run += cs[i].second;
            cut = i + 1;
            if (run * 2 >= total)
                break;
        }
        Box upper;
        upper.colours.assign(cs.begin() + qsizetype(cut), cs.end());
        cs.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> result;
    for (const auto& box : boxes)
        result.push_back(average(box));
    return result;
}

int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Reduces an opaque picture to `size` palette entries. `exact` colours go into the palette as
// they are and keep their pixels unchanged; `keyed` (one of them, or 0 for none) is given only to
// pixels of exactly that colour, so no other pixel turns transparent by rounding.
QImage toPalette(const QImage& source, const std::vector<QRgb>& exact, QRgb keyed, int size) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> rest;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            if (std::find(exact.begin(), exact.end(), c) == exact.end())
                ++rest[c];
        }
    }
    QList<QRgb> palette(exact.begin(), exact.end());
    for (QRgb c : medianCut(rest, size - int(exact.size()))) {
        c |= 0xff000000u;
        if (keyed && c == keyed) // keep the key unique: move a look-alike by one step
            c = qRgb(qRed(c), qGreen(c) - 1, qBlue(c));
        palette.append(c);
    }
    const int used = int(palette.size());
    while (palette.size() < size)
        palette.append(qRgb(0, 0, 0));

    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            int best = 0, bestDistance = INT_MAX;
            for (int i = 0; i < used; ++i) {
                if (palette[i] == c) {
                    best = i;
                    break;
                }
                if (keyed && palette[i] == keyed)
                    continue;
                const int d = distance(palette[i], c);
                if (d < bestDistance) {
                    best = i;
                    bestDistance = d;
                }
            }
            dst[x] = uchar(best);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Helpers for drawing.

QPointF polar(QPointF centre, double radius, double hourAngleDegrees) {
    // 0 degrees is 12 o'clock, angles run clockwise, y grows downwards.
    const double a = qDegreesToRadians(hourAngleDegrees);
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

QFont pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

bool save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "drawpictures: %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// ---------------------------------------------------------------------------------------------
// The pictures.

constexpr QRgb kFaceKey = 0xfffcfefc; // 252,254,252: the face's transparent colour

// The default clock face: 160 x 160, dial centred on 80,80, no hands.
QImage drawFace() {
    QImage img(160, 160, QImage::Format_RGB32);
    img.fill(kFaceKey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(80, 80);
    const QRectF dial(0, 0, 160, 160);

    QLinearGradient fill(0, 0, 0, 160);
    fill.setColorAt(0.0, QColor(76, 154, 212));
    fill.setColorAt(0.5, QColor(116, 174, 220));
    fill.setColorAt(0.86, QColor(212, 230, 244));
    fill.setColorAt(1.0, QColor(218, 233, 246));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(dial);

    // Lavender rim, fading in from the sides to the bottom.
    QLinearGradient rim(0, 70, 0, 160);
    rim.setColorAt(0.0, QColor(200, 190, 228, 0));
    rim.setColorAt(0.45, QColor(200, 190, 228, 255));
    rim.setColorAt(1.0, QColor(200, 190, 228, 255));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), 3.0));
    p.drawEllipse(dial.adjusted(1.5, 1.5, -1.5, -1.5));

    p.setBrush(Qt::NoBrush);
    for (int hour = 0; hour < 12; ++hour) {
        const bool quarter = hour % 3 == 0;
        p.setPen(QPen(Qt::black, quarter ? 3.0 : 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(polar(c, 57, hour * 30.0), polar(c, 73, hour * 30.0));
    }

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c, 5.5, 5.5);
    p.end();
    return toPalette(img, {kFaceKey}, kFaceKey, 256);
}

// The small picture button under the clock ("Skiny", the clock faces), without its caption.
QImage drawSkinButton() {
    QImage img(60, 22, QImage::Format_RGB32);
    img.fill(QColor(239, 239, 239)); // the window's button face around the rounded corners
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF face(0.5, 0.5, 59, 21);
    QLinearGradient fill(0, 0, 0, 22);
    fill.setColorAt(0.0, QColor(234, 234, 252));
    fill.setColorAt(0.5, QColor(214, 218, 246));
    fill.setColorAt(1.0, QColor(192, 198, 236));
    p.setBrush(fill);
    p.setPen(QPen(QColor(104, 110, 168), 1.0));
    p.drawRoundedRect(face, 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.drawLine(QPointF(5, 1.5), QPointF(55, 1.5));
    // No caption: the program draws it over the picture in the session's language.
    p.end();
    return img;
}

// The save glyph: a floppy disk, drawn pixel by pixel so that it stays crisp at 21 x 21.
QImage drawSaveGlyph() {
    const QColor background(229, 228, 232), body(77, 77, 77), label(211, 211, 211),
        shutter(166, 166, 77);
    QImage img(21, 21, QImage::Format_RGB32);
    img.fill(background);
    QPainter p(&img);
    p.fillRect(2, 2, 17, 17, body);
    p.fillRect(17, 2, 2, 1, background); // cut corner, top right
    p.fillRect(18, 3, 1, 1, background);
    p.fillRect(6, 2, 9, 6, shutter); // metal shutter with its window
    p.fillRect(11, 3, 2, 4, body);
    p.fillRect(4, 10, 13, 8, label); // paper label with two ruled lines
    p.fillRect(6, 12, 9, 1, QColor(166, 166, 166));
    p.fillRect(6, 15, 9, 1, QColor(166, 166, 166));
    p.fillRect(3, 17, 1, 1, shutter); // write-protect notch
    p.end();
    return img;
}

// The program's icon at any size: a pale blue dial with a black rim, hands at 12 and 3 and a red
// second hand towards 7. `width` may exceed `height` (the window icon is 17 x 16).
QImage drawProgramIcon(int width, int height) {
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int s = std::min(width, height);
    const double rim = std::max(1, qRound(s / 16.0));
    const double hand = std::max(1, qRound(s / 12.0));
    // Lines of odd width are sharp only on a pixel's middle, so small icons centre there.
    QPointF c(width / 2.0, height / 2.0);
    if (int(hand) % 2 == 1)
        c = QPointF(width / 2 + (width % 2 ? 0.5 : -0.5), height / 2 + (height % 2 ? 0.5 : -0.5));
    const double r = std::min({c.x(), c.y(), width - c.x(), height - c.y()}) - rim / 2.0;

    QRadialGradient dial(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    dial.setColorAt(0.0, QColor(246, 251, 255));
    dial.setColorAt(1.0, QColor(206, 230, 250));
    p.setBrush(s >= 32 ? QBrush(dial) : QBrush(QColor(222, 240, 255)));
    p.setPen(QPen(Qt::black, rim));
    p.drawEllipse(c, r, r);

    if (s >= 32) {
        p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, s / 48.0), Qt::SolidLine, Qt::FlatCap));
        for (int hour = 0; hour < 12; ++hour)
            p.drawLine(polar(c, r * 0.78, hour * 30.0), polar(c, r * 0.9, hour * 30.0));
    }

    p.setPen(QPen(Qt::black, hand, Qt::SolidLine, s >= 32 ? Qt::RoundCap : Qt::FlatCap));
    p.drawLine(c, polar(c, r * 0.55, 0));  // hour hand at 12
    p.drawLine(c, polar(c, r * 0.78, 90)); // minute hand at 3
    p.setPen(QPen(QColor(220, 20, 20), std::max(1.0, s / 24.0), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, polar(c, r * 0.82, 210)); // second hand towards 7
    if (s >= 22) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 20, 20));
        p.drawEllipse(c, hand * 0.7, hand * 0.7);
    }
    p.end();
    return img;
}

// The about box's own icon: 64 x 64, 16 colours, on silver.
QImage drawAboutIcon() {
    const QRgb silver = qRgb(192, 192, 192);
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(silver);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF c(32, 32);

    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 2.5));
    p.drawEllipse(c, 29, 29);

    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap));
    for (int hour = 0; hour < 12; hour += 3)
        p.drawLine(polar(c, 21, hour * 30.0), polar(c, 26, hour * 30.0));

    p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 11, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(16, 37, 32, 13), Qt::AlignCenter, QStringLiteral("TT"));

    p.setPen(QPen(Qt::black, 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, polar(c, 15, 0)); // hour hand at 12
    p.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, polar(c, 20, 90)); // minute hand at 3
    p.setPen(QPen(QColor(208, 0, 0), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, polar(c, 23, 240)); // second hand towards 8
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c, 2.5, 2.5);
    p.end();
    return toPalette(img, {silver, qRgb(255, 255, 255), qRgb(0, 0, 0)}, 0, 16);
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application, but no screen is wanted.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures <repository root>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.exists()) {
        std::fprintf(stderr, "drawpictures: %s: no such folder\n", argv[1]);
        return 1;
    }

    bool ok = save(drawFace(), root.filePath("Data/Skiny/Hodiny.bmp"), "bmp");
    ok = save(drawSkinButton(), root.filePath("resources/P2.jpg"), "jpeg", 100) && ok;
    ok = save(drawSaveGlyph(), root.filePath("resources/P3.bmp"), "bmp") && ok;
    ok = save(drawProgramIcon(17, 16), root.filePath("resources/P4.png"), "png") && ok;
    ok = save(drawAboutIcon(), root.filePath("resources/about.png"), "png") && ok;
    for (int n : {16, 22, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral("resources/icons/hicolor/%1x%1/apps/tempik.png").arg(n);
        ok = save(drawProgramIcon(n, n), root.filePath(path), "png") && ok;
    }
    return ok ? 0 : 1;
}

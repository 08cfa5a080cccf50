// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TrayIkona/KeptPixmapsIcon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

namespace {

class KeptPixmapsEngine : public QIconEngine {
public:
    explicit KeptPixmapsEngine(const QIcon& source) : source_(source) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        const Key key{size, mode, state, scale};
        auto kept = pixmaps_.constFind(key);
        if (kept == pixmaps_.constEnd()) {
            // QIcon wants the size in device pixels here and hands the ratio beside it.
            const QSize logical = scale > 0 ? size / scale : size;
            kept = pixmaps_.insert(key, source_.pixmap(logical, scale, mode, state));
            // Qt's icons leave what they made in its pixmap cache, whose upkeep then wakes
            // the program every 10 to 30 s until it has let it all go. The picture is kept
            // here, and a new one is made a few times in the program's life: the cache is
            // emptied at once (what the windows draw from it is made again when needed).
            QPixmapCache::clear();
        }
        return *kept;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return source_.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return source_.availableSizes(mode, state);
    }
    QString iconName() override { return source_.name(); }
    bool isNull() override { return source_.isNull(); }
    QString key() const override { return QStringLiteral("KeptPixmapsEngine"); }
    QIconEngine* clone() const override { return new KeptPixmapsEngine(source_); }

private:
    struct Key {
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
        qreal scale;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& k, size_t seed = 0) {
        return qHashMulti(seed, k.size.width(), k.size.height(), int(k.mode), int(k.state),
                          k.scale);
    }

    QIcon source_;
    QHash<Key, QPixmap> pixmaps_;
};

} // namespace

QIcon withKeptPixmaps(const QIcon& icon) {
    return icon.isNull() ? icon : QIcon(new KeptPixmapsEngine(icon));
}

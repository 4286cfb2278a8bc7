#pragma once

#include <QCache>
#include <QQuickImageProvider>
#include <QSvgRenderer>
#include <memory>
#include <unordered_map>

namespace tolmira {

// Draws the SVG sprites at the size asked for, multiplied by a tint, and keeps the results.
//
// An id is "AARRGGBB/path", with the path under resources/sprites. A missing sprite is transparent.
class SpriteProvider : public QQuickImageProvider {
public:
    SpriteProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    static QString Key(QSize size, const QString& id);
    // The untinted picture of a sprite at that size.
    QImage Picture(const QString& path, QSize size);
    QImage Tinted(const QString& key, const QString& path, QRgb tint, QSize size);

    QCache<QString, QImage> cache_;  // the pictures, and each of them tinted
    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> pictures_;  // null for a missing sprite
};

}  // namespace tolmira

#pragma once

#include <QCache>
#include <QQuickImageProvider>

namespace tolmira {

// Draws the SVG sprites at the size asked for, multiplied by a tint, and keeps the results.
//
// An id is "AARRGGBB/path", with the path under resources/sprites. A missing sprite is transparent.
class SpriteProvider : public QQuickImageProvider {
public:
    SpriteProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QCache<QString, QImage> cache_;
};

}  // namespace tolmira

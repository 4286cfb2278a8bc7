/*
 * Answers Qt Quick's image requests by rendering SVG files and caching the results. An opaque
 * white tint goes straight to Picture; any other goes through Tinted, which multiplies a copy of
 * what Picture returns. Both kinds of result share one cache limited by bytes, while the parsed
 * files stay in `pictures_`. The images are 32 bits a pixel throughout, so their rows have no
 * padding and the pixel loops can treat them as one array.
 */
#include "platform/qt/SpriteProvider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <algorithm>

namespace tolmira {
namespace {

// 16 MiB: a 256 by 256 picture costs 262,144 bytes, so 64 of them fit.
constexpr qsizetype kCacheBytes = 16 << 20;

void Multiply(QImage& image, QRgb tint) {
    // The pixels are premultiplied, so the tint must be too. Tint 80FF0000 becomes alpha 128, red
    // 128, and an opaque white pixel turns into exactly that, a half-transparent red.
    const QRgb factor = qPremultiply(tint);
    // bits() first copies pixels that are still shared, so the cached untinted picture is not
    // changed.
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (qsizetype i = 0; i < qsizetype{image.width()} * image.height(); ++i) {
        const QRgb pixel = pixels[i];
        pixels[i] = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                          qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
    }
}

bool IsOpaque(const QImage& image) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + qsizetype{image.width()} * image.height(),
                       [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

// A missing sprite is transparent.
QImage Draw(QSvgRenderer* picture, QSize size) {
    // An empty or invalid size still gives an image of at least one pixel, which a painter can
    // open.
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (picture) {
        QPainter painter(&image);
        picture->render(&painter);
    }
    return image;
}

// The software renderer paints nothing beneath a picture whose format has no alpha, and copies it in place of
// blending it. The pixels of either format are the same when all are opaque.
void MarkIfOpaque(QImage& image) {
    if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
}

}  // namespace

SpriteProvider::SpriteProvider() : QQuickImageProvider(Image), cache_(kCacheBytes) {}

QImage SpriteProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // A tint that is not hexadecimal reads as 0, which makes the sprite fully transparent.
    const QRgb tint = id.section('/', 0, 0).toUInt(nullptr, 16);
    const QString path = QUrl::fromPercentEncoding(id.section('/', 1).toUtf8());
    QImage image = tint == qRgba(255, 255, 255, 255)
                       ? Picture(path, requestedSize)
                       : Tinted(Key(requestedSize, id), path, tint, requestedSize);
    if (size) *size = image.size();
    return image;
}

// A tint multiplies the sprite's own picture, which is drawn once for all its tints.
QImage SpriteProvider::Tinted(const QString& key, const QString& path, QRgb tint, QSize size) {
    if (const QImage* cached = cache_.object(key)) return *cached;
    QImage image = Picture(path, size);
    // An opaque picture arrives as RGB32, which could not keep the alpha of a translucent tint.
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    Multiply(image, tint);
    MarkIfOpaque(image);
    // The cache owns its copy and may delete it at once if it is too large, so the local image is
    // returned.
    cache_.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QString SpriteProvider::Key(QSize size, const QString& id) {
    return QString("%1x%2/").arg(size.width()).arg(size.height()) + id;
}

QImage SpriteProvider::Picture(const QString& path, QSize size) {
    const QString key = Key(size, path);
    if (const QImage* cached = cache_.object(key)) return *cached;
    // One parsed file serves every size of its sprite.
    std::unique_ptr<QSvgRenderer>& picture = pictures_[path];
    const QString file = ":/sprites/" + path + ".svg";
    if (!picture && QFile::exists(file)) picture = std::make_unique<QSvgRenderer>(file);
    QImage image = Draw(picture.get(), size);
    MarkIfOpaque(image);
    cache_.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

}  // namespace tolmira

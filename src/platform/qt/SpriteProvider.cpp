#include "platform/qt/SpriteProvider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <algorithm>

namespace tolmira {
namespace {

constexpr qsizetype kCacheBytes = 16 << 20;

void Multiply(QImage& image, QRgb tint) {
    const QRgb factor = qPremultiply(tint);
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

QImage Draw(const QString& id, QSize size) {
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QString file = ":/sprites/" + QUrl::fromPercentEncoding(id.section('/', 1).toUtf8()) + ".svg";
    if (!QFile::exists(file)) return image;
    {
        QPainter painter(&image);
        QSvgRenderer(file).render(&painter);
    }
    if (const QRgb tint = id.section('/', 0, 0).toUInt(nullptr, 16); tint != qRgb(255, 255, 255))
        Multiply(image, tint);
    // The software renderer paints nothing beneath a picture whose format has no alpha, and copies it in
    // place of blending it. The pixels of either format are the same when all are opaque.
    if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

}  // namespace

SpriteProvider::SpriteProvider() : QQuickImageProvider(Image), cache_(kCacheBytes) {}

QImage SpriteProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString key = QString("%1x%2/").arg(requestedSize.width()).arg(requestedSize.height()) + id;
    const QImage* cached = cache_.object(key);
    QImage image = cached ? *cached : Draw(id, requestedSize);
    if (!cached) cache_.insert(key, new QImage(image), image.sizeInBytes());
    if (size) *size = image.size();
    return image;
}

}  // namespace tolmira

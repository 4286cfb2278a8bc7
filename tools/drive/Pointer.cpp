#include "drive/Pointer.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace tolmira::Pointer {
namespace {

bool TakesClicks(const QQuickItem& item) {
    return item.isEnabled() && (item.inherits("QQuickMouseArea") || item.inherits("QQuickTextInput"));
}

// The topmost item at the point that takes clicks, or `target` when nothing such lies over it.
QQuickItem* TopmostAt(QQuickItem& item, QPointF point, const QQuickItem& target) {
    if (!item.isVisible()) return nullptr;
    const bool isInside = item.contains(item.mapFromScene(point));
    if (item.clip() && !isInside) return nullptr;

    QList<QQuickItem*> children = item.childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const auto* a, const auto* b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = TopmostAt(**child, point, target)) return hit;
    }
    return isInside && (&item == &target || TakesClicks(item)) ? &item : nullptr;
}

}  // namespace

void ScrollIntoView(QQuickItem& item) {
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable")) continue;
        const QRectF place = item.mapRectToItem(list, item.boundingRect());
        const double shift = std::min(place.top(), std::max(0.0, place.bottom() - list->height()));
        list->setProperty("contentY", list->property("contentY").toDouble() + shift);
    }
}

std::optional<QPointF> Aim(QQuickItem& item) {
    std::optional<QPointF> fallback;
    for (const double y : {0.5, 0.02, 0.98, 0.25, 0.75}) {
        for (const double x : {0.5, 0.02, 0.98, 0.25, 0.75}) {
            const QPointF point = item.mapToScene({item.width() * x, item.height() * y});
            if (!QRectF({}, item.window()->size()).contains(point)) continue;
            const QQuickItem* hit = TopmostAt(*item.window()->contentItem(), point, item);
            if (!hit) continue;
            if (hit == &item || hit->parentItem() == &item) return point;
            if (!fallback && item.isAncestorOf(hit)) fallback = point;
        }
    }
    return fallback;
}

void Click(QQuickWindow& window, QPointF point) {
    // Far enough apart never to make a double click.
    static ulong timestamp = 0;
    timestamp += 1000;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, point, point, point, Qt::LeftButton, held, Qt::NoModifier);
        event.setTimestamp(++timestamp);
        QCoreApplication::sendEvent(&window, &event);
    }
}

}  // namespace tolmira::Pointer

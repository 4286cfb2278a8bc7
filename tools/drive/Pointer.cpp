/*
 * Finds a point where a left click reaches an item, and sends the window mouse events there.
 * ScrollIntoView belongs before Aim, which refuses points outside the window and asks TopmostAt
 * what lies on top at each point it tries. Click, ClickAgain and Drag all go through Send, which
 * stamps events from one running time, and the pauses between them decide what counts as a double
 * click.
 */
#include "drive/Pointer.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace tolmira::Pointer {
namespace {

// Milliseconds between two events. The pointer keeps its own time, apart from the game's.
constexpr ulong kShortPause = 20;
// Ten seconds, far longer than the interval of a double click.
constexpr ulong kLongPause = 10000;

void Send(QQuickWindow& window, QEvent::Type type, QPointF point, ulong pause = kShortPause) {
    // Shared by all calls and only ever rising, so two separate clicks stay apart even if they are
    // sent at the same real moment.
    static ulong timestamp = 0;
    timestamp += pause;
    // A move changes no button but still holds the left one; a release changes the left one and
    // holds none.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, point, changed, held, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(&window, &event);
}

bool TakesClicks(const QQuickItem& item) {
    return item.isEnabled() && (item.inherits("QQuickMouseArea") || item.inherits("QQuickTextInput"));
}

// The topmost item at the point that takes clicks, or `target` when nothing such lies over it.
QQuickItem* TopmostAt(QQuickItem& item, QPointF point, const QQuickItem& target) {
    if (!item.isVisible()) return nullptr;
    // Children may reach beyond their parent, so a point outside the item rules them out only when
    // the item clips.
    const bool isInside = item.contains(item.mapFromScene(point));
    if (item.clip() && !isInside) return nullptr;

    QList<QQuickItem*> children = item.childItems();
    // Children with equal z keep their order, and the last is drawn on top. With z of 0, 1, 0 the
    // loop below asks the second child, then the third, then the first.
    std::stable_sort(children.begin(), children.end(),
                     [](const auto* a, const auto* b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = TopmostAt(**child, point, target)) return hit;
    }
    return isInside && (&item == &target || TakesClicks(item)) ? &item : nullptr;
}

}  // namespace

void ScrollIntoView(QQuickItem& item) {
    // Goes from the innermost list outwards, and measures the item afresh for each, after the
    // inner lists have moved.
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable")) continue;
        const QRectF place = item.mapRectToItem(list, item.boundingRect());
        // In a list 100 high, an item from 130 to 150 shifts it by 50, and one from -20 to 10 by
        // -20. One from 10 to 150 does not fit and shifts it by 10, so that its top shows.
        const double shift = std::min(place.top(), std::max(0.0, place.bottom() - list->height()));
        list->setProperty("contentY", list->property("contentY").toDouble() + shift);
    }
}

std::optional<QPointF> Aim(QQuickItem& item) {
    std::optional<QPointF> fallback;
    // The middle is tried first, then points near the edges and between, 25 in all, so a partly
    // covered item can still be hit.
    for (const double y : {0.5, 0.02, 0.98, 0.25, 0.75}) {
        for (const double x : {0.5, 0.02, 0.98, 0.25, 0.75}) {
            const QPointF point = item.mapToScene({item.width() * x, item.height() * y});
            if (!QRectF({}, item.window()->size()).contains(point)) continue;
            const QQuickItem* hit = TopmostAt(*item.window()->contentItem(), point, item);
            if (!hit) continue;
            // The item itself or a direct child counts at once. Something deeper may be the tap
            // area of another control inside the item, so it is kept only as a last resort.
            if (hit == &item || hit->parentItem() == &item) return point;
            if (!fallback && item.isAncestorOf(hit)) fallback = point;
        }
    }
    return fallback;
}

void Click(QQuickWindow& window, QPointF point) {
    Send(window, QEvent::MouseButtonPress, point, kLongPause);
    Send(window, QEvent::MouseButtonRelease, point);
}

void ClickAgain(QQuickWindow& window, QPointF point) {
    // Qt reports the second click as a press, a double click and a release, so all three are sent,
    // with short pauses.
    for (const auto type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        Send(window, type, point);
}

void Drag(QQuickWindow& window, QPointF from, QPointF to) {
    // A drag of 100 units moves by 5 at a time, and the last step lands exactly on `to`.
    constexpr int kSteps = 20;
    Send(window, QEvent::MouseButtonPress, from, kLongPause);
    for (int step = 1; step <= kSteps; ++step)
        Send(window, QEvent::MouseMove, from + (to - from) * step / kSteps);
    // Coming to rest first, so that a list does not glide on.
    Send(window, QEvent::MouseButtonRelease, to, kLongPause);
}

}  // namespace tolmira::Pointer

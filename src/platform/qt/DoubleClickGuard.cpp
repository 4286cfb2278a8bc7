#include "platform/qt/DoubleClickGuard.h"

#include <QGuiApplication>
#include <QLineF>
#include <QQuickItem>
#include <QStyleHints>
#include <utility>

namespace tolmira {
namespace {

QString IdentityOf(const QQuickItem& area) {
    QString identity = area.property("purpose").toString();
    for (const QQuickItem* item = &area; item; item = item->parentItem())
        identity += "/" + item->objectName();
    return identity;
}

}  // namespace

bool DoubleClickGuard::eventFilter(QObject* /*window*/, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin)
        pressedAt_ = static_cast<QPointerEvent*>(event)->timestamp();
    if (type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd)
        OnRelease(*static_cast<QPointerEvent*>(event));
    return false;
}

void DoubleClickGuard::OnRelease(QPointerEvent& release) {
    for (const QEventPoint& point : release.points()) {
        const auto* pressed = qobject_cast<QQuickItem*>(release.exclusiveGrabber(point));
        // Lists and inputs take presses too, but those are no clicks on a button.
        if (!pressed || !pressed->inherits("QQuickMouseArea")) continue;

        Click click{IdentityOf(*pressed), point.scenePosition(), release.timestamp()};
        if (lastCounted_ && lastCounted_->Button != click.Button && Doubles(*lastCounted_, click.Place)) {
            // A button that loses the pointer before its release is not clicked.
            release.setExclusiveGrabber(point, nullptr);
        } else {
            lastCounted_ = std::move(click);
        }
    }
}

bool DoubleClickGuard::Doubles(const Click& earlier, QPointF place) const {
    const QStyleHints& system = *QGuiApplication::styleHints();
    return std::cmp_less(pressedAt_ - earlier.ReleasedAt, system.mouseDoubleClickInterval()) &&
           QLineF(earlier.Place, place).length() <= system.startDragDistance();
}

}  // namespace tolmira

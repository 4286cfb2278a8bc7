#pragma once

#include <QQuickItem>
#include <optional>

// Aiming at an item and clicking it, as a player would.
namespace tolmira::Pointer {

void ScrollIntoView(QQuickItem& item);
// A point of the window where a click reaches the item, its own tap area if it has one; nothing if it is
// covered.
std::optional<QPointF> Aim(QQuickItem& item);
void Click(QQuickWindow& window, QPointF point);

}  // namespace tolmira::Pointer

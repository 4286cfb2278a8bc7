#pragma once

#include <QQuickItem>
#include <optional>

// Aiming at an item and clicking it, as a player would.
namespace tolmira::Pointer {

void ScrollIntoView(QQuickItem& item);
// A point of the window where a click reaches the item, its own tap area if it has one; nothing if it is
// covered.
std::optional<QPointF> Aim(QQuickItem& item);
// Always long after the click before, so that the two never make a double click.
void Click(QQuickWindow& window, QPointF point);
// The second click of a double click.
void ClickAgain(QQuickWindow& window, QPointF point);
void Drag(QQuickWindow& window, QPointF from, QPointF to);

}  // namespace tolmira::Pointer

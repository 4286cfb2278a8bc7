/*
 * Tests each active child as a circle against a line segment; the answer is the first hit in child
 * order, not the nearest to the origin.
 */
#include "engine/RayCast.h"

#include <algorithm>
#include <cmath>

namespace tolmira {

Node RayCast(const Node& world, Point origin, Point direction, double length, unsigned layerMask) {
    for (const Node& object : world.Children()) {
        if (!object.IsActive() ||
            (static_cast<unsigned>(object.NumberProperty("colliderLayer")) & layerMask) == 0)
            continue;
        const Point centre = object.Centre();
        const Point offset{centre.X - origin.X, centre.Y - origin.Y};
        // Distance along the ray to the point closest to the centre, held within the segment. With
        // length 10, a centre 12 straight ahead is measured from the end, so a radius of 2 still
        // touches.
        const double nearest = std::clamp(offset.X * direction.X + offset.Y * direction.Y, 0.0, length);
        const double miss = std::hypot(offset.X - direction.X * nearest, offset.Y - direction.Y * nearest);
        if (miss <= object.NumberProperty("colliderRadius")) return object;
    }
    return {};
}

}  // namespace tolmira

#pragma once

#include "engine/Node.h"

namespace tolmira {

// The first active child of `world` that the ray touches, or an absent node.
//
// A collider is a circle: an object with the properties `colliderRadius` and `colliderLayer`, the latter one
// bit of the mask. `direction` has length 1.
Node RayCast(const Node& world, Point origin, Point direction, double length, unsigned layerMask);

}  // namespace tolmira

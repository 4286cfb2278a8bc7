#pragma once

namespace tolmira {

// Keeps Qt's software painter from spreading each fill over a thread pool. Our fills are a glyph or a sprite
// each, so waking threads costs far more than the painting. Qt 6.6 and later paint in place; older versions
// hand a large fill to a single helper thread, which a fast battle wakes a few times a frame. Call it before
// anything is painted.
void PaintOnOneThread();

}  // namespace tolmira

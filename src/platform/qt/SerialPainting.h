#pragma once

namespace tolmira {

// Keeps Qt's software painter from spreading each fill over a thread pool. Our fills are a glyph or a sprite
// each, so waking the threads costs far more than the painting: a fast battle takes a third of a core with
// the pool and under a tenth without. Call it before anything is painted.
void PaintOnOneThread();

}  // namespace tolmira

#pragma once

namespace tolmira::Pacing {

// Fights the next enemy volley by volley, with the timing of the live battle, and settles the win or the loss
// in the save record. Returns the seconds that it took, the wait for the enemy included.
double FightNextEnemy();

}  // namespace tolmira::Pacing

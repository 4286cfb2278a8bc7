#pragma once

#include <string>

// Saves to try the game on. They leave the global state reset.
namespace tolmira::SampleSaves {

// A player far into the game, with values past 1e1000, every ship, tech and rune, four boosts, mining teams
// out and that many gems in the bag.
void WriteLateGame(const std::string& dataFolder, int bagGems);

}  // namespace tolmira::SampleSaves

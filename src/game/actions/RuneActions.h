#pragma once

#include <string>

#include "game/actions/Outcome.h"

// Levelling runes with the fragments won in dungeons.
namespace tolmira::RuneActions {

// Buys the rune's next tier. The global state's tier lists are left to the caller or the main loop.
Outcome Upgrade(const std::string& code);

}  // namespace tolmira::RuneActions

#pragma once

#include <string>

#include "game/actions/Outcome.h"

// Buying and levelling flagships with star coins, and choosing the one that leads the fleet.
namespace tolmira::FlagshipActions {

// The flagship starts at level 1 and is not deployed.
Outcome Unlock(const std::string& code);
Outcome BuyLevel(const std::string& code);
// The formation stays as it is, even when it exceeds the new flagship's command.
Outcome Deploy(const std::string& code);

}  // namespace tolmira::FlagshipActions

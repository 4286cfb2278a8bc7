#pragma once

#include <map>
#include <string>

#include "game/actions/Outcome.h"

// Levelling ships and setting the flagship's formation.
namespace tolmira::ShipActions {

// The first levels of a kind also give one ship of it, and deploy all that are owned.
Outcome BuyLevels(const std::string& code, int levels);
// Buys level 1 at the kind's unlock price.
Outcome Unlock(const std::string& code);
// Deploys these counts, by ship code. Kinds that are not named keep theirs. Their sum must be within the
// flagship's command.
Outcome SetFormation(const std::map<std::string, int>& counts);

}  // namespace tolmira::ShipActions

#pragma once

#include <string>

#include "game/actions/Outcome.h"
#include "state/tables/ShipRows.h"

// Levelling ship classes. A class opens once every ship kind in it has been bought. An unknown code throws.
namespace tolmira::ShipClassActions {

// Whether the class is open. Changes nothing.
Outcome CheckShipsBought(const ShipTypeModel& row);
// The first levels of a class create its record.
Outcome BuyLevels(const std::string& code, int levels);
// Whether gems may be set on the class. Changes nothing.
Outcome CheckGemSlots(const std::string& code);

}  // namespace tolmira::ShipClassActions

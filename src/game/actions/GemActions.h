#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/actions/Outcome.h"
#include "game/rules/GemDrops.h"

// Wearing, locking and selling gems. A gem is named by its id, and may have been sold or wiped since a screen
// drew it: an action on a gem that is gone, or not where the action needs it, is refused without a reason.
namespace tolmira::GemActions {

// Each result is null when there is no such gem, and valid only until the player's gems change.
const EquipmentModel2* Find(const std::string& id);
const EquipmentModel2* OnLoadout(int kind);
const EquipmentModel2* OnClass(const std::string& classCode, int kind);

// Both move a bag gem into the slot of its kind, and that slot's gem into the bag.
Outcome Equip(const std::string& id);
Outcome EquipOnClass(const std::string& id, const std::string& classCode);
// Takes a gem off its loadout page or ship class. It needs room in the bag.
Outcome Unequip(const std::string& id);
Outcome SelectLoadout(int page);
Outcome ToggleLock(const std::string& id);

// `rate` is one of GemPrice's.
Outcome Sell(const std::string& id, int rate);
// Sells the unlocked bag gems that the rule picks. Gives the gold paid, or nothing when it picks none.
std::optional<BigValue> SellAll(const GemSaleRule& rule, int rate);
// A threshold that the rule lacks keeps its earlier value.
void SetAutoSale(const GemSaleRule& rule);

}  // namespace tolmira::GemActions

#pragma once

#include "engine/Node.h"
#include "state/save/PlayerRecords.h"

// A compare panel: one gem with all its attributes.
namespace tolmira::GemCard {

enum class Style {
    Tinted,  // the frame in the quality's colour; attributes grouped and coloured by type
    Framed   // the quality's own frame; attributes as they were rolled
};

// Draws the gem and shows the panel.
void Show(const Node& card, const EquipmentModel2& gem, Style style);

}  // namespace tolmira::GemCard

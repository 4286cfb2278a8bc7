#pragma once

#include <string>

#include "game/framework/PopFormController.h"

namespace tolmira {

// The gem dialog: a gem board whose slots are those of one ship class.
class EquipmentFrmController : public Dialog<std::string, ShipTypeCallback> {
    // `updateShipType` runs after each change to the class's gems.
    void Initialize(std::string code, ShipTypeCallback updateShipType) override;
    void OnCreated() override;

    const ShipTypeModel& ShipClass() const;

    std::string _code;
    ShipTypeCallback _updateShipType;
};

}  // namespace tolmira

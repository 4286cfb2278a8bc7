#pragma once

#include "game/framework/PopFormController.h"

namespace tolmira {

// The map switch: moves a map-1 player to map 2 for good, and quits so that the next start loads its tables.
class Game2FrmController : public Dialog<Callback> {
    // `update` runs after the switch.
    void Initialize(Callback update) override;
    void Switch(const Callback& update);
};

}  // namespace tolmira

#pragma once

#include "screens/gems/GemBoard.h"

namespace tolmira {

// The gem page: a gem board whose slots are those of the loadout page in use.
class EquipmentController : public BaseBehaviour {
public:
    void Initialize();
    // Colours and binds the loadout buttons.
    void EquipPageButtonEvent();

private:
    void OnCreated() override;
    void OnShown() override { Initialize(); }

    GemBoard& Board() const { return Self().GetComponent<GemBoard>(); }
    void SwitchLoadout(int page);
};

}  // namespace tolmira

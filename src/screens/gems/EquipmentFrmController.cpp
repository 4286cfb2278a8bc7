/*
 * Sets up the gem board for one ship class and reports slot changes to whoever opened the dialog.
 * The board is made once, while the class and callback arrive with `Initialize`, so the board's
 * functions read both members at the time they are called.
 */
#include "screens/gems/EquipmentFrmController.h"

#include "core/Lookup.h"
#include "game/actions/GemActions.h"
#include "screens/gems/GemBoard.h"
#include "state/GameGlobalContext.h"

namespace tolmira {

void EquipmentFrmController::OnCreated() {
    const auto notifyOpener = [this] {
        if (_updateShipType) _updateShipType(ShipClass());
    };
    const auto bagRank = [](const EquipmentModel2& gem) {
        // Quality counts first here, then level; the negated type puts the lower type first among
        // gems equal in both.
        return std::array{gem.QualityType, gem.Level, -gem.Type};
    };
    Self().AddComponent<GemBoard>(GemBoard::Setup{
        .Shelf = Find("物品框"),
        .Slots = Find("物品框/装备框"),
        .BagRank = bagRank,
        .CardStyle = GemCard::Style::Framed,
        .SaleRate = GemPrice::kInDialog,
        .ClosesAfterEmptySale = true,
        .Worn = [this](int kind) { return GemActions::OnClass(_code, kind); },
        .Equip = [this](const std::string& id) { return GemActions::EquipOnClass(id, _code); },
        .SlotsChanged = notifyOpener,
    });
}

void EquipmentFrmController::Initialize(std::string code, ShipTypeCallback updateShipType) {
    // Set before the title and the redraw, which both look up by this code.
    _code = std::move(code);
    _updateShipType = std::move(updateShipType);
    SetText("物品框/标题框/标题txt", "【" + ShipClass().Name + "】宝石");
    Self().GetComponent<GemBoard>().Redraw();
}

const ShipTypeModel& EquipmentFrmController::ShipClass() const {
    return GetByCode(Context().ShipTypeList, _code);
}

}  // namespace tolmira

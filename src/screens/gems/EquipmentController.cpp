/*
 * Sets up the gem board for the loadout in use and adds buttons that switch between loadouts. The
 * board is attached on creation, since every later redraw looks it up. Switching goes through the
 * game action first, then redraws the slots and button colours from the player's state.
 */
#include "screens/gems/EquipmentController.h"

#include "game/actions/GemActions.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

constexpr const char* kLoadoutInUseColor = "#4A9033";
constexpr const char* kOtherLoadoutColor = "#7B7B7B";

}  // namespace

void EquipmentController::OnCreated() {
    const auto bagRank = [](const EquipmentModel2& gem) {
        // The type is negated because greater ranks come first: type 1 gives -1 and precedes type
        // 2 with -2. Within a type, higher quality wins, then higher level.
        return std::array{-gem.Type, gem.QualityType, gem.Level};
    };
    Self().AddComponent<GemBoard>(GemBoard::Setup{
        .Shelf = Self(),
        .Slots = Find("当前装备/装备框"),
        .BagRank = bagRank,
        .CardStyle = GemCard::Style::Tinted,
        .SaleRate = GemPrice::kOnPage,
        .ClosesAfterEmptySale = false,
        .Worn = GemActions::OnLoadout,
        .Equip = GemActions::Equip,
    });
}

void EquipmentController::Initialize() {
    Board().Redraw();
    EquipPageButtonEvent();
}

void EquipmentController::EquipPageButtonEvent() {
    int page = 0;
    for (const Node& button : Find("按钮框/页码").Children()) {
        // Loadout pages count from 1, in the order of the buttons.
        const bool isInUse = ++page == CurrentPlayer().CurrentEquipIndex;
        GameHelper::SetImageColor(button, isInUse ? kLoadoutInUseColor : kOtherLoadoutColor);
        GameHelper::AddListener(button, [this, page] { SwitchLoadout(page); });
    }
}

void EquipmentController::SwitchLoadout(int page) {
    // A refused switch leaves slots and colours as they were.
    if (!Succeeded(GemActions::SelectLoadout(page))) return;
    Board().ShowCurrentList();
    EquipPageButtonEvent();
}

}  // namespace tolmira

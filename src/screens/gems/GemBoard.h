#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/BaseBehaviour.h"
#include "game/framework/BossWatcher.h"
#include "screens/gems/Equipment.h"
#include "screens/gems/GemCard.h"
#include "screens/gems/GemSalePanel.h"

namespace tolmira {

// What the gem page and the gem dialog share: the bag, five slots, the compare panels and the sales.
//
// Gems drop while it is open. So that no cell moves under a finger, it redraws only after the player acts or
// a boss wipes the gems. A tap that names a gem that is gone does nothing but redraw.
class GemBoard : public BaseBehaviour, public BossWatcher {
public:
    // All that tells the page from the dialog.
    struct Setup {
        Node Shelf;  // the parent of the bag's list and buttons
        Node Slots;
        // The bag lists the greatest rank first; gems of equal rank keep their order.
        std::array<int, 3> (*BagRank)(const EquipmentModel2& gem);
        GemCard::Style CardStyle;
        int SaleRate;
        // Whether ticked qualities that match no gem still close the sale panel.
        bool ClosesAfterEmptySale;
        std::function<const EquipmentModel2*(int kind)> Worn;
        std::function<Outcome(const std::string& id)> Equip;
        std::function<void()> SlotsChanged;  // may be empty
    };

    explicit GemBoard(Setup setup) : setup_(std::move(setup)) {}

    // Redraws the bag and the slots, and hides the compare panels.
    void Redraw();
    void ShowCurrentList();
    GemSalePanel SalePanel() const { return GemSalePanel(Find("批量出售")); }

private:
    void OnCreated() override;
    void OnBossKilled() override;

    Node BagCard() const { return Find("装备比较框/背包装备"); }
    Node WornCard() const { return Find("装备比较框/当前装备"); }
    void HideCards() const;

    void SaleButtonEvent();
    void AutoSaleButtonEvent();
    void ShowStoreList();
    void OnClickStoreEquipmentEvent(std::size_t cell);
    void OnClickEquipmentToShipEvent(const std::string& id);
    void ShowCurrentEquip(int type);
    void OnClickSlot(int type);

    // True when the action was done. A refusal without a reason means that the board is out of date.
    bool Apply(const Outcome& outcome);
    void ChangeSlots(const Outcome& outcome);
    void ToggleLock(const std::string& id, std::size_t cell);
    void Sell(const std::string& id, std::int64_t price);
    void SellInBulk();
    void AfterSale(const std::string& gold);

    Setup setup_;
    std::vector<Equipment> bag_;  // made once, then reused
};

}  // namespace tolmira

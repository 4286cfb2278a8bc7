/*
 * Runs the gem bag, the worn slots, the two compare panels and the sales, with the differences
 * between its hosts supplied by `setup_`. Taps lead to a game action, whose outcome passes through
 * `Apply`; a success is saved and the affected parts are redrawn from the player's gems. Listeners
 * keep gem ids and cell numbers, not gem pointers, because the list can change between drawing and
 * tapping.
 */
#include "screens/gems/GemBoard.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/actions/GemActions.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {

using GameHelper::AddListener;

void GemBoard::OnCreated() {
    const Node list = setup_.Shelf.Find("列表框/视图/Viewport/Content");
    for (std::size_t index = 0; index < Config::EquipmentStoreNum; ++index) {
        const Node cell = list.Instantiate("gems/GemCell");
        // The cell number is bound, not a gem, since the cell shows different gems over time. It
        // equals the cell's index in `bag_`.
        AddListener(cell, [this, index] { OnClickStoreEquipmentEvent(index); });
        bag_.emplace_back(cell);
    }
    // Kinds count from 1 and the slot nodes from 0, so kind 1 sits in child 0.
    for (int kind = 1; kind <= Config::GemKinds; ++kind)
        AddListener(setup_.Slots.Child(kind - 1), [this, kind] { OnClickSlot(kind); });
    SaleButtonEvent();
    AutoSaleButtonEvent();
}

void GemBoard::OnBossKilled() {
    if (CurrentPlayer().EquipmentList.empty()) Redraw();
}

void GemBoard::SaleButtonEvent() {
    AddListener(setup_.Shelf.Find("按钮框/批量出售按钮"),
                [this] { SalePanel().Open(GemSalePanel::Use::BulkSale, {}); });
    Bind("批量出售/标题/关闭按钮", [this] { SalePanel().Close(); });
    Bind("批量出售/按钮框/出售按钮", [this] { SellInBulk(); });
}

void GemBoard::AutoSaleButtonEvent() {
    AddListener(setup_.Shelf.Find("按钮框/自动出售按钮"), [this] {
        SalePanel().Open(GemSalePanel::Use::AutoSale, GemSaleRule::AutoSaleOf(CurrentPlayer()));
    });
    Bind("批量出售/按钮框/自动出售按钮", [this] {
        // The panels are hidden before the rule is stored, so no gem is left on show with buttons
        // for an earlier state.
        HideCards();
        GemActions::SetAutoSale(SalePanel().Rule());
        SalePanel().Close();
    });
}

void GemBoard::Redraw() {
    HideCards();
    ShowStoreList();
    ShowCurrentList();
}

void GemBoard::HideCards() const {
    BagCard().Hide();
    WornCard().Hide();
}

void GemBoard::ShowStoreList() {
    std::vector<const EquipmentModel2*> gems;
    for (const EquipmentModel2& gem : CurrentPlayer().EquipmentList) {
        if (!gem.IsEquiped) gems.push_back(&gem);
    }
    // The bag can hold far more gems than it has cells, so only those that get one are put in order.
    const std::size_t shown = std::min(gems.size(), bag_.size());
    // Only the first `shown` entries end up ordered; the rest stay in no particular order and get
    // no cell.
    std::partial_sort(gems.begin(), gems.begin() + static_cast<std::ptrdiff_t>(shown), gems.end(),
                      [rank = setup_.BagRank](const EquipmentModel2* a, const EquipmentModel2* b) {
                          // Arrays compare entry by entry, so {5, 2, 1} outranks {5, 1, 99}: the
                          // third entry matters only when the first two are equal.
                          const auto order = rank(*a) <=> rank(*b);
                          // `partial_sort` is not stable, so the gems' addresses settle ties.
                          return std::is_eq(order) ? a < b : std::is_gt(order);
                      });
    // Cells past the last gem are drawn empty, which clears what they showed before. The count
    // below covers all unworn gems, including those without a cell.
    for (std::size_t i = 0; i < bag_.size(); ++i) bag_[i].InitEquipment(i < shown ? gems[i] : nullptr);
    GameHelper::SetMeshText(setup_.Shelf.Find("按钮框/数量框/数量文本"),
                            fmt::format("数量：{}/{}", gems.size(), Config::EquipmentStoreNum));
}

void GemBoard::ShowCurrentList() {
    for (int kind = 1; kind <= Config::GemKinds; ++kind)
        Equipment(setup_.Slots.Child(kind - 1)).InitEquipment(setup_.Worn(kind));
}

void GemBoard::OnClickStoreEquipmentEvent(std::size_t cell) {
    const std::optional<EquipmentModel2>& drawn = bag_.at(cell).EquipmentModel;
    if (!drawn) return;
    // The cell's copy may be outdated, so the gem is fetched again by id. If it is gone, the whole
    // board is redrawn.
    const EquipmentModel2* gem = GemActions::Find(drawn->Id);
    if (!gem) return Redraw();

    const Node card = BagCard();
    const std::string id = gem->Id;
    // Kept for the message after the sale, when the gem can no longer be asked for its price.
    const std::int64_t price = GemPrice::Of(*gem, setup_.SaleRate);
    GemCard::Show(card, *gem, setup_.CardStyle);
    AddListener(card.Find("按钮框/装备按钮btn"), [this, id] { OnClickEquipmentToShipEvent(id); });
    AddListener(card.Find("按钮框/卸下按钮btn"), [this, id, price] { Sell(id, price); });
    AddListener(card.Find("按钮框/锁定按钮btn"), [this, id, cell] { ToggleLock(id, cell); });
    ShowCurrentEquip(gem->Type);
}

void GemBoard::OnClickEquipmentToShipEvent(const std::string& id) {
    ChangeSlots(setup_.Equip(id));
}

void GemBoard::ShowCurrentEquip(int type) {
    const EquipmentModel2* gem = setup_.Worn(type);
    if (!gem) return WornCard().Hide();
    GemCard::Show(WornCard(), *gem, setup_.CardStyle);
    AddListener(WornCard().Find("按钮框/卸下按钮btn"),
                [this, id = gem->Id] { ChangeSlots(GemActions::Unequip(id)); });
}

// A tap on an empty slot leaves the open panels alone. A filled slot shows its gem without a bag
// gem beside it.
void GemBoard::OnClickSlot(int type) {
    if (!setup_.Worn(type)) return;
    HideCards();
    ShowCurrentEquip(type);
}

bool GemBoard::Apply(const Outcome& outcome) {
    if (!outcome && outcome.Reason().empty()) Redraw();
    return Succeeded(outcome);
}

// `SlotsChanged` runs last, after the change is saved and the board redrawn.
void GemBoard::ChangeSlots(const Outcome& outcome) {
    if (!Apply(outcome)) return;
    SaveStore().SaveFile();
    Redraw();
    if (setup_.SlotsChanged) setup_.SlotsChanged();
}

void GemBoard::ToggleLock(const std::string& id, std::size_t cell) {
    if (!Apply(GemActions::ToggleLock(id))) return;
    // The toggle has just succeeded for this id, so the gem is there to dereference.
    const EquipmentModel2& gem = *GemActions::Find(id);
    GemCard::Show(BagCard(), gem, setup_.CardStyle);
    // Redrawing one cell is enough, since a lock takes no part in either host's ranking.
    bag_.at(cell).InitEquipment(&gem);
}

void GemBoard::Sell(const std::string& id, std::int64_t price) {
    if (!Apply(GemActions::Sell(id, setup_.SaleRate))) return;
    BagCard().Hide();
    AfterSale(std::to_string(price));
}

void GemBoard::SellInBulk() {
    HideCards();
    const GemSaleRule rule = SalePanel().Rule();
    const std::optional<BigValue> gold = GemActions::SellAll(rule, setup_.SaleRate);
    if (gold) AfterSale(GameHelper::ToText(*gold));
    // An empty `gold` means that nothing was sold. The panel then stays open, unless the setup
    // closes it and at least one quality was ticked.
    if (gold || (setup_.ClosesAfterEmptySale && !rule.Qualities.empty())) SalePanel().Close();
}

// Shared by single and bulk sales. It redraws the bag but not the slots.
void GemBoard::AfterSale(const std::string& gold) {
    SaveStore().SaveFile();
    Context().Home->UpdateResource();
    Msg("获得金币" + gold);
    ShowStoreList();
}

}  // namespace tolmira

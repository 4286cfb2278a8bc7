/*
 * Runs the tabbed lists of the part and ship factories and their shared dismantling. Choosing a
 * tab stores its value and then calls OnTabChosen, which each page uses to build its rows. Each
 * row reports back through a callback once it has made something, and the page then rebuilds the
 * list. Dismantling goes from the button to a confirm box and from there to the action, after
 * which OnDismantled lets each page refresh in its own way.
 */
#include "screens/factories/FactoryPages.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Text.h"
#include "game/framework/ComponentValues.h"
#include "screens/factories/FactoryRows.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

using GameHelper::FormatNumberWithUnit;

// A pointer to an int field, so that one filter serves both tables: parts by ComponentType, ships
// by Type.
template <class Row>
using Member = int Row::*;

// The rows whose `member` has this value, ordered by code.
template <class Row>
std::vector<Row> RowsWith(std::vector<Row> rows, Member<Row> member, int value) {
    // The rows were taken by value, so erasing and sorting leave the shared table as it was.
    std::erase_if(rows, [&](const Row& row) { return row.*member != value; });
    // Codes are text and sort as text: "10" comes before "2".
    std::ranges::stable_sort(rows, {}, &Row::Code);
    return rows;
}

}  // namespace

void FactoryPage::Initialize() {
    DrawDismantleButton();
    GameHelper::AddListener(DismantleButton(), [this] { AskToDismantle(); });
    DismantleBox().Bind([this] { Dismantle(); });
    BindButtonEvent();
    // Draws the list as well, through Choose and OnTabChosen.
    ChooseFirstTab();
}

void FactoryPage::BindButtonEvent() {
    for (const Node& tab : Tabs().Children()) GameHelper::AddListener(tab, [this, tab] { Choose(tab); });
}

void FactoryPage::Choose(const Node& chosen) {
    // Each tab must carry a whole number in Value1, as there is no fallback. It is stored before
    // OnTabChosen runs, because the lists filter by it.
    tabValue_ = ParseInt(ComponentValues::Of(chosen).Value1).value();
    for (const Node& tab : Tabs().Children()) {
        GameHelper::SetImageColor(tab, tab == chosen ? "#00BAFF" : "#BCBCBC");
        GameHelper::SetTextColor(tab.Child(0), tab == chosen ? "#F4FF00" : "#4B4646");
    }
    SetText(bodyPath_ + "标题框/文本txt", chosen.Child(0).Text());
    OnTabChosen();
}

void FactoryPage::DrawDismantleButton() const {
    const FactoryActions::Allowance today = FactoryActions::DismantlingsToday(product_);
    GameHelper::SetButtonText(
        DismantleButton(),
        fmt::format("{}星币分解\n({}/{})", FactoryActions::kDismantlePrice, today.Used, today.Limit));
}

void FactoryPage::AskToDismantle() const {
    // A refusal here keeps the confirm box from opening.
    if (!Succeeded(FactoryActions::CanDismantle(product_))) return;
    const FactoryActions::Ore refund = FactoryActions::GetFJData(product_);
    SetText("确认弹出框/分解数据",
            fmt::format("金：{}\n银：{}\n铜：{}", FormatNumberWithUnit(refund.Jin),
                        FormatNumberWithUnit(refund.Yin), FormatNumberWithUnit(refund.Tong)));
    DismantleBox().SetShown(true);
}

void FactoryPage::Dismantle() {
    // Taken before the dismantling, which changes the stock that the refund is worked out from.
    const FactoryActions::Ore refund = FactoryActions::GetFJData(product_);
    if (!Succeeded(FactoryActions::Dismantle(product_))) return;
    Context().Home->UpdateResource();
    DrawDismantleButton();
    OnDismantled();
    if (refund.Jin > 0) Msg("获得金：" + FormatNumberWithUnit(refund.Jin));
    if (refund.Yin > 0) Msg("获得银：" + FormatNumberWithUnit(refund.Yin));
    if (refund.Tong > 0) Msg("获得铜：" + FormatNumberWithUnit(refund.Tong));
    // Reached only on success; after a refusal the box stays open.
    DismantleBox().SetShown(false);
}

void PageComponentFactoryController::ShowList() {
    DestroyChild(Rows());
    for (const ComponentModel& part :
         RowsWith(Context().ComponentList, &ComponentModel::ComponentType, TabValue())) {
        auto& row = Rows().Instantiate("factories/PartRow").AddComponent<ComponentItem>();
        row.Self().SetName(part.Code);
        row.InitComponent(part);
        row.componentItemUpdate = [this] { ComponentItem_componentItemUpdate(); };
    }
}

void PageShipFactoryController::UpdatePlayerComponent() {
    // A part that this class lacks must not keep the text of the class shown before.
    for (const Node& cell : Find("零件框").Children()) GameHelper::SetText(cell.Find("文本"), "");
    for (const ComponentModel& part : Context().ComponentList) {
        // Here the tab stands for a ship class and is compared with the part's Type, where the
        // part factory compares it with ComponentType.
        if (part.Type != TabValue()) continue;
        SetText("零件框/" + part.ComponentTypeName() + "/文本",
                part.Name() + "\n" + FormatNumberWithUnit(FactoryActions::OwnedParts(part.Code)));
    }
}

void PageShipFactoryController::ShowList() {
    DestroyChild(Rows());
    for (const ShipModel& ship : RowsWith(Context().ShipList, &ShipModel::Type, TabValue())) {
        auto& row = Rows().Instantiate("factories/AssemblyRow").AddComponent<ZZShipItem>();
        row.Self().SetName(ship.Code);
        row.InitZZShip(ship);
        row.shipItemUpdate = [this] { ComponentItem_shipItemUpdate(); };
    }
}

// The panel is redrawn along with the rows, also after an assembly, which uses up parts.
void PageShipFactoryController::OnTabChosen() {
    UpdatePlayerComponent();
    ShowList();
}

// Stays on the current tab, where the part factory returns to its first.
void PageShipFactoryController::OnDismantled() {
    if (Context().PageShip) Context().PageShip->Initialize();
    ShowList();
}

}  // namespace tolmira

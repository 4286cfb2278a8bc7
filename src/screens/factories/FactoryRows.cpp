/*
 * Lets the player pick a count on a row and make that many parts or ships. Slider and typed text
 * both end in DrawChoice, which each row type extends to show its own costs. A successful build or
 * assembly saves, refreshes the resources on the home screen and then tells the page.
 */
#include "screens/factories/FactoryRows.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "game/actions/FactoryActions.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {

void FactoryRow::Fill(const std::string& name, double owned, const std::string& icon, double most) {
    SetText("名称txt", fmt::format("{}(数量：{})", name, PlainNumber(owned)));
    Find("图标").SetSprite(icon);
    Slider().SetRange(0, most);
    Slider().SetValue(0);
    // Drawn by hand because the slider's handler is not bound until the next line. The call is
    // virtual and reaches the derived row.
    DrawChoice();
    Slider().OnChange([this] { DrawChoice(); });
}

void FactoryRow::DrawChoice() {
    SetText("数量txt", PlainNumber(Slider().Value()) + "/" + PlainNumber(Slider().NumberProperty("maximum")));
}

void FactoryRow::DrawCost(const std::string& material, std::string_view separator, double costOfOne) const {
    // At a unit cost of 250, a count of 4 shows 1000, and a count of 0 shows 250.
    const std::string cost = GameHelper::FormatNumberWithUnit(costOfOne * std::max(Slider().Value(), 1.0));
    SetText("消耗列表/" + material + "/文本", fmt::format("{}{}{}", material, separator, cost));
}

void ComponentItem::InitComponent(const ComponentModel& model) {
    // Must come before Fill, which calls DrawChoice, which reads the costs from this model.
    componentModel = model;
    Fill(model.Name(), FactoryActions::OwnedParts(model.Code),
         fmt::format("装备2/{}{}", model.ComponentTypeName(), model.Type), FactoryActions::GetMaxNum(model));
    Find("数量输入").OnChange([this] { OnTyped(); });
    Bind("建造按钮btn", [this] { Build(); });
}

void ComponentItem::DrawChoice() {
    FactoryRow::DrawChoice();
    SetText("数量输入", PlainNumber(Slider().Value()));
    DrawCost("铜", "：", componentModel.Tong);
    DrawCost("银", "：", componentModel.Yin);
    DrawCost("金", "：", componentModel.Jin);
}

void ComponentItem::OnTyped() {
    const std::string typed = Find("数量输入").Text();
    // The slider's own echo: reading it back would cut a count of more than 15 digits.
    if (typed == PlainNumber(Slider().Value())) return;
    // Fractions are dropped and unreadable text counts as 0: "12.7" gives 12.
    Slider().SetValue(std::floor(ParseNumber(typed).value_or(0)));
    // Needed even where the slider does not move: typing "5.5" at 5 sets 5 again, and the field
    // must still return to "5".
    DrawChoice();
}

void ComponentItem::Build() {
    if (!Succeeded(FactoryActions::BuildParts(componentModel.Code, Slider().Value()))) return;
    SaveStore().SaveFile();
    Context().Home->UpdateResource();
    // Comes last because the page replaces this row in response, so no later step may use the row.
    if (componentItemUpdate) componentItemUpdate();
}

void ZZShipItem::InitZZShip(const ShipModel& model) {
    shipModel = model;
    Fill(model.Name, GetByCode(CurrentPlayer().PlayerShipList, model.Code).Num, "飞船4/" + model.Code,
         FactoryActions::GetMaxNum(model));
    Bind("组装按钮btn", [this] { Assemble(); });
}

void ZZShipItem::DrawChoice() {
    FactoryRow::DrawChoice();
    for (int type = 1; type <= FactoryActions::kPartTypes; ++type)
        DrawCost(FactoryActions::PartTypeName(type), "x", shipModel.PartCount(type));
}

void ZZShipItem::Assemble() {
    // Ships are counted in int, while parts keep the slider's double.
    if (!Succeeded(FactoryActions::AssembleShips(shipModel.Code, TruncateToInt(Slider().Value())))) return;
    SaveStore().SaveFile();
    Context().Home->UpdateResource();
    // The ships page may be absent; if it is there, its ship and totals are brought up to date.
    if (ShipPage* ships = Context().PageShip) {
        ships->UpdateShip(shipModel.Code, {}, true);
        ships->UpdateTotalData();
    }
    if (shipItemUpdate) shipItemUpdate();
}

}  // namespace tolmira

/*
 * Draws a panel for each ship class and sells levels in steps of a size the player picks. The step
 * is held in the global context, where drawing a panel and buying levels both read it, so changing
 * it redraws the whole page. A purchase or a gem change redraws just the one panel.
 */
#include "screens/classes/PageGZController.h"

#include <fmt/core.h>

#include "core/Text.h"
#include "game/actions/GemActions.h"
#include "game/actions/ShipClassActions.h"
#include "game/framework/LevelStep.h"
#include "game/framework/PopFormController.h"
#include "game/rules/ShipHelper.h"
#include "screens/gems/Equipment.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

// Upper bound handed to NextLevelStep for the number of levels one press buys.
constexpr int kLargestStep = 1000;

}  // namespace

void PageGZController::Initialize() {
    const Node step = Find("标题框/升级挡位边框/挡位按钮btn");
    GameHelper::SetButtonText(step, LevelStepText(Context().ShipTypeLevelValue));
    GameHelper::AddListener(step, [this] {
        Context().ShipTypeLevelValue = NextLevelStep(Context().ShipTypeLevelValue, kLargestStep);
        // Every panel is drawn for the chosen step, so all of them have to be drawn again.
        Initialize();
    });
    ShowList();
}

// The panel is found by the class's Name, so the table and the scene objects must agree on it.
Node PageGZController::PanelOf(const ShipTypeModel& item) const {
    return Find("列表框/视图/Viewport/Content").Find(item.Name).Find("飞船数据");
}

void PageGZController::ShowList() {
    for (const ShipTypeModel& item : Context().ShipTypeList) {
        UpdateShipType(item);
        // The handlers copy the item, as they outlive the loop. A copy does not go stale in a
        // harmful way: only its Name, Type and Code are used, and levels and gems are looked up
        // anew.
        GameHelper::AddListener(PanelOf(item).Find("建造按钮btn"), [this, item] { UpdateLevel(item); });
        GameHelper::AddListener(PanelOf(item).Find("更换宝石btn"), [this, item] { OpenGems(item); });
    }
}

void PageGZController::UpdateShipType(const ShipTypeModel& item) {
    const ShipTypeData data =
        ShipTypeHelper::Instance().GetShipTypeData(item.Type, Context().ShipTypeLevelValue);
    const Node panel = PanelOf(item);
    GameHelper::SetText(panel.Find("名称txt"), fmt::format("{}LV.{}", data.Name, data.Level));
    GameHelper::SetText(panel.Find("花费txt"), "金币：" + GameHelper::FormatNumberWithUnit(data.JBUsed));

    // The rates are already percentages and are not scaled: 150 is drawn as 150%.
    const auto drawRate = [&](std::string_view line, std::string_view name, double percent) {
        GameHelper::SetMeshText(panel.Find("属性列表").Find(line).Find("文本"),
                                fmt::format("{}：{}%", name, PlainNumber(percent)));
    };
    drawRate("攻击属性", "攻击", data.GJRate);
    drawRate("暴击属性", "暴击", data.BJRate);
    drawRate("暴击伤害属性", "爆伤", data.BJDamageRate);
    drawRate("攻击速度", "攻速", data.SDRate);
    drawRate("金币掉落", "金币", data.JBRate);

    // Kinds count from 1 and child cells from 0, so kind 1 fills cell 0.
    for (int kind = 1; kind <= Config::GemKinds; ++kind)
        Equipment(panel.Find("装备列表").Child(kind - 1)).InitEquipment(GemActions::OnClass(item.Code, kind));
}

void PageGZController::UpdateLevel(const ShipTypeModel& item) {
    // A refused purchase ends here, with nothing saved or redrawn.
    if (!Succeeded(ShipClassActions::BuyLevels(item.Code, Context().ShipTypeLevelValue))) return;
    SaveStore().SaveFile();
    UpdateShipType(item);
    Context().Home->UpdateResource();
}

void PageGZController::OpenGems(const ShipTypeModel& item) {
    if (!Succeeded(ShipClassActions::CheckGemSlots(item.Code))) return;
    Context().PopFrm->PopChangeEquipmentFrm(
        item.Code, [this](const ShipTypeModel& changed) { UpdateShipType(changed); });
}

}  // namespace tolmira

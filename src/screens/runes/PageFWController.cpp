/*
 * Fills the rune page. Initialize writes the fragment counters and ends in ShowList, which
 * rebuilds the rows from the rune table; UpdateProduct fills one row and binds its button. That
 * button opens an upgrade dialog and hands it Initialize as a callback, so a sale there redraws
 * counters and rows together. No state is kept between redraws: levels, fragments and effects are
 * read afresh from the player and the fight data.
 */
#include "screens/runes/PageFWController.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "game/framework/PopFormController.h"
#include "game/rules/AttackHelper.h"
#include "game/rules/FWHelper.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

// A tier of zeros when none is active.
template <class Tier>
Tier HighestActive(const std::vector<Tier>& tiers) {
    // The search runs from the back, so the last active tier in the list wins, which is the
    // highest as long as the list ascends. With active, active, inactive it passes over the third
    // and returns the second.
    const auto found = std::ranges::find(tiers.rbegin(), tiers.rend(), RuneTier::Active, &Tier::State);
    return found == tiers.rend() ? Tier{} : *found;
}

std::string EffectText(int runeType, const FightDataModel& fight) {
    const FWHelper& runes = FWHelper::Instance();
    switch (runeType) {
        case RuneType::Crit: {
            const BJModel tier = HighestActive(runes.GetBJList(CurrentFightData().BJ.ToDouble()));
            return fmt::format("当前暴击：{}%,已激活倍数：{}倍", GameHelper::ToText(fight.BJ),
                               GameHelper::FormatNumberWithUnit(tier.DamageRate));
        }
        case RuneType::Speed: {
            const SDModel tier = HighestActive(runes.GetSDList(CurrentFightData().SD.ToDouble()));
            return fmt::format("当前速度：{}%,已激活子弹数：{}个", GameHelper::ToText(fight.SD),
                               tier.ProjectileNum);
        }
        case RuneType::MiningShip:
            return fmt::format("当前采矿等级：{},矿船上限增加：+{}", CurrentPlayer().CKLevel,
                               runes.GetKCModel());
        // A rune type without an effect text leaves its label blank.
        default: return "";
    }
}

}  // namespace

void PageFWController::Initialize() {
    for (const int type : {RuneType::Crit, RuneType::Speed, RuneType::MiningShip}) {
        // The type's name serves twice: as the name of the counter's node under 数据框 and as the
        // first line of its text. The nodes in the layout must therefore be named exactly as
        // TypeName returns them.
        const std::string fragments = FbModel{.Type = type}.TypeName();
        // The player may have no record of this rune yet; the pointer is then null and the counter
        // shows 0.
        const PlayerFwModel* rune = FindByType(CurrentPlayer().PlayerFwList, type);
        SetText("数据框/" + fragments, fmt::format("{}\n{}", fragments, rune ? rune->ChipNum : 0));
    }
    ShowList();
}

void PageFWController::ShowList() {
    const Node rows = Find("列表框/视图/Viewport/Content");
    // ShowList runs again after each upgrade, so without this the new rows would be added below
    // the old ones.
    DestroyChild(rows);
    // Worked out once and shared by the rows, which do not change it.
    const FightDataModel fight = AttackHelper::Instance().GetAttackModel();
    for (const FwModel& item : Context().FwList)
        UpdateProduct(rows.Instantiate("runes/RuneRow"), item, fight);
}

void PageFWController::UpdateProduct(const Node& obj, const FwModel& item,
                                     const FightDataModel& attackModel) {
    const int level = GetByType(CurrentPlayer().PlayerFwList, item.Type).Level;
    obj.SetName(item.Code);
    obj.SetProperty("icon", fmt::format("符文/{}", item.Type));
    GameHelper::SetText(obj.Find("名称txt"), fmt::format("{}LV.{}", item.TypeName(), level));
    GameHelper::SetText(obj.Find("描述txt"), item.Desc);
    GameHelper::SetText(obj.Find("当前txt"), EffectText(item.Type, attackModel));

    // The handler keeps its own copy of `item`, since it runs long after this call has returned.
    GameHelper::AddListener(obj.Find("升级按钮"), [this, item] {
        const Callback redraw = [this] { Initialize(); };
        if (item.Type == RuneType::Speed) {
            Context().PopFrm->PopFWSDFrm(item.Code, redraw);
        } else if (item.Type == RuneType::Crit || item.Type == RuneType::MiningShip) {
            // The crit and mining-ship runes share a dialog, which picks its contents by the type
            // of the rune behind the code.
            Context().PopFrm->PopFWBJFrm(item.Code, redraw);
        }
    });
}

}  // namespace tolmira

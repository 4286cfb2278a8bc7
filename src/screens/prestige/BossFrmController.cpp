/*
 * Runs the dialog for either loop: loop_ selects the rules in PrestigeActions, and the derived
 * classes supply the labels through ShowData. The challenge goes through a confirm box and, once
 * accepted, closes the dialog. Buying a tech level keeps it open and redraws the points and the
 * one row.
 */
#include "screens/prestige/BossFrmController.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Text.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

using GameHelper::FormatNumberWithUnit;

// Without a value there is no boss for this count, and a fixed text stands in for the health.
std::string BossText(const std::optional<BigValue>& hp) {
    return hp ? FormatNumberWithUnit(*hp) : PrestigeActions::kNoBossYet;
}

void DrawRow(const Node& row, const PrestigeActions::LoopTech& tech) {
    GameHelper::SetText(row.Find("名称"), tech.Name);
    GameHelper::SetMeshText(row.Find("等级"), fmt::format("LV.{} / {}", tech.Level, tech.MaxLevel));
    GameHelper::SetText(row.Find("消耗"), "消耗：" + PlainNumber(tech.Cost));
    GameHelper::SetText(row.Find("描述"), tech.Description);
}

}  // namespace

void BossFrmController::Initialize() {
    ChallengeBox().Bind([this] { Challenge(); }).OpenedBy(Find("主边框/按钮框/挑战按钮"));
    ShowData();
    ShowList();
}

void BossFrmController::ShowList() {
    const Node content = Find("主边框/列表框/视图/Viewport/Content");
    DestroyChild(content);
    for (const PrestigeActions::LoopTech& tech : PrestigeActions::GetLoopTechs(loop_)) {
        const Node row = content.Instantiate("prestige/LoopTechRow");
        row.SetName(tech.Code);
        DrawRow(row, tech);
        // The row handle is captured with the code, so a purchase can redraw its own row without
        // rebuilding the list.
        GameHelper::AddListener(row.Find("升级按钮"), [this, row, code = tech.Code] { LevelUp(row, code); });
    }
}

void BossFrmController::Challenge() {
    // When the challenge is refused, both the confirm box and the dialog stay open.
    if (!Succeeded(PrestigeActions::ChallengeBoss(loop_))) return;
    Context().Home->UpdateResource();
    Context().Home->UpdatePlayerUI(FightState::Waiting);
    ChallengeBox().SetShown(false);
    CloseDialog();
}

void BossFrmController::LevelUp(const Node& row, const std::string& code) {
    if (!Succeeded(PrestigeActions::BuyLoopTechLevel(loop_, code))) return;
    ShowData();
    // The techs are fetched again because the purchase changed level and cost. The list is held in
    // a local so that the entry found in it lives until the row is drawn.
    const std::vector<PrestigeActions::LoopTech> techs = PrestigeActions::GetLoopTechs(loop_);
    DrawRow(row, GetByCode(techs, code));
}

// The boss is looked up by the number of reincarnations so far, so the line changes as LHCount
// grows.
void LHFrmController::ShowData() {
    const GameFileModel2& player = CurrentPlayer();
    SetText("主边框/说明框/次数", fmt::format("轮回次数 {}", player.LHCount));
    SetText("主边框/说明框/科技点", "轮回科技点 " + PlainNumber(player.LHKJD));
    SetText("主边框/说明框/条件2", "轮回挑战BOSS " + BossText(Config::GetLHBOSS(player.LHCount)));
    SetText("主边框/说明框/条件", "挑战需要 " + FormatNumberWithUnit(PrestigeActions::GetRequiredZSKJD()) +
                                      "转生科技点（挑战失败不返还）");
}

// The price of this challenge is counted in reincarnations, while the other loop asks for rebirth
// tech points.
void SWFrmController::ShowData() {
    const GameFileModel2& player = CurrentPlayer();
    SetText("主边框/说明框/次数",
            fmt::format("升维次数 {}     维度点 {}", player.SWCount, PlainNumber(player.SWKJD)));
    SetText("主边框/说明框/条件2", "升维挑战BOSS " + BossText(Config::GetSWBOSSList(player.SWCount)));
    SetText("主边框/说明框/条件",
            "挑战需要 " + FormatNumberWithUnit(PrestigeActions::GetRequiredSWKJD()) + "轮回次数");
    // Both rules grow with the number of dimension-ups: at 5 the first shows 200 * 5 = 1000 points
    // and the second 5 * 0.1 = 0.5.
    SetText("主边框/规则框/规则1",
            "规则1：转生科技点每百层上限提升 +" + PlainNumber(200.0 * player.SWCount) + "点(最高2000)");
    SetText("主边框/规则框/规则2", "规则2：宝石属性指数成长提升  +" + PlainNumber(player.SWCount * 0.1));
}

}  // namespace tolmira

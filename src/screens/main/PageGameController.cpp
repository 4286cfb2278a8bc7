/*
 * Shows the player's fight figures and prestige counts, and lets the player choose difficulty and
 * stage. A tick each second redraws the figures and the stage, while difficulty and step are
 * redrawn when set. Changes to difficulty or stage go through the game actions, then the text is
 * redrawn and the fight goes back to waiting. The stage step lives in the global state, and the
 * stage buttons read it when tapped.
 */
#include "screens/main/PageGameController.h"

#include <fmt/core.h>

#include "core/Numbers.h"
#include "core/Text.h"
#include "game/actions/PrestigeActions.h"
#include "game/actions/StageActions.h"
#include "game/framework/LevelStep.h"
#include "game/framework/PopFormController.h"
#include "game/rules/TechHelpers.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelper.h"

namespace tolmira {
namespace {

using GameHelper::FormatNumberWithUnit;

constexpr int kLargestStageStep = 10000;

void RestartFight() {
    Context().Home->UpdatePlayerUI(FightState::Waiting);
    Context().Home->UpdateResource();
}

}  // namespace

int PageGameController::GetMaxDifficultyIndex() {
    return SWHelper::Instance().GetMaxDifficulty();
}

void PageGameController::Initialize() {
    UpdatePlayerAttribute();
    UpdateGuanQia();
    BindButtonEvent();
    EverySecond([this] { GameMainUpdateThread(); });
}

void PageGameController::GameMainUpdateThread() {
    // While paused the texts keep their last values, but the timer goes on and drawing resumes by
    // itself.
    if (Context().State == RunState::Paused) return;
    UpdatePlayerAttribute();
    DrawStage();
}

void PageGameController::UpdatePlayerAttribute() {
    const GameFileModel2& player = CurrentPlayer();
    const FightDataModel& fight = CurrentFightData();
    SetText("属性框/攻击/文本", "攻击：" + FormatNumberWithUnit(fight.GJ));
    SetText("属性框/暴击率/文本", "暴击率：" + FormatNumberWithUnit(fight.BJ) + "%");
    SetText("属性框/爆伤/文本", "爆伤：" + FormatNumberWithUnit(fight.BJDamage) + "倍");
    SetText("属性框/攻速/文本", "攻速：" + FormatNumberWithUnit(fight.SD) + "%");
    SetText("属性框/金币/文本", "金币掉落：" + FormatNumberWithUnit(fight.JB) + "倍");
    SetText("属性框/指挥/文本", "指挥：" + PlainNumber(Context().GetCurrentQJ().Attributes().ZH));
    SetText("属性框/宝石/文本", fmt::format("宝石：{}", player.CountBagGems()));
    SetText("转生区/转生", fmt::format("转生 {}", player.ZSCount));
    SetText("转生区/轮回", fmt::format("轮回 {}", player.LHCount));
    SetText("转生区/升维", fmt::format("升维 {}", player.SWCount));
}

void PageGameController::UpdateGuanQia() {
    DrawDifficulty();
    Bind("调整关卡/难度/min按钮", [this] { SetDifficulty(1); });
    // The neighbouring value is passed on unchecked: at difficulty 1 this asks for 0, and the
    // action's outcome decides.
    Bind("调整关卡/难度/-1按钮", [this] { SetDifficulty(CurrentPlayer().LevelDifficultyIndex - 1); });
    Bind("调整关卡/难度/+1按钮", [this] { SetDifficulty(CurrentPlayer().LevelDifficultyIndex + 1); });
    Bind("调整关卡/难度/max按钮", [this] { SetDifficulty(GetMaxDifficultyIndex()); });

    DrawStage();
    Bind("调整关卡/关卡等级/-1按钮", [this] { MoveStage(-Context().GQChangeNum); });
    Bind("调整关卡/关卡等级/+1按钮", [this] { MoveStage(Context().GQChangeNum); });

    // Sets the step to its present value, just to draw its text.
    SetStep(Context().GQChangeNum);
    // Steps down by a factor of ten and wraps at the bottom: 1000 becomes 100, and 1 becomes
    // 10000.
    Bind("调整关卡/关卡单位/-1按钮",
         [this] { SetStep(Context().GQChangeNum >= 10 ? Context().GQChangeNum / 10 : kLargestStageStep); });
    Bind("调整关卡/关卡单位/+1按钮",
         [this] { SetStep(NextLevelStep(Context().GQChangeNum, kLargestStageStep)); });
}

void PageGameController::BindButtonEvent() {
    // Exactly one of the two buttons below is shown, depending on the map.
    const bool isOnMap1 = CurrentPlayer().MapIndex < 2;
    Find("功能区/切换按钮").SetActive(isOnMap1);
    Find("功能区/兑换按钮").SetActive(!isOnMap1);
    Bind("功能区/转生按钮", [] { Context().PopFrm->PopZSFrm(); });
    // This dialog and the next open only if the map check succeeds; the one above has no such
    // condition.
    Bind("功能区/轮回按钮", [] {
        if (Succeeded(PrestigeActions::CheckOnMap2())) Context().PopFrm->PopLHFrm();
    });
    Bind("功能区/升维按钮", [] {
        if (Succeeded(PrestigeActions::CheckOnMap2())) Context().PopFrm->PopSWFrm();
    });
    // The dialog gets a callback that hides this button, as the choice of buttons above is made
    // only when they are bound.
    Bind("功能区/切换按钮",
         [this] { Context().PopFrm->PopGame2Frm([this] { Find("功能区/切换按钮").Hide(); }); });
    Bind("功能区/兑换按钮", [] { Context().PopFrm->PopExchangeFrm(); });
}

void PageGameController::SetDifficulty(int difficulty) {
    // A refused difficulty changes no text and does not restart the fight.
    if (!Succeeded(StageActions::SetDifficulty(difficulty))) return;
    DrawDifficulty();
    RestartFight();
}

void PageGameController::MoveStage(int stages) {
    // The sum stops at the integer limit instead of overflowing, so a large step near the limit
    // cannot turn the stage negative.
    StageActions::SetStage(SaturatingAdd(CurrentPlayer().MonsterLevel, stages));
    DrawStage();
    RestartFight();
}

void PageGameController::SetStep(int step) {
    Context().GQChangeNum = step;
    SetText("调整关卡/关卡单位/文本", fmt::format("关卡调整基数\n{}", step));
}

void PageGameController::DrawDifficulty() {
    SetText("调整关卡/难度/文本",
            "难度\n" + GameHelper::GetLevelDifficultyName(CurrentPlayer().LevelDifficultyIndex));
}

// Reads the stage from the player each time, so the tick also picks up changes not made with these
// buttons.
void PageGameController::DrawStage() {
    SetText("调整关卡/关卡等级/文本",
            fmt::format("关卡\n{}/{}", CurrentPlayer().MonsterLevel, CurrentPlayer().CurrentMaxMonsterLevel));
}

}  // namespace tolmira

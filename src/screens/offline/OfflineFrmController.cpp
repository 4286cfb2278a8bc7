/*
 * Holds one offline result at a time and pays it through Pay, either plainly or doubled after an
 * ad. Initialize pays a result left from before, then shows the waiting form or the new earnings.
 * The buttons and the ad's reward all end in Pay, which empties offlineModel first, so a second
 * call finds nothing.
 */
#include "screens/offline/OfflineFrmController.h"

#include <fmt/core.h>

#include "game/actions/OfflineActions.h"
#include "game/rules/VipHelper.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelper.h"

namespace tolmira {

using GameHelper::FormatNumberWithUnit;

void OfflineFrmController::OnCreated() {
    // Makes the result reachable from outside the dialog through PayInto.
    Context().Unclaimed = this;
}

// The day's ads start again at midnight, also under an open dialog.
void OfflineFrmController::OnFrame(double /*seconds*/) {
    DrawAdButton();
}

// Credits the result to the given copy at the normal rate and leaves offlineModel in place, so the
// claim in the dialog is still open.
void OfflineFrmController::PayInto(GameFileModel2& copy) const {
    if (offlineModel) OfflineActions::Claim(copy, *offlineModel, false, storeCount);
}

void OfflineFrmController::Initialize(std::optional<OfflineModel> model, bool isLoading) {
    // Must come before offlineModel is replaced, or the earlier result would be lost. With nothing
    // waiting it does nothing.
    Pay(false);
    if (!model && !isLoading) return CloseDialog();
    Find("内容框/loading").SetActive(isLoading);
    Find("内容框/列表框").SetActive(!isLoading);
    Find("内容框/按钮框").SetActive(!isLoading);
    if (isLoading) return;

    offlineModel = std::move(model);
    // Counted after the earlier result was paid, because those gems may have taken up room in the
    // bag.
    storeCount = OfflineActions::CountGemsThatFit(*offlineModel);
    Draw(*offlineModel);
    BindNormalOnClick();
    BindThreeOnClick();
}

void OfflineFrmController::Draw(const OfflineModel& model) {
    // With 12 listed gems, 3 surplus, 5 sold and room for 10, kept is 15, so the text reports 20
    // gained and 15 - 10 = 5 discarded.
    const auto kept = std::ssize(model.EquipmentList) + model.SurplusGemCount;
    SetText("内容框/列表框/战斗时间", "离线时间：" + model.Time);
    SetText("内容框/列表框/战斗次数", fmt::format("战斗次数：{}，失败：{}次", model.Count, model.FailCount));
    SetText("内容框/列表框/金币收益",
            fmt::format("金币收益：{}，2倍收益：{}", FormatNumberWithUnit(model.NormalIncome),
                        FormatNumberWithUnit(model.ThreeIncome)));
    SetText("内容框/列表框/宝石收益",
            fmt::format("获得宝石{}个，丢弃{}个", model.EquipSaleCount + kept, kept - storeCount));
    SetText("内容框/列表框/宝石出售", fmt::format("出售宝石{}个,金币：{}", model.EquipSaleCount,
                                                  FormatNumberWithUnit(model.TotalSaleJb)));
    // A result below the player's present level shows 0 stages and not a negative number.
    SetText("内容框/列表框/关卡",
            fmt::format("推进关卡{}层", std::max(model.MonsterLevel - CurrentPlayer().MonsterLevel, 0)));
}

void OfflineFrmController::DrawAdButton() {
    const bool isFree = VipHelper::Instance().GetTodayAdCount() >= Config::CountedAdsPerDay;
    SetText("内容框/按钮框/广告领取按钮/文本", isFree ? "广告领取(限免)" : "广告领取");
}

void OfflineFrmController::BindNormalOnClick() {
    Bind("内容框/按钮框/领取按钮", [this] {
        if (Pay(false)) CloseDialog();
    });
}

void OfflineFrmController::BindThreeOnClick() {
    DrawAdButton();
    Bind("内容框/按钮框/广告领取按钮", [this] {
        Ad.SetRewardValue(GameHelper::ToText(offlineModel.value().ThreeIncome),
                          [this](const std::string&) { Ad_OnVedioComplateReward(); });
        Ad.ShowAd();
    });
}

void OfflineFrmController::Ad_OnVedioComplateReward() {
    if (Pay(true)) CloseDialog();
}

bool OfflineFrmController::Pay(bool isDoubled) {
    // Taken out before the claim, so no later or nested call can pay the same result again.
    const std::optional<OfflineModel> result = std::exchange(offlineModel, std::nullopt);
    if (!result) return false;
    const BigValue gold = OfflineActions::Claim(CurrentPlayer(), *result, isDoubled, storeCount);
    SaveStore().SaveFileNew(true);
    Context().Home->UpdateResource();
    Context().Home->UpdatePlayerUI(FightState::Waiting);
    Msg("领取金币：" + FormatNumberWithUnit(gold));
    return true;
}

}  // namespace tolmira

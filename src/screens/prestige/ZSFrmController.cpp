/*
 * Runs the rebirth dialog: a summary, two ways to be reborn, and a list of techs to level up or
 * reset. The level step lives in the global context and sets the cost and the preview in each row.
 * A rebirth or a tech change goes through PrestigeActions first, then is saved, and then the other
 * pages and this dialog are redrawn. A reset passes through a confirm box and an ad, with
 * refreshKJCode carrying the chosen tech between them.
 */
#include "screens/prestige/ZSFrmController.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "game/actions/PrestigeActions.h"
#include "game/framework/LevelStep.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

using GameHelper::FormatNumberWithUnit;

// The bound given to NextLevelStep when the step button is pressed.
constexpr int kLargestStep = 100000;

}  // namespace

void ZSFrmController::Initialize() {
    Bind("主边框/挡位边框/挡位按钮", [this] {
        // The whole list is redrawn afterwards, since the cost and the next effect in each row
        // depend on the step.
        Context().KJLevelValue = NextLevelStep(Context().KJLevelValue, kLargestStep);
        ShowList();
    });
    RebirthBox().Bind([this] { Rebirth(); }).OpenedBy(Find("主边框/按钮框/转生按钮"));
    Bind("主边框/按钮框/广告转生按钮", [this] { AskForAdRebirth(); });
    ResetBox().Bind([this] {
        // The code is read when the box is confirmed, so AskForReset must have stored it by then.
        // It travels as the reward value and comes back as the callback's argument.
        Ad.SetRewardValue(refreshKJCode, [this](const std::string& code) { Reset(code); });
        Ad.ShowAd();
    });
    ShowData();
    ShowList();
}

void ZSFrmController::ShowData() {
    const GameFileModel2& player = CurrentPlayer();
    // Shows what is left of today, not what is used: with a limit of 10 and 3 rebirths done it
    // reads 7/10. Here and in the gold bonus below, the 64-bit operand keeps the arithmetic from
    // overflowing an int.
    SetText("主边框/说明框/次数",
            fmt::format("今日转生 {}/{}  可获得科技点：{}",
                        std::int64_t{Config::ZSPreDayCount} - player.ZSTodayCount, Config::ZSPreDayCount,
                        FormatNumberWithUnit(PrestigeActions::GetAwardKJD())));
    SetText("主边框/说明框/科技点", "科技点 " + FormatNumberWithUnit(player.NewKJD));
    SetText("主边框/说明框/加成", fmt::format("转生次数（总）：{}  金币加成（总）：{}%", player.ZSCount,
                                              std::int64_t{player.ZSCount} * Config::ZSPreCountJBJC));
    SetText("主边框/说明框/条件",
            fmt::format("转生条件 关卡>{}  当前{}关", Config::ZSGuanQiaLevel, player.MonsterLevel));
}

void ZSFrmController::ShowList() {
    SetText("主边框/挡位边框/挡位按钮/文本", LevelStepText(Context().KJLevelValue));
    const Node content = ContentTransform();
    DestroyChild(content);
    for (const KJModel& item : Context().KJList) {
        const Node row = content.Instantiate("prestige/TechRow");
        // OnTechChanged finds the row again by this name.
        row.SetName(item.Code);
        UpdateKj(row, item);
        GameHelper::AddListener(row.Find("升级按钮"), [this, code = item.Code] { LevelUp(code); });
        GameHelper::AddListener(row.Find("重置按钮"), [this, code = item.Code] { AskForReset(code); });
    }
}

void ZSFrmController::UpdateKj(const Node& row, const KJModel& item) {
    const PlayerKJModel2 tech = PrestigeActions::GetTech(item.Code);
    const int step = Context().KJLevelValue;
    // Empty for a tech without a level limit, in which case the text is just the level, without a
    // slash.
    const std::optional<double> limit = PrestigeActions::GetLimitLevel(item);
    const auto effectAt = [&item](int level) { return item.GetLevelValue(level, CurrentPlayer().MapIndex); };
    const auto text = [&item](const BigValue& value) { return FormatNumberWithUnit(value) + item.GetUnit(); };
    // Some curves are above 0 at level 0, but only a tech with a record counts.
    const BigValue effect = FindByCode(CurrentPlayer().PlayerKJList, item.Code) ? effectAt(tech.Level) : 0;
    GameHelper::SetMeshText(row.Find("名称txt"), item.Name);
    GameHelper::SetMeshText(row.Find("限制等级txt"),
                            fmt::format("LV.{}{}", tech.Level, limit ? " / " + PlainNumber(*limit) : ""));
    GameHelper::SetMeshText(row.Find("花费txt"),
                            "科技点：" + FormatNumberWithUnit(PrestigeActions::GetTechCost(item, step)));
    GameHelper::SetMeshText(row.Find("描述txt"), ReplaceAll(item.Description, "{0}", text(effect)));
    // The preview looks a whole step ahead: level 10 with a step of 100 shows the effect at level
    // 110. The sum saturates, so a very high level cannot wrap round to a negative one.
    GameHelper::SetMeshText(row.Find("下一级txt"),
                            "下一级：" + text(effectAt(SaturatingAdd(tech.Level, step))));
    GameHelper::SetText(row.Find("重置按钮/按钮文本"),
                        fmt::format("重置 {}/{}", tech.RefreshCount, Config::KJRefreshCount));
}

// The plain way checks and pays in one call, and the dialog stays open with fresh numbers. On a
// refusal the confirm box stays up.
void ZSFrmController::Rebirth() {
    if (!Succeeded(PrestigeActions::Rebirth())) return;
    SaveStore().SaveFileNew(true);
    Context().Home->UpdateResource();
    Context().Home->UpdatePlayerUI(FightState::Waiting);
    // PageShip can be null, so its redraw is skipped when there is no such page.
    if (ShipPage* ships = Context().PageShip) ships->Initialize();
    ShowData();
    RebirthBox().SetShown(false);
}

// The check comes before the ad, so none is shown for a rebirth that is not allowed. The payment
// itself waits for the reward, and unlike the plain way this one ends by closing the dialog.
void ZSFrmController::AskForAdRebirth() {
    if (!Succeeded(PrestigeActions::CheckRebirth())) return;
    Ad.SetRewardValue("", [this](const std::string&) {
        PrestigeActions::PayRebirth();
        SaveStore().SaveFileNew(true);
        Context().Home->UpdateResource();
        // After an absence during the ad, the layer is showing unclaimed earnings instead.
        if (Self().IsActive()) CloseDialog();
    });
    Ad.ShowAd();
}

void ZSFrmController::LevelUp(const std::string& code) {
    if (Succeeded(PrestigeActions::BuyTechLevels(code, Context().KJLevelValue))) OnTechChanged(code);
}

// The box opens only for a tech that may be reset, and the code is stored first because confirming
// reads it.
void ZSFrmController::AskForReset(const std::string& code) {
    if (!Succeeded(PrestigeActions::CheckTechReset(code))) return;
    refreshKJCode = code;
    ResetBox().SetShown(true);
}

// Runs after the ad and can still be refused, in which case nothing is saved or redrawn and the
// box stays open.
void ZSFrmController::Reset(const std::string& code) {
    if (!Succeeded(PrestigeActions::ResetTech(code))) return;
    // The ship list is rebuilt before OnTechChanged refreshes that page's totals.
    if (ShipPage* ships = Context().PageShip) ships->ShowShipList(true);
    OnTechChanged(code);
    ResetBox().SetShown(false);
}

// Shared end of a purchase and a reset, to be called after the player's tech has changed. Only the
// row of this tech is redrawn, so its row must exist from ShowList; the summary is drawn again
// because the points have moved.
void ZSFrmController::OnTechChanged(const std::string& code) {
    SaveStore().SaveFile();
    Context().Home->UpdateResource();
    if (ShipPage* ships = Context().PageShip) ships->UpdateTotalData();
    ShowData();
    UpdateKj(ContentTransform().Find(code), GetByCode(Context().KJList, code));
}

}  // namespace tolmira

/*
 * Draws the rune dialogs and sells the next tier. Each kind of rune builds a `draw` closure that
 * writes the stock line and rebuilds the tier rows, and passes it to Offer, which runs it at once
 * and again after each successful upgrade. FWBJFrmController serves two rune types: its Initialize
 * calls both InitializeBJ and InitializeKC, and the type check at the head of each lets at most
 * one go on. The tier lists are put into Context before the rows are drawn from them.
 */
#include "screens/runes/RuneDialogs.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "game/actions/RuneActions.h"
#include "game/rules/AttackHelper.h"
#include "game/rules/FWHelper.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

constexpr std::string_view kStock = "主边框/数量框/文本";
constexpr std::string_view kExplanation = "主边框/说明框/文本";

// Looked up by code at each use instead of being kept, so that a redraw after an upgrade shows the
// fragments that are left.
const PlayerFwModel& RuneOf(const std::string& code) {
    return GetByCode(CurrentPlayer().PlayerFwList, code);
}

// Appends the sign without scaling, so the value must already be in percent: 12.5 stands for
// 12.5%, not 0.125.
std::string Percent(double value) {
    return PlainNumber(value) + "%";
}

std::string ChanceText(std::string_view effect, double chance) {
    return fmt::format("触发{0}概率：{1}\n触发{0}后，从已激活{0}等级中随机触发一个，概率均等。", effect,
                       Percent(chance));
}

}  // namespace

void RuneDialog::Offer(const std::string& code, Callback draw, Callback update) {
    // Must come before the binding, which moves `draw` into the button's handler and leaves this
    // one unusable.
    draw();
    Bind("主边框/按钮框/升级按钮", [code, draw = std::move(draw), update = std::move(update)] {
        // After a refused upgrade neither the dialog nor the page behind it is redrawn.
        if (!Succeeded(RuneActions::Upgrade(code))) return;
        draw();
        // The opener may pass an empty callback, which must not be called.
        if (update) update();
    });
}

void RuneDialog::AddTier(std::string_view rowTemplate, const RuneTier& tier,
                         std::initializer_list<Cell> cells) const {
    // Whatever the template, its row needs the labels 名称, 碎片 and 激活状态, which are filled here for
    // each kind of rune.
    const Node row = Tiers().Instantiate(rowTemplate);
    row.SetName(tier.Name);
    GameHelper::SetText(row.Find("名称"), tier.Name);
    GameHelper::SetText(row.Find("碎片"), std::to_string(tier.ChipNum));
    const Node state = row.Find("激活状态");
    GameHelper::SetText(state, tier.StateName());
    GameHelper::SetTextColor(state, tier.StateColor());
    // The cells are written last, so a cell can replace a label set above. The speed dialog relies
    // on this to put its own text into 名称.
    for (const Cell& cell : cells) GameHelper::SetText(row.Find(cell.first), cell.second);
}

void FWBJFrmController::Initialize(std::string code, Callback update) {
    Self().Show();
    InitializeBJ(code, update);
    InitializeKC(code, update);
}

void FWBJFrmController::DrawHeadings(std::string_view title, std::string_view effect,
                                     std::string_view requirement) {
    SetText("主边框/标题txt", title);
    SetText("主边框/标题/倍数", effect);
    // The node names are fixed by the layout and do not follow the rune: for the mining ship, the
    // label 暴击率 carries the heading for the mining level.
    SetText("主边框/标题/暴击率", requirement);
}

void FWBJFrmController::InitializeBJ(const std::string& code, const Callback& update) {
    if (RuneOf(code).Type != RuneType::Crit) return;
    DrawHeadings("神暴升级", "暴击倍数", "暴击率");
    // The rounded rate is both printed and used to judge the tiers, so that the two agree: 12.3456
    // counts as 12.35 in both. The closure below captures it by value, so later redraws use the
    // same number.
    const double rate = RoundTo(AttackHelper::Instance().GetAttackModel().BJ.ToDouble(), 2);
    const auto draw = [this, code, rate] {
        SetText(kStock, fmt::format("神暴碎片 {}，当前暴击率：{}", RuneOf(code).ChipNum, Percent(rate)));
        // Read inside `draw`, unlike the rate, so a chance that changes with an upgrade shows at
        // once.
        SetText(kExplanation, ChanceText("神暴", FWHelper::Instance().GetFWRateModel().BJRate));
        ShowBJList(rate);
    };
    Offer(code, draw, update);
}

void FWBJFrmController::ShowBJList(double playerBjRate) {
    DestroyChild(Tiers());
    Context().FWBJList = FWHelper::Instance().GetBJList(playerBjRate);
    for (const BJModel& tier : Context().FWBJList) {
        AddTier("runes/CritTierRow", tier,
                {{"倍数", GameHelper::FormatNumberWithUnit(tier.DamageRate) + "倍"},
                 {"暴击率", Percent(tier.BJRate)}});
    }
}

void FWBJFrmController::InitializeKC(const std::string& code, const Callback& update) {
    if (RuneOf(code).Type != RuneType::MiningShip) return;
    DrawHeadings("矿船升级", "矿船上限", "需采矿等级");
    // This text is fixed, so it is written once and not in `draw`; the explanations of the other
    // runes contain a chance and have to be redrawn.
    SetText(kExplanation, "每级+15矿船上限");
    const auto draw = [this, code] {
        SetText(kStock, fmt::format("矿船碎片 {}，当前采矿等级：{}级", RuneOf(code).ChipNum,
                                    CurrentPlayer().CKLevel));
        // No rate is handed over here, unlike with the other runes; the mining level in the line
        // above is read again at each draw.
        ShowKCList();
    };
    Offer(code, draw, update);
}

void FWBJFrmController::ShowKCList() {
    DestroyChild(Tiers());
    Context().FWKCList = FWHelper::Instance().GetKCList();
    for (const KCModel& tier : Context().FWKCList) {
        AddTier(
            "runes/MiningTierRow", tier,
            {{"矿船数量", fmt::format("+{}艘", tier.KCNum)}, {"采矿等级", PlainNumber(tier.RequireCkLevel)}});
    }
}

void FWSDFrmController::Initialize(std::string code, Callback update) {
    Self().Show();
    const double rate = RoundTo(CurrentFightData().SD.ToDouble(), 2);
    const auto draw = [this, code, rate] {
        // The 1500% is only part of the text; the rate is not clamped to it here.
        SetText(kStock,
                fmt::format("神速碎片 {}，当前攻速：{}(1500%满)", RuneOf(code).ChipNum, Percent(rate)));
        SetText(kExplanation, ChanceText("神速", FWHelper::Instance().GetFWRateModel().SDRate));
        ShowList(rate);
    };
    Offer(code, draw, std::move(update));
}

void FWSDFrmController::ShowList(double playerRate) {
    DestroyChild(Tiers());
    Context().FWSDList = FWHelper::Instance().GetSDList(playerRate);
    for (const SDModel& tier : Context().FWSDList) {
        // The 名称 cell overwrites the plain name that AddTier has just set: a tier named A with 3
        // projectiles reads "A(x3子弹)". The 暴击率 label holds the required speed in this row.
        AddTier("runes/SpeedTierRow", tier,
                {{"名称", fmt::format("{}(x{}子弹)", tier.Name, tier.ProjectileNum)},
                 {"暴击率", Percent(tier.RequireSDRate)}});
    }
}

}  // namespace tolmira

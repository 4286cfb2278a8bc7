/*
 * Offers two exchanges that share one binding helper: each successful exchange shows its toast and
 * redraws both halves.
 */
#include "screens/prestige/ExchangeFrmController.h"

#include <fmt/core.h>

#include "core/Text.h"
#include "game/actions/PrestigeActions.h"
#include "state/GameGlobalContext.h"

namespace tolmira {

void ExchangeFrmController::Initialize() {
    InitAdExchange();
    InitLHExchange();
}

void ExchangeFrmController::InitAdExchange() {
    const GameFileModel2& player = CurrentPlayer();
    SetText("主边框/兑换轮回点/次数", fmt::format("已观看次数/需要次数  {}/{}", player.AdTotalCount,
                                                  PrestigeActions::GetRequiredAds()));
    SetText("主边框/兑换轮回点/兑换次数", fmt::format("兑换次数 {}", player.AdExchangeCount));
    BindExchange("主边框/兑换轮回点/兑换按钮", PrestigeActions::ExchangeAds, "获得1轮回点");
}

// OnBossKilled runs this too, so the point balance and the SWCount limit stay current under an
// open dialog.
void ExchangeFrmController::InitLHExchange() {
    const GameFileModel2& player = CurrentPlayer();
    SetText("主边框/兑换维度点/次数", fmt::format("当前轮回点/需要轮回点  {}/{}", PlainNumber(player.LHKJD),
                                                  PlainNumber(PrestigeActions::GetDimensionPointCost())));
    SetText("主边框/兑换维度点/兑换次数",
            fmt::format("已兑换次数/可兑换次数 {} / {}", player.SWExchangeCount, player.SWCount));
    BindExchange("主边框/兑换维度点/兑换按钮", PrestigeActions::ExchangeReincarnationPoints, "获得1维度点");
}

// The exchange is a plain function without arguments, so it must find the player itself. A refused
// one shows no toast and redraws nothing.
void ExchangeFrmController::BindExchange(std::string_view button, Outcome (*exchange)(), std::string toast) {
    Bind(button, [this, exchange, toast = std::move(toast)] {
        if (!Succeeded(exchange())) return;
        Msg(toast);
        // Both halves are redrawn because they are linked: the point gained from ads is the
        // currency of the second exchange.
        InitAdExchange();
        InitLHExchange();
    });
}

}  // namespace tolmira

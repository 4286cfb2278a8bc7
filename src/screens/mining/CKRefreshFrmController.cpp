/*
 * Shows two ways to refresh, each with its uses and limit, and reports the chosen type to the
 * opener's callback.
 */
#include "screens/mining/CKRefreshFrmController.h"

#include <fmt/core.h>

#include "game/actions/MiningActions.h"
#include "game/rules/CKHelper.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {

int CKRefreshFrmController::GetPlayerRefreshCount() {
    return MiningActions::StarCoinRefreshLimit();
}

void CKRefreshFrmController::Initialize(ChoiceCallback update) {
    const GameFileModel2& player = CurrentPlayer();
    Offer("星币刷新", PlanetRefresh::StarCoins, player.XQXbUpdateCount, GetPlayerRefreshCount(), update);
    Offer("广告刷新", PlanetRefresh::Ad, player.XQAdUpdateCount, Config::XQAdUpdateCount, update);
}

void CKRefreshFrmController::Offer(std::string_view button, int type, int used, int limit,
                                   const ChoiceCallback& update) {
    // The name serves both to find the button and to label it, so 1 use of 3 reads "星币刷新 1 / 3".
    const Node node = Find("内容框/按钮框").Find(button);
    GameHelper::SetButtonText(node, fmt::format("{} {} / {}", button, used, limit));
    GameHelper::AddListener(node, [this, type, update] {
        // The limit is checked again at the click, since the label keeps the numbers from the
        // opening. A failed check or an empty callback leaves the dialog open.
        if (!Succeeded(MiningActions::CheckRefreshLeft(type)) || !update) return;
        update(type);
        CloseDialog();
    });
}

}  // namespace tolmira

#include "screens/prestige/Game2FrmController.h"

#include "engine/Engine.h"
#include "game/actions/PrestigeActions.h"
#include "state/GameGlobalContext.h"

namespace tolmira {

void Game2FrmController::Initialize(Callback update) {
    Bind("内容框/按钮框/切换按钮", [this, update = std::move(update)] { Switch(update); });
}

void Game2FrmController::Switch(const Callback& update) {
    if (!Succeeded(PrestigeActions::SwitchToMap2())) return;
    // Asked for first, though it takes effect after the frame: the paused game saves nothing more.
    Engine::Current().Quit();
    Context().Home->UpdateResource();
    Context().Home->UpdatePlayerUI(FightState::Waiting);
    if (ShipPage* ships = Context().PageShip) ships->Initialize();
    CloseDialog();
    Msg("切换2.0成功");
    if (update) update();
}

}  // namespace tolmira

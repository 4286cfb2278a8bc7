/*
 * Draws one row per ship kind and turns taps on the build button into level purchases. A full draw
 * runs as a routine one frame later and passes each kind to `UpdateShip`, which fills its row.
 * After a purchase the same method refreshes just the bought row. The chosen level step is kept in
 * the global state, and the row figures are requested for that step, so changing it redraws the
 * rows.
 */
#include "screens/fleet/PageShipController.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Text.h"
#include "game/actions/ShipActions.h"
#include "game/framework/LevelStep.h"
#include "game/framework/PopFormController.h"
#include "game/framework/SoundManage.h"
#include "game/rules/ShipHelper.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

using GameHelper::FormatNumberWithUnit;

constexpr int kLargestStep = 100000;
// From this level on, a purchase shows the next kind at once.
constexpr int kLevelThatRevealsNext = 5;

std::string CodeOfShip(int index) {
    return std::to_string(Config::ShipCodeBase + index);
}

// The first kind needs no predecessor. Any other kind needs a player record of the kind before it
// with a level above 0, so a missing record counts as not bought.
bool IsListed(const ShipModel& ship) {
    const PlayerShipModel2* before = FindByCode(CurrentPlayer().PlayerShipList, CodeOfShip(ship.Index() - 1));
    return ship.Index() == 1 || (before && before->Level > 0);
}

}  // namespace

void PageShipController::OnShown() {
    Context().PageShip = this;
    Initialize();
}

void PageShipController::Initialize() {
    DestroyChild(Rows());
    UpdateTotalData();
    DrawStep();
    Bind("标题框/升级挡位边框/挡位按钮btn", [this] {
        Context().ShipLevelValue = NextLevelStep(Context().ShipLevelValue, kLargestStep);
        DrawStep();
        ShowShipList(false);
    });
    Bind("标题框/升级挡位边框/旗舰编队", [this] {
        Context().PopFrm->PopShipWorkFrm([this] {
            ShowShipList(false);
            UpdateTotalData();
        });
    });
    ShowShipList(true);
}

void PageShipController::DrawStep() {
    SetText("标题框/升级挡位边框/挡位按钮btn/文本txt", LevelStepText(Context().ShipLevelValue));
}

void PageShipController::UpdateTotalData() {
    SetText("标题框/秒伤边框/秒伤txt", "秒伤\n" + FormatNumberWithUnit(CurrentFightData().GJ));
    SetText("标题框/升级挡位边框/旗舰编队/文本",
            fmt::format("旗舰编队\n{}/{}", CurrentPlayer().CountDeployedShips(),
                        PlainNumber(Context().GetCurrentQJ().Attributes().ZH)));
}

void PageShipController::ShowShipList(bool isCreate) {
    StartRoutine(DrawRows(isCreate));
}

// Rows are named by ship code. A refresh finds them again by that name, so it needs an earlier
// creating draw.
Task<> PageShipController::DrawRows(bool isCreate) {
    co_await NextFrame();
    // Cleared again after the wait: if two creating draws start in one frame, the second removes
    // the rows that the first made.
    if (isCreate) DestroyChild(Rows());
    // A copy, so that sorting leaves the shared list in its own order.
    std::vector<ShipModel> ships = Context().ShipList;
    std::ranges::stable_sort(ships, std::greater(), &ShipModel::Code);
    for (const ShipModel& ship : ships) {
        const Node row = isCreate ? Rows().Instantiate("fleet/ShipRow") : Rows().Find(ship.Code);
        row.SetName(ship.Code);
        UpdateShip(ship.Code, row, IsListed(ship));
    }
}

// With an empty `shipObject` the row is looked up by code, and a code without a row is ignored. A
// hidden row is still filled.
void PageShipController::UpdateShip(const std::string& code, Node shipObject, bool isShow) {
    const Node row = shipObject ? shipObject : Rows().TryFind(code);
    if (!row) return;
    row.SetActive(isShow);
    row.Find("飞船解锁").Hide();

    const ShipDataModel ship = ShipHelper::Instance().GetShipData(code, Context().ShipLevelValue);
    const Node panel = row.Find("飞船数据");
    panel.Show();
    panel.Find("图标").SetSprite("飞船4/" + code);
    GameHelper::SetText(panel.Find("名称txt"), ship.Name + "【" + ship.TypeName + "】");
    GameHelper::SetText(panel.Find("等级txt"), fmt::format("LV.{}", ship.Level));
    GameHelper::SetText(panel.Find("攻击txt"), "攻击：" + FormatNumberWithUnit(ship.GJ));
    GameHelper::SetText(panel.Find("上阵txt"), fmt::format("编队数量：{}/{}", ship.OnNum, ship.Num));
    GameHelper::SetText(panel.Find("花费txt"), "金币\n" + FormatNumberWithUnit(ship.Used));
    GameHelper::AddListener(panel.Find("建造按钮btn"), [this, code] { UpdateShipLevelEvent(code); });
}

void PageShipController::UpdateShipLevelEvent(const std::string& code) {
    if (!Succeeded(ShipActions::BuyLevels(code, Context().ShipLevelValue))) return;
    AfterPurchase(code);
    // Below this level the next kind waits for a full draw. Going from level 0 to 1 leaves its row
    // hidden until `DrawRows` runs again, though `IsListed` already accepts it; reaching level 5
    // shows it here.
    if (GetByCode(CurrentPlayer().PlayerShipList, code).Level >= kLevelThatRevealsNext) {
        // After the last kind this code names no row, and `UpdateShip` returns.
        UpdateShip(CodeOfShip(GetByCode(Context().ShipList, code).Index() + 1), {}, true);
    }
}

void PageShipController::UnlockShipEvent(const std::string& code) {
    if (Succeeded(ShipActions::Unlock(code))) AfterPurchase(code);
}

void PageShipController::AfterPurchase(const std::string& code) {
    SaveStore().SaveFile();
    Context().Home->UpdateResource();
    UpdateShip(code, {}, true);
    UpdateTotalData();
    SoundManage::PlayButtonClickClip();
}

}  // namespace tolmira

/*
 * Draws the mining page from the player's data and keeps it current through a one-second ticker.
 * Player actions and ticks both go through MiningActions or CKHelper first, then save where
 * needed, and then redraw the parts that changed. Planet rows are rebuilt by a routine that spans
 * a frame, while smaller changes are drawn into the existing rows. Ship rows are named by kind and
 * planet rows by kind and index, and the redraws rely on these names to match rows to data.
 */
#include "screens/mining/PageCKController.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "game/actions/MiningActions.h"
#include "game/framework/PopFormController.h"
#include "game/rules/CKHelper.h"
#include "screens/ads/AdController.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

using GameHelper::FormatNumberWithUnit;
using GameHelper::SetMeshText;

// The index is part of the name because the code alone is the kind's key: kind "A" at index 2
// gives "A_2".
std::string RowName(const PlayerXqModel2& planet) {
    return fmt::format("{}_{}", planet.Code, planet.Index);
}

// Never negative, although the clock may have been set back.
int SecondsMined(const PlayerXqModel2& planet) {
    // A planet without a start time falls back to the same `now`, which gives 0 seconds. A start
    // 90 seconds ago gives 90, and one in the future is raised to 0.
    const DateTime now = Clock::Now();
    return std::max(0, RoundToInt(ToSeconds(now - planet.StartTime.Or(now))));
}

// IsCollect decides the whole row: an idle planet shows dashes for the mining values and the
// dispatch button, a mined one shows its values and the recall button.
void DrawMining(const Node& row, const PlayerXqModel2& planet) {
    const auto drawIfMined = [&](std::string_view label, const std::string& text) {
        SetMeshText(row.Find(label), planet.IsCollect ? text : "-");
    };
    SetMeshText(row.Find("储备量"),
                FormatNumberWithUnit(planet.LeftNum) + "/" + FormatNumberWithUnit(planet.Num));
    drawIfMined("已采集数量", FormatNumberWithUnit(planet.CurrentCollectNum));
    drawIfMined("矿船数量", std::to_string(MiningActions::CountShips(planet.ShipList)));
    drawIfMined("采集时间", fmt::format("{}s", SecondsMined(planet)));
    row.Find("派遣按钮").SetActive(!planet.IsCollect);
    row.Find("撤回按钮").SetActive(planet.IsCollect);
}

}  // namespace

int PageCKController::GetPlayerRefreshCount() {
    return MiningActions::StarCoinRefreshLimit();
}

int PageCKController::GetShipLimit(const std::string& /*code*/) {
    return MiningActions::ShipLimit();
}

// Answers with a price, not with a number of ships in use.
BigValue PageCKController::GetUsed(const std::string& code) {
    return MiningActions::ShipPrice(code);
}

// Runs each time the page is shown. Energy and an overdue refresh are settled before anything is
// drawn, so the first picture already includes the time spent hidden. The planet list can be
// replaced directly here, because RebuildPlanets is started further down anyway.
void PageCKController::Initialize() {
    MiningActions::GainEnergy();
    if (MiningActions::IsRefreshDue()) CKHelper::Instance().UpdatePlayerXqList(PlanetRefresh::Timed);
    DrawEnergy();
    DrawCountdown();
    DrawRefreshButton();
    Bind("列表框/顶部数据/按钮框/刷新按钮", [this] { OfferRefresh(); });
    Bind("标题框/帮助", [] { Context().PopFrm->PopCKHelperFrm(); });
    UpdateResource();
    ShowCkShipList();
    StartRoutine(RebuildPlanets());
    EverySecond([this] { UpdateCkData(); });
}

void PageCKController::OnHidden() {
    // Hiding drops a timed refresh that is waiting for its frame.
    Context().IsCkRefresh = false;
}

void PageCKController::UpdateCkData() {
    DrawCountdown();
    // A due refresh takes over the tick: energy and ore wait for a later one, and the planets are
    // not drawn in place while their rows are being replaced.
    if (MiningActions::IsRefreshDue()) return StartRoutine(RefreshOnTime());
    if (MiningActions::GainEnergy()) DrawEnergy();
    // Ticks that bring in no ore end here, which spares the file and the rows a needless write and
    // redraw.
    if (!MiningActions::CollectOre()) return;
    SaveStore().SaveFile();
    ShowXqShipList(false);
    DrawShipCounts();
}

Task<> PageCKController::RefreshOnTime() {
    CKHelper::Instance().UpdatePlayerXqList(PlanetRefresh::Timed);
    // Stays set across the frame that RebuildPlanets waits for. If the page is hidden in that
    // frame, the reset below is not reached, and OnHidden does it instead.
    Context().IsCkRefresh = true;
    DrawCountdown();
    co_await RebuildPlanets();
    Context().IsCkRefresh = false;
    ShowCkShipList();
    UpdateResource();
}

// Clears the old rows at once and builds the new ones a frame later. A tick in between may call
// ShowXqShipList(false), which therefore has to cope with missing rows.
Task<> PageCKController::RebuildPlanets() {
    DestroyChild(PlanetRows());
    co_await NextFrame();
    ShowXqShipList(true);
}

void PageCKController::BuyShip(const std::string& code) {
    if (!Succeeded(MiningActions::BuyShip(code))) return;
    SaveStore().SaveFile();
    Context().Home->UpdateResource();
    DrawShipCounts();
}

// The index goes along with the code because several planets can share a kind.
void PageCKController::ReturnBackShip(const std::string& code, int index) {
    if (!Succeeded(MiningActions::Recall(code, index))) return;
    SaveStore().SaveFile();
    CKShipMissionUpdate();
}

void PageCKController::CKShipMissionUpdate() {
    DrawEnergy();
    DrawShipCounts();
    // The rows are kept and drawn again in place, which also swaps their dispatch and recall
    // buttons.
    ShowXqShipList(false);
    UpdateResource();
}

void PageCKController::OfferRefresh() {
    // Stops before the dialog opens when the combined uses are spent; the dialog then checks the
    // limit of the single type that is picked.
    if (MiningActions::RefreshesUsed() >= MiningActions::RefreshLimit()) return Msg("达到上限");
    Context().PopFrm->PopCKRefreshFrm([this](int type) { OnRefreshChosen(type); });
}

// The two ways differ in when the planets change: star coins are settled by one call right here,
// while an ad replaces the planets only in its reward callback. The limit is checked before the ad
// is shown, so a player with no ad refresh left does not watch one for nothing.
void PageCKController::OnRefreshChosen(int type) {
    if (type == PlanetRefresh::StarCoins) {
        if (Succeeded(MiningActions::RefreshForStarCoins())) AfterPaidRefresh();
    } else if (Succeeded(MiningActions::CheckRefreshLeft(PlanetRefresh::Ad))) {
        Ad.SetRewardValue("", [this](const std::string&) {
            CKHelper::Instance().UpdatePlayerXqList(PlanetRefresh::Ad);
            AfterPaidRefresh();
        });
        Ad.ShowAd();
    }
}

// Shared end of both paid ways, to be called once the new planets are in the player's data, since
// it saves that data and rebuilds the rows from it.
void PageCKController::AfterPaidRefresh() {
    SaveStore().SaveFile();
    Context().Home->UpdateResource();
    DrawRefreshButton();
    DrawCountdown();
    StartRoutine(RebuildPlanets());
}

void PageCKController::UpdateResource() {
    const GameFileModel2& player = CurrentPlayer();
    const CKHelper& rules = CKHelper::Instance();
    Context().Home->UpdateResource();
    SetText("标题框/队列/文本",
            fmt::format("队列 {}/{}", MiningActions::TeamsOut(), rules.GetCKQueueLimit()));
    SetText("列表框/顶部数据/按钮框/等级边框/文本",
            fmt::format("采矿LV.{}\n经验：{}/{}", player.CKLevel, PlainNumber(RoundTo(player.CKLevelExp, 1)),
                        PlainNumber(rules.GetNextLevelExp(player.CKLevel))));
}

void PageCKController::DrawEnergy() {
    const int cap = CKHelper::Instance().GetCKNLLimit();
    const Node bar = Find("列表框/顶部数据/能量值");
    bar.SetRange(0, cap);
    bar.SetValue(CurrentPlayer().CKNL);
    SetMeshText(bar.Find("文本"), fmt::format("能量值：{}/{}", CurrentPlayer().CKNL, cap));
}

void PageCKController::DrawCountdown() {
    SetText("列表框/顶部数据/按钮框/刷新倒计时", CKHelper::Instance().GetRefreshFormattedTime().Text);
}

void PageCKController::DrawRefreshButton() {
    SetText("列表框/顶部数据/按钮框/刷新按钮/文本",
            fmt::format("刷新（{}/{}）", MiningActions::RefreshesUsed(), MiningActions::RefreshLimit()));
}

void PageCKController::ShowCkShipList() {
    DestroyChild(ShipRows());
    for (const CKShipModel& kind : Context().CKShipList) {
        const Node row = ShipRows().Instantiate("mining/MiningShipRow");
        row.SetName(kind.Code);
        SetMeshText(row.Find("属性/名称txt"), "<b>名称</b>：" + kind.Name);
        SetMeshText(row.Find("属性/秒产txt"), "<b>挖矿效率</b>：" + PlainNumber(kind.CKRate));
        SetMeshText(row.Find("属性/建造txt"), "<b>价格</b>：" + FormatNumberWithUnit(kind.JB) + "/艘");
        // The code is copied into the listener, which outlives this loop and its reference.
        GameHelper::AddListener(row.Find("按钮框/购买按钮"), [this, code = kind.Code] { BuyShip(code); });
    }
    DrawShipCounts();
}

void PageCKController::DrawShipCounts() {
    // The row name set in ShowCkShipList is the kind's code, so the counts can be redrawn without
    // building the rows again.
    for (const Node& row : ShipRows().Children()) {
        const PlayerCkShipModel2 ships = MiningActions::ShipsOf(row.Name());
        SetMeshText(row.Find("属性/数量txt"),
                    fmt::format("<b>数量</b>：{}/{}/{}", ships.Num, ships.CkNum, GetShipLimit(ships.Code)));
    }
}

void PageCKController::ShowXqShipList(bool isCreate) {
    if (isCreate) DestroyChild(PlanetRows());
    // A copy is sorted, so the order in the player's own list stays as it is. Planets with the
    // same index keep their stored order.
    std::vector<PlayerXqModel2> planets = CurrentPlayer().PlayerXqList;
    std::ranges::stable_sort(planets, {}, &PlayerXqModel2::Index);
    // The rows are missing for the one frame in which they are being rebuilt.
    for (const PlayerXqModel2& planet : planets)
        DrawMining(isCreate ? CreatePlanetRow(planet) : PlanetRows().TryFind(RowName(planet)), planet);
}

Node PageCKController::CreatePlanetRow(const PlayerXqModel2& planet) {
    // Also a copy: the planet's own quality replaces the one in the table entry, and this must
    // happen before the name and the colour are read from it.
    XqModel kind = GetByCode(Context().XqList, planet.Code);
    kind.QualityType = planet.QualityType;

    Node row = PlanetRows().Instantiate("mining/PlanetRow");
    row.SetName(RowName(planet));
    row.SetProperty("planetType", static_cast<double>(kind.Type));
    SetMeshText(row.Find("星球名称"), fmt::format("{}[{}]", kind.TypeName(), kind.QualityType));
    GameHelper::SetMeshTextColor(row.Find("星球名称"), kind.QualityTypeColor());
    // Code and index are captured by value because `planet` belongs to the sorted copy in
    // ShowXqShipList, which is gone when the button is pressed.
    GameHelper::AddListener(row.Find("派遣按钮"), [this, code = planet.Code, index = planet.Index] {
        Context().PopFrm->PopCkShipFrm(code, index, [this] { CKShipMissionUpdate(); });
    });
    GameHelper::AddListener(row.Find("撤回按钮"), [this, code = planet.Code, index = planet.Index] {
        ReturnBackShip(code, index);
    });
    return row;
}

}  // namespace tolmira

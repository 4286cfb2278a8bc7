/*
 * Runs the mining ships: buying them, sending them to planets, and turning elapsed time into
 * energy and ore. A ship is either idle, in Num, or out, in CkNum, and Dispatch moves it from one
 * to the other. Gains are measured from stamps in the save, and a stamp moves on only when
 * something was gained, so no stretch of time is paid twice. CollectOre is the regular way into
 * Collect; Recall uses it only after a long gap.
 */
#include "game/actions/MiningActions.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Money.h"
#include "core/Numbers.h"
#include "game/rules/CKHelper.h"
#include "game/rules/FWHelper.h"
#include "game/rules/TechHelpers.h"
#include "game/rules/VipHelper.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira::MiningActions {
namespace {

// Ore that was left uncollected for this long was mined during an absence from the page.
constexpr std::int64_t kAbsenceSeconds = 60;

// Whole units; negative while the clock is behind the stamp.
template <class Unit>
std::int64_t Since(const StoredDate& stamp) {
    // An unset stamp falls back to now and gives 0. The cast drops the fraction, so 119 seconds
    // are 1 minute.
    const DateTime now = Clock::Now();
    return std::chrono::duration_cast<Unit>(now - stamp.Or(now)).count();
}

std::int64_t UncollectedSeconds(const PlayerXqModel2& planet) {
    return Since<std::chrono::seconds>(planet.LastUpdateTime);
}

// How long after the planet's last collection the mining boost lasts. An absence uses up no more of it than
// the hours that count.
double BoostedSeconds(const PlayerXqModel2& planet) {
    const PlayerBufferModel2* boost = FindByType(CurrentPlayer().PlayerBufferList, BoostType::Mining);
    if (!boost || boost->Time <= 0) return 0;
    const DateTime now = Clock::Now();
    // Counts from the planet's last collection, not from now. If that was 20 seconds before
    // AccountedUntil and 100 seconds of boost remain, the boost covers 120 seconds; if it was 20
    // seconds after, 80.
    const double played = ToSeconds(Context().AccountedUntil.Or(now) - planet.LastUpdateTime.Or(now));
    return std::max(0.0, played + std::min(boost->Time, ToSeconds(std::chrono::hours(Config::OffLineTime))));
}

void Collect(PlayerXqModel2& planet) {
    const auto seconds = static_cast<double>(UncollectedSeconds(planet));
    // Returning early leaves the stamp alone, so a part of a second keeps adding up until the next
    // call, and a clock that is behind loses nothing.
    if (seconds < 1 || planet.LeftNum <= 0) return;
    const CKHelper& rules = CKHelper::Instance();
    const double boosted = std::min(BoostedSeconds(planet), seconds);
    // The span is split between two rates: with 300 seconds elapsed and 120 of them boosted, 120
    // run at the boosted rate and 180 at the plain one.
    const double mined =
        rules.GetTeamRate(planet, true) * boosted + rules.GetTeamRate(planet, false) * (seconds - boosted);
    // A planet gives no more than it has left, so LeftNum ends at 0 and not below.
    const double amount = std::min(mined, planet.LeftNum);
    planet.LastUpdateTime = Clock::Now();
    planet.CurrentCollectNum += amount;
    planet.LeftNum -= amount;
}

Outcome CheckDispatch(const PlayerXqModel2* planet, const StoredDate& offeredAt, const Team& team) {
    if (Context().IsCkRefresh) return Outcome::Refused("采矿自动刷新中，请重新派遣");
    if (!planet || planet->IsCollect || offeredAt != CurrentPlayer().CKRefreshStartTime)
        return Outcome::Refused("星球已刷新，请关闭重新派遣");
    if (CurrentPlayer().CKNL < Config::CKNLUsedPreOne)
        return Outcome::Refused(fmt::format("能量不足{}点", Config::CKNLUsedPreOne));
    if (TeamsOut() >= CKHelper::Instance().GetCKQueueLimit()) return Outcome::Refused("采矿队列不足");
    if (team.empty()) return Outcome::Refused("请选择采矿飞船");
    // Comparing entry by entry is enough only because a team names each kind once. A kind that was
    // never bought has 0 idle ships and is refused here, so Dispatch can count on finding a record
    // for each entry.
    if (FindFirst(team, [](const auto& ships) { return ships.Num > ShipsOf(ships.Code).Num; }))
        return Outcome::Refused("超过最大数量");
    return CheckTeamSize(CountShips(team));
}

}  // namespace

int ShipLimit() {
    // The bonuses may bring a fraction, and the sum is rounded up: 100.2 allows 101 ships.
    return TruncateToInt(std::ceil(Config::CKShipLimit + KJHelper::Instance().GetKJData().CKAddLimit +
                                   FWHelper::Instance().GetKCModel()));
}

PlayerCkShipModel2 ShipsOf(const std::string& code) {
    const PlayerCkShipModel2* ships = FindByCode(CurrentPlayer().PlayerCkShipList, code);
    return ships ? *ships : PlayerCkShipModel2{code};
}

BigValue ShipPrice(const std::string& code) {
    return GetByCode(Context().CKShipList, code).JB;
}

Outcome BuyShip(const std::string& code) {
    GameFileModel2& player = CurrentPlayer();
    const BigValue price = ShipPrice(code);
    if (player.NewJB < price) return Outcome::Refused("金币不足");
    const PlayerCkShipModel2* ships = FindByCode(player.PlayerCkShipList, code);
    // Ships that are out count as well, so sending a team away makes no room to buy more.
    if (ships && SaturatingAdd(ships->Num, ships->CkNum) >= ShipLimit()) return Outcome::Refused("达到上限");

    // `ships` must not be used from here on: adding a record may move the others in memory.
    Increase(FindOrAdd(player.PlayerCkShipList, {code}).Num);
    Money::Debit(player.NewJB, price);
    return Outcome::Done();
}

bool GainEnergy() {
    GameFileModel2& player = CurrentPlayer();
    const std::int64_t room = std::int64_t{CKHelper::Instance().GetCKNLLimit()} - player.CKNL;
    // With 95 of 100 energy and 12 minutes gone, the gain is 5. The stamp then moves to now, so
    // the other 7 minutes are dropped. Energy above the limit makes the room negative, and nothing
    // is gained.
    const std::int64_t gain = std::min(Since<std::chrono::minutes>(player.CKNLUpdateTime), room);
    // The stamp stays while the energy is full, so those minutes still count once some is spent.
    if (gain < 1) return false;
    Increase(player.CKNL, ClampToInt(gain));
    player.CKNLUpdateTime = Clock::Now();
    return true;
}

bool CollectOre() {
    for (PlayerXqModel2& planet : CurrentPlayer().PlayerXqList) {
        if (planet.IsCollect) Collect(planet);
    }
    return TeamsOut() > 0;
}

int TeamsOut() {
    return ClampToInt(std::ranges::count(CurrentPlayer().PlayerXqList, true, &PlayerXqModel2::IsCollect));
}

int CountShips(const Team& team) {
    int total = 0;
    for (const PlayerXqShipModel2& ships : team) Increase(total, ships.Num);
    return total;
}

Outcome CheckTeamSize(int ships) {
    const int limit = CKHelper::Instance().GetPreDuiWuNum();
    return ships > limit ? Outcome::Refused(fmt::format("单次派遣矿船超过上限[{}]", limit)) : Outcome::Done();
}

Outcome Dispatch(const std::string& code, int index, const StoredDate& offeredAt, Team team) {
    GameFileModel2& player = CurrentPlayer();
    PlayerXqModel2* planet = CKHelper::Instance().FindPlanet(code, index);
    // Empty entries go before the checks, so a team made of nothing else is refused as having no
    // ships.
    std::erase_if(team, [](const PlayerXqShipModel2& ships) { return ships.Num <= 0; });
    if (Outcome allowed = CheckDispatch(planet, offeredAt, team); !allowed) return allowed;

    for (const PlayerXqShipModel2& sent : team) {
        PlayerCkShipModel2& ships = GetByCode(player.PlayerCkShipList, sent.Code);
        ships.Num -= sent.Num;
        Increase(ships.CkNum, sent.Num);
    }
    // The team is moved away only after the loop above has read it.
    planet->ShipList = std::move(team);
    planet->IsCollect = true;
    // Mining time starts at the dispatch; with an older LastUpdateTime, the first collection would
    // pay for time before the team arrived.
    planet->StartTime = planet->LastUpdateTime = Clock::Now();
    player.CKNL -= Config::CKNLUsedPreOne;
    return Outcome::Done();
}

Outcome Recall(const std::string& code, int index) {
    PlayerXqModel2* planet = CKHelper::Instance().FindPlanet(code, index);
    // A recall pays what the page shows. But the page catches up with an absence only at its first tick, and
    // a quicker tap must not forfeit hours of mining.
    if (planet && planet->IsCollect && UncollectedSeconds(*planet) >= kAbsenceSeconds) Collect(*planet);
    // Collecting comes before the return, as the rate is worked out from the team still on the
    // planet. A planet that is missing or not being mined skips the collection.
    return CKHelper::Instance().ReturnBackCKShip(code, index) ? Outcome::Done() : Outcome::Refused();
}

bool IsRefreshDue() {
    return CKHelper::Instance().GetRefreshFormattedTime().Seconds <= 0;
}

int StarCoinRefreshLimit() {
    return Config::XQXbUpdateCount + VipHelper::Instance().GetVipData().XBRefreshXQCount;
}

int RefreshesUsed() {
    return SaturatingAdd(CurrentPlayer().XQAdUpdateCount, CurrentPlayer().XQXbUpdateCount);
}

int RefreshLimit() {
    return Config::XQAdUpdateCount + StarCoinRefreshLimit();
}

Outcome CheckRefreshLeft(int type) {
    const GameFileModel2& player = CurrentPlayer();
    // Any type other than StarCoins is judged by the ad count.
    const bool isLeft = type == PlanetRefresh::StarCoins ? player.XQXbUpdateCount < StarCoinRefreshLimit()
                                                         : player.XQAdUpdateCount < Config::XQAdUpdateCount;
    return isLeft ? Outcome::Done() : Outcome::Refused("达到上限");
}

Outcome RefreshForStarCoins() {
    if (Outcome allowed = CheckRefreshLeft(PlanetRefresh::StarCoins); !allowed) return allowed;
    if (CurrentPlayer().XB < kRefreshPrice) return Outcome::Refused(fmt::format("星币不足{}", kRefreshPrice));

    CurrentPlayer().XB -= kRefreshPrice;
    CKHelper::Instance().UpdatePlayerXqList(PlanetRefresh::StarCoins);
    return Outcome::Done();
}

}  // namespace tolmira::MiningActions

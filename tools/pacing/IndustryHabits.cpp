/*
 * Runs the mining side of the simulated player: gold buys mining ships, teams of them bring in
 * ore, and ore becomes copies of the newest ship kind. Small helpers read the save and the game
 * tables at each call, so a step sees what the one before it left. NewestKind links the two ends:
 * its ore cost steers the choice of planet, and its parts are what gets built. A purchase enters
 * the journal only after the game's own action has reported success.
 */
#include <array>
#include <cmath>
#include <tuple>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "game/actions/FactoryActions.h"
#include "game/actions/MiningActions.h"
#include "game/actions/RuneActions.h"
#include "game/actions/ShipActions.h"
#include "game/rules/CKHelper.h"
#include "pacing/Habits.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira::Pacing {
namespace {

// A mining ship is bought once the purse holds its price so many times.
constexpr double kPursePerMiningShip = 2;

// Copper, silver and gold, in the order of their planet types.
using Ores = std::array<double, 3>;

Ores Stock() {
    return {CurrentPlayer().Tong, CurrentPlayer().Yin, CurrentPlayer().Jin};
}

// Parts of another ship type count zero. A ship with 2 of a part at 30 copper and 1 of a part at
// 50 costs 2 * 30 + 1 * 50 = 110 copper.
Ores CostOf(const ShipModel& ship) {
    Ores cost{};
    for (const ComponentModel& part : Context().ComponentList) {
        const int count = part.Type == ship.Type ? ship.PartCount(part.ComponentType) : 0;
        cost = {cost[0] + count * part.Tong, cost[1] + count * part.Yin, cost[2] + count * part.Jin};
    }
    return cost;
}

// The last kind ever bought: ships are kept through every prestige step.
const ShipModel& NewestKind() {
    // The first row stands in when nothing is owned; after that the last owned row in table order
    // wins.
    const ShipModel* newest = &Context().ShipList.front();
    for (const ShipModel& row : Context().ShipList) {
        if (GetByCode(CurrentPlayer().PlayerShipList, row.Code).Num > 0) newest = &row;
    }
    return *newest;
}

std::vector<CKShipModel> MiningKindsBestFirst() {
    std::vector<CKShipModel> kinds = Context().CKShipList;
    std::ranges::stable_sort(kinds, std::greater(), &CKShipModel::CKRate);
    return kinds;
}

// The best idle ships, leaving as many for each of the teams that follow.
MiningActions::Team PickTeam(int teamsLeft) {
    MiningActions::Team team;
    int room = CKHelper::Instance().GetPreDuiWuNum();
    for (const CKShipModel& kind : MiningKindsBestFirst()) {
        // The share is rounded up: 7 ships with 3 teams left give (7 + 2) / 3 = 3, or less if the
        // team has less room.
        const int count = std::min(room, (MiningActions::ShipsOf(kind.Code).Num + teamsLeft - 1) / teamsLeft);
        team.push_back({kind.Code, count});
        room -= count;
    }
    return team;
}

// Star coins first; then the ore that the newest kind lacks most and no team is on; then the richest planet.
const PlayerXqModel2* PickPlanet(bool isForTheNight) {
    const auto typeOf = [](const PlayerXqModel2& planet) {
        return GetByCode(Context().XqList, planet.Code).Type;
    };
    const Ores cost = CostOf(NewestKind());
    const std::vector<PlayerXqModel2>& planets = CurrentPlayer().PlayerXqList;
    const auto appeal = [&](const PlayerXqModel2& planet) {
        const int type = typeOf(planet);
        const bool isOpen =
            !planet.IsCollect && planet.LeftNum > 0 && !(isForTheNight && type == PlanetType::Mystery);
        const auto teams = std::ranges::count_if(
            planets, [&](const PlayerXqModel2& other) { return other.IsCollect && typeOf(other) == type; });
        // Ships that the stock already pays for: 300 ore at 100 a ship is 3. A type outside the
        // three ores gets -1, so it beats them when equally many teams are out. The floor of 1
        // avoids dividing by zero.
        const double shipsPaid = EntryOr(Stock(), type, -1) / std::max(EntryOr(cost, type, 1), 1.0);
        // Compared from left to right: open before closed, then fewer teams on the type, then
        // fewer ships paid for, then the larger LeftNum.
        return std::tuple(isOpen, -teams, -shipsPaid, planet.LeftNum);
    };
    const auto best = std::ranges::max_element(planets, {}, appeal);
    // With no open planet the maximum is a closed one, so openness is checked again.
    return best != planets.end() && std::get<0>(appeal(*best)) ? &*best : nullptr;
}

void DeployNewestFirst(double command) {
    // With command 10, 6 ships of the last kind in the list and 7 of the one before, the counts
    // are 6 and 4. Kinds left without room are entered as 0.
    std::map<std::string, int> counts;
    int room = TruncateToInt(command);
    const std::vector<PlayerShipModel2>& ships = CurrentPlayer().PlayerShipList;
    for (auto ship = ships.rbegin(); ship != ships.rend(); ++ship) {
        counts[ship->Code] = std::min(ship->Num, room);
        room -= counts[ship->Code];
    }
    std::ignore = ShipActions::SetFormation(counts);
}

}  // namespace

void BuyMiningShips(Journal& journal) {
    // Places in all teams together, filled from the best kind down. With 5 a team, 3 teams and 10
    // of the best kind owned, 5 more of it may be bought. Once places reach zero or less, no worse
    // kind is bought.
    int places = CKHelper::Instance().GetPreDuiWuNum() * CKHelper::Instance().GetCKQueueLimit();
    for (const CKShipModel& kind : MiningKindsBestFirst()) {
        const PlayerCkShipModel2 owned = MiningActions::ShipsOf(kind.Code);
        places -= owned.Num + owned.CkNum;
        const BigValue purse = kind.JB * kPursePerMiningShip;
        for (; places > 0 && CurrentPlayer().NewJB >= purse && MiningActions::BuyShip(kind.Code); --places)
            journal.Buy("ckship", kind.Code);
    }
}

void RegroupMiners(Journal& journal, bool isForTheNight) {
    const CKHelper& rules = CKHelper::Instance();
    MiningActions::GainEnergy();
    MiningActions::CollectOre();
    // With 3 teams at 10 energy each, a round by day needs 60 and the one for the night 30. Below
    // that the teams stay where they are.
    const int teams = rules.GetCKQueueLimit();
    // By day, one round's energy is kept for the night.
    if (CurrentPlayer().CKNL < teams * Config::CKNLUsedPreOne * (isForTheNight ? 1 : 2)) return;

    for (const PlayerXqModel2& planet : std::vector(CurrentPlayer().PlayerXqList))
        std::ignore = MiningActions::Recall(planet.Code, planet.Index);
    // The refresh comes before offeredAt is read, so the dispatches carry the date that goes with
    // the list they choose from.
    if (MiningActions::IsRefreshDue()) rules.UpdatePlayerXqList(PlanetRefresh::Timed);
    const StoredDate offeredAt = CurrentPlayer().CKRefreshStartTime;
    // As left falls, PickTeam splits the ships among fewer teams, and the last may take all that
    // fit. The first failure ends the round.
    for (int left = teams; left > 0; --left) {
        const PlayerXqModel2* planet = PickPlanet(isForTheNight);
        if (!planet || !MiningActions::Dispatch(planet->Code, planet->Index, offeredAt, PickTeam(left)))
            return;
        journal.Buy("xq", planet->Code);
        journal.Reach(Milestone::MiningTeam);
    }
}

void AssembleShips(Journal& journal) {
    const ShipModel& kind = NewestKind();
    const PlayerShipModel2 ship = GetByCode(CurrentPlayer().PlayerShipList, kind.Code);
    if (ship.Level == 0) return;

    const double command = Context().GetCurrentQJ().Attributes().ZH;
    const Ores cost = CostOf(kind);
    double count = command - ship.Num;
    // The scarcest ore sets the limit: with command 20, 12 ships held and ore for 5, count falls
    // from 8 to 5. An ore the ship does not need is skipped, which also avoids dividing by zero.
    for (std::size_t ore = 0; ore < cost.size(); ++ore) {
        if (cost[ore] > 0) count = std::min(count, std::floor(Stock()[ore] / cost[ore]));
    }
    if (count < 1) return;

    for (const ComponentModel& part : Context().ComponentList) {
        const int needed = part.Type == kind.Type ? kind.PartCount(part.ComponentType) : 0;
        if (needed > 0 && FactoryActions::BuildParts(part.Code, count * needed))
            journal.Buy("component", part.Code);
    }
    if (FactoryActions::AssembleShips(kind.Code, TruncateToInt(count)))
        journal.Reach(Milestone::AssembledShip);
    // Runs even when the assembly was refused, so the formation still follows the current command.
    DeployNewestFirst(command);
}

void UpgradeRunes(Journal& journal) {
    for (const FwModel& rune : Context().FwList) {
        // Each rune is raised until the game refuses, so earlier rows have first claim.
        while (RuneActions::Upgrade(rune.Code)) {
            journal.Buy("fw", rune.Code);
            journal.Reach(Milestone::RuneTier);
        }
    }
}

}  // namespace tolmira::Pacing

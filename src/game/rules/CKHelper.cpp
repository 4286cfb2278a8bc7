/*
 * Rolls the planets on offer, brings mining teams home, and works out mining levels, limits and
 * rates. A refresh rolls a whole new set and then puts the planets being mined back over it. A
 * recall turns the collected ore into stock and experience, returns the ships, and only then
 * spends the experience on levels. The mining level feeds back into the size of planets rolled
 * later, and into the team and energy limits.
 */
#include "game/rules/CKHelper.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "game/rules/TechHelpers.h"
#include "game/rules/VipHelper.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelper.h"

namespace tolmira {
namespace {

// Indexed from 0, where index i stands for QualityType i + 1. They add up to 110, so they are not
// percentages.
constexpr std::array<float, 10> kQualityWeights{25, 20, 15, 13, 12, 10, 5, 5, 3, 2};
constexpr std::chrono::hours kRefreshPeriod{4};
constexpr double kOrePerExperience = 10000;
constexpr int kEnergyPerLevel = 15;
// The planets' growth would leave the range of a double at a mining level of some thousands.
constexpr double kLargestPlanet = 1e300;
// So that one recall takes bounded time, whatever a save holds.
constexpr int kMostLevelsAtOnce = 100000;

// A mystery planet grows with quality alone. The others also grow by a tenth per mining level: Num
// 1000 at quality index 2 and level 2 gives 1000 * 3 * 1.21 = 3630. The second cap is needed
// because the product can pass the limit even when the growth does not.
double AmountOf(const XqModel& kind, int qualityIndex, int miningLevel) {
    if (kind.Type == PlanetType::Mystery) return std::ceil(kind.Num + kind.Num * qualityIndex);
    const double growth = std::min(std::pow(1.1, miningLevel), kLargestPlanet);
    return std::min(std::floor(kind.Num * (qualityIndex + 1) * growth), kLargestPlanet);
}

// Works on the caller's level and experience in place and leaves the remainder. Level 4 with 85000
// pays 30000, then 50000, and ends at level 6 with 5000. When the cap on levels stops it, the rest
// stays for the next call.
void SpendExperience(int& level, double& experience) {
    for (int gained = 0; gained < kMostLevelsAtOnce; ++gained) {
        const double needed = CKHelper::Instance().GetNextLevelExp(level);
        if (experience < needed) return;
        experience -= needed;
        Increase(level);
    }
}

}  // namespace

// Points into the save record's own list, so UpdatePlayerXqList, which replaces that list, leaves
// the pointer dangling.
PlayerXqModel2* CKHelper::FindPlanet(const std::string& code, int index) const {
    return FindFirst(CurrentPlayer().PlayerXqList, [&](const PlayerXqModel2& planet) {
        return planet.Code == code && planet.Index == index;
    });
}

std::vector<PlayerXqModel2> CKHelper::GetPlayerXqList() const {
    std::vector<float> kindWeights;
    for (const XqModel& kind : Context().XqList) kindWeights.push_back(kind.Rate);

    std::vector<PlayerXqModel2> planets;
    for (int slot = 0; slot < Config::CKXQCount; ++slot) {
        // The rolled index plus one is taken as the kind's Type, so the table's order must follow
        // its types, counted from 1.
        const XqModel& kind = GetByType(Context().XqList, GameHelper::GetRate(kindWeights) + 1);
        const int qualityIndex = GameHelper::GetRate(kQualityWeights);
        // The amount is fixed at the mining level of this moment; a later level does not enlarge a
        // planet already on offer.
        const double amount = AmountOf(kind, qualityIndex, CurrentPlayer().CKLevel);
        planets.push_back({.Code = kind.Code,
                           .Index = slot,
                           .QualityType = qualityIndex + 1,
                           .LeftNum = amount,
                           .Num = amount,
                           .StartTime = Clock::Now()});
    }
    return planets;
}

void CKHelper::UpdatePlayerXqList(int type) const {
    GameFileModel2& player = CurrentPlayer();
    std::vector<PlayerXqModel2> planets = GetPlayerXqList();
    for (const PlayerXqModel2& old : player.PlayerXqList) {
        if (!old.IsCollect) continue;
        // Skipping slots that already hold a mined planet keeps a second team with the same index
        // from overwriting the first. It is appended instead, so the list can grow longer than the
        // number of slots.
        PlayerXqModel2* slot = FindFirst(
            planets, [&](const auto& fresh) { return fresh.Index == old.Index && !fresh.IsCollect; });
        // Even a team on a slot that should not exist must not be lost.
        (slot ? *slot : planets.emplace_back()) = old;
    }
    // Replaced only after the loop, which still reads the old list.
    player.PlayerXqList = std::move(planets);
    player.CKRefreshStartTime = player.XQLastUpdateTime = Clock::Now();
    if (type == PlanetRefresh::StarCoins) Increase(player.XQXbUpdateCount);
    if (type == PlanetRefresh::Ad) Increase(player.XQAdUpdateCount);
}

// Clearing IsCollect makes a second call return false, so the same ore cannot be paid twice.
bool CKHelper::ReturnBackCKShip(const std::string& code, int index) const {
    GameFileModel2& player = CurrentPlayer();
    PlayerXqModel2* planet = FindPlanet(code, index);
    if (!planet || !planet->IsCollect) return false;

    const std::array stores{&player.Tong, &player.Yin, &player.Jin, &player.XB};
    // A kind whose type has no store here adds no ore, but its ore still counts as experience:
    // 25000 gives 2.5.
    if (double* store = EntryOr(stores, GetByCode(Context().XqList, code).Type, nullptr))
        *store += planet->CurrentCollectNum;
    player.CKLevelExp += planet->CurrentCollectNum / kOrePerExperience;
    planet->CurrentCollectNum = 0;
    planet->IsCollect = false;
    planet->StartTime = planet->LastUpdateTime = {};

    // The exchange empties the planet's team list while its ships are counted home. Ships move
    // from CkNum back to Num, and a kind that the player's list lacks gets a new entry.
    for (const PlayerXqShipModel2& team : std::exchange(planet->ShipList, {})) {
        if (PlayerCkShipModel2* ships = FindByCode(player.PlayerCkShipList, team.Code)) {
            Increase(ships->Num, team.Num);
            Increase(ships->CkNum, -team.Num);
        } else {
            player.PlayerCkShipList.push_back({team.Code, team.Num});
        }
    }
    SpendExperience(player.CKLevel, player.CKLevelExp);
    return true;
}

double CKHelper::GetNextLevelExp(int level) const {
    // Level 4 needs 30000, level 5 needs 50000, and so on by 20000; a lower level without a table
    // entry needs 10.
    return level >= 4 ? (level - 3) * 20000.0 + 10000
                      : EntryOr(std::array{100.0, 1000.0, 10000.0}, level, 10.0);
}

// Adds up all that the level cost on the old curve and spends it again from level 0: level 3 with
// 500 left becomes 1110 + 500 = 1610. Nothing here marks a save as converted, so it must run only
// on a level still counted the old way. Levels outside the table are left alone.
void CKHelper::RepairExp() const {
    // On the old curve each level cost ten times the one before.
    constexpr std::array<double, 8> kOldTotals{0, 10, 110, 1110, 11110, 111110, 1111110, 11111110};
    GameFileModel2& player = CurrentPlayer();
    if (player.CKLevel < 0 || player.CKLevel >= std::ssize(kOldTotals)) return;
    const double total = player.CKLevelExp + kOldTotals[static_cast<std::size_t>(player.CKLevel)];
    if (total < GetNextLevelExp(0)) return;

    player.CKTotalLevelExp = player.CKLevelExp = total;
    player.CKLevel = 0;
    SpendExperience(player.CKLevel, player.CKLevelExp);
}

CKHelper::Countdown CKHelper::GetRefreshFormattedTime() const {
    // With no start time, the earliest date makes the period long over. Five minutes after a
    // refresh the text reads 03时55分00秒.
    const Duration left =
        CurrentPlayer().CKRefreshStartTime.Or(kEarliestDate) + kRefreshPeriod - Clock::Now();
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    return {ToSeconds(left), fmt::format("{:02}时{:02}分{:02}秒", whole / 3600, whole / 60 % 60, whole % 60)};
}

int CKHelper::GetPreDuiWuNum() const {
    return SaturatingAdd(CurrentPlayer().CKLevel, Config::CKDuiWuNum);
}

int CKHelper::GetCKQueueLimit() const {
    return SaturatingAdd(Config::CkMissionLimit, RoundToInt(KJHelper::Instance().GetKJData().CKQueue));
}

int CKHelper::GetCKNLLimit() const {
    // The 64-bit product cannot overflow before the clamp; level 10 adds 150.
    return ClampToInt(Config::CKNLLimit + std::int64_t{kEnergyPerLevel} * CurrentPlayer().CKLevel +
                      VipHelper::Instance().GetVipData().CKNL);
}

double CKHelper::GetXqCkRate(const std::string& code, int index) const {
    const PlayerXqModel2* planet = FindPlanet(code, index);
    if (!planet || !planet->IsCollect) return 0;
    return GetTeamRate(*planet, CurrentPlayer().HasBoost(BoostType::Mining));
}

double CKHelper::GetTeamRate(const PlayerXqModel2& planet, bool isBoosted) const {
    double rate = 0;
    for (const PlayerXqShipModel2& team : planet.ShipList) {
        if (const CKShipModel* kind = FindByCode(Context().CKShipList, team.Code))
            rate += kind->CKRate * team.Num;
    }
    if (const double tech = KJHelper::Instance().GetKJData().CKRate; tech > 0) rate *= tech / 100 + 1;
    const double bonus = (isBoosted ? 2 : 1) + VipHelper::Instance().GetVipData().CKRate;
    return RoundTo(rate * bonus, 2);
}

double CKHelper::GetAllXqCkRate() const {
    double total = 0;
    for (const PlayerXqModel2& planet : CurrentPlayer().PlayerXqList) {
        if (planet.IsCollect) total += GetXqCkRate(planet.Code, planet.Index);
    }
    // Each planet's rate is already rounded; this removes what adding doubles leaves behind.
    return RoundTo(total, 2);
}

}  // namespace tolmira

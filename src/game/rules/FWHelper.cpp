/*
 * Turns the levels of the player's runes into lists of tiers and rolls which tier acts on a
 * volley. The three lists share one builder, which reads requirements and prices from run tables,
 * while each caller supplies its rune's own figures and test. A roll first decides whether the
 * rune acts at all, then picks evenly among the active tiers of the given list.
 */
#include "game/rules/FWHelper.h"

#include <cmath>
#include <span>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

constexpr int kShipsPerTier = 15;
// Attack speed counts for the speed rune only beyond this.
constexpr double kSpeedThreshold = 1500;

// A tier table is a list of runs: up to `LastTier` each tier adds `Step` to the one before.
struct Run {
    int LastTier;
    int Step;
};

constexpr Run kRequiredRate[] = {{7, 500},   {12, 1000}, {17, 1500}, {22, 2000},
                                 {27, 3000}, {32, 4000}, {37, 5000}, {42, 6000}};
constexpr Run kRequiredMiningLevel[] = {{1, 1}, {2, 4}, {7, 5}, {44, 10}};
constexpr Run kFragmentCost[] = {{2, 5000}, {3, 10000}, {44, 15000}, {53, 20000}, {56, 25000}};

// Sums each run's step over the tiers that `tier` reaches within it. In kRequiredRate, tier 9
// takes seven steps of 500 and two of 1000, so 5500. Runs that begin beyond `tier` add nothing,
// and a tier past the last run gets the total at that run's end.
int ValueOf(std::span<const Run> table, int tier) {
    int value = 0;
    int done = 0;
    for (const Run& run : table) {
        value += run.Step * std::max(0, std::min(tier, run.LastTier) - done);
        done = run.LastTier;
    }
    return value;
}

int LevelOf(int runeType) {
    return GetByType(CurrentPlayer().PlayerFwList, runeType).Level;
}

// Falls by 2 per tier: at level 3, tier 1 gets 6, tier 3 gets 2 and the next tier, 4, gets 0.
// PickActive does not read it.
float UnusedRate(int level, int tier) {
    return 2 * static_cast<float>(level - tier + 1);
}

// `complete` fills in what is particular to the rune, and says whether the tier's requirement is met.
template <class Tier>
std::vector<Tier> BuildTiers(const std::string& name, int level, std::span<const Run> requirements,
                             auto complete) {
    std::vector<Tier> tiers;
    // Comparing `number - 1` with the level, not `number` with the level plus one, avoids an
    // overflow at the largest int.
    for (int number = 1; number - 1 <= level && number <= requirements.back().LastTier; ++number) {
        Tier& tier = tiers.emplace_back();
        tier.Name = name + std::to_string(number);
        tier.Level = number;
        tier.ChipNum = ValueOf(kFragmentCost, number);
        const bool isMet = complete(tier, ValueOf(requirements, number));
        if (number <= level) tier.State = isMet ? RuneTier::Active : RuneTier::Inactive;
    }
    return tiers;
}

bool Procs(double chance) {
    // The draw is a whole number from 0 to 100, so a chance of 2.5 succeeds on 0, 1 and 2.
    return chance >= Random::Range(0, 101);
}

template <class Tier>
std::optional<Tier> PickActive(const std::vector<Tier>& tiers) {
    // Draws how many active tiers to let pass before taking one. Without an active tier the loop
    // finds nothing and the result is empty. The tier is returned as a copy because the list may
    // be a temporary.
    int left = Random::Range(0, static_cast<int>(std::ranges::count(tiers, RuneTier::Active, &Tier::State)));
    for (const Tier& tier : tiers) {
        if (tier.State == RuneTier::Active && left-- == 0) return tier;
    }
    return std::nullopt;
}

}  // namespace

int FWHelper::GetHighestLevel(int runeType) {
    using Table = std::span<const Run>;
    const Table tiers = runeType == RuneType::MiningShip ? Table(kRequiredMiningLevel) : Table(kRequiredRate);
    // Gives 43 for the mining ship rune and 41 for any other type.
    return tiers.back().LastTier - 1;
}

FWRateModel FWHelper::GetFWRateModel() const {
    // At level 10 the crit rune acts with a chance of 25 and the speed rune with 7.5.
    return {.BJRate = LevelOf(RuneType::Crit) + 15.0, .SDRate = LevelOf(RuneType::Speed) * 0.5 + 2.5};
}

std::vector<BJModel> FWHelper::GetBJList(double playerBjRate) const {
    const int level = LevelOf(RuneType::Crit);
    return BuildTiers<BJModel>("神暴", level, kRequiredRate, [&](BJModel& tier, double required) {
        tier.BJRate = required;
        tier.DamageRate = std::pow(10.0, tier.Level);
        tier.Rate = UnusedRate(level, tier.Level);
        return playerBjRate >= tier.BJRate;
    });
}

std::vector<SDModel> FWHelper::GetSDList(double playerSDRate) const {
    const int level = LevelOf(RuneType::Speed);
    return BuildTiers<SDModel>("神速", level, kRequiredRate, [&](SDModel& tier, double required) {
        // The first tier needs 500 + 1500 = 2000.
        tier.RequireSDRate = required + kSpeedThreshold;
        tier.ProjectileNum = tier.Level + 1;
        tier.Rate = UnusedRate(level, tier.Level);
        return playerSDRate >= tier.RequireSDRate;
    });
}

std::vector<KCModel> FWHelper::GetKCList() const {
    const PlayerFwModel* rune = FindByType(CurrentPlayer().PlayerFwList, RuneType::MiningShip);
    if (!rune) return {};
    return BuildTiers<KCModel>("矿船", rune->Level, kRequiredMiningLevel, [](KCModel& tier, double required) {
        tier.RequireCkLevel = required;
        tier.KCNum = kShipsPerTier * tier.Level;
        return CurrentPlayer().CKLevel >= tier.RequireCkLevel;
    });
}

std::optional<BJModel> FWHelper::GetSBModel(double playerBjRate, const std::vector<BJModel>& list) const {
    if (!Procs(GetFWRateModel().BJRate)) return std::nullopt;
    return list.empty() ? PickActive(GetBJList(playerBjRate)) : PickActive(list);
}

std::optional<SDModel> FWHelper::GetSDModel(double playerSDRate, const std::vector<SDModel>& list) const {
    if (!Procs(GetFWRateModel().SDRate)) return std::nullopt;
    return list.empty() ? PickActive(GetSDList(playerSDRate)) : PickActive(list);
}

int FWHelper::GetKCModel() const {
    const PlayerFwModel* rune = FindByType(CurrentPlayer().PlayerFwList, RuneType::MiningShip);
    // Level 3 gives 45, the same figure that GetKCList puts on tier 3. The product is formed in 64
    // bits and then clamped, so a huge level cannot overflow.
    return rune ? ClampToInt(std::int64_t{kShipsPerTier} * rune->Level) : 0;
}

}  // namespace tolmira

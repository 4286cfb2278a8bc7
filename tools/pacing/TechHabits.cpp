#include <optional>

#include "core/Lookup.h"
#include "game/actions/PrestigeActions.h"
#include "game/rules/AttackHelper.h"
#include "pacing/Habits.h"
#include "pacing/Judgement.h"
#include "state/GameGlobalContext.h"

namespace tolmira::Pacing {
namespace {

using PrestigeActions::GetTech;
using PrestigeActions::GetTechCost;
using PrestigeActions::Loop;

// The share of all points earned that goes to each tech whose worth does not show in the fight values.
constexpr double kSideTechShare = 0.02;
// Points are spent in steps of at most this share of those in hand.
constexpr double kStepShare = 0.25;

bool IsSideTech(const KJModel& tech) {
    return !Holds(
        std::vector<int>{TechType::Attack, TechType::CritDamage, TechType::Gold, TechType::GemLevel},
        tech.Type);
}

// The largest step that fits both the budget and the tech's cap; 0 at the cap.
int StepOf(const KJModel& tech, double budget) {
    int step = StepWithin(budget, [&](int levels) { return GetTechCost(tech, levels); });
    if (const auto cap = PrestigeActions::GetLimitLevel(tech)) {
        while (step > 0 && GetTech(tech.Code).Level + step > *cap) step /= 10;
    }
    return step;
}

// A higher cap pays off only with later drops, so it is judged by what each level of today's gems gives.
double GemCapGain(const KJModel& tech, int levels, int bestStage) {
    const int cap = AttackHelper::Instance().GetZBLevelMax(std::nullopt);
    if (bestStage <= cap) return 0;
    const double fromGems = Strength() - Supposing(CurrentPlayer().EquipmentList, {}, Strength);
    return fromGems / cap * tech.Value * levels;
}

double FightGain(const KJModel& tech, int levels) {
    auto techs = CurrentPlayer().PlayerKJList;
    FindOrAdd(techs, {tech.Code}).Level += levels;
    return Supposing(CurrentPlayer().PlayerKJList, techs, Strength) - Strength();
}

bool Buy(Journal& journal, const KJModel& tech, int levels, double budget) {
    if (levels == 0 || GetTechCost(tech, levels) > budget) return false;
    if (!PrestigeActions::BuyTechLevels(tech.Code, levels)) return false;
    journal.Buy(CurrentPlayer().MapIndex == 2 ? "kj2" : "kj", tech.Code);
    return true;
}

bool BuySideTech(Journal& journal, double inHand) {
    return std::ranges::any_of(Context().KJList, [&](const KJModel& tech) {
        if (!IsSideTech(tech)) return false;
        const double allowance =
            kSideTechShare * TechPointsEarned() - GetTech(tech.Code).NewTotalKJD.ToDouble();
        const double budget = std::min(allowance, inHand);
        return Buy(journal, tech, StepOf(tech, budget), budget);
    });
}

bool BuyBestTech(Journal& journal, double inHand) {
    const KJModel* best = nullptr;
    double bestWorth = 0;
    for (const KJModel& tech : Context().KJList) {
        const int levels = IsSideTech(tech) ? 0 : StepOf(tech, kStepShare * inHand);
        if (levels == 0) continue;
        const double gain = tech.Type == TechType::GemLevel ? GemCapGain(tech, levels, journal.BestStage)
                                                            : FightGain(tech, levels);
        if (const double worth = gain / GetTechCost(tech, levels).ToDouble(); worth > bestWorth) {
            best = &tech;
            bestWorth = worth;
        }
    }
    return best && Buy(journal, *best, StepOf(*best, kStepShare * inHand), inHand);
}

void BuyCheapestFirst(Journal& journal, Loop loop, const std::string& table) {
    for (;;) {
        auto techs = PrestigeActions::GetLoopTechs(loop);
        std::erase_if(techs, [](const auto& tech) { return tech.Level >= tech.MaxLevel; });
        const auto cheapest = std::ranges::min_element(techs, {}, &PrestigeActions::LoopTech::Cost);
        if (cheapest == techs.end() || !PrestigeActions::BuyLoopTechLevel(loop, cheapest->Code)) return;
        journal.Buy(table, cheapest->Code);
    }
}

}  // namespace

double TechPointsEarned() {
    double points = CurrentPlayer().NewKJD.ToDouble();
    for (const PlayerKJModel2& tech : CurrentPlayer().PlayerKJList) points += tech.NewTotalKJD.ToDouble();
    return points;
}

void SpendTechPoints(Journal& journal) {
    const double kept = CurrentPlayer().MapIndex >= 2 ? PrestigeActions::GetRequiredZSKJD() : 0;
    const auto inHand = [kept] { return CurrentPlayer().NewKJD.ToDouble() - kept; };
    while (inHand() > 0 && (BuySideTech(journal, inHand()) || BuyBestTech(journal, inHand()))) {
    }
}

void SpendPrestigePoints(Journal& journal) {
    while (PrestigeActions::ExchangeAds() || PrestigeActions::ExchangeReincarnationPoints()) {
    }
    BuyCheapestFirst(journal, Loop::DimensionUp, "swkj");
    // Reincarnation points are saved while an exchange for a dimension point is open.
    if (CurrentPlayer().SWExchangeCount >= CurrentPlayer().SWCount)
        BuyCheapestFirst(journal, Loop::Reincarnation, "lhkj");
}

}  // namespace tolmira::Pacing

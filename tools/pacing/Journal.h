#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tolmira::Pacing {

inline constexpr double kMinute = 60;
inline constexpr double kHour = 60 * kMinute;
inline constexpr double kDay = 24 * kHour;
// The player sits down once a day, always at the same time.
inline constexpr double kSitting = 2 * kHour;

enum class Milestone {
    Upgrade,
    SecondShip,
    MiningTeam,
    PayingRebirth,
    AssembledShip,
    RuneTier,
    Reincarnation,
    DimensionUp
};

// How things stood at the end of a sitting.
struct DayEntry {
    int Stage = 0;
    int BestStage = 0;
    double Damage = 0;      // a second, as a power of ten
    double TechPoints = 0;  // earned in all
    int Reincarnations = 0;
    int DimensionUps = 0;
    int MiningLevel = 0;
    int RuneTiers = 0;
};

// What happened in one run. Times are seconds since its start, absences included.
struct Journal {
    using Row = std::pair<std::string, std::string>;  // table and code

    // Only the first time counts.
    void Reach(Milestone milestone) { Milestones.emplace(milestone, Now); }
    std::optional<double> TimeOf(Milestone milestone) const;
    void Buy(const std::string& table, const std::string& code) { Bought.emplace(table, code); }
    void StandAt(int stage);

    double Now = 0;
    std::map<Milestone, double> Milestones;
    std::set<Row> Bought;
    std::vector<DayEntry> Days;
    int BestStage = 0;  // of the whole run: no prestige step takes it back
    double BestStageTime = 0;
    double LongestStall = 0;  // without a new best stage, up to the first dimension-up
};

}  // namespace tolmira::Pacing

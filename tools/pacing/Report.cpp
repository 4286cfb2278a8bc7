/*
 * Turns finished journals into Markdown tables: milestones against fixed targets, rows bought per
 * game table, and the day-by-day curve of one run. Judging and printing happen together, as each
 * milestone cell both shows its result and feeds the verdict that is returned. The purchase tables
 * also read the global game state, so they need the tables and the player that the runs left
 * loaded.
 */
#include "pacing/Report.h"

#include <fmt/format.h>

#include <algorithm>

#include "state/GameGlobalContext.h"

namespace tolmira::Pacing {
namespace {

struct Target {
    Milestone What;
    const char* Name;
    const char* Text;
    double Earliest;
    // Both bounds are inclusive and count seconds since the start, absences included. Three hours
    // of play therefore become 24 + 3 - 2 = 25 hours: the first sitting gives two, and the third
    // is played a day later.
    double Latest;
};

// "Days 2 to 7" is read strictly: two whole days have passed, and the seventh is not over.
constexpr Target kTargets[] = {
    {Milestone::Upgrade, "first upgrade", "30 s", 0, 30},
    {Milestone::SecondShip, "second ship kind", "5 min", 0, 5 * kMinute},
    {Milestone::MiningTeam, "mining team out", "15 min", 0, 15 * kMinute},
    {Milestone::PayingRebirth, "paying rebirth", "3 h of play", 0, kDay + 3 * kHour - kSitting},
    {Milestone::AssembledShip, "assembled ship", "3 days", 0, 3 * kDay},
    {Milestone::RuneTier, "rune tier", "3 days", 0, 3 * kDay},
    {Milestone::Reincarnation, "reincarnation", "days 2 to 7", 2 * kDay, 7 * kDay},
    {Milestone::DimensionUp, "dimension-up", "days 14 to 60", 14 * kDay, 60 * kDay},
};
// Compared strictly, so a wait of exactly three days is a miss.
constexpr double kLongestStall = 3 * kDay;

// Days are numbered from 1: 90 seconds give "90 s", 300 give "5 min", and two and a half days give
// "day 3".
std::string Moment(double seconds) {
    if (seconds < 2 * kMinute) return fmt::format("{:.0f} s", seconds);
    if (seconds < kDay) return fmt::format("{:.0f} min", seconds / kMinute);
    return fmt::format("day {}", static_cast<int>(seconds / kDay) + 1);
}

template <class Row>
void PrintTable(std::span<const Journal> runs, const std::string& table, const std::vector<Row>& rows) {
    // A row lands here only if no run bought it; one purchase in one run is enough. The table name
    // must match the one passed to Journal::Buy, or its rows all show as never bought. With 10
    // rows and 3 unbought, the line reads "7 of 10".
    std::vector<std::string> unbought;
    for (const Row& row : rows) {
        const auto bought = [&](const Journal& run) { return run.Bought.contains({table, row.Code}); };
        if (std::ranges::none_of(runs, bought)) unbought.push_back(row.Code);
    }
    fmt::print("| {} | {} of {} | {} |\n", table, rows.size() - unbought.size(), rows.size(),
               fmt::join(unbought, " "));
}

}  // namespace

bool PrintMilestones(std::span<const Journal> runs, bool isConverted) {
    bool allMet = true;
    // One miss turns allMet false for good, but printing goes on, so the table is always complete.
    const auto printCell = [&](const std::string& text, bool isMet) {
        fmt::print(" {}{} |", text, isMet ? "" : " MISSED");
        allMet = allMet && isMet;
    };

    fmt::print("| milestone | target |");
    for (std::size_t run = 1; run <= runs.size(); ++run) fmt::print(" seed {} |", run);
    // Rows begin with their line break instead of ending with it, so the last row is closed by the
    // separate one after the loops.
    fmt::print("\n|---|---|");
    for (std::size_t run = 1; run <= runs.size(); ++run) fmt::print("---|");
    for (const Target& target : kTargets) {
        if (isConverted && target.What != Milestone::PayingRebirth) continue;
        fmt::print("\n| {} | {} |", target.Name, target.Text);
        for (const Journal& run : runs) {
            // A milestone that was never reached has no time and counts as missed, as does one
            // reached before Earliest.
            const std::optional<double> time = run.TimeOf(target.What);
            printCell(time ? Moment(*time) : "never",
                      time && *time >= target.Earliest && *time <= target.Latest);
        }
    }
    if (!isConverted) {
        fmt::print("\n| longest wait for a new best stage | under 3 days |");
        for (const Journal& run : runs)
            printCell(fmt::format("{:.1f} days", run.LongestStall / kDay), run.LongestStall < kLongestStall);
    }
    fmt::print("\n");
    return allMet;
}

void PrintPurchases(std::span<const Journal> runs) {
    const GameTables& tables = Context();
    fmt::print("\n| table | rows bought | never bought |\n|---|---|---|\n");
    PrintTable(runs, "ship", tables.ShipList);
    PrintTable(runs, "qijian", tables.QJList);
    PrintTable(runs, "ckship", tables.CKShipList);
    PrintTable(runs, "xq", tables.XqList);
    PrintTable(runs, "component", tables.ComponentList);
    PrintTable(runs, "product", tables.ProductList);
    PrintTable(runs, "fuben", tables.FbList);
    PrintTable(runs, "fw", tables.FwList);
    // KJList goes under "kj2" on map 2 and "kj" otherwise, the same names that tech purchases are
    // noted under.
    if (CurrentPlayer().MapIndex == 2) {
        PrintTable(runs, "kj2", tables.KJList);
        PrintTable(runs, "lhkj", tables.LHKJList);
        PrintTable(runs, "swkj", tables.SWKJList);
    } else {
        PrintTable(runs, "kj", tables.KJList);
        PrintTable(runs, "shipType", tables.ShipTypeList);
    }
}

// Damage is already a power of ten, so 12.3 is printed as 1e12.
void PrintCurve(const Journal& run) {
    fmt::print(
        "\n| day | stage | best stage | damage a second | tech points earned | reincarnations | "
        "dimension-ups "
        "| mining level | rune tiers |\n|---|---|---|---|---|---|---|---|---|\n");
    int number = 0;
    for (const DayEntry& day : run.Days) {
        fmt::print("| {} | {} | {} | 1e{:.0f} | {:.0f} | {} | {} | {} | {} |\n", ++number, day.Stage,
                   day.BestStage, day.Damage, day.TechPoints, day.Reincarnations, day.DimensionUps,
                   day.MiningLevel, day.RuneTiers);
    }
}

}  // namespace tolmira::Pacing

/*
 * Builds the boss hit-point table from a short list of runs and looks bosses up in it, and passes
 * on two values from the settings.
 */
#include "state/Config.h"

#include "core/Numbers.h"
#include "state/Settings.h"

namespace tolmira::Config {
namespace {

std::vector<std::string> BuildBossTable() {
    struct Run {
        int LastEntry;
        int Step;
    };
    constexpr Run kRuns[] = {{1, 100},    {2, 200},    {5, 300},     {6, 600},     {21, 300},    {41, 600},
                             {61, 1200},  {101, 3000}, {201, 4000},  {301, 5000},  {401, 6000},  {501, 7000},
                             {601, 8000}, {701, 9000}, {801, 10000}, {901, 12500}, {1001, 15000}};
    std::vector<std::string> table;
    int exponent = 0;
    for (const Run& run : kRuns) {
        // `LastEntry` counts entries from 1, and the exponent carries over between runs: the table
        // begins 1E100, 1E300, 1E600, 1E900, 1E1200, 1E1800.
        while (std::ssize(table) < run.LastEntry)
            table.push_back("1E" + std::to_string(exponent += run.Step));
    }
    table.emplace_back("1E99999999");
    return table;
}

}  // namespace

const std::string& ApiUrl() {
    return Settings::Current().apiUrl;
}

const std::string& TapTap_ClientId() {
    return Settings::Current().storeClientId;
}

const std::vector<std::string>& LHBOSSList() {
    static const std::vector<std::string> table = BuildBossTable();
    return table;
}

std::optional<BigValue> GetLHBOSS(int lhCount) {
    if (lhCount < 0 || lhCount >= std::ssize(LHBOSSList())) return std::nullopt;
    return BigValue::Parse(LHBOSSList()[static_cast<std::size_t>(lhCount)]);
}

std::optional<BigValue> GetSWBOSSList(int swCount) {
    // The sum is done in 64 bits so that a huge count cannot overflow. For swCount 0, number is 1
    // and the index 5 + 0 - 1 = 4, which gives 1E1200 and, times 1E500, 1E1700.
    const std::int64_t number = std::int64_t{swCount} + 1;
    const std::optional<BigValue> base = GetLHBOSS(ClampToInt(5 * number + number / 10 - 1));
    if (!base) return std::nullopt;
    return *base * BigValue::Parse("1E500");
}

}  // namespace tolmira::Config

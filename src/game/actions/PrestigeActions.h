#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/actions/Outcome.h"
#include "state/save/PlayerRecords.h"
#include "state/tables/TechRows.h"

// The three prestige loops with their tech trees, the exchanges between their points, and the switch to
// map 2. What a boss's death grants and wipes is in game/battle/FightRules.h.
namespace tolmira::PrestigeActions {

// The tech points that a rebirth would pay now.
BigValue GetAwardKJD();
BigValue GetAwardKJD2();
// Changes nothing.
Outcome CheckRebirth();
// Pays the award, and starts stage, ship levels and gold over.
Outcome Rebirth();
// Pays the award and counts the rebirth, with no check and no reset: an ad's reward.
void PayRebirth();

// A copy of the player's record of a tech, which is at level 0 when there is none.
PlayerKJModel2 GetTech(const std::string& code);
// Nothing for a tech whose level has no cap.
std::optional<double> GetLimitLevel(const KJModel& item);
BigValue GetTechCost(const KJModel& item, int levels);
Outcome BuyTechLevels(const std::string& code, int levels);
// The daily limit of ResetTech alone, to ask before its ad. Only a reset uses the limit up, so an ad that was
// allowed to start is never refused for it.
Outcome CheckTechReset(const std::string& code);
// Refunds all that the tech has cost.
Outcome ResetTech(const std::string& code);

// The two loops that end in a boss.
enum class Loop { Reincarnation, DimensionUp };
// Stands for a boss past the end of the table.
inline constexpr const char* kNoBossYet = "等待更新";

// The tech points that a reincarnation challenge costs, won or lost.
double GetRequiredZSKJD();
// The reincarnations that a dimension-up challenge needs.
double GetRequiredSWKJD();
// Makes the loop's boss the next enemy.
Outcome ChallengeBoss(Loop loop);

struct LoopTech {
    std::string Code;
    std::string Name;
    std::string Description;
    int Level = 0;
    int MaxLevel = 0;
    double Cost = 0;  // of the next level
};

// The loop's techs as they stand, in table order.
std::vector<LoopTech> GetLoopTechs(Loop loop);
Outcome BuyLoopTechLevel(Loop loop, const std::string& code);

// The all-time ad total that the next reincarnation point needs. Ads are not spent.
std::int64_t GetRequiredAds();
Outcome ExchangeAds();
// The reincarnation points that the next dimension point costs.
double GetDimensionPointCost();
Outcome ExchangeReincarnationPoints();

// Whether what only map 2 has is open: the difficulties and the two bosses.
Outcome CheckOnMap2();
// Moves a map-1 player to map 2 for good, writes the save and pauses the game, which must then restart to
// load that map's tables. When the write fails nothing has changed.
Outcome SwitchToMap2();

}  // namespace tolmira::PrestigeActions

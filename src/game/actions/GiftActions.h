#pragma once

#include <string>
#include <vector>

#include "game/actions/Outcome.h"
#include "state/RuntimeRecords.h"
#include "state/tables/AwardCodeHelper.h"

// What gift codes and the review reward grant.
namespace tolmira::GiftActions {

// The `Type` of a row of the built-in code table.
namespace AwardType {
enum : int {
    Gold = 1,
    StarCoins,
    TechPoints,
    Copper,
    Silver,
    GoldOre,
    StarCoinAds,
    SaveRepair,  // replaces the save, which is no grant: the settings page does it
    Nothing,
    DungeonReset,
    CritFragments,
    ReincarnationPoints,
    DailyReset,
    DimensionPoints
};
}

inline constexpr int kReviewStarCoins = 200;

// Once for each save.
Outcome ClaimReviewReward();
// Grants a built-in code, once for each save.
Outcome Redeem(const AwardCodeModel& award);
// What to tell the player who has redeemed it.
std::string Announcement(const AwardCodeModel& award);
// Grants the items that the gift service named, in order. Unknown names are skipped. No count passes 32 bits,
// and a negative number takes no more than there is.
void Grant(const std::vector<TapTapGiftModel>& items);

}  // namespace tolmira::GiftActions

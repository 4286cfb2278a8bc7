/*
 * Works out the player's perks from the id text: the tag found there gives a level, and the level
 * picks a row of perks. A tag can also lift the need to watch ads. No result is cached, so a
 * changed id counts at the next call.
 */
#include "game/rules/VipHelper.h"

#include "core/Lookup.h"
#include "core/Text.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira {

int VipHelper::GetVipLevel() const {
    const std::string id = ToLowerAscii(CurrentPlayer().Id);
    // Tested first, because an id such as "svip3" also contains "vip3" and would end the loop at
    // 3.
    if (Contains(id, "svip")) return 10;
    // Counts down so that the highest tag wins: "vip2" and "vip5" together give 5, and no tag
    // gives −1.
    int level = 9;
    while (level >= 0 && !Contains(id, "vip" + std::to_string(level))) --level;
    return level;
}

VipDataModel VipHelper::GetVipData() const {
    static const std::vector<VipDataModel> levels{
        {1, 0.2, 2000, 0.2, 0.2, 0, 0, 0, 0, 0, 1, 10, 0, {}},
        {1.5, 0.3, 3500, 0.3, 0.3, 0, 0, 0, 0, 0, 2, 20, 0, {}},
        {2.5, 0.5, 5000, 0.75, 0.75, 1, 0, 0, 0, 0, 3, 30, 0, {}},
        {5, 1.5, 6500, 1.5, 1.5, 1, 1, 1, 1, 1, 4, 40, 0, {}},
        {10, 2, 9000, 3, 3, 2, 2, 2, 2, 2, 5, 50, 0, {}},
        {15, 3, 14000, 6, 6, 2, 2, 2, 2, 4, 6, 60, 0, {}},
        {25, 5, 20000, 10, 10, 2, 2, 2, 2, 10, 7, 70, 0.2, {9985, 8, 5, 2}},
        {50000, 10, 35000, 20, 20, 2, 2, 2, 2, 20, 8, 80, 0.3, {9967, 8, 5, 3}},
        {100, 20, 70000, 40, 40, 2, 2, 2, 2, 40, 9, 90, 0.4, {9967, 10, 8, 4}},
        {200, 50, 150000, 100, 100, 2, 2, 2, 2, 100, 10, 100, 0.5, {9967, 20, 10, 5}},
    };
    return EntryOr(levels, GetVipLevel(), {});
}

double VipHelper::GetTodayAdCount() const {
    const auto* today = FindFirst(CurrentPlayer().PlayerRecordList, [](const PlayerRecordModel2& record) {
        return record.Type == RecordType::RewardedAd && record.IsToday;
    });
    return today ? today->Value : 0;
}

bool VipHelper::IsSkipAd() const {
    return Contains(CurrentPlayer().Id, "vip") || Context().IsDebug ||
           GetTodayAdCount() >= Config::CountedAdsPerDay;
}

}  // namespace tolmira

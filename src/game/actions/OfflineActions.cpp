/*
 * Settles an absence in the save record. CountedSeconds decides how much of it counts,
 * CountGemsThatFit how many gems can be kept, and Claim pays out the result. Claim does not check
 * the bag itself, so `storeCount` should come from CountGemsThatFit.
 */
#include "game/actions/OfflineActions.h"

#include <utility>

#include "core/Money.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira::OfflineActions {

std::optional<int> CountedSeconds(DateTime left, DateTime now) {
    constexpr std::chrono::seconds kShortest = std::chrono::minutes(1);
    constexpr std::chrono::seconds kLongest = std::chrono::hours(Config::OffLineTime);
    // Rounding down makes 59.9 seconds 59, which is too short. A clock set back gives a negative
    // span, and the same test turns it away.
    const auto absence = std::chrono::floor<std::chrono::seconds>(now - left);
    if (absence < kShortest) return std::nullopt;
    return static_cast<int>(std::min(absence, kLongest).count());
}

int CountGemsThatFit(const OfflineModel& result) {
    const int room = Config::EquipmentStoreNum - CurrentPlayer().CountBagGems();
    // A bag over its limit makes the room negative, which counts as 0.
    return std::clamp(room, 0, static_cast<int>(result.EquipmentList.size()));
}

BigValue Claim(GameFileModel2& player, const OfflineModel& result, bool isDoubled, int storeCount) {
    BigValue gold = isDoubled ? result.ThreeIncome : result.NormalIncome;
    Money::Credit(gold, result.TotalSaleJb);
    Money::Credit(player.NewJB, gold);

    if (result.MonsterLevel > player.MonsterLevel) {
        player.MonsterLevel = result.MonsterLevel;
        player.MonsterIndex = result.MonsterIndex;
        if (result.MonsterLevel > player.CurrentMaxMonsterLevel) {
            player.CurrentMaxMonsterLevel = result.MonsterLevel;
            player.CurrentMaxMonsterIndex = result.MonsterIndex;
        }
    }
    const auto& gems = result.EquipmentList;
    // cmp_less compares signed with unsigned by value, so a negative `storeCount` stores nothing
    // instead of everything.
    for (std::size_t i = 0; i < gems.size() && std::cmp_less(i, storeCount); ++i) player.AddGem(gems[i]);
    return gold;
}

}  // namespace tolmira::OfflineActions

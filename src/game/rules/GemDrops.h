#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/TechHelpers.h"
#include "game/rules/VipHelper.h"
#include "state/save/GameFileModel2.h"

// Gem drops on copies of what they need from the player, so that the offline worker can roll them too.
namespace tolmira {

class GemRoller {
public:
    GemRoller(const GameFileModel2& player, const VipDataModel& vip, const KJDataModel& tech);

    // The gem that a kill on this stage drops, if any.
    std::optional<EquipmentModel2> Roll(int monsterLevel) const;
    // The same in two steps. The outline is all that a sale rule reads; the id and the attributes' values,
    // which cost far more to roll, can wait until the gem is known to be kept.
    std::optional<EquipmentModel2> RollOutline(int monsterLevel) const;
    void Complete(EquipmentModel2& gem) const;

private:
    int RollSameTypeCount() const;

    double chance_;
    int levelCap_;
    int difficulty_;
    bool secondRules_;
    int dimensionUps_;
    std::vector<float> sameTypeWeights_;
};

// The gold that a gem fetches for each of its levels, by where it is sold: its level on the gem page and when
// the battle sells a drop, a thousand times that in the gem dialog and while the player is away.
namespace GemPrice {

inline constexpr int kOnPage = 1;
inline constexpr int kInBattle = kOnPage;
inline constexpr int kInDialog = 1000;
inline constexpr int kWhileAway = kInDialog;

inline std::int64_t Of(const EquipmentModel2& gem, int rate) {
    return std::int64_t{gem.Level} * rate;
}

}  // namespace GemPrice

// Which gems to sell: those that match any one of the three tests.
struct GemSaleRule {
    static GemSaleRule AutoSaleOf(const GameFileModel2& player);

    bool Sells(const EquipmentModel2& gem) const;

    std::vector<int> Qualities;
    std::optional<int> BelowLevel;
    std::optional<int> BelowSameAttributes;
};

}  // namespace tolmira

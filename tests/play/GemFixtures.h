#pragma once

#include <string>
#include <vector>

#include "play/PlayTest.h"

namespace tolmira {

inline EquipmentModel2 Gem(std::string id, int kind, int quality, int level,
                           const std::vector<int>& attributes = {1}) {
    EquipmentModel2 gem{std::move(id), kind, level, quality};
    for (const int type : attributes) gem.EquipmentTypeList.push_back({.Type = type, .Value2 = 50});
    return gem;
}

inline EquipmentModel2 Worn(EquipmentModel2 gem, int loadout) {
    gem.IsEquiped = true;
    gem.EquipIndex = loadout;
    return gem;
}

inline EquipmentModel2 Locked(EquipmentModel2 gem) {
    gem.IsLock = true;
    return gem;
}

// The base of the tests that look at gem cells.
class GemScreenTest : public PlayTest {
protected:
    // The level that each cell of the container shows, or "-" for an empty one, up to its last gem.
    std::string Levels(const std::string& container) const {
        std::string levels;
        for (const Node& cell : game->Find(container).Children())
            levels += (cell.Find("等级").IsActive() ? cell.Find("等级").Text().substr(3) : "-") + " ";
        return levels.substr(0, levels.find_last_not_of("- ") + 1);
    }

    // Wins a reincarnation, whatever is on show.
    void BeatABoss() {
        CurrentPlayer().PlayerShipList[0] = {"5001", 1, 4000000, 1, 1};
        Context().FbType = Challenge::ReincarnationBoss;
        WaitInSteps(400, 0.1, [] { return Context().FbType == Challenge::None; });
    }
};

}  // namespace tolmira

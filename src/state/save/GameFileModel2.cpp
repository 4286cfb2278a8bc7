/*
 * Answers questions about the save record's lists and carries out the resets that empty or rewind
 * them. It changes the record in memory only; writing it to disk is left to the caller.
 */
#include "state/save/GameFileModel2.h"

#include "core/Lookup.h"
#include "core/Random.h"

namespace tolmira {

bool GameFileModel2::HasBoost(int type) const {
    const PlayerBufferModel2* boost = FindByType(PlayerBufferList, type);
    // A row can outlast its boost, so finding one is not enough: time must remain.
    return boost && boost->Time > 0;
}

void GameFileModel2::AddGem(EquipmentModel2 gem) {
    // Two sittings with one seed roll the same ids, and selling a gem would take its namesake along.
    while (FindFirst(EquipmentList, [&](const EquipmentModel2& owned) { return owned.Id == gem.Id; }))
        gem.Id = Random::NewGuid();
    EquipmentList.push_back(std::move(gem));
}

int GameFileModel2::CountBagGems() const {
    return static_cast<int>(std::ranges::count(EquipmentList, false, &EquipmentModel2::IsEquiped));
}

std::int64_t GameFileModel2::CountDeployedShips() const {
    // Summed in 64 bits, since the int counts of several ships can together exceed an int.
    std::int64_t count = 0;
    for (const PlayerShipModel2& ship : PlayerShipList) count += ship.OnNum;
    return count;
}

void GameFileModel2::ResetShipLevels() {
    for (PlayerShipModel2& ship : PlayerShipList) ship.Level = 0;
}

void GameFileModel2::ResetStage() {
    // The furthest position goes back along with the current one.
    MonsterLevel = MonsterIndex = CurrentMaxMonsterLevel = CurrentMaxMonsterIndex = 1;
    IsMonsterNext = true;
}

void GameFileModel2::RemoveAllGems() {
    EquipmentList.clear();
    // Ship classes hold gem lists of their own, which clearing the main list would leave filled.
    // The class rows themselves stay.
    for (PlayerShipTypeModel2& shipClass : PlayerShipTypeList) shipClass.EquapmentList.clear();
}

}  // namespace tolmira

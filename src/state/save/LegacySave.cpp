// The conversion of save file 1, whose records share their members' names with today's.
#include "core/ObjectReader.h"
#include "state/save/GameSaveFile.h"

namespace tolmira {

GameFileModel2 GameSaveFile::ReadLegacy(std::string_view bytes) {
    auto player = ObjectReader::Read<GameFileModel2>(bytes, "GameFileModel");
    player.Name.clear();
    player.NewJB = player.JB;
    player.NewKJD = player.KJD;
    for (PlayerKJModel2& tech : player.PlayerKJList) tech.NewTotalKJD = tech.TotalKJD;
    return player;
}

}  // namespace tolmira

#pragma once

#include "state/save/GameFileModel2.h"

namespace tolmira {

// Makes `record` the save and quits, so that the next start repairs, migrates and plays it. The game that is
// running becomes the backup, so a roll-back undoes this. When the write fails it gives false, and the game
// goes on as it was.
[[nodiscard]] bool QuitIntoSave(GameFileModel2 record);

}  // namespace tolmira

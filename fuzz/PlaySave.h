#pragma once

#include "state/save/GameFileModel2.h"

namespace tolmira {

// Does with a record what a start does: repairs it, runs the rules on it, and saves it. Ends the process when
// a step throws, or when the save does not read back as the same record.
void PlaySave(GameFileModel2 record) noexcept;

}  // namespace tolmira

#pragma once

namespace tolmira {

// Gives the global state the calculators that its start-up and daily reset need.
void InstallRules();

// Recomputes the global state's fight values and rune tiers from the save record, and keeps the record's
// position within the stage that those values describe.
void RefreshFightValues();

}  // namespace tolmira

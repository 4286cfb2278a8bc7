#pragma once

#include "game/rules/GemDrops.h"
#include "game/rules/StagePosition.h"
#include "state/RuntimeRecords.h"

// Replays the fights of an absence with a simpler model than the live battle's: one crit roll a fight, no
// runes, no difficulty, and a gold curve of its own.
namespace tolmira {

// Copies of all that a run needs, so that it can go on beside the game.
struct OfflineInputs {
    // Reads the global state: main thread only.
    static OfflineInputs Capture(int seconds);

    int Seconds = 0;
    FightDataModel Fight;
    int EnemiesOnScreen = 0;  // the stage size that the live battle is using
    StagePosition Start;
    bool IsAdvancing = false;
    bool IsOnMap2 = false;
    int DimensionUps = 0;
    double Weakening = 0;  // percent by which hit points are divided down on map 2
    BigValue BaseGold;
    double GoldBonus = 1;
    GemRoller Gems;
    GemSaleRule AutoSale;
};

// Touches nothing but its inputs and the calling thread's Random, so it is safe on any thread.
OfflineModel CalcOffline(const OfflineInputs& inputs);

}  // namespace tolmira

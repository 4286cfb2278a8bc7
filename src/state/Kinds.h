#pragma once

// The small integers that saves and tables use to say what kind of thing a record is. They are stored, so
// their values never change.
namespace tolmira {

namespace BoostType {
enum : int { Attack = 1, Gold = 2, Mining = 3, AttackSpeed = 4 };
}

// A dungeon yields the fragments of the rune of its own type.
namespace RuneType {
enum : int { Crit = 1, Speed = 2, MiningShip = 3 };
}

// What the battle spawns next. Between these, 1 to 3 select the dungeon of that type.
namespace Challenge {
enum : int { None = -1, ReincarnationBoss = 990, DimensionBoss = 991 };
}

namespace MonsterType {
enum : int {
    Minion = 1,
    Elite,
    Chief,
    Boss,
    EliteBoss,
    ChiefBoss,
    Dungeon,
    ReincarnationBoss,
    DimensionBoss
};
}

namespace GemAttribute {
enum : int { Attack = 1, CritRate, CritDamage, AttackSpeed, Gold, TotalAttack };
}

namespace FlagshipAttribute {
enum : int { Attack = 1, CritRate, CritDamage, Gold, Command, AttackSpeed };
}

namespace PlanetType {
enum : int { Copper = 1, Silver, Gold, Mystery };
}

namespace TechType {
enum : int {
    Attack = 1,
    AttackSpeed,
    CritRate,
    CritDamage,
    Gold,
    RebirthAward,
    StageLevel,
    MiningRate,
    MiningQueue,
    MiningShips,
    GemLevel,
    GemDrop
};
}

namespace LHTechType {
enum : int { RebirthAward = 1, FewerEnemies, AdStarCoins, Fragments, WeakerEnemies, ShipDoubling, GemLevel };
}

namespace SWTechType {
enum : int { SkipEnemies = 1, ReincarnationPoints, KeepProgress, LHLevelLimit, Difficulty };
}

namespace RecordType {
enum : int { RewardedAd = 1 };
}

// While paused, the main loop and the main page's refresh do nothing, and so nothing is saved.
namespace RunState {
enum : int { Paused = 0, Running = 1 };
}

namespace FightState {
enum : int { Waiting = 0, Spawning = 1, Fighting = 2 };
}

}  // namespace tolmira

/*
 * Looks up a dungeon's table row and the player's run record by one code, makes its checks, and
 * only then changes anything, so a refusal leaves the state as it was. Progress and used entries
 * live in the player's record, while the dungeon being fought is marked by its type in the shared
 * context.
 */
#include "game/actions/DungeonActions.h"

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "game/rules/DungeonRuns.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira::DungeonActions {
namespace {

// Pairs the fixed row with the player's record. Both are references, so a const Dungeon still lets
// the actions change Run, and the change lands in the player's own list.
struct Dungeon {
    explicit Dungeon(const std::string& code)
        : Row(GetByCode(Context().FbList, code)), Run(GetByCode(CurrentPlayer().PlayerFbList, code)) {}

    bool IsBeingFought() const { return Context().FbType == Row.Type; }

    // The fight is checked first, so its message wins when the entries are used up as well. With a
    // limit of 3, a Count of 2 passes and 3 is refused.
    Outcome CanUseEntry(const char* whileFought) const {
        if (IsBeingFought()) return Outcome::Refused(whileFought);
        return Run.Count < Row.LimitCount ? Outcome::Done() : Outcome::Refused("次数达到上限");
    }

    const FbModel& Row;
    PlayerFbModel& Run;
};

}  // namespace

Outcome NextDifficulty(const std::string& code) {
    const Dungeon dungeon(code);
    if (dungeon.IsBeingFought()) return Outcome::Refused("副本挑战中,无法调整");

    // The kills so far keep the price of the difficulty at which they were made.
    Context().ProcessFbSpCount[dungeon.Run.Type] = DungeonRuns::FragmentsSoFar(dungeon.Run);
    // Must follow the line above, which needs the run at its old level. With a limit of 5, level 4
    // becomes 5 and 5 becomes 1.
    dungeon.Run.FbLevel = dungeon.Run.FbLevel < Config::FBLimitLevel ? dungeon.Run.FbLevel + 1 : 1;
    return Outcome::Done();
}

Outcome Reset(const std::string& code) {
    const Dungeon dungeon(code);
    if (Outcome check = dungeon.CanUseEntry("副本挑战中,无法重置"); !check) return check;

    // The entry is spent even when the run had no kills yet.
    ++dungeon.Run.Count;
    dungeon.Run.GQLevel = 0;
    return Outcome::Done();
}

Outcome Start(const std::string& code) {
    const Dungeon dungeon(code);
    if (Outcome check = dungeon.CanUseEntry("副本挑战中"); !check) return check;

    Context().FbType = dungeon.Row.Type;
    return Outcome::Done();
}

Outcome Sweep(const std::string& code) {
    const Dungeon dungeon(code);
    if (Outcome check = dungeon.CanUseEntry("副本挑战中"); !check) return check;
    // A run in progress has to be finished or reset first, so a sweep never discards kills.
    if (dungeon.Run.GQLevel != 0) return Outcome::Refused("副本已经开始挑战，请先完成或者重置");
    if (dungeon.Run.LastSPCount <= 0) return Outcome::Refused("每日第一次请先完成挑战");

    // GQLevel and LastSPCount stay as they are, so the sweep can be repeated until the entries run
    // out.
    Increase(GetByType(CurrentPlayer().PlayerFwList, dungeon.Row.Type).ChipNum, dungeon.Run.LastSPCount);
    ++dungeon.Run.Count;
    return Outcome::Done();
}

}  // namespace tolmira::DungeonActions

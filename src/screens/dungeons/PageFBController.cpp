/*
 * Lists the dungeons and connects each row's four buttons to the dungeon actions. The table
 * supplies the fixed texts and limits, while difficulty, progress and counts come from the
 * player's own record of that dungeon. After an action succeeds, only the texts it can change are
 * drawn again.
 */
#include "screens/dungeons/PageFBController.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "game/actions/DungeonActions.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

// 1 + 2 + … + 50: what a run of fifty kills pays for each step of difficulty, before any bonus.
constexpr int kAdvertisedFragments = 1275;

// Looked up at each use, so a redraw after an action shows the new values. It returns a reference,
// so the player needs a record for every listed dungeon.
const PlayerFbModel& RunOf(const FbModel& dungeon) {
    return GetByCode(CurrentPlayer().PlayerFbList, dungeon.Code);
}

// The advertised reward grows in step with difficulty: at 3 it reads 3 * 1275 = 3825.
void DrawDifficulty(const Node& row, const FbModel& dungeon) {
    const int difficulty = RunOf(dungeon).FbLevel;
    GameHelper::SetText(row.Find("难度txt"), fmt::format("副本难度：{}", difficulty));
    GameHelper::SetText(row.Find("奖励txt"),
                        fmt::format("{}*{}", dungeon.TypeName(), difficulty * kAdvertisedFragments));
}

void DrawProgress(const Node& row, const FbModel& dungeon) {
    const PlayerFbModel& run = RunOf(dungeon);
    GameHelper::SetText(row.Find("名称txt"),
                        fmt::format("{}副本({}/{})", dungeon.TypeName(), run.GQLevel, dungeon.LimitLevel));
    GameHelper::SetText(row.Find("次数txt"), fmt::format("挑战次数：{}/{}", run.Count, dungeon.LimitCount));
}

}  // namespace

void PageFBController::ShowList() {
    const Node rows = Find("列表框/视图/Viewport/Content");
    // Rows are created afresh on each showing, so the old ones must go first or the list would
    // double.
    DestroyChild(rows);
    for (const FbModel& item : Context().FbList) UpdateProduct(rows.Instantiate("dungeons/DungeonRow"), item);
}

void PageFBController::UpdateProduct(const Node& obj, const FbModel& item) {
    obj.SetName(item.Code);
    obj.SetProperty("icon", fmt::format("副本/{}", item.Type));
    GameHelper::SetText(obj.Find("描述txt"), item.Desc);
    DrawDifficulty(obj, item);
    DrawProgress(obj, item);

    // Row and item are captured by value because the handlers run long after ShowList has
    // returned.
    GameHelper::AddListener(obj.Find("难度按钮"), [obj, item] {
        if (Succeeded(DungeonActions::NextDifficulty(item.Code))) DrawDifficulty(obj, item);
    });
    GameHelper::AddListener(obj.Find("重置按钮"), [obj, item] {
        if (Succeeded(DungeonActions::Reset(item.Code))) DrawProgress(obj, item);
    });
    // Needs only the code, since starting a run redraws the home screen and not this row.
    GameHelper::AddListener(obj.Find("挑战按钮"), [code = item.Code] {
        if (Succeeded(DungeonActions::Start(code))) Context().Home->UpdatePlayerUI(FightState::Waiting);
    });
    GameHelper::AddListener(obj.Find("扫荡按钮"), [obj, item] {
        if (!Succeeded(DungeonActions::Sweep(item.Code))) return;
        // Read after the sweep, so that the message gives the count recorded for this one.
        Msg(fmt::format("获得{}{}个", item.TypeName(), RunOf(item).LastSPCount));
        DrawProgress(obj, item);
    });
}

}  // namespace tolmira

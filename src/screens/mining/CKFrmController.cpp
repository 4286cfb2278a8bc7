/*
 * Builds one team entry and one row for each kind in the context's ship list, and lets the row
 * buttons change the counts. Each button's change ends in Choose, which writes the entry in team_
 * and redraws that row's count and the header. The dispatch button hands team_ to
 * MiningActions::Dispatch, and only a success saves the file, closes the dialog and runs the
 * opener's callback.
 */
#include "screens/mining/CKFrmController.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "game/rules/CKHelper.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {

using MiningActions::CountShips;
using MiningActions::ShipsOf;

// The list comes first because the header counts team_, which InitCKShipList has just emptied.
void CKFrmController::Initialize(std::string code, int index, Callback update) {
    InitCKShipList(true);
    DrawHeader("orange");
    // Read when the dialog is built and not at the click, so Dispatch is told under which refresh
    // the planet at this index was offered.
    const StoredDate offeredAt = CurrentPlayer().CKRefreshStartTime;
    Bind("派遣框/按钮框/派遣按钮",
         [this, code = std::move(code), index, offeredAt, update = std::move(update)] {
             if (!Succeeded(MiningActions::Dispatch(code, index, offeredAt, team_))) return;
             SaveStore().SaveFile();
             CloseDialog();
             if (update) update();
         });
}

void CKFrmController::InitCKShipList(bool isCreate) {
    if (isCreate) DestroyChild(Rows());
    team_.clear();
    for (const CKShipModel& kind : Context().CKShipList) {
        const std::string& code = kind.Code;
        team_.push_back({code});
        // Without isCreate the rows are looked up by code, so an earlier call with isCreate must
        // have built them.
        const Node row = isCreate ? Rows().Instantiate("mining/DispatchRow") : Rows().Find(code);
        row.SetName(code);
        GameHelper::SetMeshText(row.Find("名称"), kind.Name);
        GameHelper::SetMeshText(row.Find("数量"), fmt::format("0/{}", ShipsOf(code).Num));
        GameHelper::AddListener(row.Find("按钮框1/+1按钮"), [this, code] { ReduceCKShipNum(code, 1); });
        GameHelper::AddListener(row.Find("按钮框1/+5按钮"),
                                [this, code] { ReduceCKShipNum(code, kAllChosen); });
        GameHelper::AddListener(row.Find("按钮框2/+1按钮"), [this, code] { AddCKShipNum(code, 1); });
        GameHelper::AddListener(row.Find("按钮框2/+5按钮"),
                                [this, code] { AddCKShipNum(code, kAsManyAsFit); });
    }
}

void CKFrmController::AddCKShipNum(const std::string& code, double addNum) {
    const int chosen = GetByCode(team_, code).Num;
    const int spare = ShipsOf(code).Num - chosen;
    const int total = CountShips(team_);
    // With room for 10, 4 ships chosen in all and 3 of this kind spare, the "as many as fit"
    // request becomes min(10 - 4, 3) = 3.
    const int count = addNum == kAsManyAsFit ? std::min(CKHelper::Instance().GetPreDuiWuNum() - total, spare)
                                             : TruncateToInt(addNum);
    // The test for no spare ships is needed beside the other one: a computed count of 0 would not
    // exceed a spare of 0.
    if (spare <= 0 || count > spare) return Msg("超过最大数量");
    if (Succeeded(MiningActions::CheckTeamSize(SaturatingAdd(total, count)))) Choose(code, chosen + count);
}

void CKFrmController::ReduceCKShipNum(const std::string& code, int reduceNum) {
    // kAllChosen is negative, so it must be caught before the subtraction, which would otherwise
    // add ships. Taking 1 from 3 leaves 2; taking 1 from 0 gives -1 and changes nothing.
    const int left = reduceNum == kAllChosen ? 0 : GetByCode(team_, code).Num - reduceNum;
    if (left >= 0) Choose(code, left);
}

void CKFrmController::Choose(const std::string& code, int count) {
    GetByCode(team_, code).Num = count;
    GameHelper::SetMeshText(Rows().Find(code).Find("数量"), fmt::format("{} /{}", count, ShipsOf(code).Num));
    DrawHeader("red");
}

void CKFrmController::DrawHeader(std::string_view color) {
    SetText("派遣框/采矿舰队数量/文本",
            fmt::format("当前队伍可派遣 <b><color={}>{}/{}</color></b> 艘矿船", color, CountShips(team_),
                        CKHelper::Instance().GetPreDuiWuNum()));
}

}  // namespace tolmira

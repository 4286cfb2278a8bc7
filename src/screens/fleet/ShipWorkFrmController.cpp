/*
 * Lets the player divide the flagship's command value among the ship kinds. The sliders themselves
 * hold the pending choice: title, cap check and confirmation all read them back through `Chosen`.
 * A slider change runs `OnSlide`, which enforces the cap and redraws the texts.
 */
#include "screens/fleet/ShipWorkFrmController.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "game/actions/ShipActions.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

Node SliderOf(const Node& row) {
    return row.Find("数量滚动条");
}

// The count, the total and the confirmed formation all use this rounding, so a slider between two
// whole numbers reads the same everywhere.
int Chosen(const Node& row) {
    return RoundToInt(SliderOf(row).Value());
}

void DrawCount(const Node& row) {
    GameHelper::SetMeshText(
        row.Find("数量"),
        fmt::format("{}/{}", Chosen(row), PlainNumber(SliderOf(row).NumberProperty("maximum"))));
}

}  // namespace

void ShipWorkFrmController::Initialize(Callback update) {
    allowShipNum = Context().GetCurrentQJ().Attributes().ZH;
    InitXqList(true);
    DrawTitle(static_cast<double>(CurrentPlayer().CountDeployedShips()));
    Bind("内容框/按钮框/编队按钮", [this, update = std::move(update)] { Confirm(update); });
}

void ShipWorkFrmController::InitXqList(bool isCreate) {
    if (isCreate) DestroyChild(Rows());
    for (const ShipModel& kind : Context().ShipList) {
        const PlayerShipModel2& ship = GetByCode(CurrentPlayer().PlayerShipList, kind.Code);
        const Node row = isCreate ? Rows().Instantiate("fleet/FormationRow") : Rows().Find(kind.Code);
        row.SetName(kind.Code);
        GameHelper::SetMeshText(row.Find("名称"), kind.Name);

        const Node slider = SliderOf(row);
        // The handler is taken off first, so that setting the range and value below does not run
        // `OnSlide` while other rows are still being built or refreshed.
        slider.OnChange({});
        slider.SetRange(0, ship.Num);
        slider.SetValue(ship.OnNum);
        slider.OnChange([this, row] { OnSlide(row); });
        GameHelper::AddListener(row.Find("max按钮"), [this, row] { Fill(row); });
        DrawCount(row);
    }
}

double ShipWorkFrmController::ChosenTotal() const {
    double total = 0;
    for (const Node& row : Rows().Children()) total += Chosen(row);
    return total;
}

void ShipWorkFrmController::DrawTitle(double total) {
    SetText("内容框/标题框/标题txt",
            fmt::format("旗舰编队（{}/{}）", PlainNumber(total), PlainNumber(allowShipNum)));
}

// Only the moved row gives way. With a cap of 100, 80 ships in other rows and this one at 30, the
// excess is 10 and the row goes back to 20.
void ShipWorkFrmController::OnSlide(const Node& row) {
    if (const double excess = ChosenTotal() - allowShipNum; excess > 0)
        SliderOf(row).SetValue(Chosen(row) - excess);
    DrawCount(row);
    DrawTitle(ChosenTotal());
}

// Gives the row what the others leave: with a cap of 100 and 70 elsewhere it asks for 30. The
// texts are redrawn through the slider's change handler.
void ShipWorkFrmController::Fill(const Node& row) {
    SliderOf(row).SetValue(allowShipNum - (ChosenTotal() - Chosen(row)));
}

// Row names are ship codes, and kinds set to 0 are passed on too. A refusal leaves the dialog open
// with its sliders untouched.
void ShipWorkFrmController::Confirm(const Callback& update) {
    std::map<std::string, int> counts;
    for (const Node& row : Rows().Children()) counts[row.Name()] = Chosen(row);
    if (!Succeeded(ShipActions::SetFormation(counts))) return;
    SaveStore().SaveFile();
    CloseDialog();
    if (update) update();
}

}  // namespace tolmira

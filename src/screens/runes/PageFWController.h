#pragma once

#include "game/framework/BaseBehaviour.h"
#include "state/RuntimeRecords.h"
#include "state/tables/SimpleRows.h"

namespace tolmira {

// The rune page: the three fragment counters, and a row for each rune with its present effect and the button
// that opens its upgrade dialog.
class PageFWController : public BaseBehaviour {
public:
    void Initialize();
    void ShowList();
    // Fills the row `obj` and binds its button.
    void UpdateProduct(const Node& obj, const FwModel& item, const FightDataModel& attackModel);

private:
    void OnShown() override { Initialize(); }
};

}  // namespace tolmira

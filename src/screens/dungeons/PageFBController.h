#pragma once

#include "game/framework/BaseBehaviour.h"
#include "state/tables/SimpleRows.h"

namespace tolmira {

// The dungeon page: a row for each dungeon, to set its difficulty and to start, reset or sweep a run. The
// battle fights the run, and its progress shows here when the page is next shown.
class PageFBController : public BaseBehaviour {
public:
    void Initialize() { ShowList(); }
    void ShowList();
    // Fills the row `obj` and binds its buttons.
    void UpdateProduct(const Node& obj, const FbModel& item);

private:
    void OnShown() override { Initialize(); }
};

}  // namespace tolmira

#pragma once

#include "game/framework/BaseBehaviour.h"
#include "game/framework/BossWatcher.h"
#include "state/tables/ShipRows.h"

namespace tolmira {

// The ship-class page: gold buys the levels of a class, and a class's gem button opens the gem dialog. The
// rows stand in the scene, each named after its class.
class PageGZController : public BaseBehaviour, public BossWatcher {
public:
    void Initialize();
    void ShowList();
    void UpdateShipType(const ShipTypeModel& item);
    void UpdateLevel(const ShipTypeModel& item);

private:
    void OnShown() override { Initialize(); }
    void OnBossKilled() override { ShowList(); }

    Node PanelOf(const ShipTypeModel& item) const;
    void OpenGems(const ShipTypeModel& item);
};

}  // namespace tolmira

#pragma once

#include "game/framework/BaseBehaviour.h"
#include "state/Handles.h"

namespace tolmira {

// The ships page: one row for each ship kind, where gold buys its levels. A kind is listed once the kind
// before it has been bought. Other screens refresh the page through the global state's `PageShip`.
class PageShipController : public BaseBehaviour, public ShipPage {
public:
    void Initialize() override;
    void UpdateTotalData() override;
    void ShowShipList(bool isCreate) override;
    void UpdateShip(const std::string& code, Node shipObject, bool isShow) override;

    void UpdateShipLevelEvent(const std::string& code);
    // No button calls it: a kind is first bought with its first levels.
    void UnlockShipEvent(const std::string& code);

private:
    void OnShown() override;

    Node Rows() const { return Find("列表框/视图/Viewport/Content"); }
    Task<> DrawRows(bool isCreate);
    void DrawStep();
    void AfterPurchase(const std::string& code);
};

}  // namespace tolmira

#pragma once

#include <string>

#include "core/BigValue.h"
#include "game/framework/BaseBehaviour.h"

namespace tolmira {

class AdController;
struct PlayerXqModel2;

// The mining page: energy, the mining ships to buy, and the planets on offer. Energy, ore and the timed
// refresh move only while it is shown, and catch up with the time for which it was hidden.
class PageCKController : public BaseBehaviour {
public:
    explicit PageCKController(AdController& ad) : Ad(ad) {}

    void Initialize();
    // Redraws the resource bar, the queue and the mining level.
    void UpdateResource();
    void ShowCkShipList();
    // Builds the planet rows, or refreshes in place those that exist.
    void ShowXqShipList(bool isCreate);
    void ReturnBackShip(const std::string& code, int index);
    // Redraws what a dispatch or a recall changes.
    void CKShipMissionUpdate();

    static int GetPlayerRefreshCount();
    // The same for every kind.
    static int GetShipLimit(const std::string& code);
    static BigValue GetUsed(const std::string& code);

private:
    void OnShown() override { Initialize(); }
    void OnHidden() override;

    // One tick of the one-second ticker.
    void UpdateCkData();
    Task<> RefreshOnTime();
    Task<> RebuildPlanets();

    void BuyShip(const std::string& code);
    void OfferRefresh();
    void OnRefreshChosen(int type);
    void AfterPaidRefresh();

    Node ShipRows() const { return Find("列表框/矿船列表"); }
    Node PlanetRows() const { return Find("列表框/星球列表/Viewport/Content"); }
    Node CreatePlanetRow(const PlayerXqModel2& planet);
    void DrawEnergy();
    void DrawCountdown();
    void DrawRefreshButton();
    void DrawShipCounts();

    AdController& Ad;
};

}  // namespace tolmira

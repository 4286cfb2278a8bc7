#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Task.h"
#include "state/save/GameFileModel2.h"

// What the global state needs of the layers above it. Each interface names the class that implements it.
namespace tolmira {

// GameRootController.
class Toaster {
public:
    virtual ~Toaster() = default;
    virtual void Msg(const std::string& text) = 0;
};

// HomeController.
class HomeScreen {
public:
    virtual ~HomeScreen() = default;
    // Redraws the resource bar and the auto-advance label.
    virtual void UpdateResource() = 0;
    // Redraws the flagship. With FightState::Waiting it also gives up the enemy on screen, so that the next
    // one follows a change of stage, difficulty or challenge.
    virtual void UpdatePlayerUI(std::optional<int> fightType) = 0;
    // Rebuilds the boost badges.
    virtual void InitBuffer() = 0;
    // Pays unclaimed offline earnings at the normal rate, first waiting for any that are being simulated.
    virtual Task<> ClaimOfflineEarnings() = 0;
};

// OfflineFrmController.
class UnclaimedEarnings {
public:
    virtual ~UnclaimedEarnings() = default;
    // Pays what waits for a claim, if anything, into a copy of `Player` at the normal rate. The claim stays
    // open.
    virtual void PayInto(GameFileModel2& copy) const = 0;
};

// PageShipController.
class ShipPage {
public:
    virtual ~ShipPage() = default;
    virtual void Initialize() = 0;
    // Redraws the header.
    virtual void UpdateTotalData() = 0;
    // Rebuilds the rows, or refreshes them in place. Does nothing while the page is hidden.
    virtual void ShowShipList(bool isCreate) = 0;
    // Redraws one row, found by its code when `shipObject` is absent. Does nothing when there is no such row.
    virtual void UpdateShip(const std::string& code, Node shipObject, bool isShow) = 0;
};

// The calculators, as far as start-up and the daily reset use them. See InstallRules.
class StartupRules {
public:
    virtual ~StartupRules() = default;
    virtual std::vector<PlayerXqModel2> OfferPlanets() const = 0;
    virtual void RepairMiningLevel() const = 0;
    virtual double DailyStarCoins() const = 0;
};

}  // namespace tolmira

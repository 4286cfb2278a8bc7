#pragma once

#include <string>
#include <vector>

#include "game/rules/Calculator.h"
#include "state/save/PlayerRecords.h"

namespace tolmira {

// How a refresh of the planets was paid for.
namespace PlanetRefresh {
enum : int { Timed = 0, StarCoins = 1, Ad = 2 };
}

// The rules of mining. A planet is named by its kind's code and its slot together.
//
// Unlike the other calculators it changes the save record, in UpdatePlayerXqList, ReturnBackCKShip and
// RepairExp.
class CKHelper : public Calculator<CKHelper> {
public:
    struct Countdown {
        double Seconds;  // negative once the period is over
        std::string Text;
    };

    // Null when there is no such planet.
    PlayerXqModel2* FindPlanet(const std::string& code, int index) const;
    // A fresh offer for every slot.
    std::vector<PlayerXqModel2> GetPlayerXqList() const;
    // Replaces every planet that is not being mined, restarts the period and counts a paid refresh.
    void UpdatePlayerXqList(int type) const;
    // Brings a team home with its ore. False when no team is on that planet.
    bool ReturnBackCKShip(const std::string& code, int index) const;

    double GetNextLevelExp(int level) const;
    // Counts the level of an old save again on the current curve.
    void RepairExp() const;
    Countdown GetRefreshFormattedTime() const;

    int GetPreDuiWuNum() const;   // ships in one team
    int GetCKQueueLimit() const;  // teams out at once
    int GetCKNLLimit() const;     // energy
    // Ore a second.
    double GetTeamRate(const PlayerXqModel2& planet, bool isBoosted) const;
    double GetXqCkRate(const std::string& code, int index) const;
    double GetAllXqCkRate() const;
};

}  // namespace tolmira

#pragma once

#include "game/actions/PrestigeActions.h"
#include "pacing/Journal.h"

namespace tolmira::Pacing {

// A plain player's day: push on, spend whatever comes in, and at a wall take rebirths and farm. It plans
// nothing ahead, and has no VIP tier and no gift code.
class GreedyPlayer {
public:
    GreedyPlayer(Journal& journal, bool watchesAds) : journal_(journal), watchesAds_(watchesAds) {}

    // One sitting, and the absence that follows it.
    void PlayDay();

private:
    void Pass(double seconds);
    // False for a player who watches none.
    bool WatchAd();
    double TimeLeft() const { return sittingEnd_ - journal_.Now; }

    void FightOnce();
    void FightAndSpend();
    void Spend();
    void Shop();
    void GetPastWall();
    void Farm(double seconds, double strengthWanted);
    bool HuntGems();
    void TakeAdRebirths(int count);
    void RunDungeons();
    void ChallengeBoss(PrestigeActions::Loop loop);
    void StayAway(double seconds);

    Journal& journal_;
    bool watchesAds_;
    double sittingEnd_ = 0;
    double nextRegroup_ = 0;
    double boostTime_ = 0;  // passed, and not yet taken off the boosts
};

}  // namespace tolmira::Pacing

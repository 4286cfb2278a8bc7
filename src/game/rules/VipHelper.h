#pragma once

#include <vector>

#include "game/rules/Calculator.h"

namespace tolmira {

// The perks of one VIP level. The rates are added to the factor that they raise.
struct VipDataModel {
    double JBRate = 0;
    double SDRate = 0;
    double PreXB = 0;  // star coins a day
    double KJDRate = 0;
    double CKRate = 0;
    // Further purchases a day: of the four boosts, and of each gold or ore pack.
    int ProductGJCount = 0;
    int ProductJBCount = 0;
    int ProductCKCount = 0;
    int ProductSDCount = 0;
    int ProductXBCount = 0;
    int XBRefreshXQCount = 0;
    int CKNL = 0;
    double MonsterRefreshTime = 0;  // seconds off the delay between enemies
    std::vector<float> BSDropRate;  // weights of a gem's same-attribute bonus
};

// The VIP tier, which is a tag in the player's id, and the rule that skips ads.
class VipHelper : public Calculator<VipHelper> {
public:
    // −1 without a tag, else 0 to 10.
    int GetVipLevel() const;
    VipDataModel GetVipData() const;
    double GetTodayAdCount() const;
    bool IsSkipAd() const;
};

}  // namespace tolmira

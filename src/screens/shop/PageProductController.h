#pragma once

#include <string>

#include "game/framework/BaseBehaviour.h"
#include "state/tables/SimpleRows.h"

namespace tolmira {

class AdController;

// The shop page: boosts, gold and ore for star coins or an ad, each a few times a day, and star coins for an
// ad.
class PageProductController : public BaseBehaviour {
public:
    explicit PageProductController(AdController& ad) : Ad(ad) {}

    void Initialize();
    void ShowList();
    static void UpdateProduct(const Node& row, const ProductModel& item);
    void BuyProduct(const std::string& code);
    void AdReward(const std::string& tag);

    static double GetAwardXB();
    static double GetProductLimit(const ProductModel& item);

private:
    void OnShown() override { Initialize(); }

    Node Rows() const { return Find("列表框/视图/Viewport/Content"); }
    void RequestProduct(const std::string& code);
    void RequestStarCoins();
    void AfterPurchase(const std::string& code);
    void AfterChange();
    void DrawHeader();

    AdController& Ad;
};

}  // namespace tolmira

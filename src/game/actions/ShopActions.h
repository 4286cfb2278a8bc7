#pragma once

#include <string>

#include "core/BigValue.h"
#include "game/actions/Outcome.h"
#include "state/tables/SimpleRows.h"

namespace tolmira {

// What a product grants. Types 1 to 4 are the boost of that BoostType; any other grants nothing.
namespace ProductType {
enum : int { Gold = 6, Copper, Silver, GoldOre };
}

namespace ProductPrice {
inline constexpr double Ad = 1;
inline constexpr double StarCoins = 2;
}  // namespace ProductPrice

}  // namespace tolmira

// The shop's products, and its star coins for an ad.
//
// What is paid with an ad has its daily limit checked before the ad: once that has been watched, its reward
// is not refused for the limit.
namespace tolmira::ShopActions {

int BoughtToday(const std::string& code);
double DailyLimit(const ProductModel& product);
Outcome CheckDailyLimit(const ProductModel& product);
// What a gold pack pays now.
BigValue GoldOf(const ProductModel& product);
// Buys a product that costs star coins, within its daily limit.
Outcome Buy(const std::string& code);
// The reward of a product's ad. It refuses only a pack that would hold nothing.
Outcome GrantAdProduct(const std::string& code);

double StarCoinsPerAd();
Outcome CheckStarCoinAdLeft();
void GrantAdStarCoins();

}  // namespace tolmira::ShopActions

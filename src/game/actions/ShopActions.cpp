/*
 * Turns a product code into a reward, a charge and an entry in the purchase list. Buy checks the
 * limit, the currency and the balance before it calls Purchase; GrantAdProduct goes straight there
 * with a price of 0. The purchase list is the only count of what was bought, while ads for star
 * coins have their own counter.
 */
#include "game/actions/ShopActions.h"

#include <array>

#include "core/Lookup.h"
#include "core/Money.h"
#include "core/Numbers.h"
#include "game/actions/BoostActions.h"
#include "game/rules/CKHelper.h"
#include "game/rules/TechHelpers.h"
#include "game/rules/VipHelper.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira::ShopActions {
namespace {

constexpr double kSecondsPerHour = 3600;

int VipPurchases(int type) {
    const VipDataModel vip = VipHelper::Instance().GetVipData();
    // The gold and ore packs, types 6 to 9, share one VIP bonus; the boosts are looked up one by
    // one.
    if (type >= ProductType::Gold && type <= ProductType::GoldOre) return vip.ProductXBCount;
    return EntryOr(std::array{vip.ProductGJCount, vip.ProductJBCount, vip.ProductCKCount, vip.ProductSDCount},
                   type, 0);
}

Outcome GrantGold(const ProductModel& product) {
    // A gold pack is a multiple of the last recorded fight gold, so without any it would be empty.
    if (CurrentPlayer().LastFightJb <= 0) return Outcome::Refused("请先成功战斗一次");
    Money::Credit(CurrentPlayer().NewJB, GoldOf(product));
    return Outcome::Done();
}

// The caller picks the ore balance by reference; the rate is the same for all three. It is per
// second, so a rate of 0.5 adds 1800.
Outcome GrantHourOfOre(double& store) {
    const double rate = CKHelper::Instance().GetAllXqCkRate();
    if (rate <= 0) return Outcome::Refused("当前无采矿舰队");
    store += rate * kSecondsPerHour;
    return Outcome::Done();
}

Outcome Grant(const ProductModel& product) {
    switch (product.Type) {
        case BoostType::Attack:
        case BoostType::Gold:
        case BoostType::Mining:
        case BoostType::AttackSpeed:
            // Num counts hours: 2 adds 7200 seconds.
            BoostActions::Add(product.Type, product.Num * kSecondsPerHour);
            return Outcome::Done();
        case ProductType::Gold: return GrantGold(product);
        case ProductType::Copper: return GrantHourOfOre(CurrentPlayer().Tong);
        case ProductType::Silver: return GrantHourOfOre(CurrentPlayer().Yin);
        case ProductType::GoldOre: return GrantHourOfOre(CurrentPlayer().Jin);
        default: return Outcome::Done();
    }
}

Outcome Purchase(const ProductModel& product, double starCoins) {
    // The grant must come first: when it refuses, no coins are taken and no purchase is recorded.
    // An ad's product is recorded too, so it uses up the same limit.
    if (Outcome granted = Grant(product); !granted) return granted;
    CurrentPlayer().XB -= starCoins;
    CurrentPlayer().BuyRecordList.push_back(product.Code);
    return Outcome::Done();
}

}  // namespace

int BoughtToday(const std::string& code) {
    return ClampToInt(std::ranges::count(CurrentPlayer().BuyRecordList, code));
}

double DailyLimit(const ProductModel& product) {
    return static_cast<double>(product.Limit) + VipPurchases(product.Type);
}

Outcome CheckDailyLimit(const ProductModel& product) {
    // With a limit of 3 and a VIP bonus of 2, the fifth purchase still passes, as 4 are recorded,
    // and the sixth is refused.
    return BoughtToday(product.Code) < DailyLimit(product) ? Outcome::Done() : Outcome::Refused("达到上限");
}

BigValue GoldOf(const ProductModel& product) {
    // Num is rounded to a whole multiple first: last fight gold of 500 and a Num of 3 pay 1500.
    return CurrentPlayer().LastFightJb * RoundToInt(product.Num);
}

Outcome Buy(const std::string& code) {
    const ProductModel& product = GetByCode(Context().ProductList, code);
    if (Outcome allowed = CheckDailyLimit(product); !allowed) return allowed;
    if (product.PriceType != ProductPrice::StarCoins) return Outcome::Refused();
    if (CurrentPlayer().XB < product.Price) return Outcome::Refused("星币不足");
    return Purchase(product, product.Price);
}

Outcome GrantAdProduct(const std::string& code) {
    return Purchase(GetByCode(Context().ProductList, code), 0);
}

double StarCoinsPerAd() {
    const double bonus = LHHelper::Instance().GetKJData().CS;
    // The bonus is a percentage and the result is rounded down: 25 on a base award of 10 gives 12,
    // not 12.5.
    return bonus > 0 ? std::floor((bonus / 100 + 1) * Config::XBADAwardNum) : Config::XBADAwardNum;
}

Outcome CheckStarCoinAdLeft() {
    return CurrentPlayer().XBAdCount < Config::XBADCount ? Outcome::Done() : Outcome::Refused("达到上限");
}

void GrantAdStarCoins() {
    Increase(CurrentPlayer().XBAdCount);
    CurrentPlayer().XB += StarCoinsPerAd();
}

}  // namespace tolmira::ShopActions

/*
 * Draws the shop's rows from the product table and carries a purchase from the button press to the
 * saved result. A press brings just a product code, and the product is looked up again from it.
 * Star-coin products go straight to ShopActions::Buy, while ad products pass through `Ad` and
 * return in AdReward; both meet in AfterPurchase. ShopActions decides whether anything is granted,
 * and a refusal ends the path before the save and the redraw.
 */
#include "screens/shop/PageProductController.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Text.h"
#include "game/actions/ShopActions.h"
#include "game/rules/VipHelper.h"
#include "screens/ads/AdController.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

using GameHelper::FormatNumberWithUnit;
using GameHelper::SetMeshText;

constexpr std::string_view kStarCoinButton = "按钮框/广告星币按钮";

// A price type that is neither an ad nor star coins gives an empty text.
std::string PriceText(const ProductModel& product) {
    if (product.PriceType == ProductPrice::Ad) return "广告获取";
    return product.PriceType == ProductPrice::StarCoins ? "星币：" + PlainNumber(product.Price) : "";
}

}  // namespace

double PageProductController::GetAwardXB() {
    return ShopActions::StarCoinsPerAd();
}

double PageProductController::GetProductLimit(const ProductModel& item) {
    return ShopActions::DailyLimit(item);
}

// Runs each time the page is shown, so every step here has to bear repetition.
void PageProductController::Initialize() {
    DrawHeader();
    Bind(kStarCoinButton, [this] { RequestStarCoins(); });
    ShowList();
}

void PageProductController::DrawHeader() {
    const GameFileModel2& player = CurrentPlayer();
    SetText("按钮框/星币", "星币：" + FormatNumberWithUnit(player.XB));
    SetText("按钮框/限免", fmt::format("广告限免 {}/{}", PlainNumber(VipHelper::Instance().GetTodayAdCount()),
                                       Config::CountedAdsPerDay));
    GameHelper::SetButtonText(
        Find(kStarCoinButton),
        fmt::format("广告获得{}星币 {}/{}", PlainNumber(GetAwardXB()), player.XBAdCount, Config::XBADCount));
}

void PageProductController::ShowList() {
    // The old rows go first; without this, showing the page again would add a second set.
    DestroyChild(Rows());
    for (const ProductModel& product : Context().ProductList) {
        const Node row = Rows().Instantiate("shop/ProductRow");
        UpdateProduct(row, product);
        // The button keeps its own copy of the code, because the listener outlives the loop's
        // `product`.
        GameHelper::AddListener(row.Find("购买按钮"), [this, code = product.Code] { RequestProduct(code); });
    }
}

void PageProductController::UpdateProduct(const Node& row, const ProductModel& item) {
    // AfterPurchase finds the row by this name, so it must stay equal to the product code.
    row.SetName(item.Code);
    row.SetProperty("productType", static_cast<double>(item.Type));
    row.SetProperty("forAd", item.PriceType == ProductPrice::Ad);
    SetMeshText(row.Find("名称txt"), item.Name);
    SetMeshText(row.Find("花费txt"), PriceText(item));
    SetMeshText(row.Find("描述txt"), item.Description);
    SetMeshText(row.Find("购买次数txt"),
                fmt::format("可购买次数：{} / {}", ShopActions::BoughtToday(item.Code),
                            PlainNumber(GetProductLimit(item))));
}

void PageProductController::RequestProduct(const std::string& code) {
    const ProductModel& product = GetByCode(Context().ProductList, code);
    if (product.PriceType != ProductPrice::Ad) return BuyProduct(code);
    // The limit is checked before the ad, so that no ad is watched for a product that is used up
    // for today.
    if (!Succeeded(ShopActions::CheckDailyLimit(product))) return;
    // The reward is set before the ad is shown, and AdReward grants by the tag it is handed.
    Ad.SetRewardValue(code, [this](const std::string& tag) { AdReward(tag); });
    Ad.ShowAd();
}

void PageProductController::BuyProduct(const std::string& code) {
    if (Succeeded(ShopActions::Buy(code))) AfterPurchase(code);
}

void PageProductController::AdReward(const std::string& tag) {
    if (Succeeded(ShopActions::GrantAdProduct(tag))) AfterPurchase(tag);
}

void PageProductController::AfterPurchase(const std::string& code) {
    const ProductModel& product = GetByCode(Context().ProductList, code);
    if (product.Type == ProductType::Gold)
        Msg("获得金币：" + FormatNumberWithUnit(ShopActions::GoldOf(product)));
    AfterChange();
    Context().Home->InitBuffer();
    // Just the bought row is redrawn, for its count of purchases; the header was redrawn in
    // AfterChange.
    UpdateProduct(Rows().Find(code), product);
}

void PageProductController::RequestStarCoins() {
    if (!Succeeded(ShopActions::CheckStarCoinAdLeft())) return;
    // This reward belongs to no product, so its tag is empty and the callback ignores it.
    Ad.SetRewardValue("", [this](const std::string&) {
        ShopActions::GrantAdStarCoins();
        AfterChange();
        Msg(fmt::format("获得{}星币", PlainNumber(GetAwardXB())));
    });
    Ad.ShowAd();
}

// Call this after the player record has changed: it saves the record as it stands, then redraws
// what shows it.
void PageProductController::AfterChange() {
    SaveStore().SaveFile();
    Context().Home->UpdateResource();
    DrawHeader();
}

}  // namespace tolmira

/*
 * Chooses what to do with gold, gems and star coins by trial: a changed part of the player's
 * record is put in place through Supposing, the resulting attack or strength is read, and the real
 * change goes through the game's own actions. Gold goes to the offer with the most gain for its
 * price, gems are worn if they help and otherwise sold, and star coins go to levels of the newest
 * flagship or are saved for a better one.
 */
#include <cmath>
#include <tuple>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "game/actions/FlagshipActions.h"
#include "game/actions/GemActions.h"
#include "game/actions/ShipActions.h"
#include "game/actions/ShipClassActions.h"
#include "game/rules/ShipHelper.h"
#include "pacing/Habits.h"
#include "pacing/Judgement.h"
#include "state/GameGlobalContext.h"

namespace tolmira::Pacing {
namespace {

// The player looks at the end of the ship list only, and taps so many times in one visit.
constexpr std::ptrdiff_t kKindsInView = 3;
constexpr int kTapsPerVisit = 12;
// Star coins kept for the shop, and the coins that a flagship is expected to get, in multiples of its price.
constexpr double kPocketMoney = 300;
constexpr double kFlagshipHorizon = 10;

// A default offer has the lowest possible worth, so it loses to any offer with a gain.
struct Offer {
    std::string Table;
    std::string Code;
    int Levels = 0;
    double Worth = -HUGE_VAL;  // the share of damage gained for each coin, as a power of ten
};

double WorthOf(double gain, const BigValue& price) {
    // Working with logarithms keeps huge prices in the range of a double: a gain of 0.01 for a
    // price of 1e400 gives -2 - 400 = -402. No gain has no logarithm, hence the lowest worth.
    return gain > 0 ? std::log10(gain) - Log10(price) : -HUGE_VAL;
}

Offer ShipOffer(const ShipModel& row, const BigValue& fleetAttack) {
    GameFileModel2& player = CurrentPlayer();
    PlayerShipModel2& ship = GetByCode(player.PlayerShipList, row.Code);
    const auto describe = [&](int levels) { return ShipHelper::Instance().GetShipData(row.Code, levels); };
    const int levels = StepWithin(player.NewJB, [&](int step) { return describe(step).Used; });

    PlayerShipModel2 raised = ship;
    raised.Level += levels;
    // A ship that was never bought would add nothing while none is on duty, so the trial puts at
    // least one there.
    if (ship.Level == 0) raised.OnNum = std::max(ship.Num, 1);
    const ShipDataModel now = describe(levels);
    // Attack with the raised ship less attack with the real one. The trial asks for data at step 0
    // because the levels are already in the raised record.
    const BigValue gain = Supposing(ship, raised, [&] { return describe(0).GJ; }) - now.GJ;
    // Cut digits can hide a small gain.
    const double share = std::max((gain / fleetAttack).ToDouble(), 1e-9);
    // Fleet attack 100 and a gain of 25 give ln 1.25 = 0.223. ClassOffer arrives at the same
    // measure, so that the two kinds of offer can be compared.
    return {"ship", row.Code, levels, WorthOf(std::log1p(share), now.Used)};
}

Offer ClassOffer(const ShipTypeModel& row) {
    GameFileModel2& player = CurrentPlayer();
    if (!ShipClassActions::CheckShipsBought(row)) return {};
    const auto priceOf = [&](int step) {
        return ShipTypeHelper::Instance().GetShipTypeData(row.Type, step).JBUsed;
    };
    // The step is sized on a tenth of the gold, so a class does not empty the purse.
    const int levels = StepWithin(player.NewJB / 10, priceOf);

    // The whole list is copied because the class may have no entry yet; FindOrAdd then adds it to
    // the copy alone.
    auto classes = player.PlayerShipTypeList;
    FindOrAdd(classes, {row.Code, row.Type}).Level += levels;
    const double gain = Supposing(player.PlayerShipTypeList, classes, Damage) - Damage();
    // Damage is a power of ten, and ln 10 turns the difference into a natural logarithm like that
    // of ShipOffer: 0.0969 * 2.303 = 0.223.
    return {"shipType", row.Code, levels, WorthOf(gain * std::log(10), priceOf(levels))};
}

Offer BestOffer() {
    const GameFileModel2& player = CurrentPlayer();
    const std::vector<ShipModel>& rows = Context().ShipList;
    // The page lists the kinds bought, and the next one.
    auto end = std::ranges::find_if(
        rows, [&](const ShipModel& row) { return GetByCode(player.PlayerShipList, row.Code).Level == 0; });
    // With five kinds bought, rows 0 to 5 are listed and the last three, 3 to 5, get an offer.
    // With one bought there are just two rows, and the smaller count keeps the start inside the
    // list.
    if (end != rows.end()) ++end;

    // The added 1 keeps ShipOffer from dividing by zero when the fleet has no attack.
    const BigValue attack = ShipHelper::Instance().GetTotalAttack(FleetBonuses::Current()) + 1;
    std::vector<Offer> offers;
    for (auto row = end - std::min(kKindsInView, end - rows.begin()); row != end; ++row)
        offers.push_back(ShipOffer(*row, attack));
    // Classes count on map 1 alone.
    if (player.MapIndex < 2) {
        for (const ShipTypeModel& row : Context().ShipTypeList) offers.push_back(ClassOffer(row));
    }
    // Needs at least one ship row, as the maximum of an empty range is undefined. On a tie the
    // earlier offer wins, so ships go before classes.
    return std::ranges::max(offers, {}, &Offer::Worth);
}

double StrengthWith(const EquipmentModel2& gem) {
    GameFileModel2& player = CurrentPlayer();
    std::vector<EquipmentModel2> worn{gem};
    worn[0].IsEquiped = true;
    worn[0].EquipIndex = player.CurrentEquipIndex;
    for (const EquipmentModel2& other : player.EquipmentList) {
        // The tried gem takes the place of the equipped one of its type; gems in the bag are left
        // out.
        if (other.IsEquiped && other.Type != gem.Type) worn.push_back(other);
    }
    return Supposing(player.EquipmentList, worn, Strength);
}

// With a flagship that has `level` levels and gets `coins` more.
double StrengthUnder(const QiJianModel& row, int level, double coins) {
    // Spends the coins on levels: level 1 and 1000 coins at 300 a level give level 4. The flagship
    // is alone in the trial list and deployed.
    const PlayerQJModel2 flagship{row.Code, level + TruncateToInt(coins / row.LevelXB), true};
    return Supposing(CurrentPlayer().PlayerQJList, {flagship}, Strength);
}

}  // namespace

void SpendGold(Journal& journal) {
    for (int tap = 0; tap < kTapsPerVisit; ++tap) {
        // Chosen anew for each tap, since every purchase changes prices and gains.
        const Offer offer = BestOffer();
        const auto buy = offer.Table == "ship" ? ShipActions::BuyLevels : ShipClassActions::BuyLevels;
        // When the best offer cannot be bought the visit ends, and the gold is saved for it
        // instead of going to a lesser one.
        if (!buy(offer.Code, offer.Levels)) return;
        journal.Buy(offer.Table, offer.Code);
        journal.Reach(Milestone::Upgrade);
        if (offer.Table == "ship" && offer.Code != Context().ShipList.front().Code)
            journal.Reach(Milestone::SecondShip);
    }
}

void SortGems() {
    if (CurrentPlayer().CountBagGems() == 0) return;
    double strength = Strength();
    // A copy, so that equipping cannot change the list under the loop.
    const std::vector<EquipmentModel2> gems = CurrentPlayer().EquipmentList;
    for (const EquipmentModel2& gem : gems) {
        if (gem.IsEquiped) continue;
        const double tried = StrengthWith(gem);
        // The bar rises with each gem put on, so a later one must beat the best so far and not
        // just the start.
        if (tried > strength && GemActions::Equip(gem.Id)) strength = tried;
    }
    // Must follow the loop, or gems worth wearing would be sold from the bag.
    GemActions::SellAll({.BelowLevel = kMaxInt}, GemPrice::kOnPage);
}

void SpendStarCoins(Journal& journal) {
    GameFileModel2& player = CurrentPlayer();
    // Also a copy: a flagship deployed just below still reads as not deployed at the later test,
    // so unlocking the next one waits for another visit.
    const PlayerQJModel2 newest = player.PlayerQJList.back();
    const QiJianModel& row = GetByCode(Context().QJList, newest.Code);
    if (!newest.IsOn && StrengthUnder(row, newest.Level, 0) > Strength())
        std::ignore = FlagshipActions::Deploy(row.Code);

    const QiJianModel* next = FindFirst(Context().QJList, [&](const QiJianModel& other) {
        // At a price of 500 the candidate is judged at level 1 with 5000 coins to come, and the
        // present flagship with 5500, because staying also saves the price.
        const double coins = kFlagshipHorizon * other.XB;
        return other.XB > row.XB && !FindByCode(player.PlayerQJList, other.Code) &&
               StrengthUnder(other, 1, coins) > StrengthUnder(row, newest.Level, coins + other.XB);
    });
    if (next && newest.IsOn) {
        if (FlagshipActions::Unlock(next->Code)) journal.Buy("qijian", next->Code);
        // Returns even if the unlock failed, which keeps the coins together for it instead of
        // spending them on levels.
        return;
    }
    // A level at 100 is bought only from 400 coins up. The test for a price above zero matters
    // because free levels would never bring the purse down and end the loop.
    while (player.XB >= row.LevelXB + kPocketMoney && row.LevelXB > 0 && FlagshipActions::BuyLevel(row.Code))
        journal.Buy("qijian", row.Code);
}

}  // namespace tolmira::Pacing

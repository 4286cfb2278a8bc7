/*
 * Trades progress for lasting points through several layers of starting over. Rebirth turns the
 * stage reached into tech points, which buy tech levels and, on map 2, entry to the reincarnation
 * boss. ChallengeBoss checks the conditions and leaves the kind of fight in the context's FbType.
 * Both kinds of loop tech pass through Describe, so one list and one purchase routine serve them.
 * SwitchToMap2 resets the record for the second map and restores it if saving fails.
 */
#include "game/actions/PrestigeActions.h"

#include "core/Lookup.h"
#include "core/Money.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "game/rules/TechHelpers.h"
#include "game/rules/VipHelper.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira::PrestigeActions {
namespace {

constexpr int kGoldAfterRebirth = 20000;
constexpr int kGoldAfterSwitch = 100;
constexpr int kCappedTech = 1;
// A stage keeps at least one enemy.
constexpr int kMostEnemiesRemoved = Config::EnemiesPerStage - 1;
constexpr int kAdsPerPoint = 30;

// The decimal that a table's number was written as, with room for an exact product. As a double, 1.15 is a
// little less, and a floor would lose a whole point to that.
BigValue Exactly(double value) {
    constexpr int kProductDigits = 48;
    return BigValue::Parse(PlainNumber(value)).Widen(kProductDigits);
}

int GetKJMaxLevelLimit(const LHKJModel& item) {
    // Dimension techs can raise the cap but not lower it, and only by whole levels: 2.9 counts as
    // 2.
    const int raised = std::max(TruncateToInt(SWHelper::Instance().GetKJData().LHLevelLimit), 0);
    const int cap = SaturatingAdd(item.LimitValue, raised);
    return item.Type == LHTechType::FewerEnemies ? std::min(cap, kMostEnemiesRemoved) : cap;
}

int GetKJMaxLevelLimit(const SWKJModel& item) {
    return item.LimitValue;
}

// Serves both row types; the overloads of GetKJMaxLevelLimit choose the cap. A tech without a
// record is at level 0, and the cost given is that of the next level.
std::vector<LoopTech> Describe(const auto& rows, const std::vector<PlayerPrestigeTechModel>& records) {
    std::vector<LoopTech> techs;
    for (const auto& row : rows) {
        const PlayerPrestigeTechModel* record = FindByCode(records, row.Code);
        const int level = record ? record->Level : 0;
        techs.push_back({row.Code, row.Name, row.ShowDescription(level), level, GetKJMaxLevelLimit(row),
                         row.GetLevelUsed(level)});
    }
    return techs;
}

void StartOverOnMap2(GameFileModel2& player) {
    player.MapIndex = 2;
    player.SWKJD += 1;
    player.ZSCount = player.ZSTodayCount = player.LHCount = 0;
    // KJD and NewKJD are cleared together, and JB and NewJB set together below, so that neither of
    // a pair keeps an earlier amount.
    player.KJD = player.LHKJD = 0;
    player.NewKJD = 0;
    player.JB = kGoldAfterSwitch;
    player.NewJB = kGoldAfterSwitch;
    player.AutoSaleEquipmentList.clear();
    player.AutoSaleEquipmentLevel = player.AutoSaleEquipmentSameAttributeNum = std::nullopt;
    player.PlayerKJList.clear();
    player.LHKJList.clear();
    player.ResetStage();
    player.ResetShipLevels();
    player.RemoveAllGems();
}

}  // namespace

BigValue GetAwardKJD() {
    const GameFileModel2& player = CurrentPlayer();
    if (player.MapIndex >= 2) return GetAwardKJD2();

    // From the top down: the sum keeps only the digits of its first term, and the curve is tuned to that.
    BigValue award;
    // Each stage above ZSGuanQiaLevel adds 100 more than the one below it: stage 150 adds 5,100
    // and stage 151 adds 5,200. At that level or under it the loop does not run and the award is
    // 0.
    for (std::int64_t stage = player.MonsterLevel; stage > Config::ZSGuanQiaLevel; --stage)
        award += 100 * stage - 9900;
    // This rate is a percentage and the VIP rate a fraction, so 50 here and 0.5 there both
    // multiply by 1.5.
    if (const BigValue rate = KJHelper::Instance().GetKJData().KJDRate; rate > 0) award *= 1 + rate / 100;
    if (const double rate = VipHelper::Instance().GetVipData().KJDRate; rate > 0) award *= rate + 1;
    return award.Ceiling();
}

BigValue GetAwardKJD2() {
    const GameFileModel2& player = CurrentPlayer();
    if (player.MonsterLevel <= Config::ZSGuanQiaLevel) return 0;

    // The cap grows by 200 with each SWCount, from 200 at 0 to 2000 at 9, and stays there. The
    // double arithmetic keeps a large count from overflowing.
    const int cap = TruncateToInt(std::min(200.0 * player.SWCount + 200, 2000.0));
    // Integer division makes the award grow in steps. At stage 3450 with SWCount 0 it is 3 * 10 +
    // 50 = 80 for each of 34 full hundreds, so 2720.
    const std::int64_t perHundredStages = std::min(player.MonsterLevel / 1000 * 10 + 50, cap);
    BigValue award = perHundredStages * (player.MonsterLevel / 100);
    // A percentage again: a rate of 15 multiplies by exactly 1.15 and turns 2720 into 3128.
    if (const double rate = LHHelper::Instance().GetKJData().ZS; rate > 0) award *= Exactly(rate) / 100 + 1;
    if (const double rate = VipHelper::Instance().GetVipData().KJDRate; rate > 0) award *= Exactly(rate) + 1;
    // The extra digits from Exactly serve only the product. After the floor, the award is cut back
    // to the digits that Money works with.
    return award.Floor().Trim(Money::kDigits);
}

Outcome CheckRebirth() {
    const GameFileModel2& player = CurrentPlayer();
    if (player.MonsterLevel < Config::ZSGuanQiaLevel)
        return Outcome::Refused("关卡不足" + std::to_string(Config::ZSGuanQiaLevel));
    if (player.ZSTodayCount >= Config::ZSPreDayCount) return Outcome::Refused("转生次数不足");
    return Outcome::Done();
}

Outcome Rebirth() {
    if (Outcome allowed = CheckRebirth(); !allowed) return allowed;
    // The payment must come before ResetStage, because the award is worked out from MonsterLevel.
    PayRebirth();
    GameFileModel2& player = CurrentPlayer();
    player.ResetShipLevels();
    player.ResetStage();
    player.NewJB = kGoldAfterRebirth;
    return Outcome::Done();
}

// Checks nothing and resets nothing. A caller other than Rebirth has to ask CheckRebirth itself.
void PayRebirth() {
    GameFileModel2& player = CurrentPlayer();
    Money::Credit(player.NewKJD, GetAwardKJD());
    player.ZSLastMonsterLevel = player.MonsterLevel;
    Increase(player.ZSCount);
    Increase(player.ZSTodayCount);
}

PlayerKJModel2 GetTech(const std::string& code) {
    const PlayerKJModel2* record = FindByCode(CurrentPlayer().PlayerKJList, code);
    return record ? *record : PlayerKJModel2{.Code = code};
}

std::optional<double> GetLimitLevel(const KJModel& item) {
    if (item.LimitType != kCappedTech) return std::nullopt;
    // On map 2 the gem level tech gets a higher cap from the reincarnation techs. No value at all
    // means that there is no cap.
    const bool isRaised = CurrentPlayer().MapIndex >= 2 && item.Type == TechType::GemLevel;
    return item.LimitValue + (isRaised ? LHHelper::Instance().GetKJData().BSLevel : 0);
}

BigValue GetTechCost(const KJModel& item, int levels) {
    const int level = GetTech(item.Code).Level;
    // Prices the step from the current level to the wanted one. The sum saturates, so even an
    // absurd request gets a price, and BuyTechLevels can then refuse it.
    return item.GetSumOfLevels(level, SaturatingAdd(level, levels), CurrentPlayer().MapIndex);
}

Outcome BuyTechLevels(const std::string& code, int levels) {
    GameFileModel2& player = CurrentPlayer();
    const KJModel& row = GetByCode(Context().KJList, code);
    const BigValue cost = GetTechCost(row, levels);
    if (player.NewKJD < cost) return Outcome::Refused("科技点不足");
    const int level = GetTech(code).Level;
    // SumFitsInt is tested first, so that the addition after it cannot overflow. A tech without a
    // cap is held to kMaxInt.
    if (!SumFitsInt(level, levels) || level + levels > GetLimitLevel(row).value_or(kMaxInt))
        return Outcome::Refused("超过最大等级");

    PlayerKJModel2& tech = FindOrAdd(player.PlayerKJList, {code});
    tech.Level += levels;
    // Keeps a running total of what was paid, which is the sum that ResetTech refunds.
    Money::Credit(tech.NewTotalKJD, cost);
    Money::Debit(player.NewKJD, cost);
    return Outcome::Done();
}

Outcome CheckTechReset(const std::string& code) {
    return GetTech(code).RefreshCount >= Config::KJRefreshCount ? Outcome::Refused("达到上限")
                                                                : Outcome::Done();
}

Outcome ResetTech(const std::string& code) {
    if (Outcome allowed = CheckTechReset(code); !allowed) return allowed;
    PlayerKJModel2* tech = FindByCode(CurrentPlayer().PlayerKJList, code);
    if (!tech) return Outcome::Refused();
    // The refund comes before the record is overwritten, which clears the level and the total.
    // Only the number of resets carries over, raised by one.
    Money::Credit(CurrentPlayer().NewKJD, tech->NewTotalKJD);
    *tech = {.Code = code, .RefreshCount = SaturatingAdd(tech->RefreshCount, 1)};
    return Outcome::Done();
}

double GetRequiredZSKJD() {
    // With LHCount 2 and SWCount 1 this is 3 * 1000 = 3000.
    return (CurrentPlayer().LHCount + 1.0) * (500.0 * CurrentPlayer().SWCount + 500);
}

double GetRequiredSWKJD() {
    const int dimensionUps = CurrentPlayer().SWCount;
    // Every tenth step adds one more: a count of 12 gives 60 + 5 + 1 = 66.
    return 5.0 * dimensionUps + 5 + std::floor(dimensionUps / 10.0);
}

Outcome ChallengeBoss(Loop loop) {
    if (Outcome allowed = CheckOnMap2(); !allowed) return allowed;
    GameFileModel2& player = CurrentPlayer();
    if (loop == Loop::Reincarnation) {
        if (player.NewKJD < GetRequiredZSKJD()) return Outcome::Refused("转生科技点不足");
        if (!Config::GetLHBOSS(player.LHCount)) return Outcome::Refused(kNoBossYet);
        // The points are spent at the start of the challenge, and only once a boss is known to
        // exist. The dimension boss below merely requires a number of reincarnations and takes
        // nothing here.
        Money::Debit(player.NewKJD, GetRequiredZSKJD());
        Context().FbType = Challenge::ReincarnationBoss;
    } else {
        // The table comes first: past its end, more reincarnations are needed than there are bosses for.
        if (!Config::GetSWBOSSList(player.SWCount)) return Outcome::Refused(kNoBossYet);
        if (player.LHCount < GetRequiredSWKJD()) return Outcome::Refused("轮回次数不足");
        Context().FbType = Challenge::DimensionBoss;
    }
    return Outcome::Done();
}

std::vector<LoopTech> GetLoopTechs(Loop loop) {
    return loop == Loop::Reincarnation ? Describe(Context().LHKJList, CurrentPlayer().LHKJList)
                                       : Describe(Context().SWKJList, CurrentPlayer().SWKJList);
}

Outcome BuyLoopTechLevel(Loop loop, const std::string& code) {
    GameFileModel2& player = CurrentPlayer();
    const bool isReincarnation = loop == Loop::Reincarnation;
    const std::vector<LoopTech> techs = GetLoopTechs(loop);
    // This is a snapshot from before the purchase, so Cost is still the price of the level being
    // bought after the record's level goes up.
    const LoopTech& tech = GetByCode(techs, code);
    // A reference, so the check and the payment use the same balance.
    double& points = isReincarnation ? player.LHKJD : player.SWKJD;
    if (points < tech.Cost) return Outcome::Refused(isReincarnation ? "轮回点不足" : "维度点不足");
    if (tech.Level >= tech.MaxLevel) return Outcome::Refused("达到最大等级");

    PlayerPrestigeTechModel& record = FindOrAdd(isReincarnation ? player.LHKJList : player.SWKJList, {code});
    ++record.Level;
    record.TotalKJD += tech.Cost;
    points -= tech.Cost;
    return Outcome::Done();
}

std::int64_t GetRequiredAds() {
    // The ads watched are a running total that an exchange does not reduce, so the requirement
    // climbs instead: 30, 60, 90.
    return kAdsPerPoint * (std::int64_t{CurrentPlayer().AdExchangeCount} + 1);
}

Outcome ExchangeAds() {
    GameFileModel2& player = CurrentPlayer();
    if (player.AdTotalCount < GetRequiredAds()) return Outcome::Refused("广告次数不足");
    ++player.AdExchangeCount;
    player.LHKJD += 1;
    return Outcome::Done();
}

double GetDimensionPointCost() {
    return 10 * (CurrentPlayer().SWExchangeCount + 1.0);
}

Outcome ExchangeReincarnationPoints() {
    GameFileModel2& player = CurrentPlayer();
    // Each dimension step allows one exchange.
    if (player.SWExchangeCount >= player.SWCount) return Outcome::Refused("升维次数不足");
    if (player.LHKJD < GetDimensionPointCost()) return Outcome::Refused("轮回点不足");
    // The points are taken before the count goes up; afterwards GetDimensionPointCost would ask
    // for 10 more than was checked.
    player.LHKJD -= GetDimensionPointCost();
    ++player.SWExchangeCount;
    player.SWKJD += 1;
    return Outcome::Done();
}

Outcome CheckOnMap2() {
    return CurrentPlayer().MapIndex >= 2 ? Outcome::Done() : Outcome::Refused("切换2.0开放");
}

Outcome SwitchToMap2() {
    GameFileModel2& player = CurrentPlayer();
    if (player.MapIndex >= 2) return Outcome::Refused();
    // The whole record is copied first, because the reset clears too much to be undone field by
    // field. If the save cannot be written, the copy goes back and the player stays on the old
    // map.
    GameFileModel2 before = player;
    StartOverOnMap2(player);
    if (!SaveStore().SaveFileNew(true)) {
        player = std::move(before);
        return Outcome::Refused("切换2.0失败");
    }
    Context().State = RunState::Paused;
    return Outcome::Done();
}

}  // namespace tolmira::PrestigeActions

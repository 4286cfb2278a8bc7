/*
 * Plays whole days as a player who takes the best step in reach: one sitting of fights, purchases,
 * walls, bosses and dungeons, then an absence until the next day. Time is not measured but added
 * up. Pass moves the journal, the game clock and the boosts together during a sitting, and
 * StayAway does so for the absence, so code that takes time has to go through one of them. After
 * purchases the fight values are refreshed, since the next fight reads them.
 */
#include "pacing/GreedyPlayer.h"

#include <tuple>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "game/actions/BoostActions.h"
#include "game/actions/DungeonActions.h"
#include "game/actions/MiningActions.h"
#include "game/actions/OfflineActions.h"
#include "game/actions/ShopActions.h"
#include "game/actions/StageActions.h"
#include "game/home/OfflineSimulation.h"
#include "game/rules/AttackHelper.h"
#include "game/rules/Rules.h"
#include "pacing/Fight.h"
#include "pacing/Habits.h"
#include "pacing/Judgement.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira::Pacing {
namespace {

using PrestigeActions::Loop;

constexpr double kAdSeconds = 5;
// A newcomer looks at the pages after every fight, and later twice a minute.
constexpr double kNewcomerSeconds = 5 * kMinute;
constexpr double kLookSeconds = 30;
constexpr double kRegroupSeconds = 4 * kMinute;
// The end of a sitting goes to the day's dungeons and remaining rebirths.
constexpr double kClosingSeconds = 8 * kMinute;
constexpr int kRebirthsPerWall = 3;
// A product is bought once the purse holds its price so many times.
constexpr double kPursePerProduct = 3;
// The player picks a fight that should be over in this time: one of many, or a boss.
constexpr double kEasyFight = 2;
constexpr double kBossFight = 15;
// A wall is tried again after this gain in strength, or this time.
constexpr double kFarmGain = 0.3;
constexpr double kFarmSeconds = 5 * kMinute;
constexpr double kHuntGain = 3;
constexpr double kHuntSeconds = 10 * kMinute;

MonsterModel EnemyOf(int challenge, int stage = 1) {
    return AttackHelper::Instance().GetMonsterModel(1, stage, challenge);
}

bool CanBeat(Loop loop) {
    const GameFileModel2& player = CurrentPlayer();
    if (player.MapIndex < 2) return false;
    // No health value means that there is no such boss to fight, and the answer is then no.
    const auto hp = loop == Loop::Reincarnation ? Config::GetLHBOSS(player.LHCount)
                                                : Config::GetSWBOSSList(player.SWCount);
    // Dimension-up also needs enough reincarnations.
    const bool isOpen = loop == Loop::Reincarnation || player.LHCount >= PrestigeActions::GetRequiredSWKJD();
    return hp && isOpen && CanKillWithin({.Hp = *hp}, kBossFight);
}

bool RebirthPays() {
    return PrestigeActions::CheckRebirth() && PrestigeActions::GetAwardKJD() > 0;
}

// The highest difficulty whose last enemy is easy; 0 when there is none.
int DungeonDifficulty(const FbModel& dungeon) {
    // A reference into the player's own list, because Supposing has to swap the real entry for the
    // enemy lookup to see the trial.
    PlayerFbModel& run = GetByCode(CurrentPlayer().PlayerFbList, dungeon.Code);
    PlayerFbModel last = run;
    // Levels count from 0, so the last of 10 is 9.
    last.GQLevel = dungeon.LimitLevel - 1;
    const auto isEasy = [&] { return CanKillWithin(EnemyOf(dungeon.Type), kEasyFight); };
    last.FbLevel = Config::FBLimitLevel;
    while (last.FbLevel > 0 && !Supposing(run, last, isEasy)) --last.FbLevel;
    return last.FbLevel;
}

DayEntry Standing(int bestStage) {
    const GameFileModel2& player = CurrentPlayer();
    DayEntry entry{player.MonsterLevel, bestStage,      Damage(),      TechPointsEarned(),
                   player.LHCount,      player.SWCount, player.CKLevel};
    for (const PlayerFwModel& rune : player.PlayerFwList) entry.RuneTiers += rune.Level;
    return entry;
}

}  // namespace

void GreedyPlayer::PlayDay() {
    sittingEnd_ = journal_.Now + kSitting;
    while (TimeLeft() > kClosingSeconds) {
        // Every round fights at least once, which moves the time on and brings the loop to its
        // end.
        FightAndSpend();
        // A rebirth that doubles all the points ever earned does not wait for a wall.
        if (PrestigeActions::GetAwardKJD() > TechPointsEarned()) TakeAdRebirths(1);
        // Asked first, so that dimension-up is taken when both bosses can be beaten.
        if (CanBeat(Loop::DimensionUp)) {
            ChallengeBoss(Loop::DimensionUp);
        } else if (CanBeat(Loop::Reincarnation)) {
            ChallengeBoss(Loop::Reincarnation);
        }
        // Auto-advance being off is taken as the sign that the player is stuck at a stage.
        if (!CurrentPlayer().IsMonsterNext) GetPastWall();
    }
    RunDungeons();
    TakeAdRebirths(Config::ZSPreDayCount);
    StageActions::SetAutoAdvance(true);
    while (TimeLeft() > 0) FightAndSpend();

    RegroupMiners(journal_, true);
    StageActions::SetAutoAdvance(true);
    journal_.Days.push_back(Standing(journal_.BestStage));
    // TimeLeft is zero or below here, so an overrun shortens the absence: a sitting that ends 12
    // seconds late is followed by 12 seconds less, and the day keeps its length.
    StayAway(kDay - kSitting + TimeLeft());
}

void GreedyPlayer::Pass(double seconds) {
    journal_.Now += seconds;
    Clock::Advance(FromSeconds(seconds));
    boostTime_ += seconds;
    // Boosts run down in whole seconds and the rest is carried over. Two passes of 0.7 seconds
    // make 1.4: one second is taken off and 0.4 waits for the next pass. Without the carry, short
    // passes would not use up boosts at all.
    const int whole = TruncateToInt(boostTime_);
    BoostActions::ShortenAll(whole);
    Context().AccountedUntil = Clock::Now();
    boostTime_ -= whole;
}

bool GreedyPlayer::WatchAd() {
    // Callers put their other conditions before this call, because a true result has already cost
    // the time and been recorded as a watched ad.
    if (!watchesAds_) return false;
    if (!VipHelper::Instance().IsSkipAd()) Pass(kAdSeconds);
    Context().AddPlayerRecord({.Type = RecordType::RewardedAd, .Value = 1});
    return true;
}

void GreedyPlayer::FightOnce() {
    Pass(FightNextEnemy());
    journal_.StandAt(CurrentPlayer().MonsterLevel);
}

void GreedyPlayer::FightAndSpend() {
    // For a newcomer the limit is the present moment, so one fight is enough to end the loop;
    // later, fights go on until 30 seconds have passed.
    const double look = journal_.Now + (journal_.Now < kNewcomerSeconds ? 0 : kLookSeconds);
    do {
        FightOnce();
    } while (journal_.Now < look);
    Spend();
}

void GreedyPlayer::Spend() {
    SortGems();
    BuyMiningShips(journal_);
    SpendGold(journal_);
    if (journal_.Now >= nextRegroup_) {
        RegroupMiners(journal_, false);
        // With no team out the time is not moved, and the next visit tries again.
        if (MiningActions::TeamsOut() > 0) nextRegroup_ = journal_.Now + kRegroupSeconds;
    }
    // A newcomer has not found the shop yet, so the first milestones owe nothing to it.
    if (journal_.Now >= kNewcomerSeconds) {
        Shop();
        SpendStarCoins(journal_);
    }
    AssembleShips(journal_);
    SpendTechPoints(journal_);
    SpendPrestigePoints(journal_);
    // Last, so that the next fight uses values that take in all the purchases above.
    RefreshFightValues();
}

void GreedyPlayer::Shop() {
    if (ShopActions::CheckStarCoinAdLeft() && WatchAd()) ShopActions::GrantAdStarCoins();
    for (const ProductModel& product : Context().ProductList) {
        // A product is skipped while a boost of its type still runs.
        if (!ShopActions::CheckDailyLimit(product) || CurrentPlayer().HasBoost(product.Type)) continue;
        const bool isBought =
            product.PriceType == ProductPrice::Ad
                ? WatchAd() && ShopActions::GrantAdProduct(product.Code)
                : CurrentPlayer().XB >= kPursePerProduct * product.Price && ShopActions::Buy(product.Code);
        if (isBought) journal_.Buy("product", product.Code);
    }
}

void GreedyPlayer::GetPastWall() {
    const double wall = Strength();
    // An ad pays a rebirth's points and resets nothing. They are not wasted on the climb back to the best.
    if (2 * CurrentPlayer().MonsterLevel > journal_.BestStage) TakeAdRebirths(kRebirthsPerWall);
    // Farming is the fallback: it runs only when the ads gave too little and HuntGems found
    // nothing worth hunting.
    if (Strength() < wall + kFarmGain && !HuntGems()) Farm(kFarmSeconds, wall + kFarmGain);

    const bool isStuck = Strength() < wall + kFarmGain;
    // Rebirth stands last because it acts, while the terms before it only ask. It is the way out
    // for a player without ads who is still stuck after farming.
    if (!watchesAds_ && isStuck && RebirthPays() && PrestigeActions::Rebirth()) {
        journal_.Reach(Milestone::PayingRebirth);
        Spend();
    }
    StageActions::SetAutoAdvance(true);
}

void GreedyPlayer::Farm(double seconds, double strengthWanted) {
    // Also ends early enough to leave the closing part of the sitting untouched.
    const double end = std::min(journal_.Now + seconds, sittingEnd_ - kClosingSeconds);
    while (journal_.Now < end && Strength() < strengthWanted) FightAndSpend();
}

// Gems from beyond the stage of their level cap are no better, but those of a higher difficulty are.
bool GreedyPlayer::HuntGems() {
    GameFileModel2& player = CurrentPlayer();
    const int stage = AttackHelper::Instance().GetZBLevelMax(std::nullopt);
    if (player.MapIndex < 2 || stage > player.MonsterLevel) return false;
    const auto isEasy = [&] { return CanKillWithin(EnemyOf(Challenge::None, stage), kEasyFight); };
    // Tries difficulties from the highest down to the first where that stage is easy. Reaching 1
    // means that hunting offers nothing beyond plain farming, so the caller farms instead.
    int difficulty = SWHelper::Instance().GetMaxDifficulty();
    while (difficulty > 1 && !Supposing(player.LevelDifficultyIndex, difficulty, isEasy)) --difficulty;
    if (difficulty == 1 || !StageActions::SetDifficulty(difficulty)) return false;

    // Remembered because the hunt moves the player to another stage; afterwards difficulty 1 and
    // this stage are put back for the climb to go on.
    const int wall = player.MonsterLevel;
    StageActions::SetStage(stage);
    Farm(kHuntSeconds, Strength() + kHuntGain);
    std::ignore = StageActions::SetDifficulty(1);
    StageActions::SetStage(wall);
    return true;
}

void GreedyPlayer::TakeAdRebirths(int count) {
    // The ad comes after the check that a rebirth pays, so none is watched for nothing. The loop
    // also ends when the player watches no ads.
    for (; count > 0 && RebirthPays() && WatchAd(); --count) {
        PrestigeActions::PayRebirth();
        journal_.Reach(Milestone::PayingRebirth);
    }
    SpendTechPoints(journal_);
    RefreshFightValues();
}

void GreedyPlayer::RunDungeons() {
    for (const FbModel& dungeon : Context().FbList) {
        const int difficulty = DungeonDifficulty(dungeon);
        if (difficulty == 0) continue;
        // Steps through the difficulties until the wanted one is set, or until a step is refused.
        while (GetByCode(CurrentPlayer().PlayerFbList, dungeon.Code).FbLevel != difficulty &&
               DungeonActions::NextDifficulty(dungeon.Code)) {
        }
        if (!DungeonActions::Start(dungeon.Code)) continue;
        journal_.Buy("fuben", dungeon.Code);
        while (Context().FbType != Challenge::None) FightOnce();
        // The call does the work and the body is empty; it repeats until a sweep is refused.
        while (DungeonActions::Sweep(dungeon.Code)) {
        }
    }
    UpgradeRunes(journal_);
}

void GreedyPlayer::ChallengeBoss(Loop loop) {
    // The win takes the stage and the gems, so whatever needs them comes first.
    TakeAdRebirths(Config::ZSPreDayCount);
    RunDungeons();
    if (!PrestigeActions::ChallengeBoss(loop)) return;
    // A boss takes a single fight, won or lost. The counts read next show whether one was ever
    // beaten.
    FightOnce();
    if (CurrentPlayer().LHCount > 0) journal_.Reach(Milestone::Reincarnation);
    if (CurrentPlayer().SWCount > 0) journal_.Reach(Milestone::DimensionUp);
    Spend();
}

void GreedyPlayer::StayAway(double seconds) {
    // Read before the clock moves, as it marks the start of the absence.
    const DateTime left = Clock::Now();
    journal_.Now += seconds;
    Clock::Advance(FromSeconds(seconds));
    Context().InitDayTime(false);

    // The counted time can differ from the time away, so boosts and earnings go by the counted
    // seconds. This is why Pass is not used here.
    const int counted = OfflineActions::CountedSeconds(left, Clock::Now()).value();
    // Worked out before the boosts are shortened, so the earnings still see those that ran when
    // the player left.
    const OfflineModel result = CalcOffline(OfflineInputs::Capture(counted));
    BoostActions::ShortenAll(counted);
    Context().AccountedUntil = Clock::Now();
    OfflineActions::Claim(CurrentPlayer(), result, false, OfflineActions::CountGemsThatFit(result));
    journal_.StandAt(CurrentPlayer().MonsterLevel);
    RefreshFightValues();
}

}  // namespace tolmira::Pacing

/*
 * Drives the auto-battle as a small state machine over `FightType`: Waiting counts down to the
 * next enemy, Spawning builds it, and Fighting aims and fires. OnFrame moves the machine along,
 * while a separate tick each second runs the fight's time limit. A kill comes back through the
 * callbacks that OnCreated sets on the enemy, and these meet in FinishFight, which takes
 * `enemyModel`, pays for it and returns to Waiting. A prestige boss takes a longer way round,
 * because offline earnings have to be claimed before its reward changes the save.
 */
#include "game/battle/PlayerService.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "core/Lookup.h"
#include "core/Text.h"
#include "game/battle/Enemy.h"
#include "game/battle/Projectile.h"
#include "game/framework/BossWatcher.h"
#include "game/framework/PageFormController.h"
#include "game/framework/PopFormController.h"
#include "game/framework/SoundManage.h"
#include "game/rules/AttackHelper.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

constexpr double kRewardTipSeconds = 1.5;

// Values below 1 in `FbType` mean the ordinary stages. The two boss challenges have to be tested
// before the lookups, which serve the remaining dungeon types. The bosses show the count that a
// win would reach: with `LHCount` at 2 the text names number 3.
std::string StageText(const MonsterModel& enemy) {
    const GameFileModel2& player = CurrentPlayer();
    const int challenge = Context().FbType;
    if (challenge < 1)
        return fmt::format("关卡：{}层（{}/{}）", enemy.Level, enemy.Index,
                           PlainNumber(CurrentFightData().GWNum));
    if (challenge == Challenge::ReincarnationBoss) return fmt::format("轮回{}BOSS挑战", player.LHCount + 1);
    if (challenge == Challenge::DimensionBoss) return fmt::format("升维{}BOSS挑战", player.SWCount + 1);
    const FbModel& dungeon = GetByType(Context().FbList, challenge);
    const PlayerFbModel& run = GetByType(player.PlayerFbList, challenge);
    return fmt::format("{}星*{}（{}/{}）", run.FbLevel, dungeon.TypeName(), run.GQLevel, dungeon.LimitLevel);
}

// Level 2 with three projectiles gives "神暴2 + 神速X3". Level 0 with one projectile gives an empty
// text, on which Fire shows no tip.
std::string RuneText(const FightRules::Volley& volley) {
    std::string text = volley.SuperCritLevel >= 1 ? fmt::format("神暴{}", volley.SuperCritLevel) : "";
    if (volley.Projectiles >= 2)
        text += fmt::format("{}神速X{}", text.empty() ? "" : " + ", volley.Projectiles);
    return text;
}

// Looks at the direct children of the layer only, and skips hidden screens.
void TellBossWatchers(const Node& layer) {
    for (const Node& screen : layer.Children()) {
        auto* watcher = screen.FindComponent<BossWatcher>();
        if (watcher && screen.IsActive()) watcher->OnBossKilled();
    }
}

}  // namespace

// The enemy reports its death through one of three callbacks, and the callback chosen decides
// which reward is paid. The boss callback is a coroutine, so it has to be started as a routine.
void PlayerService::OnCreated() {
    auto& enemy = EnemyShip().GetComponent<Enemy>();
    enemy.fightFinish = [this] { EnemyComponent_fightFinish(); };
    enemy.fightFBFinish = [this] { EnemyComponent_fightFBFinish(); };
    enemy.fightLHFinish = [this] { StartRoutine(EnemyComponent_fightLHFinish()); };
    ReloadTimers();
    UpdateUI(std::nullopt);
    EverySecond([this] { UpdateFightTimeCorontinue(); });
}

void PlayerService::UpdateUI(std::optional<int> fightType) {
    const QiJianModel& flagship = Context().GetCurrentQJ().Row;
    GameHelper::SetImageColor(Self(), flagship.TypeLastColor());
    GameHelper::SetImageColor(Find("飞船边框2"), flagship.TypeColor());
    Find("飞船").SetSprite("旗舰/" + flagship.Code);
    SetText("名称边框/名称", flagship.Name);
    if (fightType) FightType = *fightType;
}

// Spawning matches neither branch, so setting it halts both the shots and the wait for the next
// enemy.
void PlayerService::OnFrame(double seconds) {
    if (FightType == FightState::Fighting) {
        Fight(seconds);
    } else if (FightType == FightState::Waiting) {
        NextEnemyTime -= seconds;
        if (NextEnemyTime <= 0) StartFight();
    }
}

// StartFight calls this before each enemy. `NextEnemyTime` runs down only in Waiting, so the value
// set here is still whole when the fight ends.
void PlayerService::ReloadTimers() {
    FightTime = FightRules::kFightSeconds;
    FightShotTime = CurrentFightData().FightShotTime;
    NextEnemyTime = CurrentFightData().NextEnemyTime;
    isStartFightTime = false;
}

// The timers are reloaded before the enemy is built, so after a failure the next try comes only
// when the full delay has passed, not on the next frame. That try no longer asks for the
// challenge, because `FbType` has been reset.
void PlayerService::StartFight() {
    FightType = FightState::Spawning;
    ReloadTimers();
    try {
        enemyModel = GenerateEnemy();
    } catch (const std::exception&) {
        // An enemy that cannot be built must not stop the battle for good.
        Context().FbType = Challenge::None;
        FightType = FightState::Waiting;
        throw;
    }
    EnemyShip().Show();
    FightType = FightState::Fighting;
}

std::shared_ptr<MonsterModel> PlayerService::GenerateEnemy() {
    const GameFileModel2& player = CurrentPlayer();
    auto model = std::make_shared<MonsterModel>(
        AttackHelper::Instance().GetMonsterModel(player.MonsterIndex, player.MonsterLevel, Context().FbType));
    // The enemy component is handed the same record that StartFight keeps in `enemyModel` and that
    // the reward is later worked out from.
    EnemyShip().GetComponent<Enemy>().Spawn(model);
    GameHelper::SetText(BattleFrame().Find("关卡边框/关卡"), StageText(*model));
    return model;
}

void PlayerService::Fight(double seconds) {
    // The time limit starts with the first frame of fighting, not with the spawn.
    isStartFightTime = true;
    // The frame that uses up the delay does not fire; the next one does. With 0.5 left and frames
    // of 0.2 seconds, three frames bring it to about -0.1 and the fourth shoots. The overshoot is
    // dropped, since Fire sets the delay anew.
    if (FightShotTime > 0) {
        FightShotTime -= seconds;
        return;
    }
    const Point own = Self().Centre();
    const Point target = EnemyShip().Centre();
    // A target with the same Y and a larger X gives 0 degrees; one with the same X and a larger Y
    // gives 90.
    const double degrees = std::atan2(target.Y - own.Y, target.X - own.X) * 180 / std::numbers::pi;
    Self().SetProperty("rotation", degrees);
    Fire(degrees);
}

// One roll serves the whole volley: the projectiles share its damage and crit, start at the same
// point and take the same heading. The delay is read again for each volley, so a changed value
// counts from the next one.
void PlayerService::Fire(double degrees) {
    FightShotTime = CurrentFightData().FightShotTime;
    SoundManage::PlayAttackClip();
    const FightRules::Volley volley = FightRules::RollVolley();
    for (int i = 0; i < volley.Projectiles; ++i) {
        const Node shot = BattleFrame().Instantiate("battle/Projectile");
        shot.SetCentre(Find("shotPoint").Centre());
        auto& projectile = shot.AddComponent<Projectile>(Area(), degrees);
        projectile.damage = volley.Damage;
        projectile.isBj = volley.IsCrit;
        projectile.sbLevel = volley.SuperCritLevel;
        // Set last, because a projectile neither moves nor hits before this flag is up, and by
        // then its damage must be in place.
        projectile.isStart = true;
    }
    Self().Play("我方攻击");
    if (const std::string tip = RuneText(volley); !tip.empty()) StartRoutine(ShowAttackTip(tip));
}

Task<> PlayerService::ShowAttackTip(std::string text) {
    Area().Find("攻击提示").Show();
    GameHelper::SetText(Area().Find("攻击提示/文本"), text);
    co_await WaitSeconds(1);
    DestoryTips();
}

void PlayerService::DestoryTips() {
    Area().Find("攻击提示").Hide();
}

// The count goes from 30 to 0, and reaching 0 loses the fight. Leaving Fighting here also makes
// the following ticks return at once, so a fight is lost only once.
void PlayerService::UpdateFightTimeCorontinue() {
    if (FightType != FightState::Fighting || !isStartFightTime) return;
    if (--FightTime <= 0) {
        FightRules::Lose();
        FightType = FightState::Waiting;
        isStartFightTime = false;
        Context().Home->UpdateResource();
    }
    GameHelper::SetText(BattleFrame().Find("战斗倒计时/倒计时文本"), fmt::format("战斗倒计时{}s", FightTime));
}

void PlayerService::EnemyComponent_fightFinish() {
    FinishFight(FightRules::WinOrdinary);
}

void PlayerService::EnemyComponent_fightFBFinish() {
    FinishFight(FightRules::WinDungeon);
}

// `enemyModel` stays set during the wait, and FinishFight takes it only afterwards. The redraws
// come last, so that the flagship, the ship page and the watchers show the save as the reward left
// it.
Task<> PlayerService::EnemyComponent_fightLHFinish() {
    if (!enemyModel) co_return;
    // Offline earnings that were claimed after the reset would bring back its stage, gold and gems.
    FightType = FightState::Spawning;  // no shots and no timer meanwhile
    Task<> claim = Context().Home->ClaimOfflineEarnings();
    co_await claim;
    FinishFight(FightRules::WinBoss);
    SaveStore().SaveFileNew(true);
    UpdateUI(FightState::Waiting);
    if (ShipPage* ships = Context().PageShip) ships->Initialize();
    TellBossWatchers(Context().PageFrm->Self());
    TellBossWatchers(Context().PopFrm->Self());
}

// Taking the model out first means that a second report of the same death finds null and pays
// nothing. The state is back to Waiting and the ship hidden before `pay` runs, so an exception
// from it cannot leave the battle stuck. The local pointer keeps the record alive until the tips
// are shown.
void PlayerService::FinishFight(FightRules::Tips (*pay)(const MonsterModel&)) {
    const std::shared_ptr<MonsterModel> dead = std::exchange(enemyModel, nullptr);
    if (!dead) return;
    isStartFightTime = false;
    FightType = FightState::Waiting;
    EnemyShip().Hide();
    for (const std::string& tip : pay(*dead)) AwardJB(tip);
    SaveStore().SaveFile();
    Context().Home->UpdateResource();
}

void PlayerService::AwardJB(const std::string& str) {
    const Node tip = BattleFrame().Find("奖励框").Instantiate("battle/RewardTip");
    GameHelper::SetText(tip.Find("Text"), str);
    tip.DestroyAfter(kRewardTipSeconds);
}

}  // namespace tolmira

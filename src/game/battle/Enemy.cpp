/*
 * Carries one scene object through a series of monster records. Spawn installs a record and clears
 * the death flag; TakeDamage lowers that record's hit points and, once they reach 0, lets Die call
 * the callback for its type. The flag then holds off further hits until the next Spawn.
 */
#include "game/battle/Enemy.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "state/GameHelperUi.h"
#include "state/Kinds.h"

namespace tolmira {
namespace {

constexpr double kDamageNumberRise = 8;
constexpr double kDamageNumberSeconds = 1;
constexpr double kExplosionSeconds = 0.3;

}  // namespace

void Enemy::Spawn(std::shared_ptr<MonsterModel> model) {
    dfModel = std::move(model);
    isEventTrigge = false;
    GameHelper::SetText(Find("名称边框/名称"), dfModel->GetTypeName());
    Find("飞船边框2/飞船").SetSprite("怪物/" + dfModel->GetTypeImage());
    DrawHitPoints();
}

void Enemy::TakeDamage(const BigValue& damage, bool isBj, int sbLevel) {
    if (isEventTrigge || !dfModel || dfModel->CurrentHp <= 0) return;
    dfModel->CurrentHp -= damage;
    // Overkill is cut off, so 30 hit points hit for 50 are drawn as 0, not as -20.
    if (dfModel->CurrentHp <= 0) dfModel->CurrentHp = 0;
    DrawHitPoints();
    Self().Play("角色受伤");
    ShowDamage(damage, isBj, sbLevel);
    // Comes last because a death callback may spawn the next record, and everything drawn above
    // must still belong to this one.
    if (dfModel->CurrentHp <= 0) Die();
}

void Enemy::DrawHitPoints() const {
    const Node bar = Self().Parent().Parent().Find("血量框/血量");
    // A record with no maximum draws an empty bar instead of dividing by zero.
    bar.SetValue(dfModel->Hp > 0 ? (dfModel->CurrentHp / dfModel->Hp).ToDouble() : 0);
    GameHelper::SetText(bar.Find("文本"), GameHelper::FormatNumberWithUnit(dfModel->CurrentHp) + " / " +
                                              GameHelper::FormatNumberWithUnit(dfModel->Hp));
}

void Enemy::ShowDamage(const BigValue& damage, bool isBj, int sbLevel) {
    std::string text = "-" + GameHelper::FormatNumberWithUnit(damage);
    if (isBj) text = sbLevel < 1 ? "暴击 " + text : fmt::format("神暴{} {}", sbLevel, text);

    // The shots of a volley land in one frame, and only the newest number is drawn: a later hit of the same
    // frame writes over the number that an earlier one made, which nothing has drawn yet.
    const std::uint64_t frame = Engine::Current().FrameNumber();
    // The test for a missing number covers the first hit, as the stored frame starts at 0 and
    // could match the current one.
    if (!newestNumber_ || newestNumberFrame_ != frame) {
        newestNumber_ = Engine::Current().Root().Instantiate("battle/DamageNumber");
        newestNumberFrame_ = frame;
        const Point centre = Self().Centre();
        newestNumber_.SetCentre({centre.X, centre.Y - kDamageNumberRise});
        newestNumber_.DestroyAfter(kDamageNumberSeconds);
    }
    GameHelper::SetText(newestNumber_.Find("伤害数值"), text);
}

void Enemy::Die() {
    // Set before the callback, so that a Spawn made inside it can clear the flag. Set afterwards,
    // it would leave the new enemy immune to every hit.
    isEventTrigge = true;
    const int type = dfModel->Type;
    const FightFinish& event = type < MonsterType::Dungeon    ? fightFinish
                               : type == MonsterType::Dungeon ? fightFBFinish
                                                              : fightLHFinish;
    // Calling an empty std::function throws, so a death that nobody listens to is passed over.
    if (event) event();

    const Node explosion = Engine::Current().Root().Instantiate("battle/Explosion");
    explosion.SetCentre(Self().Centre());
    explosion.DestroyAfter(kExplosionSeconds);
}

}  // namespace tolmira

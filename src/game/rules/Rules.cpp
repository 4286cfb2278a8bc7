/*
 * Connects the calculators with the global state. The state gets an object through which it can
 * call them, and a refresh stores fight values and rune tiers there, which go stale once the save
 * record changes.
 */
#include "game/rules/Rules.h"

#include "game/rules/AttackHelper.h"
#include "game/rules/CKHelper.h"
#include "game/rules/FWHelper.h"
#include "game/rules/StagePosition.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

class CalculatorRules : public StartupRules {
public:
    std::vector<PlayerXqModel2> OfferPlanets() const override {
        return CKHelper::Instance().GetPlayerXqList();
    }
    void RepairMiningLevel() const override { CKHelper::Instance().RepairExp(); }
    double DailyStarCoins() const override { return VipHelper::Instance().GetVipData().PreXB; }
};

}  // namespace

void InstallRules() {
    // Static because the state keeps a bare pointer to it, which would dangle if the object ended
    // with this call.
    static const CalculatorRules rules;
    Context().Rules = &rules;
}

void RefreshFightValues() {
    GameGlobalContext& context = Context();
    const FightDataModel& fight = context.PlayerFightData.emplace(AttackHelper::Instance().GetAttackModel());
    // Wherever the stage has become shorter (a tech, a restart), the battle goes on from within it.
    GameFileModel2& player = CurrentPlayer();
    StagePosition position{player.MonsterLevel, player.MonsterIndex};
    position.KeepWithin(fight.GWNum);
    player.MonsterIndex = position.Index;
    // The fight values must be new by now, since the crit and speed tiers are tested against them.
    context.FWBJList = FWHelper::Instance().GetBJList(fight.BJ.ToDouble());
    context.FWSDList = FWHelper::Instance().GetSDList(fight.SD.ToDouble());
    context.FWKCList = FWHelper::Instance().GetKCList();
}

}  // namespace tolmira

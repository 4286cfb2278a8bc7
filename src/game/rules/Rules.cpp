#include "game/rules/Rules.h"

#include "game/rules/AttackHelper.h"
#include "game/rules/CKHelper.h"
#include "game/rules/FWHelper.h"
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
    static const CalculatorRules rules;
    Context().Rules = &rules;
}

void RefreshFightValues() {
    GameGlobalContext& context = Context();
    const FightDataModel& fight = context.PlayerFightData.emplace(AttackHelper::Instance().GetAttackModel());
    context.FWBJList = FWHelper::Instance().GetBJList(fight.BJ.ToDouble());
    context.FWSDList = FWHelper::Instance().GetSDList(fight.SD.ToDouble());
    context.FWKCList = FWHelper::Instance().GetKCList();
}

}  // namespace tolmira

/*
 * Turns the techs that a player owns into totals for the other calculators. Each tech is matched
 * by code to its table row, which gives the value at its level, and the row's type picks the
 * total. In the first tree techs of one type add up; in the other two a later tech of the same
 * type replaces the earlier value. A tech without a row is skipped.
 */
#include "game/rules/TechHelpers.h"

#include <array>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

constexpr std::string_view kAllShips = "7";
constexpr int kDifficultiesWithoutTech = 6;

void AddEffect(KJDataModel& totals, const KJModel& row, const BigValue& value) {
    switch (row.Type) {
        case TechType::Attack:
            if (row.RelationValue == kAllShips) {
                totals.AllGJRate += value;
            } else {
                // Techs for the same class add up in one entry. Text that does not parse as a
                // number counts under class 0.
                totals.ShipiTypeGJRateDic[ParseInt(row.RelationValue).value_or(0)] += value;
            }
            break;
        case TechType::AttackSpeed: totals.SDRate += value; break;
        case TechType::CritRate: totals.BJRate += value; break;
        case TechType::CritDamage: totals.BJDamageRate += value; break;
        case TechType::Gold: totals.JBRate += value; break;
        case TechType::RebirthAward: totals.KJDRate += value; break;
        case TechType::StageLevel: totals.GQLevel += value.ToDouble(); break;
        case TechType::MiningRate: totals.CKRate += value.ToDouble(); break;
        case TechType::MiningQueue: totals.CKQueue += value.ToDouble(); break;
        case TechType::MiningShips: totals.CKAddLimit += value.ToDouble(); break;
        case TechType::GemLevel: totals.ZBLevelLimit += value.ToDouble(); break;
        case TechType::GemDrop: totals.ZBDropRate += value.ToDouble(); break;
        default: break;
    }
}

// `fields` lists the values in the order of the tech types.
void AssignEffects(const auto& fields, const std::vector<PlayerPrestigeTechModel>& techs, const auto& rows) {
    for (const PlayerPrestigeTechModel& tech : techs) {
        const auto* row = FindByCode(rows, tech.Code);
        // Types count from 1 here, so type 1 writes the first field. A type outside the list
        // yields null and changes nothing.
        if (double* field = row ? EntryOr(fields, row->Type, nullptr) : nullptr)
            *field = row->GetLevelValue(tech.Level);
    }
}

}  // namespace

KJDataModel KJHelper::GetKJData() const {
    const GameFileModel2& player = CurrentPlayer();
    KJDataModel totals;
    for (const PlayerKJModel2& tech : player.PlayerKJList) {
        // The map is passed along with the level, so the row can take it into account.
        if (const KJModel* row = FindByCode(Context().KJList, tech.Code))
            AddEffect(totals, *row, row->GetLevelValue(tech.Level, player.MapIndex));
    }
    return totals;
}

LHDataModel LHHelper::GetKJData() const {
    LHDataModel data;
    // The order decides where a value goes: type 2 fills GW and type 6 fills ShipJB. A new field
    // belongs at the position of its type.
    AssignEffects(std::array{&data.ZS, &data.GW, &data.CS, &data.FB, &data.JX, &data.ShipJB, &data.BSLevel},
                  CurrentPlayer().LHKJList, Context().LHKJList);
    return data;
}

SWDataModel SWHelper::GetKJData() const {
    SWDataModel data;
    AssignEffects(std::array{&data.TG, &data.LHKJD, &data.LHCZ, &data.LHLevelLimit, &data.MapLevel},
                  CurrentPlayer().SWKJList, Context().SWKJList);
    return data;
}

int SWHelper::GetMaxDifficulty() const {
    const int unlocked = TruncateToInt(GetKJData().MapLevel);
    // A MapLevel of 2 gives 8. The clamp keeps the result from falling below 6 or exceeding
    // Config::Difficulties.
    return kDifficultiesWithoutTech +
           std::clamp(unlocked, 0, Config::Difficulties - kDifficultiesWithoutTech);
}

}  // namespace tolmira

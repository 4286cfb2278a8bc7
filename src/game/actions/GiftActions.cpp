/*
 * Turns rewards into changes of the save record, from two sources. Redeem passes a row of the
 * built-in table to Apply, which chooses by the row's numeric type, and then stores the code in
 * AwardCodeList, where a second attempt finds it. Grant looks up each item by name in kItemKinds
 * and calls the function stored there; it keeps no list of what it granted, so each call grants
 * again.
 */
#include "game/actions/GiftActions.h"

#include <array>

#include "core/Lookup.h"
#include "core/Money.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "game/rules/VipHelper.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelper.h"

namespace tolmira::GiftActions {
namespace {

constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kTenThousand = 10'000;

// The balance is a template argument, so each one gets a plain function that fits ItemKind's
// pointer. A negative amount stops at zero: 50 with -80 added gives 0.
template <auto Balance>
void AddTo(std::int64_t amount) {
    double& balance = CurrentPlayer().*Balance;
    balance = std::max(balance + static_cast<double>(amount), 0.0);
}

template <auto Balance>
void Credit(std::int64_t amount) {
    BigValue& balance = CurrentPlayer().*Balance;
    Money::Credit(balance, amount);
    if (balance.Sign() < 0) balance = 0;
}

template <int Rune>
void AddFragments(std::int64_t amount) {
    // A rune without a record in the save gets nothing. The sum is made in 64 bits and then
    // clamped to the range from 0 to the largest int.
    if (PlayerFwModel* rune = FindByType(CurrentPlayer().PlayerFwList, Rune))
        rune->ChipNum = std::max(ClampToInt(rune->ChipNum + amount), 0);
}

void AddStages(std::int64_t stages) {
    GameFileModel2& player = CurrentPlayer();
    // The stage stays at 1 or above. The furthest stage only rises: from stage 30 with a furthest
    // of 40, adding 20 gives 50 and 50, and taking 20 off again gives 30 and 50.
    player.MonsterLevel = std::max(ClampToInt(player.MonsterLevel + stages), 1);
    player.CurrentMaxMonsterLevel = std::max(player.CurrentMaxMonsterLevel, player.MonsterLevel);
}

// What the gift service can name. `Add` gets the item's number times `Unit`.
struct ItemKind {
    // Holds the item's name, under the field name that FindByCode searches by.
    std::string_view Code;
    void (*Add)(std::int64_t amount);
    std::int64_t Unit = 1;
};

// Bulk names share the adder of the plain ones and differ in the unit: 3 of 百万铜 calls AddTo with
// 3,000,000. 重置 ignores its amount, so any number resets the day once.
constexpr auto kItemKinds = std::to_array<ItemKind>({
    {"星币", AddTo<&GameFileModel2::XB>},
    {"金币", Credit<&GameFileModel2::NewJB>},
    {"科技点", Credit<&GameFileModel2::NewKJD>},
    {"铜", AddTo<&GameFileModel2::Tong>},
    {"银", AddTo<&GameFileModel2::Yin>},
    {"金", AddTo<&GameFileModel2::Jin>},
    {"百万金币", Credit<&GameFileModel2::NewJB>, kMillion},
    {"百万科技点", Credit<&GameFileModel2::NewKJD>, kMillion},
    {"百万铜", AddTo<&GameFileModel2::Tong>, kMillion},
    {"百万银", AddTo<&GameFileModel2::Yin>, kMillion},
    {"百万金", AddTo<&GameFileModel2::Jin>, kMillion},
    {"重置", [](std::int64_t /*amount*/) { Context().InitDayTime(true); }},
    {"关卡", AddStages},
    {"1w神暴", AddFragments<RuneType::Crit>, kTenThousand},
    {"1w神速", AddFragments<RuneType::Speed>, kTenThousand},
    {"1w矿船", AddFragments<RuneType::MiningShip>, kTenThousand},
});

// Expects a lowercased name. Exactly one digit may follow `vip`: vip3 passes, while vip12 is too
// long and a bare vip too short.
bool IsVipTag(std::string_view name) {
    return name == "svip" || (name.size() == 4 && name.starts_with("vip") && IsAllDigits(name.substr(3)));
}

void Apply(const AwardCodeModel& award) {
    GameFileModel2& player = CurrentPlayer();
    switch (award.Type) {
        // A fraction in the row's value is rounded here, while the double balances below take it
        // as it is.
        case AwardType::Gold: Money::Credit(player.NewJB, RoundToInt(award.Value)); break;
        case AwardType::StarCoins: player.XB += award.Value; break;
        case AwardType::TechPoints: Money::Credit(player.NewKJD, RoundToInt(award.Value)); break;
        case AwardType::Copper: player.Tong += award.Value; break;
        case AwardType::Silver: player.Yin += award.Value; break;
        case AwardType::GoldOre: player.Jin += award.Value; break;
        case AwardType::StarCoinAds: player.XBAdCount = 0; break;
        case AwardType::DungeonReset:
            for (PlayerFbModel& dungeon : player.PlayerFbList) dungeon.Count = dungeon.GQLevel = 0;
            break;
        case AwardType::CritFragments: AddFragments<RuneType::Crit>(TruncateToInt(award.Value)); break;
        case AwardType::ReincarnationPoints: player.LHKJD += award.Value; break;
        case AwardType::DailyReset: Context().InitDayTime(true); break;
        case AwardType::DimensionPoints: player.SWKJD += award.Value; break;
        // SaveRepair and Nothing end here. They grant nothing, but Redeem still records the code
        // as used.
        default: break;
    }
}

}  // namespace

Outcome ClaimReviewReward() {
    GameFileModel2& player = CurrentPlayer();
    if (player.IsGetGood) return Outcome::Refused("已经领取过了");
    player.IsGetGood = true;
    player.XB += kReviewStarCoins;
    return Outcome::Done();
}

Outcome Redeem(const AwardCodeModel& award) {
    if (Holds(CurrentPlayer().AwardCodeList, award.Code)) return Outcome::Refused("兑换码已使用");
    Apply(award);
    CurrentPlayer().AwardCodeList.push_back(award.Code);
    return Outcome::Done();
}

std::string Announcement(const AwardCodeModel& award) {
    const std::string amount = GameHelper::FormatNumberWithUnit(award.Value);
    switch (award.Type) {
        case AwardType::Gold: return "获得金币：" + amount;
        case AwardType::StarCoins: return "获得星币：" + amount;
        case AwardType::TechPoints: return "获得科技点：" + amount;
        case AwardType::Copper: return "获得铜：" + amount;
        case AwardType::Silver: return "获得银：" + amount;
        case AwardType::GoldOre: return "获得金：" + amount;
        case AwardType::CritFragments: return "获得神暴碎片：" + amount;
        case AwardType::ReincarnationPoints: return "获得轮回点" + PlainNumber(award.Value);
        case AwardType::DailyReset: return "重置成功";
        case AwardType::DimensionPoints: return "获得维度点" + PlainNumber(award.Value);
        // Covers the types that have no amount to tell, such as a dungeon reset.
        default: return "获得";
    }
}

void Grant(const std::vector<TapTapGiftModel>& items) {
    for (const TapTapGiftModel& item : items) {
        if (const std::string tag = ToLowerAscii(item.Name); IsVipTag(tag)) {
            // The id takes the tag first, so that GetVipData is asked only once the id includes
            // it.
            CurrentPlayer().Id += tag;
            CurrentPlayer().XB += VipHelper::Instance().GetVipData().PreXB;
        }
        // The name is matched as it was sent, not lowercased. A VIP tag is not in the table, so it
        // adds nothing more here.
        if (const ItemKind* kind = FindByCode(kItemKinds, item.Name)) kind->Add(item.Number * kind->Unit);
    }
}

}  // namespace tolmira::GiftActions

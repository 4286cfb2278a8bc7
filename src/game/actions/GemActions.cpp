/*
 * Moves gems between the bag, the loadout pages and the ship classes, and sells them out of the
 * bag. EquipmentList holds a gem for as long as it is owned; wearing it only sets IsEquiped, and a
 * ship class keeps a copy of it besides. Both ways of wearing start from InBag and empty the slot
 * through ReturnToBag, which undoes either kind.
 */
#include "game/actions/GemActions.h"

#include "core/Lookup.h"
#include "core/Money.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira::GemActions {
namespace {

// The predicate owns its copy of the id, so it keeps comparing correctly while the gem that the id
// came from is moved or erased.
auto HasId(std::string id) {
    return [id = std::move(id)](const EquipmentModel2& gem) { return gem.Id == id; };
}

EquipmentModel2* Owned(const std::string& id) {
    return FindFirst(CurrentPlayer().EquipmentList, HasId(id));
}

EquipmentModel2* InBag(const std::string& id) {
    EquipmentModel2* gem = Owned(id);
    return gem && !gem->IsEquiped ? gem : nullptr;
}

// `worn` may be a ship class's copy of the gem, which this destroys.
void ReturnToBag(const EquipmentModel2* worn) {
    // From here on only the gem in EquipmentList is used, as the erase below can leave `worn`
    // dangling.
    EquipmentModel2* gem = worn ? Owned(worn->Id) : nullptr;
    if (!gem) return;
    gem->IsEquiped = false;
    gem->EquipIndex = 0;
    // A gem from a loadout page has no copy here, so nothing is erased for it.
    for (PlayerShipTypeModel2& shipClass : CurrentPlayer().PlayerShipTypeList)
        std::erase_if(shipClass.EquapmentList, HasId(gem->Id));
}

}  // namespace

const EquipmentModel2* Find(const std::string& id) {
    return Owned(id);
}

const EquipmentModel2* OnLoadout(int kind) {
    const GameFileModel2& player = CurrentPlayer();
    return FindFirst(player.EquipmentList, [&](const EquipmentModel2& gem) {
        return gem.IsEquiped && gem.EquipIndex == player.CurrentEquipIndex && gem.Type == kind;
    });
}

const EquipmentModel2* OnClass(const std::string& classCode, int kind) {
    const PlayerShipTypeModel2* shipClass = FindByCode(CurrentPlayer().PlayerShipTypeList, classCode);
    return shipClass ? FindByType(shipClass->EquapmentList, kind) : nullptr;
}

Outcome Equip(const std::string& id) {
    EquipmentModel2* gem = InBag(id);
    if (!gem) return Outcome::Refused();

    // The slot is emptied before the gem is marked. Marked first, the gem could itself be what
    // OnLoadout finds, and go straight back to the bag. ReturnToBag removes nothing from
    // EquipmentList, so `gem` stays valid.
    ReturnToBag(OnLoadout(gem->Type));
    gem->IsEquiped = true;
    gem->EquipIndex = CurrentPlayer().CurrentEquipIndex;
    return Outcome::Done();
}

Outcome EquipOnClass(const std::string& id, const std::string& classCode) {
    EquipmentModel2* gem = InBag(id);
    PlayerShipTypeModel2* shipClass = FindByCode(CurrentPlayer().PlayerShipTypeList, classCode);
    if (!gem || !shipClass) return Outcome::Refused();

    ReturnToBag(OnClass(classCode, gem->Type));
    gem->IsEquiped = true;
    // The copy is taken after IsEquiped is set, so that both records agree.
    shipClass->EquapmentList.push_back(*gem);
    return Outcome::Done();
}

Outcome Unequip(const std::string& id) {
    const EquipmentModel2* gem = Owned(id);
    if (!gem || !gem->IsEquiped) return Outcome::Refused();
    // The equip actions need no such check: they take one gem out of the bag for at most one that
    // comes back.
    if (CurrentPlayer().CountBagGems() >= Config::EquipmentStoreNum) return Outcome::Refused("背包空位不够");

    ReturnToBag(gem);
    return Outcome::Done();
}

Outcome SelectLoadout(int page) {
    if (page < 1 || page > Config::LoadoutPages) return Outcome::Refused();

    CurrentPlayer().CurrentEquipIndex = page;
    return Outcome::Done();
}

Outcome ToggleLock(const std::string& id) {
    EquipmentModel2* gem = InBag(id);
    if (!gem) return Outcome::Refused();

    gem->IsLock = !gem->IsLock;
    return Outcome::Done();
}

Outcome Sell(const std::string& id, int rate) {
    const EquipmentModel2* gem = InBag(id);
    if (!gem) return Outcome::Refused();
    if (gem->IsLock) return Outcome::Refused("请先解锁");

    // The price is worked out before the erase, which destroys what `gem` points to.
    Money::Credit(CurrentPlayer().NewJB, GemPrice::Of(*gem, rate));
    std::erase_if(CurrentPlayer().EquipmentList, HasId(id));
    return Outcome::Done();
}

std::optional<BigValue> SellAll(const GemSaleRule& rule, int rate) {
    GameFileModel2& player = CurrentPlayer();
    BigValue total;
    const std::size_t sold = std::erase_if(player.EquipmentList, [&](const EquipmentModel2& gem) {
        const bool goes = !gem.IsEquiped && !gem.IsLock && rule.Sells(gem);
        // The gem is priced while it is being judged, as it no longer exists once erase_if
        // returns.
        if (goes) Money::Credit(total, GemPrice::Of(gem, rate));
        return goes;
    });
    if (sold == 0) return std::nullopt;

    Money::Credit(player.NewJB, total);
    return total;
}

void SetAutoSale(const GemSaleRule& rule) {
    GameFileModel2& player = CurrentPlayer();
    player.AutoSaleEquipmentList = rule.Qualities;
    if (rule.BelowLevel) player.AutoSaleEquipmentLevel = rule.BelowLevel;
    if (rule.BelowSameAttributes) player.AutoSaleEquipmentSameAttributeNum = rule.BelowSameAttributes;
}

}  // namespace tolmira::GemActions

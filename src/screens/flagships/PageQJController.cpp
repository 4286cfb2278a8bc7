/*
 * Shows a card for each flagship and lets the player unlock, level and deploy them. Each card is
 * named after its flagship's code, which is how SetOn finds the card of the one being replaced.
 * Purchases pass through AfterPurchase, which saves and redraws the card in place. Deploying
 * changes two cards, so it redraws just their deployed marks.
 */
#include "screens/flagships/PageQJController.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Text.h"
#include "game/actions/FlagshipActions.h"
#include "game/framework/SoundManage.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

// Covers everything on a card that depends on deployment, so SetOn can switch two cards without
// redrawing them in full.
void DrawDeployed(const Node& card, bool isOn) {
    card.Find("背景").SetSprite(isOn ? "第二/Item边框亮2" : "第二/Item边框亮");
    GameHelper::SetText(card.Find("按钮框/上阵/文本"), isOn ? "已上阵" : "上阵");
}

void DrawPicture(const Node& frame, const QiJianModel& row, int level) {
    GameHelper::SetImageColor(frame, row.TypeColor());
    frame.SetSprite(fmt::format("旗舰/旗舰{}", row.TypeImage()));
    frame.Find("飞船").SetSprite("旗舰/" + row.Code);
    GameHelper::SetText(frame.Find("名称"), fmt::format("{}LV.{}", row.Name, level));
    GameHelper::SetMeshText(frame.Find("类型"), row.TypeName());
    GameHelper::SetImageColor(frame.Find("遮挡背景"), row.TypeColor());
}

// The ships page shows the deployed flagship's command value.
void RefreshShipsPage() {
    if (Context().PageShip) Context().PageShip->UpdateTotalData();
}

}  // namespace

void PageQJController::Initialize() {
    // ShowList only adds cards, so the old ones are removed first.
    DestroyChild(Cards());
    ShowList();
}

void PageQJController::ShowList() {
    for (const QiJianModel& row : Context().QJList) {
        const Node card = Cards().Instantiate("flagships/FlagshipCard");
        UpdateQJ(row.Code, card);
        GameHelper::AddListener(card.Find("按钮框/解锁"), [this, code = row.Code, card] {
            // Ownership is checked at the press and not when the handler is bound, so the same
            // button unlocks at first and buys levels from then on.
            if (FindByCode(CurrentPlayer().PlayerQJList, code)) {
                QJLevel(code, card);
            } else {
                Unlock(code, card);
            }
        });
        GameHelper::AddListener(card.Find("按钮框/上阵"),
                                [this, code = row.Code, card] { SetOn(code, card); });
    }
}

void PageQJController::UpdateQJ(const std::string& code, const Node& qjObject) {
    const QiJianModel& row = GetByCode(Context().QJList, code);
    const PlayerQJModel2* owned = FindByCode(CurrentPlayer().PlayerQJList, code);
    // A flagship not yet owned is drawn at level 0, with the attributes listed for that level.
    const int level = owned ? owned->Level : 0;

    qjObject.SetName(code);
    qjObject.SetProperty("owned", owned != nullptr);
    DrawDeployed(qjObject, owned && owned->IsOn);
    DrawPicture(qjObject.Find("旗舰图片框"), row, level);
    // The button shows the price of its next action: LevelXB for a level once owned, XB for the
    // unlocking before that.
    GameHelper::SetText(qjObject.Find("按钮框/解锁/文本"),
                        owned ? PlainNumber(row.LevelXB) + "星币\n升级" : PlainNumber(row.XB) + "星币\n解锁");

    const Node lines = qjObject.Find("属性框");
    // This runs again on the same card after each purchase, so the former level's lines must be
    // cleared.
    DestroyChild(lines);
    for (const QiJianAttributeModel& attribute : row.GetLevelAttributeList(level)) {
        GameHelper::SetMeshText(lines.Instantiate("flagships/FlagshipAttributeLine").Find("属性文本"),
                                attribute.ToString());
    }
}

bool PageQJController::Unlock(const std::string& code, const Node& qjObject) {
    if (!Succeeded(FlagshipActions::Unlock(code))) return false;
    AfterPurchase(code, qjObject);
    return true;
}

void PageQJController::QJLevel(const std::string& code, const Node& qjObject) {
    if (!Succeeded(FlagshipActions::BuyLevel(code))) return;
    AfterPurchase(code, qjObject);
    // The flagship levelled may be the deployed one, whose value the ships page shows.
    RefreshShipsPage();
}

void PageQJController::AfterPurchase(const std::string& code, const Node& card) {
    SaveStore().SaveFile();
    UpdateQJ(code, card);
    Context().Home->UpdateResource();
    SoundManage::PlayButtonClickClip();
}

bool PageQJController::SetOn(const std::string& code, const Node& qjObject) {
    // Must be found before Deploy, which changes which flagship is current; afterwards this would
    // give the new card.
    const Node formerCard = Cards().Find(Context().GetCurrentQJ().Record.Code);
    if (!Succeeded(FlagshipActions::Deploy(code))) return false;
    SaveStore().SaveFile();
    Context().Home->UpdatePlayerUI(std::nullopt);
    RefreshShipsPage();
    // The former card is switched off first, so that if both are the same card it still ends up
    // marked as deployed.
    DrawDeployed(formerCard, false);
    DrawDeployed(qjObject, true);
    SoundManage::PlayButtonClickClip();
    return true;
}

}  // namespace tolmira

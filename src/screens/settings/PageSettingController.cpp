/*
 * Sets up the settings page. OnCreated attaches the switch, gift-code and cloud-transfer
 * components; Initialize then ties the sound switches to the player's record and binds the review
 * and group buttons. OnCreated has to run first, because TieSwitch fetches the SwitchControl added
 * there. The review button works in two steps, store first and claim second.
 */
#include "screens/settings/PageSettingController.h"

#include <fmt/core.h>

#include "core/Text.h"
#include "engine/Engine.h"
#include "game/actions/GiftActions.h"
#include "game/framework/SwitchControl.h"
#include "screens/settings/CloudTransfer.h"
#include "screens/settings/GiftCodeBox.h"
#include "state/GameGlobalContext.h"
#include "state/Settings.h"

namespace tolmira {
namespace {

constexpr std::string_view kMusicSwitch = "列表框/音效/背景声音";
constexpr std::string_view kEffectsSwitch = "列表框/音效/音效声音";
constexpr std::string_view kReviewButton = "列表框/好评/好评按钮";

using Setting = bool GameFileModel2::*;

// `setting` is a pointer to a member, and the handler looks up CurrentPlayer() at each toggle, so
// the change lands in the record that is current then. It alters the record in memory and does not
// save.
void TieSwitch(const Node& widget, Setting setting) {
    widget.GetComponent<SwitchControl>().InitSwitch(
        CurrentPlayer().*setting, [setting](bool isOn) { CurrentPlayer().*setting = isOn; });
}

}  // namespace

void PageSettingController::OnCreated() {
    Find(kMusicSwitch).AddComponent<SwitchControl>();
    Find(kEffectsSwitch).AddComponent<SwitchControl>();
    Self().AddComponent<GiftCodeBox>(services_.Gifts);
    Self().AddComponent<CloudTransfer>(services_.Saves);
    Msg("设置激活");
}

void PageSettingController::Initialize() {
    TieSwitch(Find(kMusicSwitch), &GameFileModel2::BackgroundAudio);
    TieSwitch(Find(kEffectsSwitch), &GameFileModel2::OtherAudio);
    // The review button appears only in the TapTap build; the group button below has no such
    // condition.
    Find(kReviewButton).SetActive(Context().IsTapTap);
    Bind(kReviewButton, [this] { OnReviewPressed(); });
    Bind("列表框/好评/加群按钮", [] { OpenExternalApp(Settings::Current().groupUrl); });
}

void PageSettingController::OpenExternalApp(const std::string& url) {
    Engine::Current().Device().OpenUrl(url);
}

// The first press opens the store and turns the button into the claim.
void PageSettingController::OnReviewPressed() {
    const Node label = Find(kReviewButton).Find("文本");
    // The label's text remembers the step between presses. At first it lacks 领取, so the store
    // opens; the next press finds the word and goes on to the claim. A player with IsGetGood set
    // skips the store, and ClaimReviewReward decides the outcome.
    if (!CurrentPlayer().IsGetGood && !Contains(label.Text(), "领取")) {
        OpenExternalApp(Settings::Current().storePageUrl);
        // This text must contain 领取, the word the test above looks for. Without it each further
        // press would open the store again.
        label.SetText(fmt::format("领取{}星币?", GiftActions::kReviewStarCoins));
    } else if (Succeeded(GiftActions::ClaimReviewReward())) {
        // Saved before the display is refreshed, so the coins do not wait for the main loop's next
        // write.
        SaveStore().SaveFile();
        Context().Home->UpdateResource();
        Msg(fmt::format("获得{}星币", GiftActions::kReviewStarCoins));
        label.SetText("好评已完成");
    }
}

}  // namespace tolmira

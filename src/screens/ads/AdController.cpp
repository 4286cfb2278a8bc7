/*
 * Loads and shows rewarded videos and turns each completed one into a record and a grant. The
 * first frame initializes the network and loads a video, and the first load also adds the listener
 * through which an earned reward reaches OnVideoComplete. A player who may skip ads reaches the
 * same method directly.
 */
#include "screens/ads/AdController.h"

#include "core/Log.h"
#include "game/rules/VipHelper.h"
#include "state/GameGlobalContext.h"
#include "state/Settings.h"

namespace tolmira {

void AdController::OnFirstFrame() {
    network_.Initialize(Settings::Current().adAppId, Settings::Current().adAppKey);
    LoadVideo();
}

void AdController::LoadVideo() {
    // std::exchange returns the old flag while setting it, so only the first call adds the
    // listener; later calls just load.
    if (!std::exchange(isLoad, true)) {
        using Event = AdNetwork::Event;
        network_.AddListener({
            .Loaded =
                [](const Event& event) { Log::Info("Developer callback onAdLoad :" + event.PlacementId); },
            .LoadFailed = [](const Event&) { Context().Msg("广告加载失败"); },
            .VideoStarted =
                [](const Event& event) {
                    Log::Info("Developer onAdVideoStartEvent------->" + event.CallbackInfo);
                },
            .VideoEnded =
                [](const Event& event) {
                    Log::Info("Developer onAdVideoEndEvent------->" + event.CallbackInfo);
                },
            .RewardEarned = [this](const Event&) { OnVideoComplete(); },
        });
    }
    network_.Load(Settings::Current().adPlacementId);
}

void AdController::SetRewardValue(std::string tag, Reward reward) {
    obj = std::move(tag);
    rewardAction = std::move(reward);
}

void AdController::ShowAd() {
    // With no reward set, the video is shown even to a player who may skip ads.
    if (rewardAction && VipHelper::Instance().IsSkipAd()) return OnVideoComplete();
    network_.Show(Settings::Current().adPlacementId);
    // Requests the video for the next showing.
    LoadVideo();
}

void AdController::OnVideoComplete() {
    Context().AddPlayerRecord({.Type = RecordType::RewardedAd, .Value = 1});
    // Copies, because a reward may set the next one.
    if (const Reward reward = rewardAction) reward(std::string(obj));
}

}  // namespace tolmira

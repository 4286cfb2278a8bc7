#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "online/AdNetwork.h"

namespace tolmira {

// Rewarded video. The scene holds one, which all ad-gated screens share: a screen names its reward, then asks
// for the ad. The reward runs when the video has been watched, or at once when the player may skip ads.
class AdController : public Component {
public:
    using Reward = std::function<void(const std::string& tag)>;

    explicit AdController(AdNetwork& network) : network_(network) {}

    // The reward stays pending until the next call, also after it has been granted.
    void SetRewardValue(std::string tag, Reward reward);
    void ShowAd();
    void LoadVideo();
    // Counts one ad and grants the pending reward.
    void OnVideoComplete();

private:
    void OnFirstFrame() override;

    AdNetwork& network_;
    bool isLoad = false;  // the listener has been added
    std::string obj;
    Reward rewardAction;
};

}  // namespace tolmira

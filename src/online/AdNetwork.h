#pragma once

#include <functional>
#include <string>

namespace tolmira {

// The rewarded-video network. Its events arrive on the main thread.
class AdNetwork {
public:
    struct Event {
        std::string PlacementId;
        std::string CallbackInfo;  // a JSON object
    };

    struct Listener {
        std::function<void(const Event&)> Loaded, LoadFailed, VideoStarted, VideoEnded, RewardEarned;
    };

    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& appId, const std::string& appKey) = 0;
    // Every listener hears every event.
    virtual void AddListener(Listener listener) = 0;
    virtual void Load(const std::string& placementId) = 0;
    // Does nothing unless a video is loaded.
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace tolmira

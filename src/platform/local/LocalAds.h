#pragma once

#include <vector>

#include "engine/Component.h"
#include "online/AdNetwork.h"

namespace tolmira {

// Stands in for the ad network with a full-screen placeholder, the object that it is attached to. The reward
// comes after five seconds, unless the player closes it first.
class LocalAds : public Component, public AdNetwork {
public:
    explicit LocalAds(bool loadsFail) : loadsFail_(loadsFail) {}

    void Initialize(const std::string& /*appId*/, const std::string& /*appKey*/) override {}
    void AddListener(Listener listener) override { listeners_.push_back(std::move(listener)); }
    void Load(const std::string& placementId) override;
    void Show(const std::string& placementId) override;

private:
    using Handler = std::function<void(const Event&)> Listener::*;

    Task<> FinishLoading(std::string placementId);
    Task<> PlayVideo(std::string placementId);
    void End(const std::string& placementId);
    void Raise(Handler handler, const std::string& placementId) const;

    std::vector<Listener> listeners_;
    bool loadsFail_;
    bool isLoaded_ = false;
};

}  // namespace tolmira

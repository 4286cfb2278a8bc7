/*
 * Plays a countdown in place of a video and reports each stage to the listeners. Load sets the
 * flag that Show uses up, so each showing needs a load of its own; the countdown and the close
 * button both finish through End.
 */
#include "platform/local/LocalAds.h"

#include "core/JsonWriter.h"
#include "core/Log.h"

namespace tolmira {
namespace {

constexpr int kVideoSeconds = 5;

}  // namespace

void LocalAds::Load(const std::string& placementId) {
    StartTask(FinishLoading(placementId));
}

Task<> LocalAds::FinishLoading(std::string placementId) {
    co_await NextFrame();
    isLoaded_ = !loadsFail_;
    Raise(isLoaded_ ? &Listener::Loaded : &Listener::LoadFailed, placementId);
}

void LocalAds::Show(const std::string& placementId) {
    // The order matters: a call while the placeholder is active returns before the exchange, and
    // leaves a loaded video for later.
    if (Self().IsActive() || !std::exchange(isLoaded_, false)) return;
    Self().Show();
    Find("关闭按钮").OnClick([this, placementId] { End(placementId); });
    StartRoutine(PlayVideo(placementId));
}

Task<> LocalAds::PlayVideo(std::string placementId) {
    Raise(&Listener::VideoStarted, placementId);
    for (int left = kVideoSeconds; left > 0; --left) {
        Self().SetProperty("secondsLeft", static_cast<double>(left));
        co_await WaitSeconds(1);
    }
    End(placementId);
    Raise(&Listener::RewardEarned, placementId);
}

void LocalAds::End(const std::string& placementId) {
    Self().Hide();
    Raise(&Listener::VideoEnded, placementId);
}

void LocalAds::Raise(Handler handler, const std::string& placementId) const {
    const Event event{placementId,
                      R"({"network":"local","placement":)" + JsonWriter::Write(placementId) + "}"};
    // Goes through a copy, so that a listener may add another without invalidating the loop.
    for (const Listener& listener : std::vector(listeners_)) {
        if (listener.*handler) Log::Guarded([&] { (listener.*handler)(event); });
    }
}

}  // namespace tolmira

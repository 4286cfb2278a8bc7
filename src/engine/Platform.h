#pragma once

#include <string_view>

#include "engine/Future.h"
#include "engine/Http.h"

namespace tolmira {

// What the device does for the game, beyond showing the scene. Main thread only.
class Platform {
public:
    virtual ~Platform() = default;

    // Plays a clip of resources/sounds, named by path without extension, once. Silent without a sound device.
    virtual void PlaySound(std::string_view path, double volume) = 0;
    // Small values that stay on this device, outside the save.
    virtual int GetPreference(std::string_view key, int fallback) const = 0;
    virtual void SetPreference(std::string_view key, int value) = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    // A failed exchange is an answer too: see HttpResponse::Error.
    virtual Future<HttpResponse> Send(const HttpRequest& request) = 0;
    virtual void NeverSleep() = 0;
};

}  // namespace tolmira

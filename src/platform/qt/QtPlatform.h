#pragma once

#include <QSettings>
#include <string>

#include "engine/Platform.h"
#include "platform/qt/QtHttpClient.h"
#include "platform/qt/SoundMixer.h"

namespace tolmira {

// The device's services on Qt. Preferences are kept in the data folder.
class QtPlatform : public Platform {
public:
    explicit QtPlatform(const std::string& dataFolder);

    void PlaySound(std::string_view path, double volume) override { sounds_.Play(path, volume); }
    int GetPreference(std::string_view key, int fallback) const override;
    void SetPreference(std::string_view key, int value) override;
    void OpenUrl(std::string_view url) override;
    Future<HttpResponse> Send(const HttpRequest& request) override { return http_.Send(request); }
    // A desktop's screen saver does not stop the game, so it is left to the user.
    void NeverSleep() override {}

private:
    QSettings preferences_;
    QtHttpClient http_;
    SoundMixer sounds_;
};

}  // namespace tolmira

#pragma once

#include <QSettings>
#include <map>
#include <memory>
#include <string>

#include "engine/Platform.h"
#include "platform/qt/QtHttpClient.h"

class QSoundEffect;

namespace tolmira {

// The device's services on Qt. Preferences are kept in the data folder.
class QtPlatform : public Platform {
public:
    explicit QtPlatform(const std::string& dataFolder);
    ~QtPlatform() override;

    void PlaySound(std::string_view path, double volume) override;
    int GetPreference(std::string_view key, int fallback) const override;
    void SetPreference(std::string_view key, int value) override;
    void OpenUrl(std::string_view url) override;
    Future<HttpResponse> Send(const HttpRequest& request) override { return http_.Send(request); }
    // A desktop's screen saver does not stop the game, so it is left to the user.
    void NeverSleep() override {}

private:
    QSettings preferences_;
    QtHttpClient http_;
    // Null for a clip that there was no device to play on.
    std::map<std::string, std::unique_ptr<QSoundEffect>, std::less<>> clips_;
};

}  // namespace tolmira

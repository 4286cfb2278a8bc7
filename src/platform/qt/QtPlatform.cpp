#include "platform/qt/QtPlatform.h"

#include <QAudioDevice>
#include <QDesktopServices>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "core/Log.h"
#include "platform/qt/QuickObject.h"

namespace tolmira {
namespace {

std::unique_ptr<QSoundEffect> LoadClip(std::string_view path) {
    if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
    auto clip = std::make_unique<QSoundEffect>();
    clip->setSource(QUrl("qrc:/sounds/" + ToQString(path) + ".wav"));
    return clip;
}

}  // namespace

QtPlatform::QtPlatform(const std::string& dataFolder)
    : preferences_(ToQString(dataFolder + "/preferences.ini"), QSettings::IniFormat) {}

QtPlatform::~QtPlatform() = default;

void QtPlatform::PlaySound(std::string_view path, double volume) {
    auto clip = clips_.find(path);
    if (clip == clips_.end()) clip = clips_.emplace(path, LoadClip(path)).first;
    if (!clip->second) return;
    clip->second->setVolume(static_cast<float>(volume));
    clip->second->play();
}

int QtPlatform::GetPreference(std::string_view key, int fallback) const {
    return preferences_.value(ToQString(key), fallback).toInt();
}

void QtPlatform::SetPreference(std::string_view key, int value) {
    preferences_.setValue(ToQString(key), value);
    preferences_.sync();
}

void QtPlatform::OpenUrl(std::string_view url) {
    if (!QDesktopServices::openUrl(QUrl(ToQString(url))))
        Log::Error("Nothing here opens " + std::string(url));
}

}  // namespace tolmira

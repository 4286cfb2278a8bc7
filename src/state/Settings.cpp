#include "state/Settings.h"

#include "core/JsonReader.h"
#include "engine/Resources.h"

namespace tolmira {
namespace {

Settings& InUse() {
    static Settings settings = Settings::WithOverrides("{}");
    return settings;
}

}  // namespace

const Settings& Settings::Current() {
    return InUse();
}

Settings Settings::WithOverrides(std::string_view json) {
    auto settings = JsonReader::Read<Settings>(Resources::LoadText("settings").value());
    JsonReader::ReadInto(json, settings);
    return settings;
}

void Settings::Use(Settings settings) {
    InUse() = std::move(settings);
}

}  // namespace tolmira

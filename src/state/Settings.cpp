#include "state/Settings.h"

#include "core/JsonReader.h"
#include "core/Text.h"
#include "engine/Resources.h"

namespace tolmira {
namespace {

// The system opens a link with whatever program claims its scheme, so the links that the game hands it must
// lead to a web page.
bool IsWebLink(std::string_view url) {
    constexpr std::string_view kSeparator = "://";
    const std::size_t separator = url.find(kSeparator);
    if (separator == std::string_view::npos) return false;
    const std::string scheme = ToLowerAscii(url.substr(0, separator));
    const std::string_view rest = url.substr(separator + kSeparator.size());
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/?#") != 0;
}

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
    for (const auto& [name, link] :
         {std::pair{"storePageUrl", &settings.storePageUrl}, {"groupUrl", &settings.groupUrl}}) {
        if (!IsWebLink(*link)) throw JsonError(std::string(name) + " must be an http or https link");
    }
    return settings;
}

void Settings::Use(Settings settings) {
    InUse() = std::move(settings);
}

}  // namespace tolmira

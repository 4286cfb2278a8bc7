/*
 * Turns text, colour, visibility and click requests into writes on scene nodes, mostly to named
 * properties. Colours given as text pass through one check, while the float form builds its own
 * string with alpha in front.
 */
#include "state/GameHelperUi.h"

#include <fmt/core.h>

#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Text.h"

namespace tolmira::GameHelper {
namespace {

std::string Parsed(std::string_view color) {
    // The length is tested first, so an empty text is never indexed. Digits with alpha are refused
    // too: "#80FF0000" has nine characters and becomes transparent.
    const bool isValid = color.size() == 7 && color[0] == '#' &&
                         color.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    return std::string(isValid ? color : "#00000000");
}

void SetPresence(const Node& element, bool present) {
    element.SetProperty("opacity", present ? 1.0 : 0.0);
    element.SetProperty("enabled", present);
}

}  // namespace

void SetText(const Node& element, std::string_view text) {
    element.SetText(text);
}

void SetMeshText(const Node& element, std::string_view text) {
    element.SetText(text);
}

void SetButtonText(const Node& element, std::string_view text, std::string_view color) {
    const Node label = element.Child(0);
    SetText(label, text);
    // A blank colour would come out of Parsed as transparent and hide the label, so the present
    // ink is kept instead.
    if (!IsBlank(color)) SetTextColor(label, color);
}

void SetTextColor(const Node& element, std::string_view color) {
    element.SetProperty("ink", Parsed(color));
}

void SetTextColor(const Node& element, float red, float green, float blue, float alpha) {
    // Clamping keeps each channel to two hex digits: 2.0 would give 510, or 1FE. Opaque red (1, 0,
    // 0, 1) becomes "#FFFF0000".
    const auto byte = [](float channel) { return std::clamp(RoundToInt(channel * 255), 0, 255); };
    element.SetProperty(
        "ink", fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(alpha), byte(red), byte(green), byte(blue)));
}

void SetMeshTextColor(const Node& element, std::string_view color) {
    SetTextColor(element, color);
}

void SetImageColor(const Node& element, std::string_view color) {
    element.SetProperty("tint", Parsed(color));
}

void SetChildActive(const Node& element, bool active) {
    for (const Node& child : element.Children()) child.SetActive(active);
}

void AddListener(const Node& element, std::function<void()> action) {
    if (element.HasProperty("pressed")) return element.OnClick(std::move(action));
    // An absent element is passed over without a log entry.
    if (element) Log::Write(Log::Level::Exception, "scene object \"" + element.Name() + "\" is no button");
}

void Show(const Node& element) {
    SetPresence(element, true);
}

void Hide(const Node& element) {
    SetPresence(element, false);
}

}  // namespace tolmira::GameHelper

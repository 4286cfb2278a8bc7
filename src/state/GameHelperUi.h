#pragma once

#include <functional>
#include <string_view>

#include "engine/Node.h"
#include "state/GameHelper.h"

// Setting and binding scene objects. Each operation does nothing for an absent element.
//
// The scene decides whether a label is plain or rich, so the plain and the Mesh (rich) forms do the same.
// A colour is "#RRGGBB"; any other text is transparent.
namespace tolmira::GameHelper {

void SetText(const Node& element, std::string_view text);
void SetMeshText(const Node& element, std::string_view text);
// Sets the button's label, which is its first child, and its colour unless that is blank.
void SetButtonText(const Node& element, std::string_view text, std::string_view color = "");
void SetTextColor(const Node& element, std::string_view color);
void SetTextColor(const Node& element, float red, float green, float blue, float alpha);
void SetMeshTextColor(const Node& element, std::string_view color);
void SetImageColor(const Node& element, std::string_view color);
void SetChildActive(const Node& element, bool active);
// Makes `action` the button's only click handler. An element that is no button is left alone, and
// logged as a fault.
void AddListener(const Node& element, std::function<void()> action);
// Makes the element opaque and clickable, or neither, and leaves it active.
void Show(const Node& element);
void Hide(const Node& element);

}  // namespace tolmira::GameHelper

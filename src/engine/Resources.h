#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text resources that the game carries inside it, named by path without extension: "Data/ship".
namespace tolmira::Resources {

std::optional<std::string> LoadText(std::string_view path);

// From now on a file FOLDER/NAME.json stands in for the resource "Data/NAME". An empty folder ends that.
void OverrideTables(std::string folder);

}  // namespace tolmira::Resources

/*
 * Looks a text up by path, first in an optional folder on disk, then among the texts built into
 * the program.
 */
#include "engine/Resources.h"

#include "core/Files.h"
#include "engine/EmbeddedTexts.h"

namespace tolmira::Resources {
namespace {

constexpr std::string_view kTablePrefix = "Data/";
std::string tableFolder;

}  // namespace

std::optional<std::string> LoadText(std::string_view path) {
    if (!tableFolder.empty() && path.starts_with(kTablePrefix)) {
        // With the folder "tables", "Data/ship" is read from tables/ship.json.
        const std::string file = tableFolder + "/" + std::string(path.substr(kTablePrefix.size())) + ".json";
        // A table without a file there falls through to the embedded text, so the folder may hold
        // just some of them.
        if (Files::Exists(file)) return Files::Read(file);
    }
    for (const EmbeddedText& text : EmbeddedTexts()) {
        if (text.Path == path) return std::string(text.Text);
    }
    return std::nullopt;
}

void OverrideTables(std::string folder) {
    tableFolder = std::move(folder);
}

}  // namespace tolmira::Resources

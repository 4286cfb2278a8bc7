#pragma once

#include <span>
#include <string_view>

namespace tolmira {

struct EmbeddedText {
    std::string_view Path;
    std::string_view Text;
};

// The JSON files of resources/, compiled in by cmake/EmbedTexts.cmake. Read them through Resources.h.
std::span<const EmbeddedText> EmbeddedTexts();

}  // namespace tolmira

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/RuntimeRecords.h"

// Reads the gift service's answers. Any text is safe to pass; names match in any letter case.
namespace tolmira::GiftAnswer {

// The list "content". Nothing unless it is a list of at most 100 items, and every item in it can be read.
std::optional<std::vector<TapTapGiftModel>> Items(std::string_view body);
// The text "message", cut to what a toast can hold. Nothing when it is missing or blank.
std::optional<std::string> Message(std::string_view body);

}  // namespace tolmira::GiftAnswer

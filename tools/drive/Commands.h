#pragma once

#include <string>
#include <string_view>

#include "drive/Driver.h"

namespace tolmira {

// Runs one line of the driver's protocol (see docs/driver.md) and returns its answer, one line of JSON.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace tolmira

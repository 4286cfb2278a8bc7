/*
 * Turns a system error into a StoreError for the player.
 */
#include "platform/local/LocalFailures.h"

#include <cerrno>

#include "core/Log.h"

namespace tolmira {

StoreError LocalFailures::OfSystem(const std::system_error& error) {
    Log::Error(std::string("The local services failed: ") + error.what());
    // The generic condition is comparable with errno values, whatever the error's own category.
    const int cause = error.code().default_error_condition().value();
    return StoreError(cause == ENOSPC || cause == EDQUOT ? kNoSpace : kFailed);
}

}  // namespace tolmira

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolmira {

using Duration = std::chrono::microseconds;
// A local wall-clock time, with no zone.
using DateTime = std::chrono::local_time<Duration>;

// January 1 of year 1, 00:00:00.
inline constexpr DateTime kEarliestDate = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

// "yyyy-MM-dd HH:mm:ss"; the fraction of a second is dropped.
std::string FormatDateTime(DateTime time);
// Reads that form. Also takes other separators, a fraction, and a date alone.
std::optional<DateTime> ParseDateTime(std::string_view text);

inline double ToSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

inline Duration FromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

// The one source of the time of day. It follows the system until it is set. Safe on any thread.
namespace Clock {

DateTime Now();
std::int64_t UnixSeconds();

// Stops the clock at this time; from then on only Set and Advance move it.
void Set(DateTime time);
void Advance(Duration duration);

}  // namespace Clock
}  // namespace tolmira

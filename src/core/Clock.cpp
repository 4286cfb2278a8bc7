/*
 * Keeps one local time for the program and turns such times into text and back. A single atomic
 * holds either a sentinel, which makes Now read the system clock and add the zone offset, or a
 * fixed time, which Now returns as it is. Set and Advance write that atomic, and UnixSeconds works
 * from Now, so it follows a fixed time too.
 */
#include "core/Clock.h"

#include <fmt/core.h>

#include <array>
#include <atomic>
#include <ctime>

#include "core/Text.h"

namespace tolmira {
namespace {

using namespace std::chrono;

constexpr DateTime kFollowsSystem = DateTime::min();
std::atomic<DateTime> fixedTime = kFollowsSystem;

seconds ZoneOffset(system_clock::time_point when) {
    const std::time_t time = system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&time, &local);
    return seconds(local.tm_gmtoff);
}

}  // namespace

std::string FormatDateTime(DateTime time) {
    // Flooring, unlike truncation, keeps the clock part from going negative before 1970: one
    // second before that year gives 1969-12-31 23:59:59.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    std::array<int, 6> fields{};
    std::size_t count = 0;
    while (!text.empty() && count < fields.size()) {
        const std::string_view field = text.substr(0, text.find_first_of("-/ T:."));
        if (field.size() > 4 || !IsAllDigits(field)) return std::nullopt;
        fields[count++] = ParseInt(field).value_or(0);
        text.remove_prefix(std::min(text.size(), field.size() + 1));
    }
    const auto [y, m, d, hour, minute, second] = fields;
    // Checked before the date is built: a month or day is stored in a byte, so a larger number
    // could wrap to a valid one.
    if (count < 3 || y < 1 || m > 12 || d > 31 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const year_month_day date = year(y) / m / d;
    // 30 February passes the ranges above and is refused here. Of "2024-05-07 10:20:30.123", "123"
    // is left, which must be digits and is dropped.
    if (!date.ok() || !(text.empty() || IsAllDigits(text))) return std::nullopt;
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

DateTime Clock::Now() {
    if (const DateTime fixed = fixedTime; fixed != kFollowsSystem) return fixed;
    const auto now = system_clock::now();
    return DateTime(floor<Duration>(now.time_since_epoch()) + ZoneOffset(now));
}

std::int64_t Clock::UnixSeconds() {
    return floor<seconds>(Now().time_since_epoch() - ZoneOffset(system_clock::now())).count();
}

void Clock::Set(DateTime time) {
    fixedTime = time;
}

void Clock::Advance(Duration duration) {
    // On a clock that follows the system this also stops it, at the present plus the duration.
    fixedTime = Now() + duration;
}

}  // namespace tolmira

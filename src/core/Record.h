#pragma once

#include <chrono>
#include <concepts>
#include <cstddef>
#include <limits>
#include <optional>

#include "core/Clock.h"

namespace tolmira {

// A record names its stored members once, in order, and that list drives its writer and its readers:
//
//     static void Members(auto& self, auto&& visit) {
//         TOLMIRA_MEMBER(Code);
//         TOLMIRA_DATE(StartTime);
//         TOLMIRA_LIST(ShipList, kMostPlanetShips);
//     }
//
// A visitor takes a name and a member, and for a list that names its bound, the bound too.
template <class T>
concept Record = requires(T record) {
    // with any visitor of names and members
    T::Members(record, [](auto&&...) {});
};

// The most rows that a list may hold. The readers refuse a longer list at the row past it, before it costs
// more time or memory; a list that names no bound is as long as it comes.
struct MostRows {
    std::size_t Count;
};
// The bound of a list that names none.
inline constexpr MostRows kAnyRows{std::numeric_limits<std::size_t>::max()};

#define TOLMIRA_MEMBER(name) visit(#name, self.name)
// A date is stored under its name with a leading underscore.
#define TOLMIRA_DATE(name) visit("_" #name, self.name)
#define TOLMIRA_LIST(name, most) visit(#name, self.name, ::tolmira::MostRows{most})

// An optional date that, like its stored text, holds whole seconds.
class StoredDate {
public:
    StoredDate() = default;
    StoredDate(DateTime time) : time_(std::chrono::floor<std::chrono::seconds>(time)) {}

    bool HasDate() const { return time_.has_value(); }
    DateTime Or(DateTime fallback) const { return time_.value_or(fallback); }
    bool operator==(const StoredDate&) const = default;

private:
    std::optional<DateTime> time_;
};

}  // namespace tolmira

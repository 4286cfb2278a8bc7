#pragma once

#include <chrono>
#include <concepts>
#include <optional>

#include "core/Clock.h"

namespace tolmira {

// A record names its stored members once, in order, and that list drives its writer and its readers:
//
//     static void Members(auto& self, auto&& visit) {
//         TOLMIRA_MEMBER(Code);
//         TOLMIRA_DATE(StartTime);
//     }
template <class T>
concept Record = requires(T record) {
    // with any visitor of names and members
    T::Members(record, [](auto&&...) {});
};

#define TOLMIRA_MEMBER(name) visit(#name, self.name)
// A date is stored under its name with a leading underscore.
#define TOLMIRA_DATE(name) visit("_" #name, self.name)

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

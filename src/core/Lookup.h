#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

// Finding rows and records. The first match wins. A result points into its list: use it at once, and keep
// the code or id, never the pointer, in a handler.
namespace tolmira {

template <class List, class Predicate>
auto FindFirst(List& list, Predicate matches) -> decltype(&*list.begin()) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? nullptr : &*found;
}

template <class List>
auto FindByCode(List& list, std::string_view code) {
    return FindFirst(list, [code](const auto& item) { return item.Code == code; });
}

template <class List>
auto FindByType(List& list, int type) {
    return FindFirst(list, [type](const auto& item) { return item.Type == type; });
}

// The Get forms are for what start-up guarantees: they throw when there is no match.
template <class List>
auto& GetByCode(List& list, std::string_view code) {
    if (auto* found = FindByCode(list, code)) return *found;
    throw std::out_of_range("no record with code " + std::string(code));
}

template <class List>
auto& GetByType(List& list, int type) {
    if (auto* found = FindByType(list, type)) return *found;
    throw std::out_of_range("no record of type " + std::to_string(type));
}

// The record with the code of `fresh`, which is appended when there is none.
template <class List>
auto& FindOrAdd(List& list, const typename List::value_type& fresh) {
    if (auto* found = FindByCode(list, fresh.Code)) return *found;
    return list.emplace_back(fresh);
}

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Entry `number` of a table counted from 1, or `fallback` outside it.
template <class Table>
constexpr auto EntryOr(const Table& table, int number, typename Table::value_type fallback) {
    return number >= 1 && static_cast<std::size_t>(number) <= table.size()
               ? table[static_cast<std::size_t>(number - 1)]
               : fallback;
}

// Entry `number` of a table of names or colours counted from 1, or the empty text outside it.
template <class Table>
std::string NameOf(const Table& names, int number) {
    return std::string(EntryOr(names, number, ""));
}

}  // namespace tolmira

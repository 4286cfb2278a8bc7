#pragma once

#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "engine/Resources.h"
#include "state/GameHelper.h"

// Records to and from JSON. Member names match in any letter case.
namespace tolmira::GameHelper {

// Reads the resource "Data/" + name. Throws when it is missing or does not fit a T.
template <class T>
T JsonRead(std::string_view name) {
    const std::optional<std::string> text = Resources::LoadText("Data/" + std::string(name));
    if (!text) throw JsonError("it is missing");
    return JsonReader::Read<T>(*text, JsonReader::Names::IgnoreCase);
}

template <class T>
std::string ToJson(const T& record) {
    return JsonWriter::Write(record);
}

// Nothing for a blank text.
template <class T>
std::optional<T> ToObject(std::string_view text) {
    if (IsBlank(text)) return std::nullopt;
    return JsonReader::Read<T>(text, JsonReader::Names::IgnoreCase);
}

}  // namespace tolmira::GameHelper

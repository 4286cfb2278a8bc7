#include "screens/settings/GiftAnswer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/JsonReader.h"
#include "core/Log.h"

namespace tolmira::GiftAnswer {
namespace {

constexpr std::size_t kLongestMessage = 1000;  // bytes
// A real answer names each of some thirty kinds of item about once. A list far longer is no gift, and
// granting it item by item would stall the game and swell the player's id.
constexpr std::size_t kMostItems = 100;

struct Success {
    std::vector<TapTapGiftModel> content;

    static void Members(auto& self, auto&& visit) { TOLMIRA_MEMBER(content); }
};

struct Failure {
    std::string message;

    static void Members(auto& self, auto&& visit) { TOLMIRA_MEMBER(message); }
};

template <class Answer>
std::optional<Answer> Read(std::string_view body) {
    try {
        return JsonReader::Read<Answer>(body, JsonReader::Names::IgnoreCase);
    } catch (const JsonError& error) {
        Log::Error(std::string("Unreadable gift answer: ") + error.what());
        return std::nullopt;
    }
}

bool HasNullNameOrNumber(const nlohmann::json& item) {
    for (const auto& member : item.items()) {
        const bool isRead =
            EqualsIgnoringCase(member.key(), "Name") || EqualsIgnoringCase(member.key(), "Number");
        if (isRead && member.value().is_null()) return true;
    }
    return false;
}

// A record cannot tell a list that is missing or null from an empty one, nor a null from 0.
bool HasGrantableList(std::string_view jsonObject) {
    const auto object = nlohmann::json::parse(jsonObject);
    for (const auto& member : object.items()) {
        const nlohmann::json& list = member.value();
        if (EqualsIgnoringCase(member.key(), "content"))
            return list.is_array() && list.size() <= kMostItems &&
                   std::none_of(list.begin(), list.end(), HasNullNameOrNumber);
    }
    return false;
}

}  // namespace

std::optional<std::vector<TapTapGiftModel>> Items(std::string_view body) {
    std::optional<Success> answer = Read<Success>(body);
    if (!answer || !HasGrantableList(body)) return std::nullopt;
    return std::move(answer->content);
}

std::optional<std::string> Message(std::string_view body) {
    const std::optional<Failure> answer = Read<Failure>(body);
    if (!answer || IsBlank(answer->message)) return std::nullopt;
    return ToValidUtf8(answer->message.substr(0, kLongestMessage));
}

}  // namespace tolmira::GiftAnswer

/*
 * Holds the one instance of the global state and the small operations on its player record:
 * finding the flagship, extending boosts and counting events. Those that touch the record throw
 * when no player is loaded.
 */
#include "state/GameGlobalContext.h"

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "state/Config.h"
#include "state/Settings.h"

namespace tolmira {

GameGlobalContext::GameGlobalContext() : ForbbidenUserList(Settings::Current().forbiddenUsers) {}

GameGlobalContext& GameGlobalContext::Instance() {
    static GameGlobalContext instance;
    return instance;
}

void GameGlobalContext::Reset() {
    // Assigns over the same object, so references to the context stay valid while its contents are
    // replaced.
    Instance() = GameGlobalContext();
}

GameGlobalContext::Flagship GameGlobalContext::GetCurrentQJ() {
    PlayerQJModel2* record =
        FindFirst(Player.value().PlayerQJList, [](const auto& owned) { return owned.IsOn; });
    if (!record) throw std::logic_error("no flagship is deployed");
    return {*record, GetByCode(QJList, record->Code)};
}

void GameGlobalContext::AddBuffer(int type, double time) {
    auto& boosts = Player.value().PlayerBufferList;
    if (PlayerBufferModel2* boost = FindByType(boosts, type)) {
        boost->Time += time;
    } else {
        boosts.push_back({type, time});
    }
}

void GameGlobalContext::AddPlayerRecord(PlayerRecordModel2 recod) {
    GameFileModel2& player = Player.value();
    // Finds the counter or adds it at 0. Use the reference at once, since a later call may grow
    // the list and move its records.
    const auto counter = [&](bool isToday) -> PlayerRecordModel2& {
        auto* found = FindFirst(player.PlayerRecordList, [&](const auto& record) {
            return record.Type == recod.Type && record.IsToday == isToday;
        });
        return found ? *found
                     : player.PlayerRecordList.emplace_back(PlayerRecordModel2{recod.Type, 0, isToday});
    };
    // With today's count at 20 the ad leaves the daily counter, the lifetime counter and
    // AdTotalCount alike unchanged.
    if (recod.Type == RecordType::RewardedAd && counter(true).Value >= Config::CountedAdsPerDay) return;
    counter(true).Value += recod.Value;
    counter(false).Value += recod.Value;
    Increase(player.AdTotalCount);
}

void GameGlobalContext::Msg(const std::string& msg) const {
    // Before a toaster has registered itself, the message is dropped.
    if (GameRoot) GameRoot->Msg(msg);
}

}  // namespace tolmira

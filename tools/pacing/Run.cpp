#include "pacing/Run.h"

#include <filesystem>

#include "core/Clock.h"
#include "core/Random.h"
#include "core/ScratchFolder.h"
#include "game/rules/Rules.h"
#include "pacing/GreedyPlayer.h"
#include "state/GameGlobalContext.h"

namespace tolmira::Pacing {
namespace {

// A sitting that starts then ends before the daily reset.
constexpr const char* kFirstSitting = "2025-01-06 19:00:00";

}  // namespace

Journal Play(const RunOptions& options) {
    const ScratchFolder folder;  // start-up may write a save
    Clock::Set(ParseDateTime(kFirstSitting).value());
    Random::Seed(options.Seed);
    GameGlobalContext::Reset();
    InstallRules();
    Context().GameSave = std::make_unique<GameSaveFile>(folder.Path + "/files");
    if (!options.LegacySave.empty()) std::filesystem::copy_file(options.LegacySave, SaveStore().savePath);
    Context().Initialize("");
    RefreshFightValues();

    Journal journal;
    journal.Buy("qijian", Context().GetCurrentQJ().Row.Code);  // it comes with the save
    GreedyPlayer player(journal, options.WatchesAds);
    for (int day = 0; day < options.Days && CurrentPlayer().SWCount < options.DimensionUps; ++day)
        player.PlayDay();
    return journal;
}

}  // namespace tolmira::Pacing

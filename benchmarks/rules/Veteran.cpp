// What the main loop does with the record of a player who owns everything.
#include <benchmark/benchmark.h>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/ScratchFolder.h"
#include "game/home/OfflineSimulation.h"
#include "game/rules/AttackHelper.h"
#include "game/rules/Rules.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

constexpr int kGemsOnPage = 10;

// Every gem is of the best quality, which has the most attributes.
EquipmentModel2 BestGem(int page) {
    constexpr int kLevel = 200;
    EquipmentModel2 gem{Random::NewGuid(), 1, kLevel, Config::GemQualities, page > 0, page};
    for (int position = 1; position <= 6; ++position) {
        gem.EquipmentTypeList.push_back(
            AttackHelper::Instance().GetEquipmentAttribute(kLevel, position, std::nullopt, gem.QualityType));
    }
    return gem;
}

void LoadVeteran(std::int64_t gems) {
    Random::Seed(1);
    InstallRules();
    Context().Initialize("veteran");
    GameFileModel2& player = CurrentPlayer();
    for (PlayerShipModel2& ship : player.PlayerShipList) ship = {ship.Code, ship.Type, 5000, 20, 20};
    for (const KJModel& row : Context().KJList) player.PlayerKJList.push_back({row.Code, 500});
    for (const LHKJModel& row : Context().LHKJList) player.LHKJList.push_back({row.Code, 5});
    for (const SWKJModel& row : Context().SWKJList) player.SWKJList.push_back({row.Code, 2});
    for (int i = 0; i < gems; ++i) {
        const int page = i / kGemsOnPage + 1;
        player.EquipmentList.push_back(BestGem(page <= Config::LoadoutPages ? page : 0));
    }
}

void SaveText(benchmark::State& state) {
    LoadVeteran(state.range());
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(SaveStore().CreateSaveText());
}

// The main loop's write to a real folder, of which only the call holds the main thread.
void WriteSave(benchmark::State& state, bool isWholeWrite) {
    // Not the temporary folder, which may lie in memory.
    const ScratchFolder folder(std::filesystem::current_path());
    LoadVeteran(state.range());
    Context().GameSave = std::make_unique<GameSaveFile>(folder.Path + "/files");
    Log::SetSink([](Log::Level, std::string_view) {});
    for ([[maybe_unused]] auto iteration : state) {
        CurrentPlayer().LastModifyTime = {};
        const auto start = std::chrono::steady_clock::now();
        SaveStore().SaveInBackground();
        if (isWholeWrite) SaveStore().FinishWrite();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        SaveStore().FinishWrite();
    }
    Log::SetSink({});
    if (!SaveStore().ReadBackup()) state.SkipWithError("nothing was written");
}

void HeldByWrite(benchmark::State& state) {
    WriteSave(state, false);
}

void WholeWrite(benchmark::State& state) {
    WriteSave(state, true);
}

// What the start does with the save: reads the file, and the record from it under every bound.
void ReadSave(benchmark::State& state) {
    const ScratchFolder folder(std::filesystem::current_path());
    LoadVeteran(state.range());
    Context().GameSave = std::make_unique<GameSaveFile>(folder.Path + "/files");
    Files::Replace(SaveStore().GetFilePath(), SaveStore().CreateSaveText());
    for ([[maybe_unused]] auto iteration : state) {
        if (!SaveStore().ReadFile()) state.SkipWithError("the save gave no record");
    }
}

void FightValues(benchmark::State& state) {
    LoadVeteran(state.range());
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(AttackHelper::Instance().GetAttackModel());
}

// Eight hours on that map in which every fight is won at once, after the shortest delay, and drops a gem.
void Offline(benchmark::State& state) {
    constexpr int kFights = 57600;
    LoadVeteran(100);
    GameFileModel2& player = CurrentPlayer();
    player.Id += "svip";
    player.MapIndex = static_cast<int>(state.range());
    player.LevelDifficultyIndex = Config::Difficulties;
    player.AutoSaleEquipmentSameAttributeNum = 2;
    RefreshFightValues();
    OfflineInputs inputs = OfflineInputs::Capture(Config::OffLineTime * 3600);
    inputs.Fight.GJ = BigValue::Parse("1.2345678901234567E9999999");
    inputs.Gems =
        GemRoller(player, VipHelper::Instance().GetVipData(), {.ZBLevelLimit = 5000, .ZBDropRate = 100});
    for ([[maybe_unused]] auto iteration : state) {
        if (CalcOffline(inputs).Count != kFights) state.SkipWithError("this is not the worst case");
    }
}

BENCHMARK(Offline)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveText)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(HeldByWrite)->Arg(100)->Arg(10000)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeWrite)->Arg(100)->Arg(10000)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSave)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(FightValues)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolmira

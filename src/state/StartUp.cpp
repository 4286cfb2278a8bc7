// The global state's start-up and daily reset.
#include "core/Random.h"
#include "core/Text.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/save/SaveRepair.h"

namespace tolmira {
namespace {

constexpr double kStartingStarCoins = 100;
constexpr std::chrono::hours kRankingLifetime{3};

GameFileModel2 NewPlayer(const std::string& id) {
    GameFileModel2 player;
    player.Id = IsBlank(id) ? Random::NewGuid() : id;
    player.Name = "Tolmira2";
    player.XB = kStartingStarCoins;
    player.IsConvertJb = true;
    player.Version = std::to_string(GameGlobalContext::Version);
    player.LastModifyTime = player.DataTime = player.XQLastUpdateTime = player.CKNLUpdateTime =
        player.CKRefreshStartTime = Clock::Now();
    player.ResetStage();
    player.CKNL = Config::CKNLLimit;
    player.CKTotalLevelExp = 0;
    player.MapIndex = 2;
    player.PlayerQJList = {{.Code = Config::FirstFlagship, .Level = 1, .IsOn = true}};
    return player;
}

// A stamp in the future was made while the clock was set ahead, or is one that the clock has been set back
// from. Up to the end of tomorrow, the game waits for the clock to reach it, so that setting the clock back a
// day and forth again gains nothing. Waiting for a later one would hold back the daily reset, the mining
// energy, the mining and the planets' refresh for days or years: it comes back to now instead, with no reset,
// and the time counts on from there.
void BringBackFromTheFuture(GameFileModel2& player, DateTime now) {
    const DateTime afterTomorrow = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(2);
    const auto bringBack = [&](StoredDate& stamp) {
        if (stamp.Or(kEarliestDate) >= afterTomorrow) stamp = now;
    };
    bringBack(player.DataTime);
    bringBack(player.CKNLUpdateTime);
    bringBack(player.CKRefreshStartTime);
    for (PlayerXqModel2& planet : player.PlayerXqList) {
        bringBack(planet.StartTime);
        bringBack(planet.LastUpdateTime);
    }
}

}  // namespace

void GameGlobalContext::Initialize(const std::string& id) {
    if (!Rules) throw std::logic_error("start-up needs the rules to be installed");
    if (!GameSave) GameSave = std::make_unique<GameSaveFile>(PersistentDataPath);
    static_cast<GameTables&>(*this) = GameTables::Load();

    const bool isNew = !GameSave->IsExistFile() || !IsBlank(id);
    std::optional<GameFileModel2> record = isNew ? NewPlayer(id) : GameSave->ReadFile();
    if (!record) throw DamagedSave();
    if (record->MapIndex == 2) KJList = LoadTechTree(record->MapIndex);
    RepairSave(*record, *this);

    Player = std::move(record);
    if (isNew) Player->PlayerXqList = Rules->OfferPlanets();
    if (Player->CKTotalLevelExp < 0) Rules->RepairMiningLevel();
    AwardCodeList = AwardCodeHelper::GetAwardList();
    InitDayTime(false);
}

void GameGlobalContext::InitDayTime(bool isForce) {
    GameFileModel2& player = Player.value();
    const DateTime now = Clock::Now();
    BringBackFromTheFuture(player, now);
    const DateTime lastReset = player.DataTime.Or(kEarliestDate);
    if (lastReset <= now - kRankingLifetime) player.IsRanking = 0;
    if (!isForce && lastReset >= std::chrono::floor<std::chrono::days>(now)) return;

    player.DataTime = now;
    player.BuyRecordList.clear();
    std::erase_if(player.PlayerRecordList, [](const PlayerRecordModel2& record) { return record.IsToday; });
    player.AdJB = player.ZSTodayCount = player.XBAdCount = 0;
    player.IsUploadFile = player.IsLoadFile = false;
    player.XQXbUpdateCount = player.XQAdUpdateCount = 0;
    player.FJShipCount = player.FJComponentCount = 0;
    for (PlayerKJModel2& tech : player.PlayerKJList) tech.RefreshCount = 0;
    for (PlayerFbModel& dungeon : player.PlayerFbList)
        dungeon.Count = dungeon.GQLevel = dungeon.LastSPCount = 0;
    player.IsRanking = player.IsBlack = 0;
    player.XB += Rules->DailyStarCoins();
}

}  // namespace tolmira

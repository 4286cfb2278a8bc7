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

// A stamp after the end of today was made while the clock was set ahead. Waiting for the clock to reach it
// would hold back the daily reset, the mining energy, the mining and the planets' refresh, for years maybe.
// It comes back to now instead, which gains nothing: what it marked has been had, and time counts from now.
void BringBackFromTheFuture(GameFileModel2& player, DateTime now) {
    const DateTime tomorrow = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
    const auto bringBack = [&](StoredDate& stamp) {
        if (stamp.Or(kEarliestDate) >= tomorrow) stamp = now;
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

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/save/PlayerRecords.h"

namespace tolmira {

// The save record: all of the player's progress. Members are stored in this order and under these names.
// Those marked "unused" are kept only so that saves keep their form. docs/glossary.md explains the initials.
struct GameFileModel2 {
    std::string Id;      // may end in VIP tags
    std::string IdCard;  // unused
    std::string Name;
    double XB = 0;              // star coins
    double JB = 0;              // unused
    BigValue NewJB;             // gold
    double KJD = 0;             // unused
    BigValue NewKJD;            // tech points
    double Tong = 0;            // copper ore
    double Yin = 0;             // silver ore
    double Jin = 0;             // gold ore
    int ViewVedioNum = 0;       // unused
    int TodayViewVedioNum = 0;  // unused
    std::string Version;
    StoredDate LastModifyTime;  // the last write, and so the start of an absence
    int AdTotalSecond = 0;      // unused
    StoredDate AdLimitDate;     // unused
    std::vector<PlayerRecordModel2> PlayerRecordList;
    std::vector<PlayerShipModel2> PlayerShipList;
    std::vector<PlayerShipTypeModel2> PlayerShipTypeList;
    std::vector<PlayerQJModel2> PlayerQJList;
    std::vector<EquipmentModel2> EquipmentList;
    std::vector<PlayerComponentModel2> PlayerComponentList;
    std::vector<std::string> AwardCodeList;  // codes redeemed
    StoredDate XQLastUpdateTime;
    int XQXbUpdateCount = 0;  // planet refreshes for star coins today
    int XQAdUpdateCount = 0;  // and for ads
    std::vector<PlayerXqModel2> PlayerXqList;
    std::vector<PlayerCkShipModel2> PlayerCkShipList;
    StoredDate DataTime;        // the last daily reset
    int AdJB = 0;               // unused
    int AdJBSecond = 0;         // unused
    bool IsGetGood = false;     // the review reward was taken
    int MonsterLevel = 1;       // stage
    int MonsterIndex = 1;       // position within the stage
    bool IsMonsterNext = true;  // auto-advance
    int CurrentMaxMonsterLevel = 0;
    int CurrentMaxMonsterIndex = 0;
    int ZSLastMonsterLevel = 0;
    bool BackgroundAudio = true;
    bool OtherAudio = true;
    std::vector<PlayerKJModel2> PlayerKJList;
    int ZSCount = 0;
    int ZSTodayCount = 0;
    std::vector<PlayerBufferModel2> PlayerBufferList;
    double LastMinuteJB = 0;          // unused
    double LastMuniteMonsterNum = 0;  // unused
    int LastMonsterLevel = -1;        // the position before the last advance
    int LastMonsterIndex = -1;
    std::vector<std::string> BuyRecordList;  // a product code for each purchase today
    int CKLevel = 0;
    double CKTotalLevelExp = -1;  // negative until start-up has rebuilt the mining level
    double CKLevelExp = 0;
    StoredDate CKRefreshStartTime;  // no date counts as the earliest date
    int CKNL = 0;                   // mining energy
    StoredDate CKNLUpdateTime;
    int XBAdCount = 0;
    BigValue LastFightJb;
    std::vector<int> AutoSaleEquipmentList;                // qualities
    std::optional<int> AutoSaleEquipmentLevel;             // not stored
    std::optional<int> AutoSaleEquipmentSameAttributeNum;  // not stored
    bool IsUploadFile = false;
    StoredDate UploadFileTime;
    bool IsLoadFile = false;
    int FJShipCount = 0;
    int FJComponentCount = 0;
    bool IsConvertJb = false;  // unused
    std::vector<PlayerFbModel> PlayerFbList;
    std::vector<PlayerFwModel> PlayerFwList;
    int MapIndex = 1;           // the rule set
    int CurrentEquipIndex = 1;  // the loadout page in use
    int LevelDifficultyIndex = 1;
    std::vector<PlayerLHKJModel2> LHKJList;
    double LHKJD = 0;
    int LHCount = 0;
    int SWCount = 0;
    double SWKJD = 0;
    std::vector<PlayerSWKJModel2> SWKJList;
    int AdTotalCount = 0;
    int AdExchangeCount = 0;
    int SWExchangeCount = 0;
    int IsRanking = 0;  // 1 once the leaderboard has the current figures
    int IsBlack = 0;    // unused

    bool HasBoost(int type) const;
    // Appends the gem, under a new id when its own is taken.
    void AddGem(EquipmentModel2 gem);
    // The gems that are not equipped.
    int CountBagGems() const;
    // The ships in the flagship's formation.
    std::int64_t CountDeployedShips() const;

    // The steps that the prestige loops are made of.
    void ResetShipLevels();
    void ResetStage();
    void RemoveAllGems();  // those on ship classes too

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Id);
        TOLMIRA_MEMBER(IdCard);
        TOLMIRA_MEMBER(Name);
        TOLMIRA_MEMBER(XB);
        TOLMIRA_MEMBER(JB);
        TOLMIRA_MEMBER(NewJB);
        TOLMIRA_MEMBER(KJD);
        TOLMIRA_MEMBER(NewKJD);
        TOLMIRA_MEMBER(Tong);
        TOLMIRA_MEMBER(Yin);
        TOLMIRA_MEMBER(Jin);
        TOLMIRA_MEMBER(ViewVedioNum);
        TOLMIRA_MEMBER(TodayViewVedioNum);
        TOLMIRA_MEMBER(Version);
        TOLMIRA_DATE(LastModifyTime);
        TOLMIRA_MEMBER(AdTotalSecond);
        TOLMIRA_DATE(AdLimitDate);
        TOLMIRA_LIST(PlayerRecordList, kMostRows);
        TOLMIRA_LIST(PlayerShipList, kMostRows);
        TOLMIRA_LIST(PlayerShipTypeList, kMostRows);
        TOLMIRA_LIST(PlayerQJList, kMostRows);
        TOLMIRA_LIST(EquipmentList, kMostGems);
        TOLMIRA_LIST(PlayerComponentList, kMostRows);
        TOLMIRA_LIST(AwardCodeList, kMostCodes);
        TOLMIRA_DATE(XQLastUpdateTime);
        TOLMIRA_MEMBER(XQXbUpdateCount);
        TOLMIRA_MEMBER(XQAdUpdateCount);
        TOLMIRA_LIST(PlayerXqList, kMostRows);
        TOLMIRA_LIST(PlayerCkShipList, kMostRows);
        TOLMIRA_DATE(DataTime);
        TOLMIRA_MEMBER(AdJB);
        TOLMIRA_MEMBER(AdJBSecond);
        TOLMIRA_MEMBER(IsGetGood);
        TOLMIRA_MEMBER(MonsterLevel);
        TOLMIRA_MEMBER(MonsterIndex);
        TOLMIRA_MEMBER(IsMonsterNext);
        TOLMIRA_MEMBER(CurrentMaxMonsterLevel);
        TOLMIRA_MEMBER(CurrentMaxMonsterIndex);
        TOLMIRA_MEMBER(ZSLastMonsterLevel);
        TOLMIRA_MEMBER(BackgroundAudio);
        TOLMIRA_MEMBER(OtherAudio);
        TOLMIRA_LIST(PlayerKJList, kMostRows);
        TOLMIRA_MEMBER(ZSCount);
        TOLMIRA_MEMBER(ZSTodayCount);
        TOLMIRA_LIST(PlayerBufferList, kMostRows);
        TOLMIRA_MEMBER(LastMinuteJB);
        TOLMIRA_MEMBER(LastMuniteMonsterNum);
        TOLMIRA_MEMBER(LastMonsterLevel);
        TOLMIRA_MEMBER(LastMonsterIndex);
        TOLMIRA_LIST(BuyRecordList, kMostCodes);
        TOLMIRA_MEMBER(CKLevel);
        TOLMIRA_MEMBER(CKTotalLevelExp);
        TOLMIRA_MEMBER(CKLevelExp);
        TOLMIRA_DATE(CKRefreshStartTime);
        TOLMIRA_MEMBER(CKNL);
        TOLMIRA_DATE(CKNLUpdateTime);
        TOLMIRA_MEMBER(XBAdCount);
        TOLMIRA_MEMBER(LastFightJb);
        TOLMIRA_LIST(AutoSaleEquipmentList, kMostRows);
        TOLMIRA_MEMBER(IsUploadFile);
        TOLMIRA_DATE(UploadFileTime);
        TOLMIRA_MEMBER(IsLoadFile);
        TOLMIRA_MEMBER(FJShipCount);
        TOLMIRA_MEMBER(FJComponentCount);
        TOLMIRA_MEMBER(IsConvertJb);
        TOLMIRA_LIST(PlayerFbList, kMostRows);
        TOLMIRA_LIST(PlayerFwList, kMostRows);
        TOLMIRA_MEMBER(MapIndex);
        TOLMIRA_MEMBER(CurrentEquipIndex);
        TOLMIRA_MEMBER(LevelDifficultyIndex);
        TOLMIRA_LIST(LHKJList, kMostRows);
        TOLMIRA_MEMBER(LHKJD);
        TOLMIRA_MEMBER(LHCount);
        TOLMIRA_MEMBER(SWCount);
        TOLMIRA_MEMBER(SWKJD);
        TOLMIRA_LIST(SWKJList, kMostRows);
        TOLMIRA_MEMBER(AdTotalCount);
        TOLMIRA_MEMBER(AdExchangeCount);
        TOLMIRA_MEMBER(SWExchangeCount);
        TOLMIRA_MEMBER(IsRanking);
        TOLMIRA_MEMBER(IsBlack);
    }
};

}  // namespace tolmira

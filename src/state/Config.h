#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/BigValue.h"

// The built-in tuning constants, and the hit points of the two prestige bosses.
namespace tolmira::Config {

inline constexpr double OffLineRate = 0.5;       // the share of gold that an absence pays
inline constexpr int OffLineTime = 8;            // hours of an absence that count
inline constexpr int EquipmentStoreNum = 100;    // gems in the bag
inline constexpr int XQXbUpdateCount = 5;        // planet refreshes a day for star coins
inline constexpr int XQAdUpdateCount = 5;        // and for ads
inline constexpr int CKShipLimit = 10;           // mining ships of one kind
inline constexpr int CKNLLimit = 150;            // mining energy
inline constexpr int CKNLPreMinuteRestore = 1;   // unused
inline constexpr int CKNLUsedPreOne = 10;        // energy for one dispatch
inline constexpr int CkMissionLimit = 3;         // mining teams out at once
inline constexpr int ZSGuanQiaLevel = 100;       // the stage that a rebirth needs
inline constexpr int ZSPreDayCount = 24;         // rebirths a day
inline constexpr int ZSPreCountJBJC = 1;         // gold percent per rebirth, as the dialog shows it
inline constexpr int CKDuiWuNum = 10;            // ships in one mining team
inline constexpr int XBADCount = 50;             // star-coin ads a day
inline constexpr int XBADAwardNum = 100;         // star coins for one
inline constexpr int KJRefreshCount = 2;         // resets a day for each tech
inline constexpr int ZBLevelMax = 200;           // the level of a dropped gem
inline constexpr int CKXQCount = 15;             // planets on offer
inline constexpr int FJShipCountLimit = 1;       // ship dismantlings a day
inline constexpr int FJComponentCountLimit = 1;  // part dismantlings a day
inline constexpr int FBLimitLevel = 10;          // dungeon difficulties
inline const BigValue MapDiffcultyHp = BigValue::Parse("1E10");  // unused

inline constexpr int CountedAdsPerDay = 20;  // further ads are skipped, and not counted
inline constexpr int Difficulties = 10;
inline constexpr int EnemiesPerStage = 10;
inline constexpr int GemKinds = 5;
inline constexpr int GemQualities = 10;
inline constexpr int LoadoutPages = 5;
inline constexpr int ShipCodeBase = 5000;
inline constexpr const char* FirstFlagship = "1001";
// The curves are tuned to this value, not to the exact constant.
inline constexpr double E = 2.718281828459;

// Both come from the settings.
const std::string& ApiUrl();
const std::string& TapTap_ClientId();

// The reincarnation boss's hit points as number texts, by reincarnations taken.
const std::vector<std::string>& LHBOSSList();
// A boss's hit points after that many reincarnations or dimension-ups; nothing past the end of the table.
std::optional<BigValue> GetLHBOSS(int lhCount);
std::optional<BigValue> GetSWBOSSList(int swCount);

}  // namespace tolmira::Config

#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/StoreAccount.h"
#include "state/Handles.h"
#include "state/Kinds.h"
#include "state/RuntimeRecords.h"
#include "state/save/GameFileModel2.h"
#include "state/save/GameSaveFile.h"
#include "state/tables/AwardCodeHelper.h"
#include "state/tables/GameTables.h"

namespace tolmira {

class PageFormController;
class PopFormController;

// The one global state: the data tables, the save record and its store, the handles of the screens, and the
// values that the main loop keeps fresh. Main thread only.
//
// A handle is null until its screen has registered itself. Only `Player` is ever saved.
class GameGlobalContext : public GameTables {
public:
    struct Flagship {
        PlayerQJModel2& Record;
        const QiJianModel& Row;

        QJAttributeValueModel Attributes() const { return Row.GetQJAttributeValue(Record.Level); }
    };

    static GameGlobalContext& Instance();
    // Forgets everything, as a new process would have.
    static void Reset();

    // Loads the tables; reads the save, or makes a new player when there is none or `id` is not blank; then
    // repairs and migrates the record. Throws on a bad table or a damaged save, leaving `Player` as it was.
    void Initialize(const std::string& id);
    // The daily reset: once for each calendar day, and whenever it is forced. Before it, each date of the
    // save that lies after the end of tomorrow comes back to now, unless it is one that nothing waits for.
    void InitDayTime(bool isForce);
    // Those dates, by their stored names: the start of an absence, of which one in the future is none and
    // which the first frame moves to the present, and three that are only ever written. A new date of the
    // save is either brought back or named here; a test holds that.
    static constexpr std::array<std::string_view, 4> kDatesNothingWaitsFor = {
        "_LastModifyTime", "_AdLimitDate", "_XQLastUpdateTime", "_UploadFileTime"};

    // Start-up guarantees a deployed flagship; without one this throws.
    Flagship GetCurrentQJ();
    void AddBuffer(int type, double time);
    // Counts nothing once today's ads have reached their limit.
    void AddPlayerRecord(PlayerRecordModel2 recod);
    void Msg(const std::string& msg) const;

    int State = RunState::Running;
    std::vector<std::string> ForbbidenUserList;
    std::optional<GameFileModel2> Player;
    // `Player` holds all that the time up to here has brought; any later time is an absence that is still
    // owed. With no date, which is before play begins, a write stamps the present.
    StoredDate AccountedUntil;
    std::unique_ptr<GameSaveFile> GameSave;
    std::vector<AwardCodeModel> AwardCodeList;

    PopFormController* PopFrm = nullptr;
    PageFormController* PageFrm = nullptr;
    Toaster* GameRoot = nullptr;
    HomeScreen* Home = nullptr;
    ShipPage* PageShip = nullptr;
    const UnclaimedEarnings* Unclaimed = nullptr;
    const StartupRules* Rules = nullptr;
    // The save files' names are appended to this path with no separator.
    std::string PersistentDataPath;

    bool IsDebug = false;
    bool IsTapTap = true;
    std::optional<TapTapModel> TapTapLogin;
    std::optional<CloudUser> User;

    // How many levels or stages one press buys or moves.
    int ShipLevelValue = 1;
    int ShipTypeLevelValue = 1;
    int KJLevelValue = 1;
    int GQChangeNum = 1;
    bool IsCkRefresh = false;  // the mining page is replacing its planets

    std::optional<FightDataModel> PlayerFightData;
    std::vector<BJModel> FWBJList;
    std::vector<SDModel> FWSDList;
    std::vector<KCModel> FWKCList;
    int FbType = Challenge::None;
    // By dungeon type: the fragments won in its run. Read it through DungeonRuns::FragmentsSoFar.
    std::map<int, int> ProcessFbSpCount;

    static constexpr int Version = 211;
    static constexpr const char* VersionStr = "2024@2.1.11";

private:
    GameGlobalContext();
};

// Short forms. The last three throw when what they name does not exist yet.
inline GameGlobalContext& Context() {
    return GameGlobalContext::Instance();
}

inline GameFileModel2& CurrentPlayer() {
    return Context().Player.value();
}

inline const FightDataModel& CurrentFightData() {
    return Context().PlayerFightData.value();
}

inline GameSaveFile& SaveStore() {
    if (!Context().GameSave) throw std::logic_error("there is no save store yet");
    return *Context().GameSave;
}

}  // namespace tolmira

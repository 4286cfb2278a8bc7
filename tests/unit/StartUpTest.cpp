/*
 * Checks what a start does with the player's record: making a new one, migrating old members,
 * repairing unusable ones and reporting broken tables. Many tests write save text by hand through
 * LoadMembers, which loads it at once, and compare the record that comes back. The last three work
 * on a loaded player in memory instead, moving the clock and calling InitDayTime to see which
 * daily resets and date repairs follow. ForEachDate lets the final test reach the dates without
 * listing them.
 */
#include <set>

#include "core/Files.h"
#include "core/JsonWriter.h"
#include "core/Money.h"
#include "core/Numbers.h"
#include "game/rules/AttackHelper.h"
#include "game/rules/CKHelper.h"
#include "game/rules/ShipHelper.h"
#include "support/GameTest.h"

namespace tolmira {
namespace {

using namespace std::chrono_literals;

// Picks out the vectors whose rows are records, which ForEachDate walks into; a vector of anything
// else stays false and is skipped.
template <class T>
constexpr bool kIsListOfRecords = false;
template <Record T>
constexpr bool kIsListOfRecords<std::vector<T>> = true;

// Calls `onDate` with the stored name of each date of the record and of the rows of its lists, giving an
// empty list a row first, so that no kind of date is missed.
template <Record T, class OnDate>
void ForEachDate(T& record, const OnDate& onDate) {
    // Members passes the stored name, the member and perhaps further arguments, which the trailing
    // auto... swallows. The type is tested at compile time, so the recursion is built only for
    // lists of records.
    T::Members(record, [&](std::string_view name, auto& member, auto...) {
        using Member = std::remove_cvref_t<decltype(member)>;
        if constexpr (std::same_as<Member, StoredDate>) {
            onDate(name, member);
        } else if constexpr (kIsListOfRecords<Member>) {
            // The added row stays in the record after the walk, so a later walk over the same
            // record meets the same dates.
            if (member.empty()) member.emplace_back();
            for (auto& row : member) ForEachDate(row, onDate);
        }
    });
}

class StartUp : public GameTest {
protected:
    // Takes the inside of a JSON object without its braces, writes it as the save and loads it. No
    // code follows the 99999, and the load accepts the text all the same.
    GameFileModel2& LoadMembers(const std::string& members) const {
        Files::Replace(SavePath(), "{" + members + "}\nCheatKey:99999 ");
        return LoadPlayer();
    }

    // The loadout page of each gem, −1 for the bag.
    static std::vector<int> GemPlaces() {
        std::vector<int> places;
        // The places come in the order of EquipmentList, and a gem in the bag gives -1 whatever
        // EquipIndex it still carries.
        for (const auto& gem : CurrentPlayer().EquipmentList)
            places.push_back(gem.IsEquiped ? gem.EquipIndex : -1);
        return places;
    }
};

TEST_F(StartUp, MakesANewPlayerWhomARestartLeavesAlone) {
    UseTable("kj", R"([{"Code":"first"}])");
    UseTable("kj2", R"([{"code":"second","Unknown":1}])");
    // This is a copy, because the loads below change the current player and the result is compared
    // with this first state.
    const GameFileModel2 player = LoadPlayer();
    EXPECT_EQ(player.XB, 100);
    EXPECT_EQ(player.CKNL, 150);
    EXPECT_EQ(player.PlayerXqList.size(), 15);
    EXPECT_EQ(player.PlayerShipList.size(), Context().ShipList.size());
    EXPECT_EQ(player.PlayerFbList.at(2).FbLevel, 1);
    EXPECT_EQ(Context().GetCurrentQJ().Row.Code, "1001");
    // A new player gets the rows of kj2, while the save with MapIndex 1 below gets those of kj.
    // The lower-case "code" is matched to Code, and the unknown member is passed over.
    EXPECT_EQ(Context().KJList.at(0).Code, "second");

    SaveStore().SaveFileNew(true);
    EXPECT_EQ(JsonWriter::Write(LoadPlayer()), JsonWriter::Write(player));

    LoadMembers(R"("MapIndex":1,"XB":5)");
    EXPECT_EQ(Context().KJList.at(0).Code, "first");
    // Initialize makes a new player in memory under the id given and leaves the save alone: the
    // file still holds 5 while the current player has 100.
    Context().Initialize("again-vip1");
    EXPECT_EQ(CurrentPlayer().Id, "again-vip1");
    EXPECT_EQ(CurrentPlayer().XB, 100);
    EXPECT_EQ(SaveOnDisk().XB, 5);
}

TEST_F(StartUp, OnlyOldVersionsLoseTheirShipClasses) {
    // The text stops after "Version": so that each case can append its own value.
    const std::string members = R"(
        "EquipmentList":[{"Id":"x","QualityType":1,"IsEquiped":true},
                         {"Id":"y","QualityType":1,"IsEquiped":true},
                         {"Id":"z","QualityType":1,"IsEquiped":true,"EquipIndex":3}],
        "PlayerShipTypeList":[{"Code":"2002","Type":2,"Level":9,"EquapmentList":[{"Id":"x"}]},
                              {"Code":"2001","Type":1,"EquapmentList":[{"Id":"y"},{"Id":"gone"}]}],"Version":)";
    for (const char* version : {R"("")", R"("210")"}) {
        EXPECT_THAT(LoadMembers(members + version).PlayerShipTypeList, IsEmpty());
        // In both old versions y, the gem of the class with type 1, ends on page 1. The others go
        // to the bag, even z, which was stored on page 3.
        EXPECT_THAT(GemPlaces(), ElementsAre(-1, 1, -1));
    }
    const GameFileModel2& player = LoadMembers(members + R"("211")");
    EXPECT_EQ(player.PlayerShipTypeList.at(0).Level, 9);
    // The id "gone" belongs to no gem and is dropped, which leaves one entry of two.
    EXPECT_EQ(player.PlayerShipTypeList.at(1).EquapmentList.size(), 1);
    // Where the classes are kept, the gems they hold have index 0, and z stays on page 3.
    EXPECT_THAT(GemPlaces(), ElementsAre(0, 0, 3));
}

TEST_F(StartUp, MigratesOldGemsAndMiningShips) {
    EXPECT_THAT(LoadMembers(R"("EquipmentList":[{"QualityType":3},{}])").EquipmentList, IsEmpty());

    const GameFileModel2& player = LoadMembers(R"(
        "EquipmentList":[{"QualityType":1,"EquipmentTypeList":[{"Type":2,"Value":12.5}]}],
        "PlayerCkShipList":[{"Code":"3001","Num":1,"CkNum":99}],
        "PlayerXqList":[{"Code":"4001","IsCollect":true,"ShipList":[{"Code":"3001","Num":2}]},
                        {"Code":"4002","ShipList":[{"Code":"3001","Num":3}]},
                        {"Code":"gone","IsCollect":true,"ShipList":[{"Code":"3001","Num":10}]}])");
    const EquipmentTypeModel2& attribute = player.EquipmentList.at(0).EquipmentTypeList.at(0);
    // The 12.5 stored under the old Value still shows in the text, while Value itself is cleared
    // to 0.
    EXPECT_EQ(attribute.GetDisplayText(), "+12.5% 暴击率");
    EXPECT_EQ(attribute.Value, 0);
    EXPECT_EQ(player.PlayerCkShipList.at(0).CkNum, 5);
    // The planet "gone" is in no table, so its 10 ships return to the 1 in stock, making 11. The 2
    // and 3 ships on the known planets stay there.
    EXPECT_EQ(player.PlayerCkShipList.at(0).Num, 11);
    // This planet was stored without IsCollect but with ships on it, so it counts as collecting.
    EXPECT_TRUE(player.PlayerXqList.at(1).IsCollect);
}

TEST_F(StartUp, RepairsWhatNoRuleCanWorkWith) {
    const GameFileModel2& player = LoadMembers(R"(
        "_DataTime":"yesterday","LevelDifficultyIndex":0,"MonsterLevel":-4,"NewJB":{"s_digits":"-1"},
        "PlayerShipList":[{"Code":"5002","Level":7}],"PlayerQJList":[{"Code":"gone","IsOn":true}],
        "EquipmentList":[{"Id":"twin","QualityType":99,"IsEquiped":true},{"Id":"twin","QualityType":1},
                         {"QualityType":1,"IsEquiped":true,"EquipIndex":5},
                         {"QualityType":1,"IsEquiped":true,"EquipIndex":6}])");
    // A date that cannot be parsed becomes the present time instead of failing the load; the
    // numbers below are raised to the least value that works.
    EXPECT_EQ(player.DataTime, Clock::Now());
    EXPECT_EQ(player.LevelDifficultyIndex, 1);
    EXPECT_EQ(player.MonsterLevel, 1);
    EXPECT_EQ(player.NewJB, 0);
    EXPECT_EQ(player.PlayerShipList.size(), Context().ShipList.size());
    // The missing ships are added around the stored one, which keeps its level.
    EXPECT_EQ(GetByCode(player.PlayerShipList, "5002").Level, 7);
    EXPECT_EQ(Context().GetCurrentQJ().Row.Code, "1001");
    EXPECT_NE(player.EquipmentList.at(0).Id, player.EquipmentList.at(1).Id);
    // Page 5 is accepted and page 6 is not, so the last gem goes to the bag.
    EXPECT_THAT(GemPlaces(), ElementsAre(-1, -1, 5, -1));
}

TEST_F(StartUp, RecordsThatTheTablesLackLockNoClassAndStrandNoGem) {
    UseTable("ship", R"([{"Code":"5001","Type":1},{"Code":"5002","Type":2}])");
    const GameFileModel2& player = LoadMembers(R"("Version":"211",
        "PlayerShipList":[{"Code":"5999","Type":1,"OnNum":4},{"Code":"5001","Type":1,"Level":7},
                          {"Code":"5002","Type":1},{"Code":"5001","Type":1}],
        "EquipmentList":[{"Id":"x","QualityType":1,"IsEquiped":true},{"Id":"y","QualityType":1,"IsEquiped":true},
                         {"Id":"z","QualityType":1,"IsEquiped":true}],
        "PlayerShipTypeList":[{"Code":"2998","Type":9,"EquapmentList":[{"Id":"x"}]},
                              {"Code":"2999","Type":2,"Level":9,"EquapmentList":[{"Id":"y"}]},
                              {"Code":"2001","Type":3,"Level":5,"EquapmentList":[{"Id":"z"}]}])");
    using testing::FieldsAre;
    // 5999 is in no table and goes. 5002 takes type 2 from the table, and of the two records for
    // 5001 the first stays, with its level 7.
    EXPECT_THAT(player.PlayerShipList,
                ElementsAre(FieldsAre("5001", 1, 7, 0, 0), FieldsAre("5002", 2, 0, 0, 0)));
    // The class stored as 2999 becomes 2002, the code that goes with type 2, and keeps level 9 but
    // not its gem. 2001 keeps its code, level and gem, and its type is corrected from 3 to 1.
    EXPECT_THAT(player.PlayerShipTypeList,
                ElementsAre(FieldsAre("2002", 2, 9, IsEmpty()), FieldsAre("2001", 1, 5, testing::SizeIs(1))));
    EXPECT_THAT(GemPlaces(), ElementsAre(-1, -1, 0));
}

TEST_F(StartUp, ExtremeValuesStillPlayAndSave) {
    for (const int map : {1, 2}) {
        // This load chooses the map and so fills KJList, from which the callback below takes its
        // codes; it has to come first.
        LoadMembers(R"("MapIndex":)" + std::to_string(map));
        WriteSave([](GameFileModel2& player) {
            // The exponents here and in the next line are the largest and the smallest that a
            // 32-bit int holds, so any unguarded sum of exponents would overflow.
            const BigValue huge = BigValue::Parse("99999999999999999E2147483647");
            player.NewJB = BigValue::Parse("1E-2147483648");
            player.MonsterLevel = player.ZSCount = player.CKLevel = player.PlayerQJList[0].Level = kMaxInt;
            player.Tong = player.CKLevelExp = 1.7e308;
            player.PlayerXqList = {{.Code = "4001", .IsCollect = true, .CurrentCollectNum = 1.7e308}};
            player.EquipmentList = {
                {"gem", 1, kMaxInt, 1, true, 1, false, {{1, 0, huge}, {4, 0, huge}, {5, 0, huge}}}};
            for (auto& ship : player.PlayerShipList) ship.Level = ship.OnNum = kMaxInt;
            for (auto& rune : player.PlayerFwList) rune.Level = kMaxInt;
            for (const KJModel& row : Context().KJList) player.PlayerKJList.push_back({row.Code, kMaxInt});
        });
        GameFileModel2& player = LoadPlayer();
        // The expected time is the float 0.1 widened to double, which differs slightly from the
        // double 0.1, so the cast is needed for an exact match.
        EXPECT_EQ(CurrentFightData().FightShotTime, static_cast<double>(0.1F));
        EXPECT_GT(AttackHelper::Instance().GetMonsterModel(1, kMaxInt, Challenge::None).Hp, 1e308);
        EXPECT_NO_THROW(ShipHelper::Instance().GetAllShipData(1000));
        Money::Credit(player.NewJB,
                      AttackHelper::Instance().GetFightSuccessJB(1, kMaxInt, CurrentFightData().JB));
        EXPECT_TRUE(CKHelper::Instance().ReturnBackCKShip("4001", 0));
        CKHelper::Instance().UpdatePlayerXqList(PlanetRefresh::Timed);

        SaveStore().SaveFileNew(true);
        EXPECT_EQ(SaveOnDisk().NewJB, player.NewJB);
        // Tong was set to 1.7e308, close to the largest double, so the strict comparison also
        // shows that the amount collected was added.
        EXPECT_GT(LoadPlayer().Tong, 1.7e308);
    }
}

TEST_F(StartUp, ABadTableIsNamedWithItsRow) {
    // Rows are counted from 1, so the bad Limit in the second row of product is reported as "row
    // 2, Limit".
    const std::array<const char*, 3> cases[] = {
        {"shipType", "[]", "it has no rows"},
        {"ship", "[]", "it has no rows"},
        {"swkj", "", "not valid JSON"},
        {"fw", "{}", "an object"},
        {"product", R"([{},{"Limit":0.5}])", "row 2, Limit"},
        {"xq", R"([{"Type":1,"Rate":2.5}])", "row 1, Rate"},
        {"ckship", R"([{"JB":"1"}])", "row 1, JB"},
        {"qijian", R"([{"Code":"1001","AttributeTypeList":[7]}])", "row 1"},
        {"ship", R"([{"Code":"5001"},{"Code":"x"}])", "row 2, Code"},
        {"ship", R"([{"Code":"5001"},{"Code":"5003"}])", "row 2, Code"},
    };
    // An empty table is found once all are read; each later case is of a table read before the one above it.
    for (const auto& [table, json, fault] : cases) {
        // Tables broken by earlier cases stay broken unless a later case replaces them, so the
        // order of the cases matters.
        UseTable(table, json);
        EXPECT_THAT([&] { LoadPlayer(); }, testing::ThrowsMessage<std::runtime_error>(
                                               HasSubstr("table \"" + std::string(table) + "\": " + fault)));
    }
}

TEST_F(StartUp, TheDayResetsOnceAtMidnight) {
    GameFileModel2& player = LoadPlayer();
    player.Id += "vip1";
    player.IsRanking = player.ZSTodayCount = player.PlayerFbList[0].Count = 1;
    player.BuyRecordList = {"bought"};
    // The tuple holds references, so assigning to it sets the player's members, and the comparison
    // after midnight reads their values at that time.
    auto allowances =
        std::tie(player.IsLoadFile, player.IsUploadFile, player.XBAdCount, player.XQXbUpdateCount,
                 player.XQAdUpdateCount, player.FJShipCount, player.FJComponentCount);
    allowances = std::tuple(true, true, 1, 1, 1, 1, 1);
    for (int ad = 0; ad < 21; ++ad) Context().AddPlayerRecord({RecordType::RewardedAd, 1});
    EXPECT_EQ(player.AdTotalCount, 20);

    // This stops one second before midnight, where IsRanking is already cleared but the counts of
    // the day still stand.
    Clock::Advance(12h - 1s);
    Context().InitDayTime(false);
    EXPECT_EQ(player.IsRanking, 0);
    EXPECT_EQ(player.ZSTodayCount, 1);

    // The first step reaches midnight and the second goes past it. Only one of them may pay the
    // 2000, which takes XB from 100 to 2100.
    for (int second = 0; second < 2; ++second) {
        Clock::Advance(1s);
        Context().InitDayTime(false);
    }
    EXPECT_EQ(player.XB, 2100);
    EXPECT_EQ(player.ZSTodayCount + player.PlayerFbList[0].Count, 0);
    EXPECT_THAT(player.BuyRecordList, IsEmpty());
    EXPECT_EQ(allowances, std::tuple(false, false, 0, 0, 0, 0, 0));
    Context().AddPlayerRecord({RecordType::RewardedAd, 1});
    EXPECT_EQ(VipHelper::Instance().GetTodayAdCount(), 1);
    // The first record still holds the 21 ads of the day before, so the new ad was counted in
    // another record.
    EXPECT_EQ(player.PlayerRecordList.at(0).Value, 21);

    // Passing true resets again within the same day and pays another 2000.
    Context().InitDayTime(true);
    EXPECT_EQ(player.XB, 4100);
}

// As if the clock was set ahead into the year after for one start, and then put right.
TEST_F(StartUp, AClockOnceSetAheadHoldsBackNoResetAndGainsNone) {
    GameFileModel2& player = LoadPlayer();
    const DateTime now = Clock::Now();
    // Returns references to the five stamps, so a test can see later what InitDayTime made of
    // them.
    const auto setStamps = [&](DateTime time) {
        auto stamps = std::tie(player.DataTime, player.CKNLUpdateTime, player.CKRefreshStartTime,
                               player.PlayerXqList.at(0).StartTime, player.PlayerXqList[0].LastUpdateTime);
        stamps = std::tuple(time, time, time, time, time);
        return stamps;
    };
    // Gives 1 if the day was reset and 0 if not. The second call would bring out a reset that the
    // first had only prepared by moving the stamps back.
    const auto resetsOfDay = [&](std::chrono::hours later) {
        player.ZSTodayCount = 1;
        Clock::Advance(later);
        Context().InitDayTime(false);
        Context().InitDayTime(false);
        return 1 - player.ZSTodayCount;
    };

    const auto stamps = setStamps(now + std::chrono::days(365));
    EXPECT_EQ(resetsOfDay(0h), 0);
    EXPECT_EQ(stamps, std::tuple(now, now, now, now, now));
    EXPECT_EQ(resetsOfDay(24h), 1);

    // Up to the end of tomorrow a stamp waits, as if the clock had been set back a day and is put right.
    const DateTime tomorrowNight = std::chrono::floor<std::chrono::days>(Clock::Now()) + 48h - 1s;
    // With the clock on day 1, the stamps lie at the end of day 2. There is no reset on day 1 or
    // day 2, and the one on day 3 comes as usual.
    setStamps(tomorrowNight);
    EXPECT_EQ(resetsOfDay(0h), 0);
    EXPECT_EQ(resetsOfDay(24h), 0);
    EXPECT_EQ(stamps, std::tuple(tomorrowNight, tomorrowNight, tomorrowNight, tomorrowNight, tomorrowNight));
    EXPECT_EQ(resetsOfDay(24h), 1);
}

// Every date is brought back from just after the end of tomorrow, unless it is named as one that nothing
// waits for; at the end of tomorrow, none is.
TEST_F(StartUp, EveryDateThatSomethingWaitsForComesBackFromAfterTomorrow) {
    GameFileModel2& player = LoadPlayer();
    const DateTime now = Clock::Now();
    const DateTime endOfTomorrow = std::chrono::floor<std::chrono::days>(now) + 48h - 1s;
    std::set<std::string_view> names;
    ForEachDate(player, [&](std::string_view name, StoredDate& date) {
        date = endOfTomorrow;
        names.insert(name);
    });
    // Names are counted once however many rows carry them. A date member with a new name changes
    // the count and so fails here until someone looks at it.
    EXPECT_EQ(names.size(), 9);
    Context().InitDayTime(false);
    ForEachDate(player, [&](std::string_view name, StoredDate& date) {
        EXPECT_EQ(date, StoredDate(endOfTomorrow)) << name;
        // One second more puts the date past the limit, so the next call has to bring it back.
        date = endOfTomorrow + 1s;
    });
    Context().InitDayTime(false);
    ForEachDate(player, [&](std::string_view name, const StoredDate& date) {
        // The dates named in this list keep their late value; the others must equal the present
        // time.
        const bool isWaitedFor = !Holds(GameGlobalContext::kDatesNothingWaitsFor, name);
        EXPECT_EQ(date, StoredDate(isWaitedFor ? now : endOfTomorrow + 1s)) << name;
    });
}

}  // namespace
}  // namespace tolmira

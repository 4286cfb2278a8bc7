/*
 * Pins the JSON form of the save record and of a few small records: the order of members, which
 * values survive a round trip, what input is refused and how the error names the place. Read fixes
 * the record type for the reading tests. The bounds test is driven by the record's own Members
 * visitor: FindLists gathers a SavedList for each list it reaches, and WithRows turns one into a
 * document with a chosen number of rows. A list added to the record is therefore tested as well,
 * but the expected count of lists must be raised with it.
 */
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "support/GameTest.h"

namespace tolmira {
namespace {

GameFileModel2 Read(const std::string& json) {
    return JsonReader::Read<GameFileModel2>(json);
}

// True for std::vector alone, so a string or a nested record is not taken for a list.
template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

// A list of the save record, or of a record in one of its lists: the keys on the way to it, the bound that
// it names, and the JSON of a row.
struct SavedList {
    std::vector<std::string> Path;
    // Empty when the visitor was given no bound for the list, which the bounds test reports as a
    // failure.
    std::optional<std::size_t> Most;
    std::string Row;
};

// Works on types rather than data: it visits a default record and recurses into the row type of
// each list of records, so no rows need to exist. Lists inside a record that is held directly as a
// member are not reached, and a record with a list of its own type would recurse without end.
template <Record T>
void FindLists(const std::vector<std::string>& path, std::vector<SavedList>& found) {
    T record;
    T::Members(record, [&](std::string_view name, auto& member, auto... bound) {
        using Member = std::remove_cvref_t<decltype(member)>;
        if constexpr (kIsList<Member>) {
            using Row = Member::value_type;
            std::vector<std::string> to = path;
            to.emplace_back(name);
            // The pack `bound` may be empty. The fold then assigns nothing and `most` stays unset.
            std::optional<std::size_t> most;
            ((most = bound.Count), ...);
            // A minimal row that the reader accepts: {} for a record, an empty string for a string
            // and 0 for anything else. A row type that none of these fits needs a case of its own.
            found.push_back({to, most, Record<Row> ? "{}" : std::same_as<Row, std::string> ? "\"\"" : "0"});
            if constexpr (Record<Row>) FindLists<Row>(to, found);
        }
    });
}

// The JSON of a record whose list at the end of `path` has `count` rows, each of the lists on the way one.
std::string WithRows(const SavedList& list, std::size_t count) {
    // The first row is put in before the loop, so `count` must be at least 1; a count of 0 would
    // still give one row.
    std::string rows = list.Row;
    rows.reserve(count * (list.Row.size() + 1));
    for (std::size_t row = 1; row < count; ++row) rows.append(",").append(list.Row);
    std::string text;
    // For the path A, B with the row 0 and a count of 2, this loop gives {"A":[{"B": and the lines
    // after it add [0,0] and then }]}. Each key but the first opens one list and one record, which
    // the last loop closes again.
    for (const std::string& key : list.Path) text += (text.empty() ? "{\"" : "[{\"") + key + "\":";
    text += "[" + rows + "]";
    for (std::size_t level = 1; level < list.Path.size(); ++level) text += "}]";
    return text + "}";
}

TEST(StoredForm, ANewRecordHasItsMembersInOrder) {
    const std::string text = JsonWriter::Write(GameFileModel2{.AutoSaleEquipmentLevel = 5});
    // A second parser confirms that the text is valid JSON and counts the top-level keys. It sorts
    // keys, so the order has to be checked on the text itself.
    EXPECT_EQ(nlohmann::json::parse(text).size(), 81);
    EXPECT_THAT(text, testing::StartsWith(R"({"Id":"","IdCard":"","Name":"","XB":0.0,"JB":0.0,)"
                                          R"("NewJB":{"s_digits":"0","s_exponent":0},"KJD")"));
    EXPECT_THAT(text, HasSubstr(R"("_DataTime":"",)"));
    EXPECT_THAT(text, HasSubstr(R"("AutoSaleEquipmentList":[],"IsUploadFile":false,)"));
    // The 50 given here does not show up in the text: a record can hold a value that its stored
    // form leaves out.
    EXPECT_EQ(JsonWriter::Write(PlayerLHKJModel2{"a", 1, 50}), R"({"Code":"a","Level":1,"RefreshCount":0})");
}

TEST(StoredForm, AwkwardValuesReadBack) {
    // The Id mixes characters that JSON must escape with one of several bytes, and the Name ends
    // in a byte that UTF-8 never allows, which comes back as U+FFFD. 0.1 + 0.2 needs 17 digits to
    // read back exactly, and JSON has no number for infinity or NaN.
    GameFileModel2 player{
        .Id = "\"}\\\n\x01舰", .Name = "a\xff", .XB = 0.1 + 0.2, .JB = INFINITY, .KJD = NAN};
    player.NewJB = BigValue::Parse("-12345678901234567890000E2147483647");
    player.NewKJD = BigValue(0).Trim(17);
    player.Tong = 5e-324;
    // A leap day in its last second: rounding the 999 milliseconds up instead of dropping them
    // would show as the first of March.
    player.DataTime = ParseDateTime("2024-02-29 23:59:59").value() + std::chrono::milliseconds(999);

    const GameFileModel2 read = Read(JsonWriter::Write(player, JsonWriter::Layout::Indented));
    // Comparing the compact texts covers every stored member at once, and shows that the indented
    // layout changes no value.
    EXPECT_EQ(JsonWriter::Write(read), JsonWriter::Write(player));
    EXPECT_EQ(read.Id, player.Id);
    EXPECT_EQ(read.Name, "a\uFFFD");
    EXPECT_EQ(read.XB, player.XB);
    EXPECT_GT(read.JB, 1e308);
    EXPECT_EQ(read.NewKJD.Precision(), 17);
    EXPECT_EQ(FormatDateTime(read.DataTime.Or({})), "2024-02-29 23:59:59");
}

TEST(StoredForm, WhatIsAbsentOrUnreadableKeepsItsDefault) {
    // The key mapindex does not match MapIndex, and the XB inside the unknown list Later must not
    // reach the player's own. Deep has 200000 nested brackets, which would exhaust the stack of a
    // reader that recursed once per level. The digits -125 with exponent 3 make -125000, while 1.5
    // is refused as digits and leaves 0.
    const GameFileModel2 player =
        Read(R"({"mapindex":2,"Id":null,"_DataTime":"2023-02-30 00:00:00","Later":[{"XB":1}],"Deep":)" +
             std::string(200000, '[') + std::string(200000, ']') +
             R"(,"NewJB":{"s_exponent":3,"s_digits":"-125"},"NewKJD":{"s_digits":"1.5"},)"
             R"("LastFightJb":{"s_digits":"+7"},"PlayerShipList":[{"Level":3.0}]})");
    EXPECT_EQ(player.MapIndex, 1);
    EXPECT_EQ(player.CKTotalLevelExp, -1);
    EXPECT_EQ(player.XB, 0);
    EXPECT_FALSE(player.DataTime.HasDate());
    EXPECT_EQ(player.NewJB, -125000);
    EXPECT_EQ(player.NewKJD, 0);
    EXPECT_EQ(player.LastFightJb, 7);
    EXPECT_EQ(player.PlayerShipList.at(0).Level, 3);
}

// Each list of the save names its bound beside it, and the reader takes as many rows as that and no more.
TEST(StoredForm, EveryListHoldsRowsUpToItsBound) {
    const std::map<std::string, std::size_t> named = {{"EquipmentList", 100'000}, {"AwardCodeList", 100'000},
                                                      {"BuyRecordList", 100'000}, {"EquipmentTypeList", 16},
                                                      {"EquapmentList", 100},     {"ShipList", 100}};
    std::vector<SavedList> lists;
    FindLists<GameFileModel2>({}, lists);
    EXPECT_EQ(lists.size(), 21);  // the attributes of gems twice: in the bag and on a ship class
    for (const SavedList& list : lists) {
        const std::string& name = list.Path.back();
        ASSERT_TRUE(list.Most) << name << " names no bound";
        EXPECT_EQ(*list.Most, named.contains(name) ? named.at(name) : 1'000) << name;
        EXPECT_NO_THROW(Read(WithRows(list, *list.Most))) << name;
        // Rows are counted from 1 in the message: for a bound of 16 it names row 17 and a list of
        // over 16 rows.
        EXPECT_THAT([&] { Read(WithRows(list, *list.Most + 1)); },
                    testing::ThrowsMessage<JsonError>(
                        HasSubstr(name + ", row " + std::to_string(*list.Most + 1) + ": a list of over " +
                                  std::to_string(*list.Most) + " rows")));
    }
}

// Each list starts with rows, so the test can tell a list that was replaced from one that was
// added to or left alone.
struct WithDefaults {
    std::vector<int> Qualities{1, 2, 3};
    std::vector<PlayerQJModel2> Flagships{{.Code = "1001"}, {.Code = "1002"}};
    std::vector<std::string> Codes{"kept"};

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_LIST(Qualities, kMostRows);
        TOLMIRA_LIST(Flagships, kMostRows);
        TOLMIRA_LIST(Codes, kMostRows);
    }
};

// A list that is read replaces the rows that were there, and one that is absent keeps them.
TEST(StoredForm, AListThatIsReadReplacesItsDefaultRows) {
    // One list gets shorter, one is emptied by an explicit [], and Codes is not mentioned at all.
    const auto read = JsonReader::Read<WithDefaults>(R"({"Qualities":[7],"Flagships":[]})");
    EXPECT_THAT(read.Qualities, ElementsAre(7));
    EXPECT_THAT(read.Flagships, IsEmpty());
    EXPECT_THAT(read.Codes, ElementsAre("kept"));
}

TEST(StoredForm, ConvertingMatchesMembersByName) {
    // Num is the fourth value of the source but the second member of the target. Matching by
    // position would give 1 instead of 3. CkNum has no counterpart and stays 0.
    const auto ships =
        GameSaveFile::Convert<PlayerCkShipModel2>(std::optional(PlayerShipModel2{"a", 1, 2, 3, 4}));
    EXPECT_EQ(JsonWriter::Write(ships.value()), R"({"Code":"a","Num":3,"CkNum":0})");
}

TEST(StoredForm, OnlyStrictJsonInUtf8IsRead) {
    // Accepted: a pair of surrogate escapes that joins into one character, an escaped slash, a
    // negative zero, and a byte order mark with blanks around the document.
    const std::pair<std::string, std::string> read[] = {
        {R"({"Id":"a\u00e9\ud83d\ude00\n\/","XB":-0})", "a\u00e9\U0001F600\n/"},
        {"\xEF\xBB\xBF {\"Id\":\"\xE8\x88\xB0\"} ", "\u8230"},
    };
    for (const auto& [text, id] : read) EXPECT_EQ(Read(text).Id, id) << text;
    // Refused, in order: an overlong encoding, a surrogate written as bytes, three kinds of
    // unpaired surrogate escape, a raw tab, a leading zero, a bare decimal point, a trailing
    // comma, a cut byte order mark, no text at all and an unclosed object.
    for (const std::string text :
         {"{\"Id\":\"\xC0\x80\"}", "{\"Id\":\"\xED\xA0\x80\"}", R"({"Id":"\ud800"})", R"({"Id":"\udc00"})",
          R"({"Id":"\ud800\u0041"})", "{\"Id\":\"a\tb\"}", R"({"XB":01})", R"({"XB":1.})", R"({"Id":"x",})",
          "\xEF\xBB{}", "", R"({"Id":"x")"}) {
        EXPECT_THAT([&] { Read(text); }, testing::ThrowsMessage<JsonError>(HasSubstr("not valid JSON")))
            << text;
    }
}

TEST(StoredForm, AnErrorSaysWhere) {
    // The place is the path of keys with rows counted from 1. 2147483648 is one more than a 32-bit
    // int holds, so the member is named, while 1e999 is beyond a double and already fails as JSON.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"PlayerShipList":[{},{"Level":1.5}]})", "PlayerShipList, row 2, Level: "},
        {R"({"PlayerShipList":[null]})", "PlayerShipList, row 1: "},
        {R"({"CKLevel":2147483648})", "CKLevel: "},
        {R"({"XB":"5"})", "XB: "},
        {R"({"XB":1e999})", "not valid JSON"},
        {R"({"NewJB":[]})", "NewJB: "},
        {R"({}{})", "not valid JSON"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Read(each.first); }, testing::ThrowsMessage<JsonError>(HasSubstr(each.second)));
}

}  // namespace
}  // namespace tolmira

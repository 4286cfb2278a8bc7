/*
 * Feeds binary object streams to GameSaveFile::ReadLegacy and checks the player that comes out, or
 * the ObjectStreamError. Streams come from a sample file or are put together from small builders:
 * Stream adds the header and the end record, Root opens the object with id 1, and the member
 * values must follow in the order of the member names. Other tests put the bytes on disk and go
 * through LoadPlayer, to pin which of binary save, text save and backup is used.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/JsonWriter.h"
#include "core/Numbers.h"
#include "core/ObjectStream.h"
#include "support/GameTest.h"

namespace tolmira {
namespace {

using nlohmann::json;
using namespace std::string_literals;

// Pieces of an object stream. The numbers are the format's record and type codes.
template <class T>
std::string Raw(T value) {
    // The explicit size keeps zero bytes. The bytes are copied in memory order, so the streams
    // match the format on a little-endian host.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Text(const std::string& text) {
    std::string length;
    std::size_t left = text.size();
    // The length counts bytes and is written seven bits at a time, lowest first; a set high bit
    // means that more follow. 3000 is 23 × 128 + 56 and becomes B8 17.
    for (; left >= 0x80; left >>= 7) length += static_cast<char>(left | 0x80);
    return length + static_cast<char>(left) + text;
}

// A class whose members' values follow as records.
std::string Class(int id, const std::string& name, const std::vector<std::string>& members) {
    std::string bytes = "\x04" + Raw(id) + Text(name) + Raw(static_cast<int>(members.size()));
    for (const std::string& member : members) bytes += Text(member);
    // Type code 2 stands for object, so each member's value needs a record of its own, and numbers
    // bring their type byte with them.
    return bytes + std::string(members.size(), '\x02');
}

std::string Root(const std::vector<std::string>& members) {
    return Class(1, "GameFileModel", members);
}
std::string String(int id, const std::string& text) {
    return "\x06" + Raw(id) + Text(text);
}
std::string Int(int value) {
    return "\x08\x08" + Raw(value);
}
std::string Double(double value) {
    return "\x08\x06" + Raw(value);
}
std::string Reference(int id) {
    return "\x09" + Raw(id);
}
std::string Nulls(int count) {
    return "\x0e" + Raw(count);
}
std::string Array(int id, int length) {
    return "\x10" + Raw(id) + Raw(length);
}
std::string List(int id) {
    // The caller has to append the size first and then the array, in the order of these names.
    return Class(id, "List`1[[A.B, C]]", {"_size", "_items"});
}

std::string Repeated(const std::string& bytes, int count) {
    std::string all;
    while (count-- > 0) all += bytes;
    return all;
}

std::string Stream(const std::string& records) {
    // The s suffix matters: without it the leading zero byte would end the literal and vanish. The
    // first number after it is the id of the root, which is why Root uses 1.
    return "\0"s + Raw(1) + Raw(-1) + Raw(1) + Raw(0) + records + "\x0b";
}

// Every value of the old record that the new one has a place for must have arrived there.
void ExpectCarriedOver(const json& old, const json& converted, const std::string& path) {
    if (old.is_array()) {
        ASSERT_EQ(converted.size(), old.size()) << path;
        for (std::size_t i = 0; i < old.size(); ++i) ExpectCarriedOver(old[i], converted[i], path);
    } else if (old.is_object()) {
        for (const auto& member : old.items()) {
            const std::string& key = member.key();
            // Dates are kept as text under the name with an underscore. 19 characters reach as far
            // as the seconds, and a null date becomes an empty text.
            if (converted.contains("_" + key)) {
                const std::string date = member.value().is_null() ? "" : member.value().get<std::string>();
                EXPECT_EQ(converted["_" + key], date.substr(0, 19)) << path << key;
            } else if (converted.contains(key)) {
                ExpectCarriedOver(member.value(), converted[key], path + key + "/");
            } else {
                EXPECT_THAT(key, testing::AnyOf("Tie", "Gu", "Nie", "Name", "StartTime")) << path;
            }
        }
    } else if (!old.is_null()) {
        EXPECT_EQ(converted, old) << path;
    }
}

using LegacySave = GameTest;

TEST_F(LegacySave, ConvertsEveryMember) {
    const GameFileModel2 player = GameSaveFile::ReadLegacy(TestData("legacy-save.bin"));
    json expected = json::parse(TestData("legacy-save.json"));
    expected["Name"] = "";
    expected["LastFightJb"] = {{"s_digits", "5000"}, {"s_exponent", 0}};
    ExpectCarriedOver(expected, json::parse(JsonWriter::Write(player)), "");

    EXPECT_EQ(player.NewJB, 12345.5);
    EXPECT_EQ(player.NewKJD, 4200);
    EXPECT_EQ(player.PlayerKJList.at(0).NewTotalKJD, 900);
    EXPECT_EQ(player.MapIndex, 1);
    // ReadLegacy leaves the total at -1, not yet counted; the 1610 in the next test appears only
    // after LoadPlayer.
    EXPECT_EQ(player.CKTotalLevelExp, -1);
}

TEST_F(LegacySave, StartsTheGameUntilATextSaveExists) {
    Files::Replace(LegacySavePath(), TestData("legacy-save.bin"));
    GameFileModel2& player = LoadPlayer();
    EXPECT_EQ(player.EquipmentList.at(0).EquipIndex, 1);
    EXPECT_EQ(player.EquipmentList.at(0).EquipmentTypeList.at(0).Value2, 30);
    EXPECT_EQ(player.PlayerCkShipList.at(0).CkNum, 2);
    EXPECT_EQ(player.CKTotalLevelExp, 1610);

    player.MonsterLevel = 43;
    SaveStore().SaveFileNew(true);
    EXPECT_EQ(LoadPlayer().MonsterLevel, 43);
    EXPECT_EQ(SaveStore().ReadFile1(1).value().MonsterLevel, 42);
}

TEST_F(LegacySave, ADamagedOneIsRefusedAndTheTextBackupComesBack) {
    WriteSave([](GameFileModel2& player) { player.XB = 777; });
    Files::Rename(SavePath(), SavePath() + ".bak");
    Files::Replace(LegacySavePath(), "rubbish");
    EXPECT_THROW(LoadPlayer(), DamagedSave);
    EXPECT_THAT(LogText(), HasSubstr("Error loading game: "));
    // Nothing is touched between the two calls: the first load reports the damage, and the second
    // finds the backup.
    EXPECT_EQ(LoadPlayer().XB, 777);
}

TEST_F(LegacySave, ReadsPlainNamesSharedTextsAndSparseLists) {
    const std::string library = "\x0c" + Raw(9) + Text("Game");
    // Id points ahead to string 5, which first appears inside the array, and Self points back at
    // the root. The list's size of 3 covers 甲, a null that is dropped and 甲 again, so "stale" lies
    // past it. Four entries and kMaxInt - 4 nulls fill the claimed length. In the date the top bit
    // must be stripped; 864'000'000'000 ticks of 100 ns make one day.
    const GameFileModel2 player = GameSaveFile::ReadLegacy(
        Stream(Class(1, "Old.Saves+GameFileModel",
                     {"Id", "<XB>k__BackingField", "JB", "KJD", "Self", "AwardCodeList", "DataTime"}) +
               Reference(5) + Int(7) + Double(INFINITY) + Double(NAN) + Reference(1) + library + List(2) +
               Int(3) + Array(3, kMaxInt) + String(5, "甲") + "\x0a" + Reference(5) + String(6, "stale") +
               Nulls(kMaxInt - 4) + "\x08\x0d" + Raw(std::uint64_t{1} << 63 | 864'000'000'000)) +
        "left over from a longer file");
    EXPECT_EQ(player.Id, "甲");
    EXPECT_EQ(player.XB, 7);
    EXPECT_GT(player.NewJB, 1e308);
    EXPECT_EQ(player.NewKJD, 0);
    EXPECT_THAT(player.AwardCodeList, ElementsAre("甲", "甲"));
    EXPECT_EQ(FormatDateTime(player.DataTime.Or({})), "0001-01-02 00:00:00");
}

TEST_F(LegacySave, StepsOverUnknownMembersOfEveryKind) {
    std::string deep;
    // This nests 199998 arrays in each other; a reader that recursed once per level could run out
    // of stack.
    for (int id = 2; id < 200000; ++id) deep += Array(id, 1);
    const std::string values[] = {
        "\x08\x03舰",
        "\x08\x05" + Text("-1.25"),
        "\x08\x0b" + Raw(1.5F),
        "\x08\x0c" + Raw(std::int64_t{5}),
        "\x0f" + Raw(2) + Raw(3) + "\x02xyz",
        "\x11" + Raw(2) + Raw(3) + String(3, "a") + "\x0d\x02",
        "\x07" + Raw(2) + "\x05" + Raw(2) + Raw(2) + Raw(3) + Raw(-1) + Raw(4) + "\0\x07"s +
            Repeated("ab", 6),
        "\x03" + Raw(-2) + Text("Untyped") + Raw(1) + Text("a") + Raw(9) + Int(1),
        deep + "\x0a",
    };
    // XB comes after the skipped value, so it reads 5 only if exactly the right number of bytes
    // was consumed. The array of kind 7, for one, has 2 × 3 elements of two bytes each.
    for (const std::string& value : values)
        EXPECT_EQ(GameSaveFile::ReadLegacy(Stream(Root({"Other", "XB"}) + value + Double(5))).XB, 5);
}

// As in the text save, a list may hold as many rows as its bound, and is refused at the row past it.
TEST_F(LegacySave, ListsHaveTheBoundsOfTheTextSave) {
    const auto records = [](int count) {
        // All rows refer to one object that follows at the end, so repeated references count as
        // rows.
        return Stream(Root({"PlayerRecordList"}) + Array(2, count) + Repeated(Reference(3), count) +
                      Class(3, "Record", {"Type"}) + Int(1));
    };
    const auto attributes = [](int count) {
        return Stream(Root({"EquipmentList"}) + Array(2, 1) + Reference(3) +
                      Class(3, "Gem", {"EquipmentTypeList"}) + Array(4, count) +
                      Repeated(Reference(5), count) + Class(5, "Attribute", {"Type"}) + Int(1));
    };
    EXPECT_EQ(GameSaveFile::ReadLegacy(records(1000)).PlayerRecordList.size(), 1000);
    EXPECT_EQ(GameSaveFile::ReadLegacy(attributes(16)).EquipmentList.at(0).EquipmentTypeList.size(), 16);
    EXPECT_THAT(
        [&] { GameSaveFile::ReadLegacy(records(1001)); },
        testing::ThrowsMessage<ObjectStreamError>(HasSubstr("PlayerRecordList: a list of over 1000 rows")));
    EXPECT_THAT(
        [&] { GameSaveFile::ReadLegacy(attributes(17)); },
        testing::ThrowsMessage<ObjectStreamError>(HasSubstr("EquipmentTypeList: a list of over 16 rows")));
}

TEST_F(LegacySave, RefusesWhatIsNoSave) {
    constexpr int kMany = 3000;
    // The length FF FF FF FF 07 decodes to 2147483647, far more than the stream holds. The
    // "multiply" cases are small streams that would grow when copied out: 3000 references to a
    // text of 3000 bytes make 9,000,000 bytes, and 1000 ship classes sharing 100 gems make 100,000
    // gems.
    const std::pair<std::string, const char*> cases[] = {
        {Class(1, "GameFileModel2", {}), "not a GameFileModel"},
        {Array(1, 0), "root"},
        {Root({"Id"}), "ends inside"},
        {Root({"Id"}) + Reference(8), "object 8 is missing"},
        {Root({"Id"}) + String(1, "a"), "used twice"},
        {Root({"Id"}) + "\x06" + Raw(2) + "\xff\xff\xff\xff\x07", "ends too soon"},
        {Root({"Id"}) + "\x0f" + Raw(2) + Raw(kMaxInt) + "\x06", "ends too soon"},
        {Root({"Id"}) + "\x01" + Raw(2) + Raw(3), "unknown class"},
        {Root({"Id"}) + Array(2, -1), "negative"},
        {Root({"Id"}) + Nulls(2), "no object"},
        {Root({"CKLevel"}) + Double(1e10), "CKLevel"},
        {Root({"EquipmentList"}) + List(2) + Int(1) + Reference(2), "EquipmentList"},
        {Root({"AwardCodeList"}) + List(2) + Int(9) + Array(3, 0), "AwardCodeList"},
        {Root({"AwardCodeList"}) + Array(2, kMany) + Repeated(Reference(3), kMany) +
             String(3, std::string(kMany, 'x')),
         "multiply"},
        {Root({"PlayerShipTypeList"}) + Array(2, 1000) + Repeated(Reference(3), 1000) +
             Class(3, "ShipClass", {"EquapmentList"}) + Array(4, 100) + Repeated(Reference(5), 100) +
             Class(5, "Gem", {"Id"}) + String(6, "x"),
         "multiply"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { GameSaveFile::ReadLegacy(Stream(each.first)); },
                    testing::ThrowsMessage<ObjectStreamError>(HasSubstr(each.second)));
    }
    const std::string whole = TestData("legacy-save.bin");
    // The size stays below the full length, so even the longest prefix lacks its last byte.
    for (std::size_t size = 0; size < whole.size(); size += 17)
        EXPECT_THROW(GameSaveFile::ReadLegacy(whole.substr(0, size)), ObjectStreamError) << size;
}

}  // namespace
}  // namespace tolmira

/*
 * Redeems gift codes through the game's page and checks both the toasts and what the player then
 * owns. The first tests cover codes that need no service, the next ones the local service with its
 * SQLite database, and the last ones a remote service played by a TestServer, whose answer is set
 * before the code is entered. Refusals are checked against the player's state as well, so that a
 * right message cannot hide a wrong grant.
 */
#include "core/JsonReader.h"
#include "core/Numbers.h"
#include "game/rules/VipHelper.h"
#include "online/GiftService.h"
#include "platform/local/LocalGifts.h"
#include "play/SettingsPlayTest.h"
#include "play/TestServer.h"

namespace tolmira {
namespace {

using GiftCodes = SettingsPlayTest;

TEST_F(GiftCodes, EachKindOfBuiltInCodeIsGrantedOnce) {
    // The starting values make each grant visible. Gold starts at 7, so that 100007 proves an
    // addition and not an assignment, and the counters that two of the codes reset start above
    // zero.
    OpenPage([](GameFileModel2& player) {
        player.NewJB = 7;
        player.XB = 0;
        player.ZSTodayCount = 3;
        player.PlayerFbList[0].Count = player.PlayerFbList[0].GQLevel = 2;
    });
    // The lambdas below read through this reference, so each sees the player as it is when
    // IsGranted is called, not when the table is built.
    const GameFileModel2& player = CurrentPlayer();
    const struct {
        const char *Code, *Toast;
        std::function<bool()> IsGranted;
    } cases[] = {
        {"云帆远航123", "获得金币：10万", [&] { return player.NewJB == 100007; }},
        {"春风细雨", "获得星币：500", [&] { return player.XB == 500; }},
        {"明镜止水", "获得",
         [&] { return player.PlayerFbList[0].Count + player.PlayerFbList[0].GQLevel == 0; }},
        {"流星赶月", "获得神暴碎片：5000", [&] { return GetByType(player.PlayerFwList, 1).ChipNum == 5000; }},
        {"旋转星辰", "获得轮回点1", [&] { return player.LHKJD == 1; }},
        {"晨钟暮鼓", "重置成功", [&] { return player.ZSTodayCount == 0; }},
        {"万众一心齐", "获得维度点1", [&] { return player.SWKJD == 1; }},
    };
    for (const auto& gift : cases) {
        SCOPED_TRACE(gift.Code);
        EXPECT_THAT(Redeem(gift.Code), ElementsAre(gift.Toast));
        EXPECT_EQ(game->Text(Control("兑换码/兑换码输入框")), "");
        EXPECT_THAT(Redeem(gift.Code), ElementsAre("兑换码已使用"));
        // Checked after the second redemption, so that a code granted twice fails here: gold would
        // stand at 200007 instead of 100007.
        EXPECT_TRUE(gift.IsGranted());
    }
    // Opening the page again must not forget which codes were used.
    OpenPage();
    EXPECT_THAT(Redeem("春风细雨"), ElementsAre("兑换码已使用"));
}

TEST_F(GiftCodes, ARefusalChangesNothing) {
    OpenPage();
    const std::string before = PlayerJson();
    // Without a sign-in, a code for the service must be stopped before any request is made in the
    // player's name.
    Context().TapTapLogin.reset();
    // The input is an ASCII space and an ideographic one. Both count as blank, so this is taken
    // for no input at all.
    EXPECT_THAT(Redeem(" 　"), ElementsAre("请输入兑换码"));
    // Codes are compared exactly: a space before or after, or another case, makes a code unknown.
    // The exact tolm1 below gets past this check and is stopped by the missing sign-in instead.
    for (const char* code : {" tolm1", "TOLM1", "春风细雨 "})
        EXPECT_THAT(Redeem(code), ElementsAre("兑换码不存在"));
    EXPECT_THAT(Redeem("tolm1"), ElementsAre("请先taptap登录游戏"));
    // The repair code finds no legacy save here, so it must neither quit the game nor touch the
    // player.
    EXPECT_THAT(Redeem("青松翠柏"), ElementsAre("修复失败：没有可读取的旧版存档"));
    EXPECT_FALSE(game->HasQuit());
    EXPECT_EQ(PlayerJson(), before);
}

TEST_F(GiftCodes, TheRepairCodeQuitsIntoTheLegacySaveAndARollBackUndoesIt) {
    OpenPage();
    Files::Replace(LegacySavePath(), TestData("legacy-save.bin"));
    // Set in memory just before the repair, so that the rollback at the end can be told to restore
    // the state of that moment and not an older save.
    CurrentPlayer().XB = 4321;
    EXPECT_THAT(Redeem("青松翠柏"), ElementsAre("修复成功"));
    EXPECT_TRUE(game->HasQuit());
    // As a boss that falls in the last frame would ask for.
    SaveStore().SaveFileNew(true);

    // The save asked for after the repair must not have replaced the legacy record, or the next
    // launch would load the old player again.
    Launch();
    EXPECT_EQ(SaveOnDisk().Id, LegacyRecord().Id);
    EXPECT_EQ(SaveOnDisk().Version, LegacyRecord().Version);
    game->Tap("开始界面/按钮/回滚存档");
    game->Tap("回滚确认框/确认按钮btn");
    EXPECT_EQ(SaveOnDisk().XB, 4321);
}

TEST_F(GiftCodes, TheLocalServiceServesAnAccountOnceEvenWhenThePageIsLeft) {
    UseSettings(
        R"({"localServices": {"giftCodes": [{"code": "tolm'礼", "items": [{"Name": "银", "Number": 9}]}]}})");
    OpenPage();
    // The apostrophe would end a string literal in SQL, so the code also shows that it reaches the
    // database as a plain value.
    game->Type(Control("兑换码/兑换码输入框"), "tolm'礼");
    // Leaves the redemption unanswered, so that the next tap changes the page while it is under
    // way. The toast and the items must still arrive.
    game->TapWithoutSettling(game->Find(Control("兑换码/兑换按钮")));
    EXPECT_THAT(ToastsOfTap("飞船按钮"), ElementsAre("兑换成功"));

    OpenPage();
    EXPECT_THAT(Redeem("tolm'礼"), ElementsAre("兑换失败：兑换码已使用"));
    // Pasted into a query, this text would match every row. As a value it is merely an unknown
    // code.
    EXPECT_THAT(Redeem("tolm' OR 1 --"), ElementsAre("兑换失败：兑换码不存在"));
    EXPECT_EQ(CurrentPlayer().Yin, 9);
}

TEST_F(GiftCodes, TheLocalServiceRefusesForgedRequests) {
    Play();
    const std::string client = Settings::Current().storeClientId;
    // Made for time 1, nonce 2 and this client. The requests below reuse it, and each departs from
    // the good one at the end in a single respect.
    const std::string sign = GiftRequest::GetSign(1, "2", client);
    Database database(Folder() + "/services/services.sqlite");
    const std::string code = Settings::Current().localServices.giftCodes.at(0).code;
    const std::string account = Context().TapTapLogin->OpenId;
    const auto answerTo = [&](const GiftRequest& request) {
        return LocalGifts::Redeem(database, Settings::Current(), JsonWriter::Write(request),
                                  [] { return true; })
            .Json;
    };
    // The signature fits the foreign client id, so the refusal is due to the client and not to the
    // signature.
    EXPECT_THAT(answerTo({"x", code, account, "2", 1, GiftRequest::GetSign(1, "2", "x")}),
                HasSubstr("客户端无效"));
    // The nonce is 3 while the signature was made for 2.
    EXPECT_THAT(answerTo({client, code, account, "3", 1, sign}), HasSubstr("签名错误"));
    EXPECT_THAT(answerTo({client, code, "stranger", "2", 1, sign}), HasSubstr("账号不存在"));
    // Still granted, so the refusals before it did not use the code up.
    EXPECT_THAT(answerTo({client, code, account, "2", 1, sign}), HasSubstr("content"));
}

// Only a refusal of the code blames the code. A service that fails says so, and the player may try again.
TEST_F(GiftCodes, AFailingLocalServiceIsNotTakenForABadCode) {
    UseSettings(
        R"({"localServices": {"giftCodes": [{"code": "tolm1", "items": [{"Name": "银", "Number": 9}]}]}})");
    OpenPage();
    Database other(Folder() + "/services/services.sqlite");
    // The trigger makes recording the use fail, so the redemption must fail as a whole. SQLite
    // accepts a trigger only on an existing table, so used_gift_codes must be there before the
    // first redemption.
    other.Run("CREATE TRIGGER jam BEFORE INSERT ON used_gift_codes BEGIN SELECT RAISE(ABORT, 'jammed'); END");
    EXPECT_THAT(Redeem("tolm1"), ElementsAre("兑换失败：本地服务出错，请稍后再试"));
    other.Run("DROP TRIGGER jam");
    // Holds the database's lock on a second connection until the COMMIT, which gives the player a
    // message of its own.
    other.Run("BEGIN EXCLUSIVE");
    EXPECT_THAT(Redeem("tolm1"), ElementsAre("兑换失败：本地服务的数据库正被另一个程序占用，请稍后再试"));
    other.Run("COMMIT");
    // Both failures left the code unused, so it is granted now, and once only: 9 silver in the
    // end.
    EXPECT_THAT(Redeem("tolm1"), ElementsAre("兑换成功"));
    EXPECT_THAT(Redeem("tolm1"), ElementsAre("兑换失败：兑换码已使用"));
    EXPECT_EQ(CurrentPlayer().Yin, 9);
}

class RemoteGiftCodes : public SettingsPlayTest {
protected:
    RemoteGiftCodes() {
        // The member server is constructed before this body runs, so its address is known here.
        UseSettings(R"({"storeClientId": "client", "giftServiceUrl": ")" + server.Address() + "\"}");
    }

    // Answers the next redemption with these items. The same code succeeds on every call, since
    // whether a remote code is used up is the service's decision and not the game's. Its quote and
    // backslash need escaping in JSON.
    void Receive(const std::string& items) {
        server.Answer(200, R"({"content": [)" + items + "]}");
        EXPECT_THAT(Redeem("tolm\"\\"), ElementsAre("兑换成功"));
    }

    TestServer server;
};

TEST_F(RemoteGiftCodes, TheRequestIsSignedAndEscaped) {
    OpenPage();
    Receive("");
    const httplib::Request request = server.LastRequest();
    EXPECT_EQ(request.method + request.path, "POST/api/v1.0/cdk/game/submit-simple");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
    // The nonce differs from request to request, so it is read back from the body in order to
    // compute the expected signature.
    const std::string nonce = JsonReader::Read<GiftRequest>(request.body).nonce_str;
    const std::string time = std::to_string(Clock::UnixSeconds());
    EXPECT_EQ(nonce.size(), 5U);
    // Compares the whole text, and so the order of the fields, the escaping and the number written
    // without quotes. The signature is the hex SHA-1 of time, nonce and client id joined in that
    // order.
    EXPECT_EQ(request.body, R"({"client_id":"client","gift_code":"tolm\"\\","character_id":")" +
                                Context().TapTapLogin->OpenId + R"(","nonce_str":")" + nonce +
                                R"(","timestamp":)" + time + R"(,"sign":")" +
                                Digest::ToHex(Digest::Sha1(time + nonce + "client")) + "\"}");
}

TEST_F(RemoteGiftCodes, ItemsAreGrantedWithinTheirLimits) {
    OpenPage([](GameFileModel2& player) {
        player.Id = "me";
        player.XB = 0;
        player.MonsterLevel = 200;
        player.CurrentMaxMonsterLevel = 300;
    });
    const GameFileModel2& player = CurrentPlayer();
    // Keys match in any case, and so does the VIP name, which here needs no number. The later
    // vip10 leaves the vip3 at the end of the Id alone.
    Receive(R"({"name": "VIP3"}, {"NAME": "关卡", "number": 50}, {"Name": "vip10", "Number": 1},
               {"Name": "百万金币", "Number": 2147483647}, {"Name": "金币", "Number": 1},
               {"Name": "百万铜", "Number": 3000}, {"Name": "1w神速", "Number": 300000})");
    EXPECT_EQ(player.Id, "mevip3");
    EXPECT_EQ(player.XB, VipHelper::Instance().GetVipData().PreXB);
    // The stage rises from 200 to 250, and the best stage stays at 300 because it was not passed.
    EXPECT_EQ(std::pair(player.MonsterLevel, player.CurrentMaxMonsterLevel), std::pair(250, 300));
    // 2147483647 times a million, plus 1 from the plain gold item: the product needs 64 bits.
    EXPECT_EQ(player.NewJB, std::int64_t{2147483647000001});
    EXPECT_EQ(player.Tong, 3e9);
    // 300000 times 10000 is 3e9, more than an int holds, so the count stops at kMaxInt.
    EXPECT_EQ(GetByType(player.PlayerFwList, RuneType::Speed).ChipNum, kMaxInt);

    Receive(R"({"Name": "关卡", "Number": 2147483647})");
    EXPECT_EQ(player.CurrentMaxMonsterLevel, kMaxInt);
    game->Wait(35);
    // Negative numbers take away, but not below the floor: 3e9 copper less 4e9 ends at 0, and the
    // stage ends at 1.
    Receive(R"({"Name": "关卡", "Number": -2147483648}, {"Name": "百万铜", "Number": -4000})");
    EXPECT_EQ(player.MonsterLevel, 1);
    EXPECT_EQ(player.Tong, 0);
}

TEST_F(RemoteGiftCodes, ABadAnswerGrantsNothing) {
    OpenPage();
    const std::string before = PlayerJson();
    // Left open at the end, so that each case can add a second item or close it. Its valid first
    // item would show up in the player if items were granted before the whole answer was read.
    const std::string good = R"({"content": [{"Name": "星币", "Number": 5})";
    std::string tooMany = good;
    // Makes 101 items, each of them valid, so the refusal is due to their number.
    for (int item = 0; item < 100; ++item) tooMany += R"(, {"Name": "vip1", "Number": 1})";
    const std::string unreadable = "无法识别服务器的应答";
    const std::string unexplained = "请检查输入兑换码";
    // A message from the service is shown as it came, tags included. Other failed statuses get the
    // general reason even with a good body. The last case is valid JSON followed by two million
    // spaces, so only its length is wrong.
    const struct {
        int Status;
        std::string Body, Reason;
    } cases[] = {
        {400, R"({"message": "<b>过期</b>"})", "<b>过期</b>"},
        {500, good + "]}", unexplained},
        {404, "<html>", unexplained},
        {200, "<html>", unreadable},
        {200, "{}", unreadable},
        {200, R"({"content": null})", unreadable},
        {200, good + R"(, {"Name": "金", "Number": "5"}]})", unreadable},
        {200, good + R"(, {"Name": "金", "Number": 2147483648}]})", unreadable},
        {200, good + R"(, {"Name": "金", "Number": null}]})", unreadable},
        {200, tooMany + "]}", unreadable},
        {200, R"({"x":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}", unreadable},
        {200, good + "]}" + std::string(2'000'000, ' '), unexplained},
    };
    for (const auto& answer : cases) {
        server.Answer(answer.Status, answer.Body);
        // The text for a failed check is cut to 90 bytes, as some of the bodies run to megabytes.
        EXPECT_THAT(Redeem("tolm1"), ElementsAre("兑换失败：" + answer.Reason)) << answer.Body.substr(0, 90);
    }
    EXPECT_EQ(PlayerJson(), before);
}

}  // namespace
}  // namespace tolmira

#include "play/SettingsPlayTest.h"
#include "state/Settings.h"

namespace tolmira {
namespace {

using SettingsPage = SettingsPlayTest;

TEST_F(SettingsPage, ASwitchSilencesTheGameAndStaysOffAfterARestart) {
    Play();
    EXPECT_THAT(ToastsOfTap("系统按钮"), ElementsAre("设置激活"));
    EXPECT_THAT(ToastsOfTap("系统按钮"), IsEmpty());
    game->Tap(Control("音效/音效声音"));
    game->Sounds();
    game->Tap("飞船按钮");
    EXPECT_THAT(game->Sounds(), IsEmpty());

    OpenPage();
    EXPECT_TRUE(game->Shown(Control("音效/音效声音/offhandle")));
    EXPECT_TRUE(game->Shown(Control("音效/背景声音/onhandle")));
    game->Tap(Control("音效/背景声音"));
    EXPECT_FALSE(CurrentPlayer().BackgroundAudio);
    // Each tap redraws the switch.
    for (const bool isOn : {false, true}) {
        EXPECT_EQ(game->Shown(Control("音效/背景声音/onhandle")), isOn);
        EXPECT_EQ(game->Shown(Control("音效/背景声音/offhandle")), !isOn);
        game->Tap(Control("音效/背景声音"));
    }
}

TEST_F(SettingsPage, TheReviewPaysOnceAfterAVisitToTheStore) {
    const std::string review = Control("好评/好评按钮");
    OpenPage([](GameFileModel2& player) { player.XB = 1; });
    game->Tap(review);
    game->Tap(Control("好评/加群按钮"));
    EXPECT_THAT(game->OpenedUrls(),
                ElementsAre(Settings::Current().storePageUrl, Settings::Current().groupUrl));
    EXPECT_EQ(game->Text(review + "/文本"), "领取200星币?");
    EXPECT_THAT(ToastsOfTap(review), ElementsAre("获得200星币"));
    EXPECT_EQ(game->Text(review + "/文本"), "好评已完成");

    OpenPage();
    EXPECT_THAT(ToastsOfTap(review), ElementsAre("已经领取过了"));
    EXPECT_EQ(CurrentPlayer().XB, 201);
}

TEST_F(SettingsPage, OutsideTheStoreItsButtonsAreHidden) {
    Play();
    Context().IsTapTap = false;
    game->Tap("系统按钮");
    for (const char* button : {"好评/好评按钮", "存档/上传存档", "存档/下载存档"})
        EXPECT_FALSE(game->Shown(Control(button))) << button;
    EXPECT_TRUE(game->CanTap(game->Find(Control("好评/加群按钮"))));
}

}  // namespace
}  // namespace tolmira

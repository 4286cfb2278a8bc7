/*
 * Tests how double clicks, taps and drags are shared out among widgets that appear, vanish or
 * overlap while a gesture is under way. Some tests use real pages and compare saved data or
 * levels, others build a few bare widgets under the root. The rule behind the double click tests
 * is that the second click counts on the same button, but not on something that the first click
 * brought up.
 */
#include "play/GemFixtures.h"

namespace tolmira {
namespace {

const std::string kRows = "/列表框/视图/Viewport/Content";

using Gestures = PlayTest;

TEST_F(Gestures, ADoubleClickOnAnyGemOnlyShowsIt) {
    Play([](GameFileModel2& player) {
        for (int i = 0; i < 42; ++i) player.EquipmentList.push_back(Gem(std::to_string(i), 1, 1, 9));
        player.EquipmentList.push_back(Worn(Gem("worn", 1, 1, 5), 1));
    });
    // The whole save serves as the yardstick, so a gem sold, locked or equipped by the second
    // click would show.
    const std::string before = SaveStore().CreateSaveText();
    for (int cell = 0; cell < 42; ++cell) {
        game->Tap("宝石按钮");
        // The cells lie in different places, so the second click falls on different parts of the
        // card that the first one opens.
        game->DoubleClick(game->Find("宝石页面" + kRows).Child(cell));
        ASSERT_TRUE(game->Shown("宝石页面/装备比较框/背包装备")) << cell;
        ASSERT_TRUE(SaveStore().CreateSaveText() == before) << cell;
    }
}

TEST_F(Gestures, TheButtonThatAClickBringsUpTakesATapButNoDoubleClick) {
    Launch();
    const Node first = game->Root().Instantiate("widgets/Button");
    const Node second = game->Root().Instantiate("widgets/Toggle");
    // Both lie at the same spot, so the second click would land on the toggle.
    second.SetCentre(first.Centre());
    first.OnClick([&] { second.Show(); });

    second.Hide();
    game->DoubleClick(first);
    EXPECT_FALSE(second.IsChecked());

    second.Hide();
    game->Tap(first);
    game->Tap(second);
    EXPECT_TRUE(second.IsChecked());
}

TEST_F(Gestures, BothClicksCountOnOneButtonEvenIfTheFirstRebuildsIt) {
    Launch();
    const Node rows = game->Root().Instantiate("widgets/ListBox").Find("视图/Viewport/Content");
    int clicks = 0;
    // A std::function, because the handler has to call rebuild by name from inside its own body.
    std::function<void()> rebuild = [&] {
        for (const Node& row : rows.Children()) row.Destroy();
        rows.Instantiate("fleet/FormationRow").Find("max按钮").OnClick([&] {
            ++clicks;
            rebuild();
        });
    };
    rebuild();
    // The first click destroys the row and puts a new one in its place, and the second must reach
    // the new button.
    game->DoubleClick(rows.Child(0).Find("max按钮"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Gestures, ADoubleClickUnlocksAFlagshipWithoutBuyingItsNextLevel) {
    Play([](GameFileModel2& player) { player.XB = 1e9; });
    game->Tap("旗舰按钮");
    for (const int level : {1, 3}) {
        // The first round unlocks level 1 and its second click is ignored. In the next round both
        // clicks buy a level: 1 + 2 = 3.
        game->DoubleClick(game->Find("1002/按钮框/解锁"));
        EXPECT_EQ(GetByCode(CurrentPlayer().PlayerQJList, "1002").Level, level);
    }
}

TEST_F(Gestures, ADragOnASliderScrollsOrSlidesByItsDirection) {
    // 20 ships with 3 deployed, so the slider starts at 3 and ends at 20.
    Play([](GameFileModel2& player) { player.PlayerShipList[3] = {"5004", 1, 1, 20, 3}; });
    game->Tap("飞船按钮");
    game->Tap("旗舰编队");
    const Node rows = game->Find("旗舰编队弹出框/内容框" + kRows);
    const Node slider = rows.Find("5004/数量滚动条");

    // Downwards comes first, while the list is at its top and so cannot follow.
    for (const auto& [by, value, scrolls] : {std::tuple{Point{3, 18}, 3, false},
                                             {{3, 100}, 3, false},
                                             {{200, -100}, 20, false},
                                             {{-30, -100}, 20, true}}) {
        game->Drag(slider, by);
        // The longer direction decides: 200 across against 100 up slides to the end, while 30
        // across against 100 up leaves the value and scrolls the list.
        EXPECT_EQ(slider.Value(), value) << by.X << ", " << by.Y;
        EXPECT_EQ(rows.Parent().NumberProperty("contentY") > 0, scrolls) << by.X << ", " << by.Y;
    }
    game->Tap(slider);
    // The middle of 0 to 20, also after the list has scrolled.
    EXPECT_EQ(slider.Value(), 10);
}

}  // namespace
}  // namespace tolmira

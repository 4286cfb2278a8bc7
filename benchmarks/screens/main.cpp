// The figures of the screens and of long play, measured on the real game through the driver.
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include <fmt/core.h>

#include "core/Log.h"
#include "core/Random.h"
#include "core/ScratchFolder.h"
#include "core/Text.h"
#include "drive/Driver.h"
#include "drive/SampleSaves.h"
#include "game/framework/PopFormController.h"
#include "state/GameGlobalContext.h"
#include "support/Reference.h"
#include "support/Targets.h"

namespace tolmira {
namespace {

constexpr int kLaunches = 5;
constexpr int kFullBag = 10000;
const std::string kRunes = "符文页面/列表框/视图/Viewport/Content/";

struct Screen {
    std::string Name;
    std::string Button;  // empty: the tab of that name
};

// A dialog follows the page that opens it.
const std::vector<Screen> kScreens{
    {"飞船页面"},
    {"旗舰编队弹出框", "旗舰编队"},
    {"舰种页面"},
    {"宝石弹出框", "护卫舰/飞船数据/更换宝石btn"},
    {"旗舰页面"},
    {"宝石页面"},
    {"采矿页面"},
    {"采矿弹出框", "星球列表/Viewport/Content/#1/派遣按钮"},
    {"矿星刷新弹出框", "顶部数据/按钮框/刷新按钮"},
    {"零件页面"},
    {"组装页面"},
    {"副本页面"},
    {"符文页面"},
    {"神暴弹出框", kRunes + "#0/升级按钮"},
    {"神速弹出框", kRunes + "#1/升级按钮"},
    {"商店页面"},
    {"系统页面"},
    {"主页页面"},
    {"转生弹出框", "功能区/转生按钮"},
    {"轮回弹出框", "功能区/轮回按钮"},
    {"升维弹出框", "功能区/升维按钮"},
    {"广告商城弹出框", "功能区/兑换按钮"},
};

// A game in play in a temporary folder: a new one, or a late one with that many gems.
class Playing {
public:
    explicit Playing(std::optional<int> lateGameGems) {
        Clock::Set(ParseDateTime("2025-03-10 12:00:00").value());
        Random::Seed(1);
        if (lateGameGems) SampleSaves::WriteLateGame(folder_.Path, *lateGameGems);
        game_.emplace(Driver::Options{folder_.Path});
        game_->Draw();
        game_->Tap("公告弹出框/确认按钮btn");
        game_->Tap("开始游戏");
        game_->Wait(2);
        game_->Draw();
    }

    Driver* operator->() { return &*game_; }

    // From the call until its result is drawn, in milliseconds. Lists fill one frame later.
    double TimeOpening(const std::function<void()>& open) {
        return Milliseconds([&] {
            open();
            game_->Frame();
            game_->Draw();
        });
    }

    double TimeTap(const std::string& path) {
        return TimeOpening([this, button = game_->Find(path)] { game_->TapWithoutSettling(button); });
    }

    double TimeShowing(const Screen& screen) {
        const bool isPage = screen.Button.empty();
        const double time = TimeTap(isPage ? ReplaceAll(screen.Name, "页面", "按钮") : screen.Button);
        if (!game_->Shown(screen.Name)) throw std::logic_error(screen.Name + " did not open");
        if (!isPage) game_->Tap(screen.Name);
        game_->Settle();
        game_->Draw();
        return time;
    }

    static double Milliseconds(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    ScratchFolder folder_;
    std::optional<Driver> game_;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double ResidentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The first showing after a launch is the slowest, since it draws the sprites and compiles the templates.
bool JudgeShowing(double reference) {
    std::vector<std::vector<double>> times(kScreens.size());
    std::vector<double> offlineTimes;
    std::vector<double> switchTimes;
    std::vector<double> saleTimes;
    for (int launch = 0; launch < kLaunches; ++launch) {
        Playing game(kFullBag);
        for (std::size_t i = 0; i < kScreens.size(); ++i) times[i].push_back(game.TimeShowing(kScreens[i]));
        offlineTimes.push_back(
            game.TimeOpening([] { Context().PopFrm->PopOfflineFrm(OfflineModel{}, false); }));
        game->Tap("离线弹出框/内容框/按钮框/领取按钮");
        switchTimes.push_back(game.TimeOpening([] { Context().PopFrm->PopGame2Frm({}); }));
        game->Tap("切换弹出框");
        game->Tap("宝石按钮");
        game->Tap("宝石页面/按钮框/批量出售按钮");
        game->Type("宝石页面/批量出售/其他/等级/输入框", "999999");
        saleTimes.push_back(game.TimeTap("宝石页面/批量出售/按钮框/出售按钮"));
    }
    bool met = JudgeTime("bulk sale of 10,000 gems", Median(saleTimes), 50, reference);
    met &= JudgeTime("first showing, late game: 离线弹出框", Median(offlineTimes), 33, reference);
    met &= JudgeTime("first showing, late game: 切换弹出框", Median(switchTimes), 33, reference);
    for (std::size_t i = 0; i < kScreens.size(); ++i)
        met &= JudgeTime("first showing, late game: " + kScreens[i].Name, Median(times[i]), 33, reference);
    return met;
}

bool JudgeHourOfBattle(const std::string& figure, std::optional<int> lateGameGems, double reference) {
    constexpr double kLimitMilliseconds = 30000;
    Playing game(lateGameGems);
    return JudgeTime(figure, Playing::Milliseconds([&] { game->Wait(3600); }), kLimitMilliseconds, reference);
}

// A page a minute. The first hour fills the caches, and is not counted.
bool JudgeGrowth() {
    Playing game(100);
    CurrentPlayer().AutoSaleEquipmentLevel = std::numeric_limits<int>::max();
    double start = 0;
    for (std::size_t minute = 0; minute < std::size_t{25} * 60; ++minute) {
        if (minute == 60) start = ResidentMegabytes();
        game.TimeShowing(kScreens[minute % kScreens.size()]);
        game->Wait(60);
        game->Toasts();
        game->Sounds();
    }
    return Judge("resident growth over 24 hours of play", ResidentMegabytes() - start, 5, "MB");
}

}  // namespace
}  // namespace tolmira

// With --quick it leaves out the day of play, which takes some minutes. With --pace it prints only the
// reference workload's milliseconds and the machine's slowness, for the measurements in a window.
int main(int argc, char** argv) {
    using namespace tolmira;
    const std::string_view option = argc > 1 ? argv[1] : "";
    const double reference = Reference::Milliseconds();
    if (option == "--pace") {
        fmt::print("{:.3f} {:.3f} {:.3f}\n", reference, reference / Reference::kBaselineMilliseconds,
                   Reference::Slowness(reference));
        return 0;
    }
    Log::SetSink([](Log::Level, std::string_view) {});
    ReportReference(reference);
    // First, while the heap has no freed room that could hide growth.
    bool met = option == "--quick" || JudgeGrowth();
    met &= JudgeShowing(reference);
    met &= JudgeHourOfBattle("an hour of battle in the driver, new game", std::nullopt, reference);
    met &= JudgeHourOfBattle("an hour of battle in the driver, late game", 100, reference);
    return met ? 0 : 1;
}

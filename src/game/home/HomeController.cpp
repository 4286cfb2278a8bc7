/*
 * Runs the home screen: it draws the resources, wires the buttons, starts the pass that saves and
 * refreshes each second, and pays for time the game was not running. `AccountedUntil` marks the
 * moment up to which earnings are settled. OnFrame pushes it forward, so a gap between it and the
 * present is an absence, which AsyncCalcOffline has simulated on a worker. `isSimulating_` holds
 * the mark still meanwhile and keeps a second run from starting.
 */
#include "game/home/HomeController.h"

#include "core/Log.h"
#include "core/Random.h"
#include "core/Text.h"
#include "engine/Engine.h"
#include "game/actions/BoostActions.h"
#include "game/actions/OfflineActions.h"
#include "game/actions/StageActions.h"
#include "game/battle/PlayerService.h"
#include "game/framework/PageFormController.h"
#include "game/framework/PopFormController.h"
#include "game/framework/SoundManage.h"
#include "game/home/Buffer.h"
#include "game/home/OfflineSimulation.h"
#include "game/rules/Rules.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

using GameHelper::FormatNumberWithUnit;

constexpr std::string_view kBadges = "主页/战斗框/buffer边框";

void SwitchTo(std::string_view page) {
    Context().PageFrm->ShowPage(page);
    SoundManage::PlayPageSwitchClip();
}

// While the game is paused the whole pass is skipped, including the save and the check for a new
// day.
void RunMainLoopPass() {
    GameGlobalContext& context = Context();
    if (context.State == RunState::Paused) return;
    SaveStore().SaveInBackground();
    context.InitDayTime(false);
    RefreshFightValues();
    if (context.PageShip) context.PageShip->UpdateTotalData();
}

}  // namespace

// Starts the mark at the save's last change, so the time since then counts as an absence. A save
// without that time starts from now and has no gap.
void HomeController::OnCreated() {
    Context().AccountedUntil = CurrentPlayer().LastModifyTime.Or(Clock::Now());
}

// The page and pop-up controllers must have registered themselves by now, because the steps below
// reach them through the context.
void HomeController::OnFirstFrame() {
    Context().Home = this;
    AsyncCalcOffline(Engine::Current().FrameTime());
    UpdateResource();
    InitBottomButtonEvent();
    InitBuffer();
    Bind("主页/战斗框/战斗倒计时/自动关卡", [this] {
        StageActions::SetAutoAdvance(!CurrentPlayer().IsMonsterNext);
        UpdateResource();
    });
    EverySecond(RunMainLoopPass);
}

void HomeController::OnFrame(double /*seconds*/) {
    if (!isSimulating_) Context().AccountedUntil = Engine::Current().FrameTime();
}

// Coming back measures the absence up to the clock's present time. Going away saves only while the
// game is in the Running state.
void HomeController::OnPause(bool paused) {
    if (!paused) return AsyncCalcOffline(Clock::Now());
    if (Context().State == RunState::Running) SaveStore().SaveFileNew(true);
}

// With the mark at 12:00 and `now` at 12:10, CountedSeconds is asked about those ten minutes; an
// empty answer means there is nothing to simulate.
void HomeController::AsyncCalcOffline(DateTime now) {
    if (isSimulating_) return;
    const std::optional<int> seconds = OfflineActions::CountedSeconds(Context().AccountedUntil.Or(now), now);
    if (!seconds) return;
    // The dialog shows the day's free ads, and cannot wait for the main loop's next pass.
    if (Context().State == RunState::Running) Context().InitDayTime(false);
    StartTask(SimulateAbsence(*seconds, now));
}

Task<> HomeController::SimulateAbsence(int seconds, DateTime returned) {
    // The waiting form pays a result that is still on show, so this run starts where that one ended.
    Context().PopFrm->PopOfflineFrm(std::nullopt, true);
    isSimulating_ = true;
    std::optional<OfflineModel> result;
    try {
        // The inputs and the seed are captured here, before the worker starts, so the simulation
        // works from its own captured inputs.
        const auto run = worker_.Run([inputs = OfflineInputs::Capture(seconds), seed = Random::Bits()] {
            Random::Seed(seed);
            return CalcOffline(inputs);
        });
        result = co_await run;
        // Reached only when the simulation succeeded; after a failure the boosts keep their time.
        BoostActions::ShortenAll(seconds);
    } catch (const std::exception& error) {
        Log::Error(std::string("The offline simulation failed: ") + error.what());
        Context().Msg("离线收益计算失败");
    }
    isSimulating_ = false;
    // The mark moves to the moment of return, not to the present, so the time the simulation took
    // is still open for the check at the end. It moves after a failure too, so the same absence is
    // not tried again. The flag must be down before that check, or it would return at once.
    Context().AccountedUntil = returned;
    Context().PopFrm->PopOfflineFrm(std::move(result), false);
    // The machine may have slept again meanwhile.
    AsyncCalcOffline(Engine::Current().FrameTime());
}

// The loop matters because a finished run may start another straight away. The claim itself goes
// through the dialog, which is opened again without a result. The battle waits for this before it
// pays for a prestige boss.
Task<> HomeController::ClaimOfflineEarnings() {
    while (isSimulating_) co_await NextFrame();
    if (Context().PopFrm->IsShowingOffline()) Context().PopFrm->PopOfflineFrm(std::nullopt, false);
}

void HomeController::UpdateResource() {
    const GameFileModel2& player = CurrentPlayer();
    SetText("主页/顶部框/资源框/金币/数值", FormatNumberWithUnit(player.NewJB));
    SetText("主页/顶部框/资源框/星币/数值", FormatNumberWithUnit(player.XB));
    SetText("主页/顶部框/资源框/科技点/数值", FormatNumberWithUnit(player.NewKJD));
    SetText("主页/顶部框/矿石框/铜/数值", FormatNumberWithUnit(player.Tong));
    SetText("主页/顶部框/矿石框/银/数值", FormatNumberWithUnit(player.Yin));
    SetText("主页/顶部框/矿石框/金/数值", FormatNumberWithUnit(player.Jin));
    SetText("主页/战斗框/战斗倒计时/自动关卡/文本", player.IsMonsterNext ? "自动关卡：开" : "自动关卡：关");
}

void HomeController::UpdatePlayerUI(std::optional<int> fightType) {
    Find("主页/战斗框/战斗区域/我方飞船").GetComponent<PlayerService>().UpdateUI(fightType);
}

void HomeController::InitBottomButtonEvent() {
    Context().PageFrm->ShowPage(PageFormController::kHomePage);
    for (const Node& button : Find("底部按钮框").Children()) {
        // The page is found by the button's name: "主页按钮" would lead to "主页页面". The button is
        // captured by value, because the handler outlives the loop.
        GameHelper::AddListener(button, [button] { SwitchTo(ReplaceAll(button.Name(), "按钮", "页面")); });
    }
    Bind("主页/设置按钮", [] { SwitchTo("系统页面"); });
    Bind("主页/任务按钮", [] { SwitchTo("任务页面"); });
    Bind("主页/新人按钮", [] {
        Context().PopFrm->PopHelperFrm();
        SoundManage::PlayPageSwitchClip();
    });
}

// The old badges go at once, and the new ones are made from the boost list on the next frame. Each
// badge counts its boost down by itself, so a boost must have just one.
void HomeController::InitBuffer() {
    DestroyChild(Find(kBadges));
    StartRoutine(CreateBadges());
}

Task<> HomeController::CreateBadges() {
    co_await NextFrame();
    // Two requests in one frame must not leave two badges counting one boost down.
    DestroyChild(Find(kBadges));
    for (const PlayerBufferModel2& boost : CurrentPlayer().PlayerBufferList) {
        Find(kBadges).Instantiate("home/BoostBadge").AddComponent<Buffer>().Initialize(boost);
    }
}

}  // namespace tolmira

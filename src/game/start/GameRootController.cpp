/*
 * Runs the start screen as a chain of coroutines. OnCreated fills the shared context and launches
 * StartUp, which signs in, compares the build with the cloud's version record and only then binds
 * the menu buttons. Pressing start leads through login, the ban query and a leaderboard upload to
 * the home page. The flows share the account and user in the context, and isStarting_ keeps
 * deleting and rolling back out while a start runs.
 */
#include "game/start/GameRootController.h"

#include "core/Files.h"
#include "core/JsonReader.h"
#include "core/Log.h"
#include "core/Lookup.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "game/framework/PageFormController.h"
#include "game/framework/PopFormController.h"
#include "game/framework/TipsController.h"
#include "game/rules/Rules.h"
#include "online/CloudStore.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"
#include "state/Settings.h"

namespace tolmira {
namespace {

// The preference key that remembers a confirmed announcement. A new key shows the announcement
// again to players who confirmed it before.
constexpr std::string_view kAnnouncementSeen = "notice20";
constexpr std::size_t kMostToasts = 3;

// The store's authentication data, read straight into the account.
struct AuthData : TapTapModel {
    static void Members(auto& self, auto&& visit) {
        visit("name", self.Name);
        visit("avatar", self.Avatar);
        visit("openid", self.OpenId);
        visit("unionid", self.UnionId);
        visit("access_token", self.AccessToken);
    }
};

TapTapModel AccountOf(const CloudUser& user) {
    try {
        TapTapModel account = JsonReader::Read<AuthData>(user.AuthData);
        // Only the base part of AuthData is kept. ObjectId is not among the JSON members, so it
        // comes from the user.
        account.ObjectId = user.ObjectId;
        return account;
    } catch (const JsonError&) {
        // The reader's own message may quote the token.
        throw std::runtime_error("账号数据异常");
    }
}

StoreClient Client() {
    const Settings& settings = Settings::Current();
    return {settings.storeClientId, settings.storeClientToken, settings.cloudServerUrl};
}

void LogSignInFailure(const std::exception& error) {
    Log::Error(std::string("登录异常1-") + error.what());
}

std::map<std::string, double> LeaderboardStatistics(const GameFileModel2& player) {
    return {{"level", player.MonsterLevel},
            {"zs", player.ZSCount},
            {"lh", player.LHCount},
            {"sw", player.SWCount}};
}

// The id carries the VIP tags, which outlive a deleted save.
std::string IdToKeep() {
    GameSaveFile& store = SaveStore();
    const auto hasId = [](const std::optional<GameFileModel2>& record) {
        return record && !IsBlank(record->Id);
    };
    std::optional<GameFileModel2> record = Context().Player;
    // Each source is tried only while no record with a non-blank id has been found: the record in
    // play, the current file, the backup, then the legacy file. A new GUID is the last resort.
    if (!hasId(record) && Files::Exists(store.savePath2)) record = store.ReadFile1(GameSaveFile::kTextFile);
    if (!hasId(record)) record = store.ReadBackup();
    if (!hasId(record) && Files::Exists(store.savePath)) record = store.ReadFile1(GameSaveFile::kLegacyFile);
    return hasId(record) ? record->Id : Random::NewGuid();
}

}  // namespace

// A text on show is not stacked again, and a new text pushes out the oldest beyond this many, so that
// repeated refusals never cover the tabs and the dialogs' buttons.
void GameRootController::Msg(const std::string& text) {
    containers_.TipsContainer.Show();
    const std::vector<Node> shown = containers_.TipsContainer.Children();
    for (const Node& toast : shown) {
        TipsController& tips = toast.GetComponent<TipsController>();
        if (tips.Text() == text) return tips.Restart();
    }
    // Leaves room for the new toast: with three shown, 0 + 3 <= 3 destroys the first and 1 + 3 <=
    // 3 ends the loop, so two remain. With two shown nothing is destroyed.
    for (std::size_t oldest = 0; oldest + kMostToasts <= shown.size(); ++oldest) shown[oldest].Destroy();
    const Node toast = containers_.TipsContainer.Instantiate("home/Toast");
    GameHelper::SetText(toast.Find("Text"), text);
    toast.AddComponent<TipsController>(text);
}

void GameRootController::OnCreated() {
    Log::Info("onStart called");
    GameGlobalContext& context = Context();
    context.PopFrm = &containers_.PopFrmContainer.GetComponent<PopFormController>();
    context.PageFrm = &containers_.PageFrmContainer.GetComponent<PageFormController>();
    if (!context.GameSave) context.GameSave = std::make_unique<GameSaveFile>(context.PersistentDataPath);
    context.GameRoot = this;
    context.State = RunState::Paused;
    SetText("版本/文本", GameGlobalContext::VersionStr);
    ShowAnnouncement();
    StartTask(StartUp());
}

void GameRootController::ShowAnnouncement() {
    if (Engine::Current().Device().GetPreference(kAnnouncementSeen, 0) != 0) return;
    const ConfirmBox announcement{Find("公告弹出框")};
    // The handler runs after this function has returned, so it holds its own copy of the box.
    // Until the player confirms, the announcement comes back at each start.
    announcement.Bind([announcement] {
        announcement.SetShown(false);
        Engine::Current().Device().SetPreference(kAnnouncementSeen, 1);
    });
    announcement.SetShown(true);
}

// Exceptions end here in the log. NeverSleep runs after a failure too, but a failed version check
// leaves the menu buttons unbound.
Task<> GameRootController::StartUp() {
    try {
        co_await GameInitialized();
    } catch (const std::exception& error) {
        LogSignInFailure(error);
    }
    Engine::Current().Device().NeverSleep();
}

Task<> GameRootController::GameInitialized() {
    // Bound before the first await, so the player can force a sign-in while the automatic one is
    // still pending.
    Bind("强制tap登录按钮", [this] { StartTask(SignIn(true)); });
    Find("强制tap登录按钮").Show();
    co_await SignIn(false);

    services_.Cloud.Initialize(Client());
    const auto request =
        services_.Cloud.Get(Settings::Current().versionRecordClass, Settings::Current().versionRecordId);
    CloudObject record = co_await request;
    const std::optional<int> newest = ParseInt(record["version"]);
    if (!newest) throw std::runtime_error("the version record holds no version");

    if (GameGlobalContext::Version < *newest) {
        // It stays open: there is nothing else to do.
        ConfirmBox{Find("更新弹出框")}.Bind([this] { services_.Account.UpdateGame(); }).SetShown(true);
    } else {
        BindButtons();
    }
}

Task<> GameRootController::SignIn(bool isForce) {
    try {
        services_.Account.Initialize({.Client = Client(), .Region = "CN", .UsageStatistics = true});
        const std::optional<TapTapModel> account = co_await Login(isForce);
        // Also stored when empty: a failed forced sign-in clears the earlier account, and
        // StartGame then calls Login again.
        Context().TapTapLogin = account;
        if (account && !IsBlank(account->Name)) Context().Msg("【" + account->Name + "】登录成功");
    } catch (const std::exception& error) {
        LogSignInFailure(error);
    }
}

Task<std::optional<TapTapModel>> GameRootController::Login(bool isForce) {
    bool isInteractive = false;
    try {
        std::optional<CloudUser> user = co_await services_.Account.GetCurrentUser();
        isInteractive = !user || isForce;
        if (isInteractive) {
            Log::Info("当前未登录");
            user = co_await services_.Account.SignIn();
            Log::Info("login sucess:" + user->ObjectId);
        }
        const TapTapModel account = AccountOf(*user);
        // Only the cloud user gets the number; the returned account keeps the plain name. The
        // context takes the user after the save has succeeded, so a failed save leaves the former
        // one in place.
        user->Username = account.Name + std::to_string(Random::Range(1, 10));
        const auto saved = services_.Cloud.SaveUser(*user);
        co_await saved;
        Context().User = user;
        co_return account;
    } catch (const std::exception& error) {
        // After an interactive attempt only a StoreError shows its own text. Unreadable account
        // data, for example, gives 未知原因 after an interactive sign-in but its own message for a
        // user who was still signed in.
        const bool isExplained = !isInteractive || dynamic_cast<const StoreError*>(&error);
        Context().Msg(std::string("登录失败：") + (isExplained ? error.what() : "未知原因"));
    }
    co_return std::nullopt;
}

void GameRootController::BindButtons() {
    Bind("按钮/开始游戏", [this] { StartTask(OnStartPressed()); });
    Bind("按钮/退出游戏", [] { Engine::Current().Quit(); });
    DeleteBox().Bind([this] { DeleteSave(); }).OpenedBy(Find("按钮/删除存档"));
    RollBackBox().Bind([this] { RollBack(); }).OpenedBy(Find("按钮/回滚存档"));
}

Task<> GameRootController::OnStartPressed() {
    // A second flow could replace the record that the first has put in play.
    if (std::exchange(isStarting_, true)) co_return;
    try {
        co_await StartGame();
    } catch (const std::exception& error) {
        Context().Msg(error.what());
    }
    // Reached after a failure as well, since the handler above swallows it; otherwise starting,
    // deleting and rolling back would stay blocked.
    isStarting_ = false;
}

// Each refusal shows a toast and returns before the screen is hidden, so the player stays here and
// can press start again.
Task<> GameRootController::StartGame() {
    GameGlobalContext& context = Context();
    if (!context.TapTapLogin) context.TapTapLogin = co_await Login(false);
    if (!context.TapTapLogin) co_return context.Msg("登录失败");
    const std::string objectId = context.TapTapLogin->ObjectId;

    context.Initialize("");
    const auto banQuery = services_.Cloud.FindEqual("BlackObject", "UserId", objectId);
    const std::vector<CloudObject> bans = co_await banQuery;
    if (!bans.empty()) co_return context.Msg("警告：您得账号已被封禁");

    CurrentPlayer().Version = std::to_string(GameGlobalContext::Version);
    Engine::Current().Device().SetPreference("version", GameGlobalContext::Version);
    // The flag is set only after the upload has succeeded. If the upload throws, OnStartPressed
    // shows the error and this start is abandoned.
    if (CurrentPlayer().IsRanking == 0) {
        const auto upload = services_.Cloud.UpdateStatistics(context.User.value(),
                                                             LeaderboardStatistics(CurrentPlayer()), false);
        co_await upload;
        CurrentPlayer().IsRanking = 1;
    }

    RefreshFightValues();
    context.State = RunState::Running;
    if (Holds(context.ForbbidenUserList, objectId)) co_return context.Msg("作弊用户，禁止游戏!");
    Self().Hide();
    Self().Parent().Find("游戏主页").Show();
}

void GameRootController::DeleteSave() {
    if (isStarting_) return;
    GameGlobalContext& context = Context();
    context.State = RunState::Paused;
    // IdToKeep is evaluated before Initialize is entered, so it still sees the old record.
    context.Initialize(IdToKeep());
    if (!SaveStore().SaveFileNew(true)) return context.Msg("删除存档失败");
    DeleteBox().SetShown(false);
    Engine::Current().Quit();
    context.Msg("删除存档成功!");
}

void GameRootController::RollBack() {
    if (isStarting_) return;
    Context().State = RunState::Paused;
    const std::string result = SaveStore().RollbackSave();
    Context().Msg(result);
    // The text is the only sign of success: without 成功 in it the box stays open and the game does
    // not quit. Keep that word when rewording the messages of RollbackSave.
    if (!Contains(result, "成功")) return;
    RollBackBox().SetShown(false);
    Engine::Current().Quit();
}

}  // namespace tolmira

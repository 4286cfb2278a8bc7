/*
 * Redeems the codes typed into the settings page. OnRedeemPressed sends a code without the remote
 * prefix to GetLocalGift, which looks it up and grants it on the spot, and starts StartRequest for
 * the others, which posts a signed request through Submit and grants the items in the answer.
 * Either way a grant is saved at once, and then the resource display is refreshed and the player
 * told.
 */
#include "screens/settings/GiftCodeBox.h"

#include "core/JsonWriter.h"
#include "core/Log.h"
#include "core/Lookup.h"
#include "core/Random.h"
#include "core/Text.h"
#include "engine/Engine.h"
#include "game/actions/GiftActions.h"
#include "screens/settings/GiftAnswer.h"
#include "screens/settings/QuitIntoSave.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/Settings.h"

namespace tolmira {
namespace {

constexpr std::string_view kInput = "列表框/兑换码/兑换码输入框";
// Compared with the letter case as typed: "tolm5" goes to the service, while "TOLM5" is looked up
// in the built-in table.
constexpr std::string_view kRemotePrefix = "tolm";
constexpr int kFirstNonce = 10000;
constexpr int kNonceEnd = 99999;

GiftRequest SignedRequest(std::string giftCode) {
    GiftRequest request{.client_id = Config::TapTap_ClientId(),
                        .gift_code = std::move(giftCode),
                        .character_id = Context().TapTapLogin.value().OpenId,
                        .nonce_str = std::to_string(Random::Range(kFirstNonce, kNonceEnd)),
                        .timestamp = static_cast<int>(Clock::UnixSeconds())};
    // Computed last, from the very values stored in the request. Changing the timestamp, nonce or
    // client id after this would leave the sign out of step with what is sent.
    request.sign = GiftRequest::GetSign(request.timestamp, request.nonce_str, request.client_id);
    return request;
}

}  // namespace

void GiftCodeBox::OnCreated() {
    Bind("列表框/兑换码/兑换按钮", [this] { OnRedeemPressed(); });
}

void GiftCodeBox::OnRedeemPressed() {
    const std::string code = Find(kInput).Text();
    // Looked at only for codes with the remote prefix, so the built-in ones work without a login.
    const std::optional<TapTapModel>& account = Context().TapTapLogin;
    if (IsBlank(code)) {
        Msg("请输入兑换码");
    } else if (!code.starts_with(kRemotePrefix)) {
        GetLocalGift(code);
    } else if (!account || IsBlank(account->OpenId)) {
        Msg("请先taptap登录游戏");
    } else {
        // It goes on when the page is left, because the service will have used the code up.
        StartTask(StartRequest(code));
    }
}

GiftCodeBox::LocalResult GiftCodeBox::GetLocalGift(const std::string& code) {
    const AwardCodeModel* award = FindByCode(Context().AwardCodeList, code);
    if (!award) {
        Msg("兑换码不存在");
        return Unknown;
    }
    // Branches off before Redeem and the SaveFile below, which writes the current player: the
    // repair stores a different record through QuitIntoSave.
    if (award->Type == GiftActions::AwardType::SaveRepair) return RepairFromLegacySave();
    // A refusal leaves the save and the typed text as they were; the input is cleared only after a
    // grant.
    if (!Succeeded(GiftActions::Redeem(*award))) return Refused;

    SaveStore().SaveFile();
    Context().Home->UpdateResource();
    SetText(kInput, "");
    Msg(GiftActions::Announcement(*award));
    return Granted;
}

// The code is not recorded, so it can be used again.
GiftCodeBox::LocalResult GiftCodeBox::RepairFromLegacySave() {
    // The same file in which CloudTransfer keeps the text of a legacy download.
    std::optional<GameFileModel2> record = SaveStore().ReadFile1(GameSaveFile::kLegacyFile);
    if (!record) {
        Msg("修复失败：没有可读取的旧版存档");
        return Refused;
    }
    const bool isStored = QuitIntoSave(std::move(*record));
    Msg(isStored ? "修复成功" : "修复失败：无法写入存档");
    return isStored ? Granted : Refused;
}

// The code is taken by value because the coroutine goes on after the button handler, and its local
// string, are gone.
Task<> GiftCodeBox::StartRequest(std::string giftCode) {
    const HttpResponse response = co_await Submit(giftCode);
    Log::Info(response.Succeeded() ? "API request succeeded" : "API request failed: " + response.Error);
    Log::Info(ToValidUtf8(response.Body));

    // A failed request and an answer without a usable list meet here as "no items", so nothing has
    // been granted when the failure is reported.
    const auto items = response.Succeeded() ? GiftAnswer::Items(response.Body) : std::nullopt;
    if (!items) {
        // Shown only if the body holds no message of the service's own. A successful status with
        // an unusable list gives the first text, a failed request the second.
        const char* fallback = response.Succeeded() ? "无法识别服务器的应答" : "请检查输入兑换码";
        co_return Msg("兑换失败：" + GiftAnswer::Message(response.Body).value_or(fallback));
    }
    GiftActions::Grant(*items);
    SaveStore().SaveFile();
    Context().Home->UpdateResource();
    // The ship page may not exist at this moment; if it does, its list is redrawn.
    if (Context().PageShip) Context().PageShip->ShowShipList(true);
    Msg("兑换成功");
}

Task<HttpResponse> GiftCodeBox::Submit(std::string giftCode) {
    std::string address = Settings::Current().giftServiceUrl;
    try {
        // An address in the settings takes precedence; the service is asked only when that one is
        // empty. The call stands in the `try` because it can throw StoreError.
        if (address.empty()) address = service_.Address();
    } catch (const StoreError& error) {
        // Turned into a response with the error text, so StartRequest has a single path for
        // failures and no exception to catch.
        co_return HttpResponse{.Error = error.what()};
    }
    const HttpRequest request{.Method = HttpRequest::Verb::Post,
                              .Url = address + GiftService::kSubmitPath,
                              .ContentType = "application/json",
                              .Body = JsonWriter::Write(SignedRequest(std::move(giftCode)))};
    const auto answer = Engine::Current().Device().Send(request);
    co_return co_await answer;
}

}  // namespace tolmira

/*
 * Checks a gift request in turn for its form, client, signature, account and code, and refuses it
 * at the first that fails. A valid one is claimed by a row inserted in a transaction, which rolls
 * back on every return before the commit.
 */
#include "platform/local/LocalGifts.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "core/Lookup.h"

namespace tolmira {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;

LocalGifts::Answer Refusal(const std::string& message) {
    return LocalServer::ErrorAnswer(kBadRequest, message);
}

}  // namespace

LocalGifts::Answer LocalGifts::Redeem(Database& database, const Settings& settings, std::string_view body,
                                      const std::function<bool()>& isInTime) {
    GiftRequest request;
    try {
        JsonReader::ReadInto(body, request);
    } catch (const JsonError&) {
        return Refusal("请求格式错误");
    }
    if (request.client_id != settings.storeClientId) return Refusal("客户端无效");
    if (request.sign != GiftRequest::GetSign(request.timestamp, request.nonce_str, request.client_id))
        return Refusal("签名错误");
    if (database.Run("SELECT 1 FROM users WHERE open_id = ?", {request.character_id}).empty())
        return Refusal("账号不存在");

    const auto* gift = FindFirst(settings.localServices.giftCodes,
                                 [&](const LocalGiftCode& known) { return known.code == request.gift_code; });
    if (!gift) return Refusal("兑换码不存在");
    // Claimed in one statement, so that of two devices that ask at once only one is served, and kept only
    // when the answer that pays for it will be awaited.
    Transaction claim(database);
    // RETURNING gives a row only for an insert that happened. A pair of account and code that is
    // already there is ignored, and the empty result means that it was used.
    const bool isClaimed = !database
                                .Run("INSERT OR IGNORE INTO used_gift_codes VALUES (?, ?) RETURNING 1",
                                     {request.character_id, request.gift_code})
                                .empty();
    if (!isClaimed) return Refusal("兑换码已使用");
    // Asked between insert and commit: after a yes the server's thread waits for the answer, and
    // after a no the claim is undone, so the code can be redeemed again.
    if (!isInTime()) return LocalServer::Unanswered();
    claim.Commit();
    return {kOk, R"({"content":)" + JsonWriter::Write(gift->items) + "}"};
}

}  // namespace tolmira

#include "platform/local/LocalStore.h"

#include "core/Digest.h"
#include "core/JsonWriter.h"
#include "engine/Engine.h"

namespace tolmira {
namespace {

constexpr std::size_t kIdBytes = 12;

struct AuthData {
    std::string name, avatar, openid, unionid, access_token;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(name);
        TOLMIRA_MEMBER(avatar);
        TOLMIRA_MEMBER(openid);
        TOLMIRA_MEMBER(unionid);
        TOLMIRA_MEMBER(access_token);
    }
};

// Each sign-in gets a fresh token, which is stored nowhere.
std::optional<CloudUser> ReadUser(Database& database, const std::string& nickname) {
    const auto rows = database.Run("SELECT id, open_id, union_id, username FROM users");
    if (rows.empty()) return std::nullopt;
    const Database::Row& user = rows.front();
    return CloudUser{user[0], user[3],
                     JsonWriter::Write(AuthData{nickname, "", user[1], user[2], Digest::RandomToken(32)})};
}

CloudObject ReadObject(Database& database, const std::string& className, const std::string& id) {
    CloudObject object;
    for (const Database::Row& row :
         database.Run("SELECT field, value FROM objects WHERE class = ? AND id = ?", {className, id})) {
        object[row[0]] = row[1];
    }
    return object;
}

}  // namespace

Future<std::optional<CloudUser>> LocalAccount::GetCurrentUser() {
    return backend_.Run([options = backend_.Options()](Database& database) {
        return options.signInFails ? std::nullopt : ReadUser(database, options.nickname);
    });
}

Future<CloudUser> LocalAccount::SignIn() {
    return backend_.Run([options = backend_.Options()](Database& database) {
        if (options.signInFails) throw StoreError("授权被拒绝");
        const std::string id = options.accountId.empty() ? Digest::RandomToken(kIdBytes) : options.accountId;
        database.Run("INSERT INTO users SELECT ?, ?, ?, '' WHERE NOT EXISTS (SELECT 1 FROM users)",
                     {id, Digest::RandomToken(kIdBytes), Digest::RandomToken(kIdBytes)});
        return ReadUser(database, options.nickname).value();
    });
}

void LocalAccount::UpdateGame() {
    Engine::Current().Device().OpenUrl(Settings::Current().storePageUrl);
}

Future<CloudObject> LocalCloud::Get(std::string className, std::string objectId) {
    return backend_.RunInCloud([=](Database& database) {
        CloudObject object = ReadObject(database, className, objectId);
        if (object.empty()) throw StoreError("对象不存在");
        return object;
    });
}

Future<std::vector<CloudObject>> LocalCloud::FindEqual(std::string className, std::string field,
                                                       std::string value) {
    return backend_.RunInCloud([=](Database& database) {
        std::vector<CloudObject> found;
        for (const Database::Row& row :
             database.Run("SELECT id FROM objects WHERE class = ? AND field = ? AND value = ?",
                          {className, field, value})) {
            found.push_back(ReadObject(database, className, row[0]));
        }
        return found;
    });
}

Future<> LocalCloud::SaveUser(CloudUser user) {
    return backend_.RunInCloud([=](Database& database) {
        database.Run("UPDATE users SET username = ? WHERE id = ?", {user.Username, user.ObjectId});
    });
}

Future<> LocalCloud::UpdateStatistics(CloudUser user, std::map<std::string, double> statistics,
                                      bool overwrite) {
    return backend_.RunInCloud([=](Database& database) {
        for (const auto& [name, value] : statistics) {
            database.Run(
                "INSERT INTO statistics VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value "
                "WHERE ? OR excluded.value > value",
                {user.ObjectId, name, value, overwrite ? 1.0 : 0.0});
        }
    });
}

}  // namespace tolmira

#pragma once

#include "engine/device/OnlineService.h"
#include "providers/backend/Sql.h"
#include "providers/online/Secrets.h"

namespace liftora {

/// The backend's accounts: how they are proved, and what they hold. Passwords, device identifiers and tokens are only
/// stored hashed. Operations throw `protocol::Refusal`.
class Accounts {
public:
    using Number = std::int64_t; ///< Of an account within the database; players see its public id.

    Accounts(sql::Database& database, secrets::Cost passwordCost);

    std::optional<Number> FindByCustomId(const std::string& customId);
    Number CreateForCustomId(const std::string& customId);
    void Register(const std::string& email, const std::string& password, const std::string& userName);
    Number CheckPassword(const std::string& email, const std::string& password);

    std::string IssueToken(Number account, engine::DateTime now);
    Number CheckToken(const std::string& token, engine::DateTime now);

    std::string PublicId(Number account);
    Number WithPublicId(const std::string& publicId);

    void SetDisplayName(Number account, const std::string& name);
    void SetAvatarUrl(Number account, const std::string& url);
    void SetRecord(Number account, const std::string& key, const std::string& value, bool isPublic);
    /// All of them for their owner, and the public ones for anybody else.
    engine::OnlineService::Records RecordsOf(Number owner, Number reader);

private:
    Number Create();

    sql::Database& database;
    secrets::Cost passwordCost;
};

} // namespace liftora

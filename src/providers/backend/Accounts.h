#pragma once

#include "engine/device/OnlineService.h"
#include "providers/backend/Sql.h"
#include "providers/online/Secrets.h"

namespace liftora {

/// The backend's accounts: how they are proved, and what they hold. Passwords, device identifiers and tokens are only
/// stored hashed; a password's hash is made and checked by the caller, outside the database's transaction, as it is
/// slow on purpose. Operations throw `protocol::Refusal`.
class Accounts {
public:
    using Number = std::int64_t; ///< Of an account within the database; players see its public id.

    /// What proves the user of an e-mail address.
    struct Password {
        std::string hash;
        Number account = 0;
    };

    explicit Accounts(sql::Database& database);

    std::optional<Number> FindByCustomId(const std::string& customId);
    Number CreateForCustomId(const std::string& customId);
    void Register(const std::string& email, const std::string& passwordHash, const std::string& userName);
    std::optional<Password> PasswordOf(const std::string& email);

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
};

} // namespace liftora

#pragma once

#include "engine/storage/DateTime.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

struct OnlineError {
    enum class Code { Unknown = 1, ConnectionError = 2, InvalidRequest, NotAuthorised, NotFound, Taken, TooLarge };

    Code code = Code::Unknown;
    std::string message;

    std::string CodeName() const;
    /// The code's name and the message.
    std::string Report() const { return CodeName() + ": " + message; }
};

/// Accounts, their records and the leaderboard. Every request returns at once, and is answered exactly once in a later
/// frame, on the main thread, through one of its two functions; either may be empty. All but the first three need an
/// earlier login, and act for the account that logged in last.
class OnlineService {
public:
    struct Login {
        std::string accountId;
        bool newlyCreated = false;
    };
    struct Profile {
        std::string avatarUrl;
        std::vector<std::string> countryCodes;
    };
    struct Entry {
        int position = 0; ///< The first place is 0.
        std::string accountId;
        std::string displayName;
        int value = 0;
        std::optional<Profile> profile;
    };
    struct Board {
        std::vector<Entry> entries;
        int version = 0; ///< Rises with each season.
        std::optional<DateTime> nextReset; ///< UTC.
    };
    using Records = std::map<std::string, std::string>;

    template <class Result>
    using Answer = std::function<void(const Result&)>;
    using Done = std::function<void()>;
    using Failure = Answer<OnlineError>;

    virtual ~OnlineService() = default;

    /// Makes the account when there is none.
    virtual void LogInWithId(const std::string& customId, Answer<Login> answer, Failure failure) = 0;
    virtual void LogInWithEmail(
        const std::string& email, const std::string& password, Answer<Login> answer, Failure failure)
        = 0;
    virtual void Register(
        const std::string& email, const std::string& password, const std::string& userName, Done done, Failure failure)
        = 0;

    virtual void SetDisplayName(const std::string& name, Done done, Failure failure) = 0;
    virtual void SetAvatarUrl(const std::string& url, Done done, Failure failure) = 0;
    virtual void SetStatistic(const std::string& statistic, int value, Done done, Failure failure) = 0;
    virtual void SetPublicRecord(const std::string& key, const std::string& value, Done done, Failure failure) = 0;
    virtual void GetRecords(const std::string& accountId, Answer<Records> answer, Failure failure) = 0;
    virtual void GetBoard(const std::string& statistic, int start, int count, Answer<Board> answer, Failure failure)
        = 0;
    /// No entries when the account has no score in this season.
    virtual void GetBoardAround(
        const std::string& statistic, const std::string& accountId, int count, Answer<Board> answer, Failure failure)
        = 0;

    virtual bool IsSignedIn() const = 0;
    /// What this installation logs in with. A secret: never log it.
    virtual std::string DeviceId() = 0;
    /// For a quit, when no frame will follow: gives the answers that come within a short while, and those to the
    /// requests that they lead to.
    virtual void Finish() = 0;
};

} // namespace engine

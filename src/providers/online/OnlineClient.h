#pragma once

#include "engine/device/Executor.h"
#include "engine/storage/JsonField.h"
#include "providers/online/Protocol.h"

#include <deque>
#include <future>

namespace liftora {

/// The game's side of the backend: it writes the requests, keeps the token, and trusts no answer until it has read it.
class OnlineClient final : public engine::OnlineService {
public:
    /// For the current application. In a threaded one it has a worker of its own, so that a slow backend holds up
    /// nothing else.
    explicit OnlineClient(std::shared_ptr<protocol::Transport> transport);
    ~OnlineClient() override;

    void LogInWithId(const std::string& customId, Answer<Login> answer, Failure failure) override;
    void LogInWithEmail(
        const std::string& email, const std::string& password, Answer<Login> answer, Failure failure) override;
    void Register(const std::string& email, const std::string& password, const std::string& userName, Done done,
        Failure failure) override;
    void SetDisplayName(const std::string& name, Done done, Failure failure) override;
    void SetAvatarUrl(const std::string& url, Done done, Failure failure) override;
    void SetStatistic(const std::string& statistic, int value, Done done, Failure failure) override;
    void SetPublicRecord(const std::string& key, const std::string& value, Done done, Failure failure) override;
    void GetRecords(const std::string& accountId, Answer<Records> answer, Failure failure) override;
    void GetBoard(const std::string& statistic, int start, int count, Answer<Board> answer, Failure failure) override;
    void GetBoardAround(const std::string& statistic, const std::string& accountId, int count, Answer<Board> answer,
        Failure failure) override;

    bool IsSignedIn() const override { return !token.empty(); }
    std::string DeviceId() override;
    void Finish() override;

private:
    /// Reads a successful answer, throwing when it makes no sense, and gives the call that hands it on.
    using Reader = std::function<Done(const engine::JsonField&)>;

    struct Pending {
        std::future<protocol::Response> response;
        Reader read;
        Failure failure;
    };

    void Send(std::string operation, const engine::Json& body, Reader read, Failure failure);
    Reader ReadLogin(Answer<Login> answer);
    void DeliverFirst();
    bool WaitForFirst(std::chrono::steady_clock::time_point deadline);

    std::shared_ptr<protocol::Transport> transport;
    engine::Executor& executor;
    std::optional<engine::Executor> ownWorker;
    std::deque<Pending> pending; ///< In the order of sending, which is also that of the answers.
    std::string token;
    std::string deviceId;
};

} // namespace liftora

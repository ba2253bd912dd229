/*
 * Turns each call of the game into a JSON request and its answer into a callback. Send captures
 * the request, queues a future for its response in `pending` and runs the exchange on a worker.
 * When that is done, a task on the main thread takes the front of the queue, and DeliverFirst
 * reads the body and calls either the success or the failure callback. Both `pending` and `token`
 * are used outside the worker's part, so they need no lock. Finish drains the same queue at the
 * end.
 */
#include "providers/online/OnlineClient.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Files.h"
#include "providers/online/Secrets.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace liftora {

using namespace engine;
using Code = OnlineError::Code;

namespace {

// For all the requests still waiting together, not for each.
constexpr std::chrono::milliseconds LongestQuitDelay{1500};
constexpr std::size_t DeviceIdBytes = 16;
constexpr std::size_t LongestText = 2048; ///< Of what the game will store or draw.
// Below the largest int, 2,147,483,647, so that adding one to a position cannot overflow.
constexpr int LastPosition = 2'000'000'000;

// The limit is in bytes, so text outside ASCII reaches it with fewer characters.
std::string ReadShortText(const JsonField& field)
{
    std::string text = field.Text();
    field.Require(text.size() <= LongestText, "is too long");
    return text;
}

OnlineService::Entry ReadEntry(const JsonField& field)
{
    OnlineService::Entry entry{field["position"].Int(), ReadShortText(field["accountId"]),
        ReadShortText(field["displayName"]), field["value"].Int()};
    field.Require(entry.position >= 0 && entry.position <= LastPosition, "has no such position");
    // The profile may be missing; the entry then keeps an empty one.
    if (field.Has("profile")) {
        const JsonField profile = field["profile"];
        entry.profile = {ReadShortText(profile["avatarUrl"]), profile["countryCodes"].Map(ReadShortText)};
    }
    return entry;
}

OnlineService::Board ReadBoard(const JsonField& field)
{
    OnlineService::Board board{field["entries"].Map(ReadEntry), field["version"].Int()};
    field.Require(board.version >= 0, "has no such version");
    if (field.Has("nextReset"))
        board.nextReset = DateTime::Parse(field["nextReset"].Text());
    return board;
}

OnlineService::Records ReadRecords(const JsonField& field)
{
    OnlineService::Records records;
    for (const JsonField& record : field["records"].Items())
        records[record["key"].Text()] = record["value"].Text();
    return records;
}

// Works in two stages. The outer function reads the answer and may throw, which DeliverFirst
// reports as a failure. The function it returns only hands over the finished result, so an
// exception from the game's own callback is not mistaken for a bad answer.
template <class Result, class Read>
auto Reading(Read read, OnlineService::Answer<Result> answer)
{
    return [read, answer](const JsonField& field) -> OnlineService::Done {
        return [answer, result = read(field)] {
            if (answer)
                answer(result);
        };
    };
}

// An answer whose "ok" is false counts as unreadable and ends in the failure callback. An empty
// `done` is passed on as it is, and DeliverFirst skips it.
auto Acknowledging(OnlineService::Done done)
{
    return [done](const JsonField& field) {
        field.Require(field["ok"].Bool(), "is no acknowledgement");
        return done;
    };
}

} // namespace

OnlineClient::OnlineClient(std::shared_ptr<protocol::Transport> transport)
    : transport(std::move(transport))
    , executor(Service<Executor>())
{
    if (executor.IsThreaded())
        ownWorker.emplace(true);
}

OnlineClient::~OnlineClient()
{
    // A request over HTTP can block its worker for seconds; this cuts it short.
    transport->Abort();
}

void OnlineClient::LogInWithId(const std::string& customId, Answer<Login> answer, Failure failure)
{
    // ReadLogin keeps the token even when `answer` is empty.
    Send("login-with-id", {{"customId", customId}, {"create", true}}, ReadLogin(answer), failure);
}

void OnlineClient::LogInWithEmail(
    const std::string& email, const std::string& password, Answer<Login> answer, Failure failure)
{
    Send("login-with-email", {{"email", email}, {"password", password}}, ReadLogin(answer), failure);
}

void OnlineClient::Register(
    const std::string& email, const std::string& password, const std::string& userName, Done done, Failure failure)
{
    Send("register", {{"email", email}, {"password", password}, {"userName", userName}}, Acknowledging(done), failure);
}

void OnlineClient::SetDisplayName(const std::string& name, Done done, Failure failure)
{
    Send("set-display-name", {{"name", name}}, Acknowledging(done), failure);
}

void OnlineClient::SetAvatarUrl(const std::string& url, Done done, Failure failure)
{
    Send("set-avatar-url", {{"url", url}}, Acknowledging(done), failure);
}

void OnlineClient::SetStatistic(const std::string& statistic, int value, Done done, Failure failure)
{
    Send("set-statistic", {{"statistic", statistic}, {"value", value}}, Acknowledging(done), failure);
}

void OnlineClient::SetPublicRecord(const std::string& key, const std::string& value, Done done, Failure failure)
{
    Send("set-record", {{"key", key}, {"value", value}, {"public", true}}, Acknowledging(done), failure);
}

void OnlineClient::GetRecords(const std::string& accountId, Answer<Records> answer, Failure failure)
{
    Send("get-records", {{"accountId", accountId}}, Reading(ReadRecords, answer), failure);
}

void OnlineClient::GetBoard(const std::string& statistic, int start, int count, Answer<Board> answer, Failure failure)
{
    Send("get-board", {{"statistic", statistic}, {"start", start}, {"count", count}}, Reading(ReadBoard, answer),
        failure);
}

void OnlineClient::GetBoardAround(
    const std::string& statistic, const std::string& accountId, int count, Answer<Board> answer, Failure failure)
{
    Send("get-board-around", {{"statistic", statistic}, {"accountId", accountId}, {"count", count}},
        Reading(ReadBoard, answer), failure);
}

// The id is made once, then kept in memory and in the data folder. Without a folder, or when the
// file cannot be written, it lasts only as long as this object.
std::string OnlineClient::DeviceId()
{
    if (!deviceId.empty())
        return deviceId;
    const std::string& folder = Application::Current().DataFolder();
    const std::string path = folder + "/device-id";
    deviceId = folder.empty() ? "" : ReadFile(path).value_or("");
    // 16 bytes make 32 hex digits. A missing, empty or cut-off file has another length and is
    // replaced by a new id; the digits themselves are not checked.
    if (deviceId.size() != 2 * DeviceIdBytes) {
        deviceId = secrets::RandomHex(DeviceIdBytes);
        std::error_code ignored;
        // Only the owner may read the file. Failing to set that is ignored, since the id works all
        // the same.
        if (!folder.empty() && ReplaceFile(path, deviceId))
            permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
    }
    return deviceId;
}

// Callbacks run from here may send further requests. Those join the queue and share the one
// deadline; what is still unanswered when it passes is left undelivered.
void OnlineClient::Finish()
{
    const auto deadline = std::chrono::steady_clock::now() + LongestQuitDelay;
    while (!pending.empty() && std::chrono::steady_clock::now() < deadline) {
        if (!ownWorker)
            executor.WaitUntilIdle();
        if (WaitForFirst(deadline))
            DeliverFirst();
    }
}

void OnlineClient::Send(std::string operation, const Json& body, Reader read, Failure failure)
{
    // The token and the network state are copied now, on the calling thread, so the worker reads
    // neither from this object. A request sent before a login is answered therefore goes out
    // without the new token. The task is shared because a packaged_task cannot be copied.
    const auto exchange = std::make_shared<std::packaged_task<protocol::Response()>>(
        [transport = transport, online = ThisDevice().isOnline,
            request = protocol::Request{std::move(operation), token, WriteJson(body)}] {
            // Failures become an ordinary response with status 503. Left in the future, the
            // exception would come out of `get` in DeliverFirst, which is outside its try block,
            // and no failure callback would run.
            try {
                if (!online)
                    throw std::runtime_error("there is no network");
                return transport->Send(request);
            } catch (const std::exception& error) {
                return protocol::Refusal(Code::ConnectionError, error.what()).ToResponse();
            }
        });
    // Queued before the work is handed over, so the entry is there however soon the worker
    // finishes.
    pending.push_back({exchange->get_future(), std::move(read), std::move(failure)});
    (ownWorker ? *ownWorker : executor).RunOnWorker([this, exchange] {
        (*exchange)();
        // One delivery is posted for each exchange, but it takes whatever is at the front. If
        // Finish has been quicker, the queue may be empty or its front not ready, and then nothing
        // happens. The empty time point lies in the past, so this only looks and never blocks the
        // main thread.
        executor.RunOnMain([this] {
            if (!pending.empty() && WaitForFirst({}))
                DeliverFirst();
        });
    });
}

OnlineClient::Reader OnlineClient::ReadLogin(Answer<Login> answer)
{
    const auto read = [this](const JsonField& field) {
        Login login{ReadShortText(field["accountId"]), field["newlyCreated"].Bool()};
        // Read last, so an answer with an unreadable field leaves the old token in place. It is
        // stored before the answer is handed on, so requests sent from that callback already carry
        // it.
        token = ReadShortText(field["token"]);
        return login;
    };
    return Reading(read, std::move(answer));
}

// The queue must not be empty. A deadline that has passed makes this a mere check.
bool OnlineClient::WaitForFirst(std::chrono::steady_clock::time_point deadline)
{
    return pending.front().response.wait_until(deadline) == std::future_status::ready;
}

void OnlineClient::DeliverFirst()
{
    // Taken off the queue before any callback runs, because a callback may call Send and change
    // the queue.
    Pending first = std::move(pending.front());
    pending.pop_front();
    const protocol::Response response = first.response.get();

    Done succeed;
    std::optional<OnlineError> error;
    try {
        // Errors must be JSON as well: a plain HTML page with status 502 ends below as "makes no
        // sense (status 502)".
        const JsonField body = JsonField::Parse(response.body, "the backend's answer");
        if (response.status == protocol::Ok)
            succeed = first.read(body);
        else
            error = {Code(body["code"].Int()), ReadShortText(body["message"])};
    } catch (const std::exception&) {
        error = {Code::Unknown, fmt::format("the backend's answer makes no sense (status {})", response.status)};
    }
    // Callbacks run outside the try block. After an error `succeed` is empty, so an error without
    // a failure callback is dropped silently.
    if (error && first.failure)
        first.failure(*error);
    else if (succeed)
        succeed();
}

} // namespace liftora

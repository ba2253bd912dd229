/*
 * Answers the protocol's requests: Handle turns whatever happens into a response, and Dispatch
 * finds the operation, checks the size and the token, parses the body and runs the matching
 * method. Most operations run whole inside Exclusively, which allows one transaction at a time.
 * Those that hash a password run outside it, since hashing is slow, and take it just for their own
 * database steps. Admit ends each login with a fresh token, and the clock is read once per
 * request.
 */
#include "providers/backend/Backend.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace liftora {

using namespace engine;
using protocol::Refusal;

namespace {

/// The bytes that a text may have.
struct Length {
    std::size_t least, most;
};
// Secret bounds both passwords and device identifiers. The figures are bytes and not characters,
// so an accented letter in UTF-8 counts as two or more.
constexpr Length Name{1, 64}, Secret{6, 128}, Email{3, 254}, Url{0, 1024}, RecordValue{0, 10'000};
constexpr int LongestPage = 100;

std::string ReadText(const JsonField& field, Length length)
{
    std::string text = field.Text();
    field.Require(text.size() >= length.least && text.size() <= length.most,
        fmt::format("must have {} to {} bytes", length.least, length.most));
    return text;
}

std::string ReadLine(const JsonField& field, Length length)
{
    std::string text = ReadText(field, length);
    // The byte is taken as unsigned because the bytes of UTF-8 letters are 128 and above; as
    // signed chars they would be negative and count as control characters.
    field.Require(
        std::ranges::none_of(text, [](unsigned char byte) { return byte < ' '; }), "must have no control characters");
    return text;
}

int ReadWhole(const JsonField& field, int least, int most = std::numeric_limits<int>::max())
{
    const double number = field.Double();
    // The range is checked before the conversion, since casting a double beyond int's range is
    // undefined. 3.0 is taken as 3 and 2.5 is refused; NaN fails each comparison and is refused
    // too.
    field.Require(number >= least && number <= most && number == std::trunc(number),
        fmt::format("must be a whole number from {} to {}", least, most));
    return int(number);
}

Json Acknowledgement()
{
    return {{"ok", true}};
}

Json BoardOf(int season, const Standings::Entries& entries)
{
    Json rows = Json::array();
    for (const OnlineService::Entry& entry : entries) {
        Json& row = rows.emplace_back(Json::object());
        row["position"] = entry.position;
        row["accountId"] = entry.accountId;
        row["displayName"] = entry.displayName;
        row["value"] = entry.value;
        // The field is left out, not set to null, when an entry has no profile.
        if (entry.profile)
            row["profile"] = {{"avatarUrl", entry.profile->avatarUrl}, {"countryCodes", entry.profile->countryCodes}};
    }
    // The season's number serves as the board's version, and the Z marks the time of the reset as
    // UTC.
    return {{"version", season}, {"nextReset", Standings::EndOf(season).ToIso() + 'Z'}, {"entries", std::move(rows)}};
}

} // namespace

// The members accounts and standings are built on database, and Accounts creates its tables at
// once, so database must be declared before both.
Backend::Backend(const std::string& path, const Clock& clock, secrets::Cost passwordCost)
    : clock(clock)
    , passwordCost(passwordCost)
    , hashSlots(MostHashesAtOnce)
    , database(path)
    , accounts(database)
    , standings(database)
{
}

template <class Work>
auto Backend::Exclusively(Work&& work)
{
    // Taken before the transaction and, as locals are destroyed in reverse, released after it.
    // Work that throws skips the Commit.
    const std::lock_guard lock(mutex);
    sql::Transaction transaction(database);
    auto result = work();
    transaction.Commit();
    return result;
}

template <class Work>
auto Backend::Hashing(Work&& work)
{
    hashSlots.acquire();
    // Gives the slot back when work throws as well; a slot lost that way would leave one fewer for
    // every later password.
    struct Release {
        std::counting_semaphore<>& slots;
        ~Release() { slots.release(); }
    } release{hashSlots};
    return work();
}

protocol::Response Backend::Handle(const protocol::Request& request)
{
    try {
        // Dispatch's result is written out inside the try, so a failure to write the JSON is
        // answered like the others.
        return {protocol::Ok, WriteJson(Dispatch(request))};
    } catch (const Refusal& refusal) {
        return refusal.ToResponse();
    } catch (const sql::Error& error) {
        // The details go to the log, while the caller gets a general message.
        Log::Error("The backend's database failed: {}", error.what());
        return Refusal(Refusal::Code::Unknown, "the backend cannot use its database").ToResponse();
    } catch (const std::exception& whatIsWrongWithAField) {
        // Catches what is left, such as a field that is missing or out of range, and passes its
        // message on so that the caller learns which field is wrong.
        return Refusal(Refusal::Code::InvalidRequest, whatIsWrongWithAField.what()).ToResponse();
    }
}

const std::map<std::string, Backend::Operation>& Backend::Operations()
{
    // The first flag is needsToken and the second hashesPassword. The three operations that come
    // before any login turn the first off, and the two that take a password turn the second on.
    static const std::map<std::string, Operation> operations{
        {"login-with-id", {&Backend::LogInWithId, false}},
        {"login-with-email", {&Backend::LogInWithEmail, false, true}},
        {"register", {&Backend::Register, false, true}},
        {"set-display-name", {&Backend::SetDisplayName}},
        {"set-avatar-url", {&Backend::SetAvatarUrl}},
        {"set-statistic", {&Backend::SetStatistic}},
        {"set-record", {&Backend::SetRecord}},
        {"get-records", {&Backend::GetRecords}},
        {"get-board", {&Backend::GetBoard}},
        {"get-board-around", {&Backend::GetBoardAround}},
    };
    return operations;
}

bool Backend::HashesPassword(const std::string& operation)
{
    const auto found = Operations().find(operation);
    return found != Operations().end() && found->second.hashesPassword;
}

Json Backend::Dispatch(const protocol::Request& request)
{
    const auto& operations = Operations();
    const auto found = operations.find(request.operation);
    if (found == operations.end())
        throw Refusal(Refusal::Code::NotFound, "there is no such operation");
    // Checked before the body is parsed, so an oversized one costs no parsing.
    if (request.body.size() > protocol::LargestRequest)
        throw Refusal(Refusal::Code::TooLarge, fmt::format("a request has at most {} bytes", protocol::LargestRequest));
    const Operation& operation = found->second;
    // One reading serves the whole request, so the token's expiry and the season are judged at the
    // same moment.
    const DateTime now = clock.Utc();
    const auto run = [&](Accounts::Number caller) {
        // Checked apart, as the parser's own message would quote the body, which may hold a secret.
        if (!ParseJson(request.body).is_object())
            throw Refusal(Refusal::Code::InvalidRequest, "the body must be a JSON object");
        return (this->*operation.run)({JsonField::Parse(request.body, request.operation), now, caller});
    };
    // Runs without the lock, so other requests go on during the hashing. These operations have no
    // caller yet, hence the 0.
    if (operation.hashesPassword)
        return run(0);
    // The token is checked in the same transaction as the work, and before the body is parsed.
    return Exclusively([&] { return run(operation.needsToken ? accounts.CheckToken(request.token, now) : 0); });
}

Json Backend::LogInWithId(const Call& call)
{
    const std::string customId = ReadLine(call.body["customId"], Secret);
    if (const auto account = accounts.FindByCustomId(customId))
        return Admit(*account, false, call);
    // "create" is read only when the identifier is unknown; a known one logs in whatever the field
    // says.
    if (!call.body["create"].Bool())
        throw Refusal(Refusal::Code::NotAuthorised, "no account has that identifier");
    return Admit(accounts.CreateForCustomId(customId), true, call);
}

Json Backend::LogInWithEmail(const Call& call)
{
    const std::string email = ReadLine(call.body["email"], Email);
    const std::string password = ReadText(call.body["password"], Secret);
    // Copied out in a short transaction of its own, so the lock is free while the password is
    // hashed.
    const auto stored = Exclusively([&] { return accounts.PasswordOf(email); });
    const bool matches = Hashing([&] {
        if (stored)
            return secrets::PasswordMatches(stored->hash, password);
        secrets::HashPassword(password, passwordCost); // Takes as long as a wrong password does.
        return false;
    });
    // The same refusal answers an unknown address and a wrong password.
    if (!matches)
        throw Refusal(Refusal::Code::NotAuthorised, "wrong e-mail address or password");
    // Here stored has a value, since matches is true only when there was a hash to compare with.
    return Exclusively([&] { return Admit(stored->account, false, call); });
}

Json Backend::Register(const Call& call)
{
    const std::string email = ReadLine(call.body["email"], Email);
    // Wants at least one byte on each side of the sign. "a@b" has it at 1, which is below 2, and
    // passes; "ab@" has it at 2 and fails. Without one, find gives npos, the largest value, which
    // fails as well.
    call.body["email"].Require(email.find('@', 1) < email.size() - 1, "must be an e-mail address");
    const std::string password = ReadText(call.body["password"], Secret);
    const std::string userName = ReadLine(call.body["userName"], Name);
    // Hashed before the transaction opens. Whether the name is taken is therefore learned only
    // afterwards, in the same transaction that adds the user.
    const std::string hash = Hashing([&] { return secrets::HashPassword(password, passwordCost); });
    return Exclusively([&] {
        accounts.Register(email, hash, userName);
        return Acknowledgement();
    });
}

Json Backend::SetDisplayName(const Call& call)
{
    accounts.SetDisplayName(call.caller, ReadLine(call.body["name"], Name));
    return Acknowledgement();
}

Json Backend::SetAvatarUrl(const Call& call)
{
    accounts.SetAvatarUrl(call.caller, ReadLine(call.body["url"], Url));
    return Acknowledgement();
}

Json Backend::SetStatistic(const Call& call)
{
    // Negative values are accepted. The season comes from the server's time, so a client cannot
    // choose which one it writes to.
    standings.SetScore(SeasonOf(call), call.caller, ReadWhole(call.body["value"], std::numeric_limits<int>::min()));
    return Acknowledgement();
}

Json Backend::SetRecord(const Call& call)
{
    // The value is read as text, so it may hold line breaks, while the key may not.
    accounts.SetRecord(call.caller, ReadLine(call.body["key"], Name), ReadText(call.body["value"], RecordValue),
        call.body["public"].Bool());
    return Acknowledgement();
}

Json Backend::GetRecords(const Call& call)
{
    Json records = Json::array();
    // The caller's number decides what is seen: owners get all their records, others just the
    // public ones. An unknown account is refused instead of giving an empty list.
    for (const auto& [key, value] :
        accounts.RecordsOf(accounts.WithPublicId(call.body["accountId"].Text()), call.caller))
        records.push_back({{"key", key}, {"value", value}});
    return {{"records", std::move(records)}};
}

Json Backend::GetBoard(const Call& call)
{
    const int season = SeasonOf(call);
    // A count of 0 is allowed here, while GetBoardAround asks for at least 1.
    return BoardOf(season,
        standings.Page(season, ReadWhole(call.body["start"], 0), ReadWhole(call.body["count"], 0, LongestPage)));
}

Json Backend::GetBoardAround(const Call& call)
{
    const int season = SeasonOf(call);
    const Accounts::Number account = accounts.WithPublicId(call.body["accountId"].Text());
    return BoardOf(season, standings.Around(season, account, ReadWhole(call.body["count"], 1, LongestPage)));
}

// Writes a token, so it has to run inside Exclusively: LogInWithId is already there through
// Dispatch, and LogInWithEmail opens it for this call.
Json Backend::Admit(Accounts::Number account, bool newlyCreated, const Call& call)
{
    return {{"accountId", accounts.PublicId(account)}, {"newlyCreated", newlyCreated},
        {"token", accounts.IssueToken(account, call.now)}};
}

int Backend::SeasonOf(const Call& call)
{
    if (call.body["statistic"].Text() != Statistic)
        throw Refusal(Refusal::Code::NotFound, "there is no such statistic");
    return standings.SeasonAt(call.now);
}

} // namespace liftora

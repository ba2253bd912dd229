/*
 * Turns the save into JSON text and back from a single description of the format. Each `Fields`
 * overload hands a record's members to a callable, which writes them in `Encode` and reads them in
 * `Decode`, so the two directions cannot drift apart. Both work recursively and choose by type
 * between plain values, floating-point numbers, lists and records. Before parsing,
 * `QuoteNonFinite` wraps numbers that JSON lacks in quotes, and `Decode` turns them back. A whole
 * save is read forgivingly, a single customer's record strictly.
 */
#include "game/data/save/SaveDocument.h"

#include "engine/core/Log.h"
#include "engine/storage/JsonField.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace liftora {
namespace {

using engine::Json;
using engine::JsonField;

// Ignoring const lets one `Fields` overload serve both the writer, which has const records, and
// the reader. The match is exact, so a derived type has to be cast to its saved base first.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The format. Each function hands a record's fields, in their order, to the reader or the writer.

void CommonFields(auto& record, auto& field)
{
    // The texts are the keys in stored saves. After a rename, older saves no longer supply the
    // member and it keeps its default.
    field("name", record.name);
    field("id", record.id);
    field("idThumb", record.idThumb);
    field("index", record.index);
    field("description", record.description);
    field("unlockType", record.unlockType);
    field("unlockPrice", record.unlockPrice);
    field("isUnlocked", record.isUnlocked);
    field("isSelected", record.isSelected);
    field("count", record.count);
    field("countHit", record.countHit);
    field("unlockPay", record.unlockPay);
}

void Fields(Is<SaveData> auto& record, auto& field)
{
    CommonFields(record, field);
}

void Fields(Is<StageSaveData> auto& stage, auto& field)
{
    CommonFields(stage, field);
    field("processIndex", stage.processIndex);
    field("totalPlay", stage.totalPlay);
    field("star", stage.star);
    field("process", stage.process);
    field("score", stage.score);
    field("combo", stage.combo);
    field("time", stage.time);
    field("totalTimePlay", stage.totalTimePlay);
    field("totalRestart", stage.totalRestart);
    field("totalReborn", stage.totalReborn);
    field("totalPass", stage.totalPass);
    field("totalFail", stage.totalFail);
    field("totalComplete", stage.totalComplete);
    field("unlockBy", stage.unlockBy);
}

void Fields(Is<PlayerSaveData> auto& player, auto& field)
{
    CommonFields(player, field);
    field("level", player.level);
    field("isChampion", player.isChampion);
    field("isNewChar", player.isNewChar);
    field("lvBoss", player.lvBoss);
    field("totalIncome", player.totalIncome);
    field("costUpgrade", player.costUpgrade);
    field("totalCostUpgrade", player.totalCostUpgrade);
    field("totalTimeLevelEx", player.totalTimeLevelEx);
    field("timeCountCustomer", player.timeCountCustomer);
    field("skinNew", player.skinNew);
}

void Fields(Is<ExerciseSaveData> auto& exercise, auto& field)
{
    CommonFields(exercise, field);
    field("level", exercise.level);
    field("costUpgrade", exercise.costUpgrade);
    field("levelMax", exercise.levelMax);
    field("levelUnlockNextEx", exercise.levelUnlockNextEx);
}

void Fields(Is<QuestSaveData> auto& quest, auto& field)
{
    CommonFields(quest, field);
    field("isComplete", quest.isComplete);
    field("level", quest.level);
    field("countQuest", quest.countQuest);
}

void Fields(Is<MultiPlayerDatabase> auto& entry, auto& field)
{
    field("player_id", entry.player_id);
    field("exerciseData", entry.exerciseData);
}

// The session number and the total play time are not part of the document.
void Fields(Is<UserData> auto& user, auto& field)
{
    field("id", user.id);
    field("email", user.email);
    field("name", user.name);
    field("level", user.level);
    field("rank", user.rank);
    field("tutorialStep", user.tutorialStep);
    field("fightReward", user.fightReward);
    field("lastTimeUpdate", user.lastTimeUpdate);
    field("coin", user.coin);
    field("diamond", user.diamond);
    // Written with the rest, though the load counts it again from the stages.
    field("star", user.star);
}

void Fields(Is<GameData> auto& data, auto& field)
{
    field("user", data.user);
    field("stages", data.stages);
    field("exercises", data.exercises);
    field("bosses", data.bosses);
    field("questSaveDatas", data.questSaveDatas);
    field("players", data.players);
    field("savePlayers", data.savePlayers);
    field("multiPlayers", data.multiPlayers);
}

template <class T>
concept Plain = std::is_integral_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

template <class T>
Json Encode(const T& value)
{
    // A string is a range too, so this test has to come before the one for lists.
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (std::is_floating_point_v<T>) {
        constexpr T Largest = std::numeric_limits<T>::max();
        // NaN is tested first because it fails every comparison and would pass through the clamp
        // unchanged. Infinity becomes the largest finite number, which can be read back.
        return std::isnan(value) ? T(0) : std::clamp(value, -Largest, Largest);
    } else if constexpr (std::ranges::range<T>) {
        Json list = Json::array();
        for (const auto& item : value)
            list.push_back(Encode(item));
        return list;
    } else {
        Json object = Json::object();
        const auto write = [&object](const char* name, const auto& member) { object[name] = Encode(member); };
        Fields(value, write);
        return object;
    }
}

/// The value of a bare word or number that JSON cannot hold: NaN, Infinity, 1e999.
std::optional<double> NonFiniteValue(const std::string& token)
{
    char* end = nullptr;
    const double value = std::strtod(token.c_str(), &end);
    // 1e999 overflows to infinity and is returned. 12 is finite, a word such as null parses as 0,
    // and NaNx leaves text behind the number, so these give nothing.
    if (std::isfinite(value) || *end != '\0')
        return std::nullopt;
    return value;
}

/// Turns each such token into a text, which makes the document JSON again.
std::string QuoteNonFinite(std::string_view text)
{
    // Splits the text into strings, single separators and bare words, and copies each one, quoted
    // where needed: {"a":NaN} becomes {"a":"NaN"}.
    std::string result;
    for (std::size_t at = 0, end = 0; at < text.size(); at = end) {
        if (text[at] == '"') {
            // A string is taken whole, so the word NaN inside a name stays as it is. A backslash
            // skips the character after it too, so an escaped quote does not end the string.
            for (end = at + 1; end < text.size() && text[end] != '"';)
                end += text[end] == '\\' ? 2 : 1;
            ++end;
        } else {
            // A separator is found at `at` itself, and the maximum then moves on by one character;
            // without it the loop would stand still.
            end = std::max(text.find_first_of("\",:[]{} \t\r\n", at), at + 1);
        }
        const std::string token(text.substr(at, end - at));
        result += NonFiniteValue(token) ? '"' + token + '"' : token;
    }
    return result;
}

/// Whether `decode` went through; when it did not, logs why and what becomes of the value.
bool Forgives(std::string_view instead, const auto& decode)
{
    try {
        decode();
        // Other kinds of exception pass through to the caller.
        return true;
    } catch (const std::runtime_error& error) {
        engine::Log::Warning("[DataManager] {}; {}", error.what(), instead);
        return false;
    }
}

/// How a value of the wrong kind inside the document is taken.
enum class Kinds {
    Required, ///< It makes the whole text unreadable.
    /// It is as poisonous as one out of range: its field keeps the default and the rest is read. A list keeps the
    /// items that are records, and loses those that are not.
    Forgiven,
};

// Expects `value` to hold its defaults on entry, since fields that are absent are not touched and
// list items are appended.
template <Kinds kinds, class T>
void Decode(const JsonField& json, T& value)
{
    if constexpr (Plain<T>) {
        value = json.As<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        // Takes back what `QuoteNonFinite` has quoted. Any other text goes on to the ordinary
        // conversion.
        const std::optional<double> odd = json.IsText() ? NonFiniteValue(json.Text()) : std::nullopt;
        value = odd ? T(*odd) : json.As<T>();
    } else if constexpr (std::ranges::range<T>) {
        for (const JsonField& item : json.Items()) {
            if (kinds == Kinds::Required
                || Forgives("leaving it out", [&] { Decode<kinds>(item, value.emplace_back()); }))
                continue;
            // The item was appended before it was decoded, so a failed one has to come off again.
            value.pop_back();
        }
    } else {
        // Inside a save, the enclosing field or list forgives this error. At the top nothing does,
        // so a text that is no object fails as a whole.
        json.RequireObject();
        const auto read = [&json](const char* name, auto& member) {
            if (!json.Has(name))
                return;
            if constexpr (kinds == Kinds::Required) {
                Decode<kinds>(json[name], member);
            } else {
                auto decoded = member; // The record's default.
                // Decoding into a copy keeps a failure halfway from leaving a partly filled
                // member. Nested records forgive their own fields, so a bad `rank` loses just that
                // and not the whole `user`.
                if (Forgives("using its default", [&] { Decode<kinds>(json[name], decoded); }))
                    member = std::move(decoded);
            }
        };
        Fields(value, read);
    }
}

} // namespace

std::string WriteSaveDocument(const GameData& data)
{
    return engine::WriteJson(Encode(data));
}

GameData ReadSaveDocument(std::string_view text)
{
    GameData data;
    // Forgiveness covers values of the wrong kind; text that cannot be parsed still throws from
    // here.
    Decode<Kinds::Forgiven>(JsonField::Parse(QuoteNonFinite(text), "the save"), data);
    return data;
}

std::optional<PlayerData> ReadPlayerData(std::string_view text)
{
    try {
        PlayerData player;
        // The cast picks the fields of the saved part. Whatever else `PlayerData` holds keeps its
        // defaults.
        Decode<Kinds::Required>(
            JsonField::Parse(QuoteNonFinite(text), "the record"), static_cast<PlayerSaveData&>(player));
        return player;
    } catch (const std::runtime_error&) {
        // The reason is dropped without a log entry; the caller learns just that there is no
        // record.
        return std::nullopt;
    }
}

} // namespace liftora

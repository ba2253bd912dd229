#include "Shell.h"

#include "engine/storage/Files.h"
#include "game/framework/state/GameStateManager.h"
#include "providers/telemetry/LocalTelemetry.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace liftora {

namespace {

std::string_view Trim(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

/// Takes the last word off `text` and reads it as a number.
double PopNumber(std::string_view& text)
{
    const std::string_view word = text.substr(text.rfind(' ') + 1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !(std::abs(number) < 1e10))
        throw std::invalid_argument(fmt::format("expected a number, not \"{}\"", word));
    text = Trim(text.substr(0, text.size() - word.size()));
    return number;
}

double PopSeconds(std::string_view& text)
{
    const double seconds = PopNumber(text);
    if (seconds < 0)
        throw std::invalid_argument("seconds cannot be negative");
    return seconds;
}

Vec2 PopPoint(std::string_view& text)
{
    const double y = PopNumber(text);
    return {PopNumber(text), y};
}

void Require(const Outcome& outcome)
{
    if (!outcome)
        throw std::runtime_error(outcome.error);
}

Json RectJson(const Box& box)
{
    const auto whole = [](float pixels) { return SaturateToInt(std::round(pixels)); };
    return {whole(box.min.x), whole(box.min.y), whole(box.size.x), whole(box.size.y)};
}

} // namespace

Shell::Shell(DriverOptions options)
    : game(std::move(options))
{
}

std::string Shell::Answer(const std::string& line)
{
    const std::string_view text = Trim(line);
    const std::string_view command = text.substr(0, text.find(' '));
    Json answer{{"ok", true}};
    try {
        Run(command, Trim(text.substr(command.size())), answer);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return WriteJson(answer);
}

void Shell::Run(std::string_view command, std::string_view arguments, Json& answer)
{
    if (command == "wait") {
        game.Wait(PopSeconds(arguments));
    } else if (command == "tap") {
        Require(game.Tap(arguments));
    } else if (command == "hold") {
        const double seconds = PopSeconds(arguments);
        Require(game.Hold(arguments, seconds));
    } else if (command == "touch") {
        game.Touch(PopPoint(arguments));
    } else if (command == "drag") {
        const double seconds = PopSeconds(arguments);
        const Vec2 to = PopPoint(arguments);
        game.Drag(PopPoint(arguments), to, seconds);
    } else if (command == "type") {
        Require(game.Type(arguments));
    } else if (command == "submit") {
        Require(game.Submit());
    } else if (command == "back") {
        game.Back();
    } else if (command == "away") {
        game.Away(PopSeconds(arguments));
    } else if (command == "shot") {
        Shoot(std::string(arguments), answer);
    } else if (command == "quit") {
        hasQuit = true;
        hasLostProgress = !game.Quit();
        if (hasLostProgress)
            throw std::runtime_error("the progress could not be stored");
    } else if (command == "text") {
        const auto text = game.Text(arguments);
        if (!text)
            throw std::runtime_error(fmt::format("{} shows no text", arguments));
        answer["text"] = *text;
    } else if (command == "look") {
        Look(answer);
    } else if (command == "autoplay") {
        bot.Play(PopSeconds(arguments));
    } else if (command == "events") {
        Json& events = answer["events"] = Json::array();
        for (const AnalyticsEvent& event : game.TakeEvents())
            events.push_back(ToJson(event));
    } else if (command == "prefs") {
        Json& prefs = answer["prefs"] = Json::object();
        for (const auto& entry : game.Prefs().All())
            std::visit([&](const auto& value) { prefs[entry.first] = value; }, entry.second);
    } else {
        throw std::invalid_argument(fmt::format("there is no command \"{}\"", command));
    }
}

void Shell::Shoot(const std::string& pngPath, Json& answer)
{
    if (!screenshot)
        screenshot.emplace();
    screenshot->Save(pngPath);
    answer["triangles"] = screenshot->Stats().triangles;
    answer["drawCalls"] = screenshot->Stats().drawCalls;
}

void Shell::Look(Json& answer) const
{
    answer["scene"] = game.Scene();
    answer["state"] = Name(GameStateManager::CurrentState());
    answer["timeScale"] = Time::Scale();
    answer["coin"] = game.Coin();
    answer["faults"] = game.Faults();
    answer["popups"] = game.Popups();
    answer["ad"] = game.Ad().empty() ? Json() : Json(game.Ad());

    answer["texts"] = Json::array();
    for (const Driver::Seen& seen : game.Texts())
        answer["texts"].push_back({{"target", seen.target}, {"text", seen.text}, {"rect", RectJson(seen.rect)}});
    answer["buttons"] = Json::array();
    for (const Driver::Seen& seen : game.Buttons()) {
        answer["buttons"].push_back(
            {{"target", seen.target}, {"rect", RectJson(seen.rect)}, {"reachable", seen.reachable}});
    }
}

std::map<std::string, Preferences::Value> ReadPreferencesFile(const std::string& path)
{
    const Json object = ParseJson(ReadFile(path).value_or(""));
    if (!object.is_object())
        throw std::runtime_error(path + " does not hold a JSON object");
    std::map<std::string, Preferences::Value> values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_number_integer())
            values[key] = SaturateToInt(value.get<double>());
        else if (value.is_number())
            values[key] = value.get<float>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else
            throw std::runtime_error(fmt::format("{}: \"{}\" is neither a number nor a text", path, key));
    }
    return values;
}

} // namespace liftora

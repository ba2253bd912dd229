/*
 * Reads files below the application's asset folder as text, JSON or lists of names. The JSON
 * reader builds on the text reader, and `Setting` on the JSON reader, so a missing file surfaces
 * as the same exception at each level.
 */
#include "engine/storage/Assets.h"

#include "engine/core/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonField.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

namespace {

std::string FullPath(std::string_view path)
{
    return fmt::format("{}/{}", Application::Current().AssetFolder(), path);
}

} // namespace

bool Assets::Exists(std::string_view path)
{
    std::error_code ignored;
    // False for a folder, and also when the path cannot be examined, since the error goes to
    // `ignored` instead of being thrown.
    return std::filesystem::is_regular_file(FullPath(path), ignored);
}

std::string Assets::ReadText(std::string_view path)
{
    auto text = ReadFile(FullPath(path));
    if (!text)
        throw std::runtime_error(fmt::format("{}: cannot be read", FullPath(path)));
    return std::move(*text);
}

Json Assets::ReadJson(std::string_view path)
{
    try {
        return Json::parse(ReadText(path));
    } catch (const Json::exception& error) {
        // Parser errors lack the file's name, so it is added here. The exception from `ReadText`
        // is of another type and passes through unchanged.
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

std::vector<std::string> Assets::ReadTextList(std::string_view path)
{
    return JsonField::FromAsset(std::string(path)).As<std::vector<std::string>>();
}

std::optional<std::vector<std::string>> Assets::List(std::string_view folder)
{
    std::error_code error;
    const std::filesystem::directory_iterator files(FullPath(folder), error);
    if (error)
        return std::nullopt;
    std::vector<std::string> names;
    for (const auto& file : files) {
        // Only the last extension goes: "a.b.json" becomes "a.b". Files that differ only in
        // extension give the same name twice.
        if (file.is_regular_file())
            names.push_back(file.path().stem());
    }
    // Directory iteration has no specified order.
    std::ranges::sort(names);
    return names;
}

std::string Setting(std::string_view key)
{
    // The file is read and parsed again on each call.
    const Json settings = Assets::ReadJson("settings.json");
    const auto value = settings.find(std::string(key));
    // `find` also gives `end` when the file's top level is not an object, so that case throws here
    // too.
    if (value == settings.end() || !value->is_string())
        throw std::runtime_error(fmt::format("settings.json: \"{}\" must be a text", key));
    return *value;
}

} // namespace engine

/*
 * Reads and writes files by path or by a name within the data folder, loads assets by type, and
 * derives names and ids from paths. SaveData and LoadData are a pair: both add the same extension,
 * resolve the name through FileNameToPath and use CBOR. Writes pass through one helper that makes
 * the folder first; its failure becomes a status in Save and an exception in SaveItemJson and
 * SaveData.
 */
#include "game/data/files/FileExtend.h"

#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace liftora {
namespace {

namespace fs = std::filesystem;

constexpr const char* DataExtension = ".gd";

bool Write(const std::string& path, std::string_view contents)
{
    std::error_code ignored; // A folder that could not be made fails the write.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    return ReplaceFile(path, contents);
}

void WriteOrThrow(const std::string& path, std::string_view contents)
{
    if (!Write(path, contents))
        throw std::runtime_error("Cannot write " + path);
}

} // namespace

std::string FileExtend::FileNameToPath(std::string_view fileName)
{
    const std::string& folder = Application::Current().DataFolder();
    const fs::path name = fs::path(fileName).lexically_normal();
    // Normalizing folds inner steps, so "a/../../b" has become "../b" and a look at the first step
    // is enough. The test for an empty name must come before that look, since an empty path has no
    // first step.
    if (folder.empty() || name.empty() || name.is_absolute() || name == "." || *name.begin() == ".."
        || fileName.find('\0') != std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a name within the data folder", fileName));
    return fs::path(folder) / name;
}

void FileExtend::Delete(const std::string& path)
{
    std::error_code ignored;
    if (fs::is_regular_file(path, ignored))
        fs::remove(path, ignored);
}

void FileExtend::DeleteData(std::string_view fileName)
{
    try {
        Delete(FileNameToPath(fileName));
    } catch (const std::invalid_argument& refusal) {
        Log::Warning("[DeleteData] {}", refusal.what());
    }
}

std::string FileExtend::HideUrl(std::string_view url)
{
    constexpr int ShownSteps = 3;

    auto slashes = std::ranges::count(url, '/');
    if (slashes < ShownSteps - 1)
        return "";
    // Drops leading steps until two slashes are left: "a/b/c/d/e" has four, loses "a/" and "b/",
    // and ends as "c/d/e".
    for (; slashes >= ShownSteps; --slashes)
        url.remove_prefix(url.find('/') + 1);
    return std::string(url);
}

void FileExtend::Save(const std::function<void(FileStatus)>& status, const std::string& path, const Bytes& fileBytes)
{
    FileStatus outcome = FileStatus::Fail;
    // An empty path reports Fail, while a write that did not succeed reports NotFound.
    if (!path.empty())
        outcome
            = Write(path, std::string(fileBytes.begin(), fileBytes.end())) ? FileStatus::Success : FileStatus::NotFound;
    if (status)
        status(outcome);
}

void FileExtend::SaveItemJson(const Json& data, const std::string& path)
{
    constexpr int Indent = 4;
    // The replace handler puts a substitute character for invalid UTF-8, where the default one
    // would throw.
    WriteOrThrow(path, data.dump(Indent, ' ', false, Json::error_handler_t::replace));
}

void FileExtend::SaveData(const std::string& fileName, const Json& data)
{
    const std::string path = FileNameToPath(fileName + DataExtension);
    std::string bytes;
    Json::to_cbor(data, bytes);
    WriteOrThrow(path, bytes);
    Log::Info("[SaveData] Done: {} {} {}", fileName, Clock::Now().ToString(), path);
}

Json FileExtend::LoadData(const std::string& fileName)
{
    const std::string bytes = ReadFile(FileNameToPath(fileName + DataExtension)).value_or("");
    // Strict and without exceptions: empty input, damaged data or trailing bytes give a discarded
    // value, which becomes null below.
    Json data = Json::from_cbor(bytes, true, false);
    return data.is_discarded() ? Json() : std::move(data);
}

void FileExtend::LoadResource(const std::string& name, std::optional<std::string>& text)
{
    // A missing asset leaves the optional empty, which DOLoadRes reports as NotFound.
    if (Assets::Exists(name))
        text = Assets::ReadText(name);
}

void FileExtend::LoadResource(const std::string& name, std::optional<Bytes>& bytes)
{
    std::optional<std::string> text;
    LoadResource(name, text);
    if (text)
        bytes.emplace(text->begin(), text->end());
}

void FileExtend::LoadResource(const std::string& name, std::optional<AudioClip>& clip)
{
    clip = AudioClip::Find(name);
}

void FileExtend::LoadResource(const std::string& name, std::optional<Sprite>& picture)
{
    if (Sprite(name).Exists())
        picture = name;
}

std::string FileUtils::GetNameByPath(std::string_view pathOrUrl)
{
    constexpr const char* Blanks = " \t\r\n";

    std::string_view name = pathOrUrl.substr(pathOrUrl.rfind('/') + 1);
    if (name.find('.') == std::string_view::npos)
        return "";
    // The name holds a "." by now, so a character that is not blank is always found here.
    name.remove_prefix(name.find_first_not_of(Blanks));
    name = name.substr(0, name.find('.'));
    return std::string(name.substr(0, name.find_last_not_of(Blanks) + 1));
}

std::string FileUtils::GetIdByPath(std::string_view pathOrUrl)
{
    constexpr std::string_view SpacedDash = " - ";

    std::string id = GetNameByPath(pathOrUrl);
    // Spaced dashes go first, so that "a - b" becomes "a_b"; the single replacements below would
    // make it "a___b".
    for (std::size_t at = 0; (at = id.find(SpacedDash, at)) != std::string::npos;)
        id.replace(at, SpacedDash.size(), "_");
    std::ranges::replace(id, '-', '_');
    std::ranges::replace(id, ' ', '_');
    return id;
}

} // namespace liftora

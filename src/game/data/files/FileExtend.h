#pragma once

#include "engine/storage/Json.h"
#include "engine/world/AudioSource.h"
#include "game/Engine.h"

namespace liftora {

enum class FileStatus { Fail = -1, Download, Success, TimeOut, NoInternet, NotFound, Exception };

/// Files in the data folder, and resources loaded in the background. A write replaces a file whole or not at all.
class FileExtend : public Component {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ProcessChangedDelegate = Signal<float>;

    static inline Ref<FileExtend> instance;
    static inline PerRun<ProcessChangedDelegate> OnProcessChanged;

    /// Throws for a name that would lead out of the data folder.
    static std::string FileNameToPath(std::string_view fileName);
    /// Ignores every failure, like the next.
    static void Delete(const std::string& path);
    static void DeleteData(std::string_view fileName);
    /// The last three steps of an address, for the log.
    static std::string HideUrl(std::string_view url);

    /// Makes the file's folder when it is missing.
    static void Save(const std::function<void(FileStatus)>& status, const std::string& path, const Bytes& fileBytes);
    /// Indented for reading. Throws when it cannot be written, like the next.
    static void SaveItemJson(const Json& data, const std::string& path);
    /// As "<fileName>.gd" in the data folder, in a binary form that describes itself.
    static void SaveData(const std::string& fileName, const Json& data);
    /// Null when the file is missing or unreadable.
    static Json LoadData(const std::string& fileName);

    /// Loads a text, bytes, a sound or a picture from the assets and gives it to `result` in a later frame.
    template <class T>
    static Routine DOLoadRes(Callback<std::optional<T>, FileStatus> result, std::string fileName)
    {
        std::optional<T> asset;
        if constexpr (requires { LoadResource(fileName, asset); }) {
            co_await NextFrame();
            LoadResource(fileName, asset);
            result(asset, asset ? FileStatus::Success : FileStatus::NotFound);
        } else {
            result(asset, FileStatus::Fail);
            co_return;
        }
    }

private:
    void Awake() override { instance = this; }

    static void LoadResource(const std::string& name, std::optional<std::string>& text);
    static void LoadResource(const std::string& name, std::optional<Bytes>& bytes);
    static void LoadResource(const std::string& name, std::optional<AudioClip>& clip);
    static void LoadResource(const std::string& name, std::optional<Sprite>& picture);
};

/// Names and ids from the last step of a path or address.
struct FileUtils {
    /// What comes before its first "."; empty when it has none.
    static std::string GetNameByPath(std::string_view pathOrUrl);
    /// The name with "_" for its dashes and spaces.
    static std::string GetIdByPath(std::string_view pathOrUrl);
};

} // namespace liftora

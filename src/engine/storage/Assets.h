#pragma once

#include "engine/storage/Json.h"

namespace engine {

/// The files under the asset folder, by their paths within it.
class Assets {
public:
    static bool Exists(std::string_view path);
    /// Throws, naming the file, when it cannot be read.
    static std::string ReadText(std::string_view path);
    /// Throws, naming the file and the place, when it is not JSON.
    static Json ReadJson(std::string_view path);
    /// A JSON file that holds a list of texts. Throws, naming the file and the item, when it is anything else.
    static std::vector<std::string> ReadTextList(std::string_view path);
    /// The files straight inside `folder`, sorted, without folder or extension. None when there is no such folder.
    static std::optional<std::vector<std::string>> List(std::string_view folder);
};

/// A text of "settings.json", where keys, ad unit ids, hosts and links are kept. Throws when there is no such key.
std::string Setting(std::string_view key);

} // namespace engine

/*
 * Reads a file whole into a string, and replaces one by writing a draft beside it that is then
 * renamed over it.
 */
#include "engine/storage/Files.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace engine {

namespace {
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
} // namespace

std::optional<std::string> ReadFile(const std::string& path)
{
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string contents;
    char block[8192];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        contents.append(block, count);
    // A count of 0 ends the loop at the end of the file and on an error alike, so without this a
    // partial read would pass for the whole.
    if (std::ferror(file.get()))
        return std::nullopt;
    return contents;
}

bool ReplaceFile(const std::string& path, std::string_view contents)
{
    const std::string draft = path + ".new";
    const File file(std::fopen(draft.c_str(), "wb"), std::fclose);
    if (!file)
        return false;
    // The order matters: the bytes reach the disk before the rename gives them the real name, so a
    // crash leaves either the old contents or the new.
    const bool replaced
        = (contents.empty() || std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size())
        && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0
        && std::rename(draft.c_str(), path.c_str()) == 0;
    if (!replaced)
        std::remove(draft.c_str());
    return replaced;
}

} // namespace engine

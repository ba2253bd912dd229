/*
 * Resolves a sprite's path to SVG text, preferring a drawing function registered in code to an
 * asset file of the same path.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Assets.h"

#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

PerRun<std::unordered_map<std::string, std::function<std::string()>>> defined;
PerRun<std::unordered_set<std::string>> checked;

std::string FileOf(const std::string& path)
{
    return "sprites/" + path + ".svg";
}

} // namespace

// A second definition under the same path replaces the first.
void Sprite::Define(std::string path, std::function<std::string()> draw)
{
    (*defined)[std::move(path)] = std::move(draw);
}

bool Sprite::Exists() const
{
    return defined->contains(path) || Assets::Exists(FileOf(path));
}

void Sprite::Check() const
{
    // The insert succeeds only the first time, so a path costs one existence test however often it
    // is checked.
    if (*this && checked->insert(path).second && !Exists())
        Log::Fault("there is no sprite \"{}\"", path);
}

std::string Sprite::Svg() const
{
    Check();
    if (const auto draw = defined->find(path); draw != defined->end())
        return draw->second();
    return Exists() ? Assets::ReadText(FileOf(path)) : std::string();
}

} // namespace engine

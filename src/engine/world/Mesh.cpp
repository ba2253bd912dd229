/*
 * Builds the mesh of each key on its first `Get` and keeps it in a process-wide table.
 */
#include "engine/world/Mesh.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace engine {

struct MeshSource::Entry {
    std::function<Mesh()> build;
    std::optional<Mesh> mesh;
};

MeshSource::MeshSource(const std::string& key, std::function<Mesh()> build)
{
    static std::map<std::string, Entry> entries;
    // For a known key the new `build` is ignored. Map entries never move, so `entry` stays valid
    // as others are added.
    const auto [place, isNew] = entries.try_emplace(key);
    entry = &place->second;
    if (isNew)
        entry->build = std::move(build);
}

const Mesh& MeshSource::Get() const
{
    if (!entry)
        throw std::logic_error("The mesh source is empty");
    if (!entry->mesh)
        entry->mesh = entry->build();
    return *entry->mesh;
}

} // namespace engine

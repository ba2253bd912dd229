/*
 * Maps paths to builders, and makes an object by handing the builder to `Scenes::Build`.
 */
#include "engine/core/Template.h"

#include "engine/core/PerRun.h"

#include <map>
#include <stdexcept>

namespace engine {

namespace {
PerRun<std::map<std::string, Builder>> builders;
} // namespace

void Template::Register(std::string path, Builder builder)
{
    (*builders)[std::move(path)] = std::move(builder);
}

bool Template::Exists() const
{
    return builders->contains(path);
}

Object& Template::Create(Object& parent) const
{
    const auto builder = builders->find(path);
    if (builder == builders->end())
        throw std::runtime_error("there is no template \"" + path + "\"");
    // For "UI/PopupSetting" the name starts at 3; without a slash, `npos + 1` wraps to 0 and keeps
    // the whole path.
    return Scenes::Build(parent, path.substr(path.rfind('/') + 1), builder->second);
}

} // namespace engine

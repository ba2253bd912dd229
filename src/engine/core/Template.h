#pragma once

#include "engine/core/Scenes.h"

namespace engine {

/// Names a registered builder by its resource path, such as "UI/PopupSetting". Making an object from a path that
/// nobody registered throws, which the runtime counts as a fault.
class Template {
public:
    static void Register(std::string path, Builder builder);

    Template() = default;
    Template(std::string path)
        : path(std::move(path))
    {
    }
    Template(const char* path)
        : path(path)
    {
    }

    const std::string& Path() const { return path; }
    bool Exists() const;
    /// Whether it names anything.
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Template&) const = default;

    /// A new object, named after the last step of the path unless its builder names it.
    Object& Create(Object& parent) const;
    /// The same, at the top of the active scene.
    Object& Create() const { return Create(Scenes::ActiveRoot()); }
    template <class T>
    T& Create(Object& parent) const
    {
        return Create(parent).Require<T>();
    }

private:
    std::string path;
};

} // namespace engine

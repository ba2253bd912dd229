#pragma once

#include <functional>
#include <string>

namespace engine {

/// Names a picture: the file "sprites/<path>.svg" among the assets, or an SVG that code has defined under that path.
/// The SVG's own size is in canvas units. With `data-slice="left top right bottom"` on its root it is nine-sliced.
/// Materials use sprites as their textures.
class Sprite {
public:
    /// `draw` gives the SVG's text. It is only called when the picture is first shown.
    static void Define(std::string path, std::function<std::string()> draw);

    Sprite() = default;
    Sprite(std::string path)
        : path(std::move(path))
    {
    }
    Sprite(const char* path)
        : path(path)
    {
    }

    const std::string& Path() const { return path; }
    /// Whether it names anything.
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Sprite&) const = default;

    bool Exists() const;
    /// Logs a fault, once for each path, when it names a picture that does not exist.
    void Check() const;
    /// Empty when it does not exist.
    std::string Svg() const;

private:
    std::string path;
};

} // namespace engine

#pragma once

#include "scenes/models/Decals.h"

/// The geometry of the gym's room.
namespace liftora::room {

inline constexpr float HalfWidth = 10.6f;
inline constexpr float BackZ = 8;
inline constexpr float FrontZ = -8;
inline constexpr float WallHeight = 12;
inline constexpr float DadoHeight = 1.25f;

inline constexpr std::uint32_t Ink = 0x2b2140, White = 0xfffaf0, Red = 0xf0484f, Yellow = 0xffc533, Green = 0x4fd675,
                               Blue = 0x3fa9f5, Violet = 0x8370ee, DeepViolet = 0x5a45bf, Slate = 0x4a4468,
                               Steel = 0xcfd3e6, Wood = 0xc98a52, DarkWood = 0x93603a, Rust = 0xa8674f;

// The layers of what is painted on the walls.
inline constexpr int FreshPaintLayer = 6, ChristmasPaintLayer = 12, HangingLayer = 18;

/// What stands by a wall is built with the wall in the xy plane and the room towards -z, then put against it.
enum class Wall { Back, Left, Right };
Shape Against(Wall wall, Shape shape);
/// What `build` makes for a wall of the given length, on each of the three.
Shape OnEveryWall(const std::function<Shape(float length)>& build);

/// One mesh. Things that are far apart are separate pieces, so that those out of view cost nothing.
struct Piece {
    std::string name;
    std::function<Shape()> build;
};
using Furniture = std::vector<Piece>;

struct Part {
    std::string name;
    Vec3 viewedFrom;
    Furniture shabby;
    Furniture shining;
};

/// In the order in which they are done up.
std::vector<Part> Parts();
Part FloorPart();
Part WeightsPart();
Part BoxingPart();
Part WindowsPart();
Part WallsPart();

Shape BareWalls();
Shape Floorboards();
Furniture Greenery();

Furniture ChristmasDress();
Shape PineTree();
/// One of the two sets that blink in turn.
Shape TreeLights(int set);

} // namespace liftora::room

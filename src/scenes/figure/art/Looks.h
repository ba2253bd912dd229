#pragma once

#include "scenes/figure/Palette.h"

/// The colours behind the pictures and textures that the catalogs name. A figure and its portrait share them.
namespace liftora::looks {

struct HairLook {
    int model;
    Palette colors; ///< The trim is a band or tie.
};

/// From soft to sculpted: a customer tans as he trains. The trim is the nose.
inline constexpr std::array<Palette, 3> LightSkins{{
    {0xffd3b0, 0xffb79a, 0xe8ad88},
    {0xfbbf92, 0xf5a67e, 0xdf9a70},
    {0xf2aa72, 0xe8925f, 0xd08552},
}};
inline constexpr std::array<Palette, 3> DarkSkins{{
    {0xb5794f, 0xa56540, 0x93593a},
    {0xa96c42, 0x985936, 0x854d30},
    {0x9e5f36, 0x8a4c2c, 0x784127},
}};

inline constexpr std::array<HairLook, 16> Hairs{{
    {0, {0x7a4526}},
    {1, {0x3d3158}},
    {2, {0xf0484f}},
    {3, {0xffd04d}},
    {4, {0x3d3158, 0xf0484f}},
    {5, {0x3d3158}},
    {6, {0xe8792e, 0x3fa9f5}},
    {7, {0x5b3524}},
    {0, {0xe4e2f0}},
    {3, {0x3fa9f5}},
    {1, {0xe8792e}},
    {2, {0x4fd675}},
    {4, {0xe4e2f0, 0x8370ee}},
    {5, {0xffd04d}},
    {6, {0x3d3158, 0xf0484f}},
    {7, {0xb56cf0}},
}};

/// By beard model: full, handlebar, goatee, long, chin strap, mutton chops.
inline constexpr std::array<Palette, 6> Beards{
    {{0xe8792e}, {0x5b3524}, {0x3d3158}, {0xe4e2f0}, {0x3d3158}, {0xffd04d}}};

inline constexpr std::array<Palette, 10> Clothes{{
    {0xf0484f},
    {0x4fd675},
    {0x453d63, 0xf0484f},
    {0x3fa9f5},
    {0xff8a3d},
    {0xffc533, 0x453d63},
    {0x8370ee},
    {0x21c4b5, 0xffc533},
    {0xff7eb6},
    {0x2f5fd0, 0xffc533},
}};

/// All five items of a customer match: rookie, ocean, jungle, sunset, royal, desert, arctic, neon, inferno, golden.
inline constexpr std::array<Palette, 10> Equipment{{
    {0x21c4b5, 0xffe9a8, 0x138a86},
    {0x3fa9f5, 0xffc533, 0x2473c2},
    {0x4fbf4a, 0x7a4526, 0x2a8a3c},
    {0xff7e6b, 0xffe066, 0xd6478a},
    {0x8370ee, 0xffc533, 0x5a45bf},
    {0xe8b86d, 0xb32a3d, 0xb9803a},
    {0xe9f3ff, 0x3fa9f5, 0x2473c2},
    {0xb4f53c, 0xff4fc3, 0x5fa81f},
    {0x453d63, 0xff6a2e, 0xf0484f},
    {0xffc533, 0xfffaf0, 0xd98a12},
}};

} // namespace liftora::looks

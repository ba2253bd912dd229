#pragma once

#include "scenes/figure/meshes/Build.h"

/// The shapes that a figure is put together from, each in the skeleton's rest pose.
namespace liftora::meshes {

inline constexpr int HairModels = 8;
inline constexpr int BeardModels = 6;

/// Skin and face.
Shape Body(const Build& build);

Shape Hair(const Build& build, int model);
Shape Ponytail(const Build& build);
Shape Beard(const Build& build, int model);

// What a customer arrives in.
Shape Shorts(const Build& build);
Shape Sneakers(const Build& build);

// Equipment.
Shape Trunks(const Build& build);
Shape HighTops(const Build& build);
Shape TrainingGloves(const Build& build);
Shape CapButton(const Build& build);
Shape Cap(const Build& build);
Shape Headphones(const Build& build);

Shape BoxingGloves(const Build& build);
Shape NoelHat(const Build& build);
// Trimmings of the stitched outfits.
Shape Headband(const Build& build);
Shape KneeBands(const Build& build);
Shape Watch(const Build& build);

/// For trainers and spectators.
Shape Shirt(const Build& build);
Shape Whistle(const Build& build);

} // namespace liftora::meshes

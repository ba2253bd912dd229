#pragma once

namespace liftora {

/// The templates that `ItemDatabase` names: each is one garment on a skeleton of its own, ready to be stitched onto a
/// figure.
void RegisterOutfits();

} // namespace liftora

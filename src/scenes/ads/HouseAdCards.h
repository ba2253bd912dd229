#pragma once

namespace liftora {

/// The templates of the game's own advertisements.
void RegisterHouseAds();

} // namespace liftora

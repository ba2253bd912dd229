#pragma once

namespace liftora {

/// The comic's scene, its pages and its pictures.
void RegisterStory();

} // namespace liftora

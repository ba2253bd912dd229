#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {

struct Particle {
    Vec3 position{0}; ///< In the space of the system's object.
    Vec3 velocity{0};
    float age = 0, lifetime = 1;
    float size = 1; ///< Width; the height follows the sprite's shape.
    float angle = 0, spin = 0;
    Color color;
};

/// Throws sprites about. Under a canvas they are drawn with the interface, in tree order; elsewhere in the world,
/// facing the camera. `Play` and `Stop` also reach the systems on child objects.
class ParticleSystem : public Component {
public:
    Sprite sprite;
    bool playOnEnable = false;
    bool alignToVelocity = false; ///< Turns each sprite's +x along its motion on the screen.
    Signal<> stopped; ///< The last particle has died.

    void Play();
    /// Emits no more; with `clear`, the living particles go too.
    void Stop(bool clear = false);
    bool IsPlaying() const;

    /// The living particles, with their sizes and colours as they are to be drawn.
    std::vector<Particle>& Particles();
};

} // namespace engine

#pragma once

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"

namespace engine {

struct Particle {
    Vec3 position{0}; ///< In the space of the system's object.
    Vec3 velocity{0};
    float age = 0, lifetime = 1;
    float size = 1; ///< Width; the height follows the sprite's shape.
    float angle = 0, spin = 0;
    Color color;
    float birthSize = 1;
    Color birthColor;
};

/// When, where and how particles are born, and what becomes of them. Lengths are in the space of the system's object,
/// times in seconds.
struct Emitter {
    /// Each particle draws its own value between the two.
    struct Range {
        Range(float value)
            : Range(value, value)
        {
        }
        Range(float min, float max)
            : min(min)
            , max(max)
        {
        }

        float min, max;
    };
    struct Burst {
        float time;
        int count;
    };
    enum class Shape {
        Sphere, ///< Outwards in every direction, from `radius`.
        Circle, ///< Outwards in the xy plane, from `radius`: for the interface.
        Disc, ///< Outwards in the xz plane, from `radius`: along a floor.
        Box, ///< From anywhere within `box`, along `direction` give or take `spread`.
    };

    float duration = 1; ///< Of one round of emitting.
    bool loops = false;
    float rate = 0; ///< Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 500;

    Shape shape = Shape::Sphere;
    Range radius = 0;
    Vec3 box{0}; ///< Whole size.
    Vec3 direction{0, 1, 0};
    float spread = 0; ///< Degrees. It stays in the xy plane when the box has no depth.

    Range lifetime = 1, speed = 1, size = 1, angle = 0, spin = 0;
    std::vector<Color> colors; ///< Each particle takes one; white when there are none.

    Vec3 gravity{0};
    float drag = 0; ///< The rate at which speed decays.
    std::vector<float> sizeOverLife; ///< Evenly spaced factors, from birth to death.
    std::vector<Color> colorOverLife; ///< The same, for the colour.
    TimeBase timeBase = TimeBase::Game;
};

/// Throws sprites about. Under a canvas they are drawn with the interface, in tree order; elsewhere in the world,
/// facing the camera. `Play` and `Stop` also reach the systems on child objects. It costs nothing while stopped.
class ParticleSystem : public Component {
public:
    Sprite sprite;
    Emitter emitter;
    bool playOnEnable = false;
    bool alignToVelocity = false; ///< Turns each sprite's +x along its motion on the screen.
    bool drawnInFront = false; ///< In the world: no mesh hides it.
    Signal<> stopped; ///< The last particle has died.

    /// Starts a round of emitting; the living particles stay.
    void Play();
    /// Emits no more; with `clear`, the living particles go too.
    void Stop(bool clear = false);
    bool IsPlaying() const { return emitting || !particles.empty(); }

    /// The living particles, with their sizes and colours as they are to be drawn.
    std::vector<Particle>& Particles() { return particles; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    Routine Run();
    void Emit(float seconds);
    void Spawn(int count);
    void Launch(Particle& particle);
    void Move(float seconds);
    float Draw(Emitter::Range range) { return random.Range(range.min, range.max); }

    std::vector<Particle> particles;
    RandomStream random;
    Task running;
    float clock = 0; ///< Seconds into the round.
    float owed = 0; ///< The fraction of a particle that the rate has not yet paid out.
    bool emitting = false;
};

} // namespace engine

/*
 * Simulates particles on the CPU, one routine for each playing system. `Begin` resets the round
 * and starts `Run`, which each frame emits new particles, then moves and ages them all, until
 * emitting has ended and none are left. `Emit` decides how many are born, `Spawn` enforces the
 * limit and draws their random values, and `Launch` sets position and velocity from the shape.
 * Disabling ends the routine and drops the particles without sending `stopped`.
 */
#include "engine/world/ParticleSystem.h"

#include "engine/core/PerRun.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Gives each play its own pattern without touching the game's randomness.
PerRun<RandomStream> seeds;

template <class T>
T Along(const std::vector<T>& keys, float life, T whenEmpty)
{
    if (keys.empty())
        return whenEmpty;
    // Keys {0, 1, 0} at life 0.75 give place 1.5, halfway between the last two: 0.5. The clamp
    // covers a particle that has outlived its time within this step.
    const float place = Clamp01(life) * float(keys.size() - 1);
    const auto before = std::size_t(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - float(before));
}

} // namespace

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Owner().AllInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop(bool clear)
{
    for (ParticleSystem* system : Owner().AllInChildren<ParticleSystem>()) {
        system->emitting = false;
        if (clear)
            system->particles.clear();
    }
}

void ParticleSystem::OnEnable()
{
    if (playOnEnable)
        Begin();
}

void ParticleSystem::OnDisable()
{
    running.Stop();
    emitting = false;
    particles.clear();
}

void ParticleSystem::Begin()
{
    if (!Owner().IsActive() || !IsEnabled())
        return;
    random = RandomStream(seeds->Next());
    clock = owed = 0;
    emitting = true;
    // A routine still moving old particles simply carries on; a second one would move everything
    // twice a frame.
    if (!running)
        running = StartRoutine(Run());
}

Routine ParticleSystem::Run()
{
    do {
        co_await NextFrame();
        const float seconds = Time::Delta(emitter.timeBase);
        if (emitting)
            Emit(seconds);
        Move(seconds);
    } while (IsPlaying());
    // Cleared before the signal, so that a listener which calls `Play` gets a new routine.
    running = {};
    stopped();
}

void ParticleSystem::Emit(float seconds)
{
    const float end = clock + seconds;
    for (const Emitter::Burst& burst : emitter.bursts) {
        // The window includes its start but not its end, so a burst on the border of two frames
        // fires once: at 0.25 it belongs to the frame from 0.25 to 0.5, not the one before.
        if (burst.time >= clock && burst.time < end)
            Spawn(burst.count);
    }
    // At a rate of 10, a frame of 0.25 s owes 2.5: two are born and 0.5 carries over, so the next
    // such frame gives three. The `min` limits one long frame to a single round's worth.
    owed += emitter.rate * std::min(seconds, emitter.duration);
    Spawn(int(owed));
    owed -= std::floor(owed);

    clock = end;
    if (clock > emitter.duration) {
        clock = 0;
        emitting = emitter.loops;
    }
}

void ParticleSystem::Spawn(int count)
{
    // Room may be zero or negative if `maxParticles` was lowered while particles live; the loop
    // then does nothing.
    for (count = std::min(count, emitter.maxParticles - int(particles.size())); count > 0; --count) {
        Particle& particle = particles.emplace_back();
        Launch(particle);
        particle.lifetime = Draw(emitter.lifetime);
        particle.birthSize = Draw(emitter.size);
        particle.angle = Draw(emitter.angle);
        particle.spin = Draw(emitter.spin);
        if (!emitter.colors.empty())
            particle.birthColor = emitter.colors[random.Range(0, int(emitter.colors.size()))];
    }
}

void ParticleSystem::Launch(Particle& particle)
{
    const float turn = random.Range(0.0f, 2 * Pi);
    Vec3 heading(std::cos(turn), std::sin(turn), 0);
    switch (emitter.shape) {
    case Emitter::Shape::Sphere: {
        const float z = random.Range(-1.0f, 1.0f);
        // Drawing z evenly and shrinking the circle to match spreads headings evenly over the
        // sphere and keeps them of length 1: z 0.6 leaves a circle of 0.8.
        heading = Vec3(Vec2(heading) * std::sqrt(1 - z * z), z);
        break;
    }
    case Emitter::Shape::Circle:
        break;
    case Emitter::Shape::Disc:
        std::swap(heading.y, heading.z);
        break;
    case Emitter::Shape::Box: {
        const float tilt = Draw({-emitter.spread, emitter.spread});
        // Leaning about x would tip the heading out of the xy plane, so a flat box does without
        // it.
        const float lean = emitter.box.z > 0 ? Draw({-emitter.spread, emitter.spread}) : 0;
        heading = FromEuler({lean, 0, tilt}) * emitter.direction;
        for (int axis = 0; axis < 3; ++axis)
            particle.position[axis] = Draw({-0.5f, 0.5f}) * emitter.box[axis];
        break;
    }
    }
    particle.position += heading * Draw(emitter.radius);
    particle.velocity = heading * Draw(emitter.speed);
}

void ParticleSystem::Move(float seconds)
{
    // Exponential decay makes the drag independent of frame length: two steps of 0.25 s keep the
    // same share of speed as one of 0.5 s.
    const float keep = std::exp(-emitter.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keep + emitter.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        const float life = particle.age / particle.lifetime;
        particle.size = particle.birthSize * Along(emitter.sizeOverLife, life, 1.0f);
        particle.color = particle.birthColor * Along(emitter.colorOverLife, life, colors::White);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

} // namespace engine

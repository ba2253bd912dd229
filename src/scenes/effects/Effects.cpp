/*
 * Turns an object into a particle effect by filling in emitter settings. AddSystem puts the main
 * system on the object, and AddLayer hangs further systems under it as children that copy its
 * start mode, its clock and whether it is drawn in front. Those settings must therefore stand on
 * the main system before a layer is added. Flash, Scatter and TossedBills return plain emitter
 * values, which a caller may still change before passing them on. In the layered effects that end,
 * the main system has the longest-lived particles or the longest duration, so that it stops last.
 */
#include "scenes/effects/Effects.h"

namespace liftora::effects {

namespace {

using Shape = Emitter::Shape;

constexpr Color Gold = Color::Hex(0xffc533);
constexpr Color Cream = Color::Hex(0xfff3b8);
// Fireworks picks from this list by index, one colour for each of its six places, so a shorter
// list would repeat colours there.
const std::vector<Color> Festive{
    Gold, Color::Hex(0xf0484f), Color::Hex(0x3fa9f5), Color::Hex(0x4fd675), Color::Hex(0xff8ad8), Color::Hex(0x9d8cff)};
// Three equal keys hold the full colour; the fade happens only on the way to the last one.
const std::vector<Color> FadeLate{colors::White, colors::White, colors::White, colors::Clear};
const std::vector<Color> FadeInAndOut{colors::Clear, colors::White, colors::White, colors::Clear};
const std::vector<float> PopAndShrink{0.4f, 1, 0.9f, 0.6f, 0};
const std::vector<float> Swell{0.25f, 0.7f, 0.9f, 1};

enum class Starts { WhenPlayed, WhenEnabled };

// The time base of the emitter passed in is overwritten with real time, so an effect on game time
// has to set it on the returned system, as HitSparks does. The sprite is a bare name: "star"
// becomes "effects/star".
ParticleSystem& AddSystem(Object& object, const char* sprite, Starts starts, Emitter emitter)
{
    auto& system = object.Add<ParticleSystem>();
    system.sprite = std::string("effects/") + sprite;
    system.emitter = std::move(emitter);
    system.emitter.timeBase = TimeBase::Real;
    system.playOnEnable = starts == Starts::WhenEnabled;
    // The component has already been added when playOnEnable is set, so an effect that plays on
    // enabling is also started here by hand.
    if (system.playOnEnable)
        system.Play();
    return system;
}

/// A further kind of particle, drawn over those of `effect` and started along with them.
ParticleSystem& AddLayer(ParticleSystem& effect, const char* sprite, Emitter emitter)
{
    const Starts starts = effect.playOnEnable ? Starts::WhenEnabled : Starts::WhenPlayed;
    ParticleSystem& layer = AddSystem(effect.Owner().AddChild(sprite), sprite, starts, std::move(emitter));
    // Copied once, at this moment: a later change to these settings of the main system does not
    // reach the layer. Aligning to velocity is not copied, so a layer of streaks sets it for
    // itself.
    layer.emitter.timeBase = effect.emitter.timeBase;
    layer.drawnInFront = effect.drawnInFront;
    return layer;
}

/// One sprite that swells where it is and fades.
Emitter Flash(float size, float seconds, Color color)
{
    // Swell begins at a quarter of the size, so the ring of 4.6 in UpgradeBurst opens at 1.15 and
    // reaches 4.6 as it dies.
    return {.duration = 0.05f,
        .bursts = {{0, 1}},
        .lifetime = seconds,
        .speed = 0,
        .size = size,
        .colors = {color},
        .sizeOverLife = Swell,
        .colorOverLife = FadeLate};
}

/// Sprites that fly out as far as `reach` and shrink away.
Emitter Scatter(int count, float reach, float size, float seconds, std::vector<Color> colors)
{
    // Ties speed to lifetime, so that changing the seconds keeps the reach. Under a drag
    // proportional to speed, a particle starting at reach * drag covers reach * (1 - e^-3), about
    // 95% of the reach, in its life. For a reach of 3 and 0.55 seconds the drag is 5.45 and the
    // speeds run from 9 to 16.4.
    const float drag = 3 / seconds;
    return {.duration = 0.05f,
        .bursts = {{0, count}},
        .shape = Shape::Circle,
        .radius = reach * 0.15f,
        .lifetime = {seconds * 0.75f, seconds},
        .speed = {reach * drag * 0.55f, reach * drag},
        .size = {size * 0.6f, size},
        .spin = {-200, 200},
        .colors = std::move(colors),
        .drag = drag,
        .sizeOverLife = PopAndShrink};
}

Emitter TossedBills(int count, Emitter::Range speed)
{
    // The limit of 40 holds eight bursts of five bills, for plays that follow one another before
    // the first bills are gone.
    return {.duration = 0.05f,
        .bursts = {{0, count}},
        .maxParticles = 40,
        .shape = Shape::Box,
        .box = {40, 20, 0},
        .spread = 50,
        .lifetime = {0.6f, 0.85f},
        .speed = speed,
        .size = {42, 58},
        .angle = {-40, 40},
        .spin = {-220, 220},
        .gravity = {0, -950, 0},
        .drag = 1.2f,
        .sizeOverLife = {0.5f, 1, 1, 1, 0.7f},
        .colorOverLife = FadeLate};
}

} // namespace

ParticleSystem& UpgradeBurst(Object& object)
{
    // Sizes here count in units of the object's scale: at 35, a reach of 3 is 105 canvas units and
    // the ring of 4.6 is 161. The stars live longest, 0.55 seconds against 0.4 and 0.3 for the
    // layers.
    auto& effect = AddSystem(object, "star", Starts::WhenPlayed, Scatter(8, 3, 1.05f, 0.55f, {Gold, Cream}));
    AddLayer(effect, "ring", Flash(4.6f, 0.3f, colors::White));
    AddLayer(effect, "twinkle", Scatter(6, 2.2f, 0.9f, 0.4f, {}));
    return effect;
}

ParticleSystem& Bills(Object& object, int count)
{
    return AddSystem(object, "bill", Starts::WhenPlayed, TossedBills(count, {300, 520}));
}

ParticleSystem& LostBills(Object& object)
{
    // They hop off the register and fade there, short of the exercise list below it.
    Emitter bills = TossedBills(3, {160, 260});
    // The slower throw and weaker gravity keep these low: without drag, a bill thrown straight up
    // at 260 rises 260² / 1200, about 56 units, where one of Bills at 520 rises about 142.
    bills.colors = {Color::Hex(0xd9b8c4)};
    bills.gravity = {0, -600, 0};
    bills.lifetime = {0.5f, 0.65f};
    return AddSystem(object, "bill", Starts::WhenPlayed, bills);
}

ParticleSystem& Sparkle(Object& object)
{
    // Unlike UpgradeBurst, the reach of 56 and the size of 30 are canvas units as they stand, for
    // an object that is not scaled up.
    return AddSystem(object, "twinkle", Starts::WhenPlayed, Scatter(5, 56, 30, 0.45f, {colors::White, Cream}));
}

ParticleSystem& Confetti(Object& object)
{
    // The second burst comes at 0.3 seconds, so the duration of 0.4 has to stay above that. Both
    // together throw 85 pieces.
    return AddSystem(object, "confetti", Starts::WhenEnabled,
        {.duration = 0.4f,
            .bursts = {{0, 50}, {0.3f, 35}},
            .shape = Shape::Box,
            .box = {240, 40, 0},
            .spread = 75,
            .lifetime = {1.8f, 2.8f},
            .speed = {350, 1350},
            .size = {16, 28},
            .angle = {0, 360},
            .spin = {-420, 420},
            .colors = Festive,
            .gravity = {0, -820, 0},
            .drag = 2.6f,
            .colorOverLife = FadeLate});
}

ParticleSystem& TapMark(Object& object)
{
    auto& effect = AddSystem(object, "twinkle", Starts::WhenEnabled, Scatter(6, 1, 0.5f, 0.4f, {colors::White, Gold}));
    effect.drawnInFront = true;
    AddLayer(effect, "ring", Flash(1.6f, 0.28f, colors::White));
    return effect;
}

ParticleSystem& SpeedLines(Object& object)
{
    // A unit ahead the view is 1.15 high.
    object.SetLocalPosition({0, 0, 1});
    // Half the view is about 0.58 high here. Streaks start 0.24 to 0.33 from the middle and travel
    // between 0.11 and 0.31, so the slowest end near 0.35 and the farthest leave the view. This
    // keeps the centre clear.
    auto& effect = AddSystem(object, "streak", Starts::WhenEnabled,
        {.loops = true,
            .rate = 130,
            .shape = Shape::Circle,
            .radius = {0.24f, 0.33f},
            .lifetime = {0.16f, 0.26f},
            .speed = {0.7f, 1.2f},
            .size = {0.13f, 0.24f},
            .colors = {colors::White.WithAlpha(0.85f)},
            .colorOverLife = FadeInAndOut});
    effect.alignToVelocity = true;
    effect.drawnInFront = true;
    return effect;
}

ParticleSystem& HitSparks(Object& object, Color color)
{
    auto& effect = AddSystem(object, "star", Starts::WhenEnabled, Scatter(6, 0.15f, 0.04f, 0.45f, {Gold, color}));
    // Set before the layers are added, so that they take over game time and the drawing in front,
    // and all parts of the flash slow down together.
    effect.emitter.timeBase = TimeBase::Game;
    effect.drawnInFront = true;
    AddLayer(effect, "streak", Scatter(9, 0.17f, 0.11f, 0.22f, {})).alignToVelocity = true;
    Emitter impact = Flash(0.16f, 0.2f, colors::White);
    impact.angle = {0, 360};
    AddLayer(effect, "impact", impact);
    return effect;
}

ParticleSystem& FinisherAura(Object& object, Color color)
{
    // Gravity points upwards: a flame starts almost at rest and climbs about 1.3 units in 0.45
    // seconds, or 3.2 in 0.7.
    Emitter flames{.loops = true,
        .rate = 60,
        .shape = Shape::Disc,
        .radius = {0.5f, 0.65f},
        .lifetime = {0.45f, 0.7f},
        .speed = 0.1f,
        .size = {0.2f, 0.36f},
        .angle = {-10, 10},
        .colors = {color, Lerp(color, colors::White, 0.55f)},
        .gravity = {0, 13, 0},
        .sizeOverLife = {0, 0.5f, 1, 0.9f, 0.3f},
        .colorOverLife = FadeInAndOut};
    auto& effect = AddSystem(object, "flame", Starts::WhenEnabled, flames);
    // AddSystem received a copy, so the same emitter can be reworked for the twinkles without
    // touching the flames. They keep the lifetime, the upward pull and the fading.
    flames.rate = 22;
    flames.radius = {0.5f, 0.8f};
    flames.size = {0.12f, 0.24f};
    flames.colors = {colors::White};
    AddLayer(effect, "twinkle", flames);
    return effect;
}

ParticleSystem& Fireworks(Object& object)
{
    constexpr float Interval = 0.22f;
    constexpr int Rounds = 2;
    const std::vector<Vec3> places{
        {-1.5f, 0.4f, 0}, {1.4f, 1.1f, 0.4f}, {-0.2f, 2, 0}, {1.9f, -0.4f, 0}, {-1.9f, 1.7f, 0.4f}, {0.3f, 0.2f, 1}};
    // Six places at 0.22 seconds make a round of 1.32. The rockets run for two rounds, 2.64
    // seconds, and the main system for one second more, which covers the longest life of a star.
    const float round = Interval * float(places.size());

    auto& effect = AddSystem(object, "twinkle", Starts::WhenEnabled,
        {.duration = round * Rounds + 1,
            .rate = 24,
            .shape = Shape::Box,
            .box = {6, 5, 1},
            .lifetime = 0.6f,
            .speed = 0,
            .size = {0.2f, 0.4f},
            .sizeOverLife = PopAndShrink});
    effect.drawnInFront = true;
    for (std::size_t index = 0; index < places.size(); ++index) {
        // A count of 0 leaves an empty first burst; the real ones are added below. Scatter's
        // duration of 0.05 must be raised, since the bursts come much later.
        Emitter rocket = Scatter(0, 1.6f, 0.5f, 1, {Festive[index % Festive.size()]});
        rocket.duration = round * Rounds;
        rocket.gravity = {0, -1, 0};
        // Each place fires once a round, in turn: the last one, index 5, at 1.1 and 2.42 seconds,
        // both within the 2.64 of the rocket's duration.
        for (int count = 0; count < Rounds; ++count)
            rocket.bursts.push_back({Interval * float(index) + round * float(count), 26});
        AddLayer(effect, "star", rocket).Owner().SetLocalPosition(places[index]);
    }
    return effect;
}

ParticleSystem& CameraFlashes(Object& object, Vec3 box, float rate)
{
    // With a life of 0.25 seconds, about a quarter of the rate is lit at once: a rate of 8 shows
    // some two flashes.
    return AddSystem(object, "twinkle", Starts::WhenEnabled,
        {.loops = true,
            .rate = rate,
            .shape = Shape::Box,
            .box = box,
            .lifetime = 0.25f,
            .speed = 0,
            .size = {0.5f, 0.9f},
            .sizeOverLife = PopAndShrink});
}

ParticleSystem& Snow(Object& object, Vec3 area)
{
    // Flakes appear at every height, so that the air is full a moment after the effect starts.
    auto& effect = AddSystem(object.AddChild("flakes"), "flake", Starts::WhenEnabled,
        {.loops = true,
            .rate = 90,
            .shape = Shape::Box,
            .box = area,
            .direction = {0, -1, 0},
            .spread = 18,
            .lifetime = {2.5f, 4},
            .speed = {0.35f, 0.7f},
            .size = {0.08f, 0.2f},
            .spin = {-60, 60},
            .colorOverLife = FadeInAndOut});
    // The box is centred on its object, so lifting the child by half the height makes it reach
    // from the floor up to area.y. The caller's object keeps its own position, and the returned
    // system belongs to the child.
    effect.Owner().SetLocalPosition({0, area.y / 2, 0});
    return effect;
}

} // namespace liftora::effects

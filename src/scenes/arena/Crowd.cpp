/*
 * Fills the stands with spectators who move without an animator each. AddTo creates ten bare
 * leaders to animate and four models, and gives each seat its instances in them. LateUpdate then
 * places these from the seat and the pose of the spectator's leader. Spectators, bodies, heads and
 * hair share one index, and the arms take two entries per spectator; both methods depend on that
 * order.
 */
#include "scenes/arena/Crowd.h"

#include "scenes/models/Decals.h"

namespace liftora {

namespace {

constexpr int LeaderCount = 10;
constexpr float HeadY = 0.98f;
const Vec3 Shoulder(0.23f, 0.62f, 0);
const std::vector<Color> Skins{Color::Hex(0xf8c49c), Color::Hex(0xeab088), Color::Hex(0xc48758), Color::Hex(0x93603f)};
const std::vector<Color> HairColors{Color::Hex(0x3a2c44), Color::Hex(0x6b4028), Color::Hex(0xe6b84f),
    Color::Hex(0x3a2c44), Color::Hex(0xc4582f), Color::Hex(0xcfd3e6)};
/// The stands are dimmer than the ring, so that the fighters stand out.
constexpr Color Dimmed{0.6f, 0.57f, 0.76f};

/// A way of moving. Angles are degrees, and each `...Swing` is how far the value before it varies.
struct Gesture {
    float lift, liftSwing; ///< Of the arms, forwards from hanging.
    float spread, spreadSwing; ///< Of the arms, outwards.
    float hop; ///< Units.
    float slump = 0;
};

constexpr Gesture Watching{35, 8, -8, 4, 0.025f};
constexpr Gesture Clapping{105, 4, -14, 20, 0.05f};
constexpr Gesture Pumping{135, 35, 14, 0, 0.1f};
constexpr Gesture Waving{170, 0, 22, 20, 0.2f};
constexpr Gesture Despairing{150, 5, -20, 0, 0.01f, 16};

/// `beats` of the gesture; the variants differ in their pace and sway.
std::shared_ptr<const AnimationClip> MakeClip(const Gesture& gesture, int variant, int beats, bool loops)
{
    constexpr int SamplesPerBeat = 8;
    auto clip = std::make_shared<AnimationClip>();
    // A beat lasts 0.62 to 0.82 by variant, and twice that when the hop is under 0.04, as for
    // Watching and Despairing. Two beats of Clapping in variant 2 take 2 * 0.72 = 1.44.
    clip->length = float(beats) * (0.62f + 0.05f * float(variant % 5)) * (gesture.hop < 0.04f ? 2 : 1);
    clip->loops = loops;
    // The names are those of the objects AddTo creates, and the indices below rely on this order.
    clip->tracks = {{"Body"}, {"Arm0"}, {"Arm1"}};
    // The last sample is included so that the clip ends in the pose it began with. The sway takes
    // two beats to come round, so a looping clip needs an even number of beats or it would jump.
    for (int sample = 0; sample <= beats * SamplesPerBeat; ++sample) {
        // The offset starts each variant at another point of the beat, which keeps them out of
        // step.
        const float phase = 2 * Pi * (float(sample) / SamplesPerBeat + 0.37f * float(variant));
        // The absolute value turns the two-beat wave into one hop per beat.
        clip->tracks[0].positions.emplace_back(0, gesture.hop * std::abs(std::sin(phase / 2)), 0);
        clip->tracks[0].rotations.push_back(
            FromEuler({-gesture.slump, 0, float(2 + variant % 3 * 2) * std::sin(phase / 2)}));
        for (const int arm : {0, 1}) {
            // In odd variants the second arm is half a beat behind the first; in even ones both
            // lift together.
            const float lift = gesture.lift + gesture.liftSwing * std::sin(phase + Pi * float(arm * (variant % 2)));
            // The second arm is the mirror image of the first, so its spread changes sign.
            const float spread = (gesture.spread + gesture.spreadSwing * std::sin(phase)) * (arm ? -1.0f : 1.0f);
            clip->tracks[1 + arm].rotations.push_back(FromEuler({lift, 0, spread}));
        }
    }
    return clip;
}

std::shared_ptr<const AnimatorController> MakeController()
{
    auto controller = std::make_shared<AnimatorController>();
    // `parameters` is the prefix of the state's "...Type" and "...Speed" and may differ from its
    // name: "Cheer" listens to "CheeringType". An empty prefix leaves the state without either.
    // States that do not loop last four beats and go on to "Idle".
    const auto add = [&](std::string name, const std::string& parameters, int variants,
                         const std::vector<Gesture>& gestures, bool loops) {
        AnimatorController::State state{.name = std::move(name), .next = loops ? "" : "Idle", .fade = 0.2f};
        state.variantParameter = parameters.empty() ? "" : parameters + "Type";
        state.speedParameter = parameters.empty() ? "" : parameters + "Speed";
        for (int variant = 0; variant < variants; ++variant)
            state.clips.push_back(MakeClip(gestures[variant % gestures.size()], variant, loops ? 2 : 4, loops));
        controller->states.push_back(std::move(state));
    };
    add("Idle", "Idle", 4, {Watching}, true);
    add("Cheer", "Cheering", 6, {Pumping, Waving}, false);
    add("Applause", "Applause", 8, {Clapping, Pumping, Waving}, false);
    add("Victory", "Victory", 12, {Waving, Pumping}, true);
    add("Defeat", "Defeat", 4, {Despairing}, true);
    add("Clapping", "", 1, {Clapping}, true);
    add("Raylling", "", 1, {Pumping}, true);
    add("Cheering", "", 1, {Waving}, true);
    return controller;
}

Shape Body()
{
    // The body reaches 0.25 below its origin, more than the highest hop of 0.2, so its lower end
    // stays under the seat's level.
    return shapes::Lathe({{0.27f, -0.25f}, {0.28f, 0.45f}, {0.2f, 0.7f}, {0, 0.78f}}, 7).Scale({1, 1, 0.8f});
}

Shape Head()
{
    Shape face = decals::Oval({0.085f, 0}, {0.028f, 0.04f}, 0x2b2140, 0, 2, 5).Mirrored();
    face += decals::Polygon({{-0.06f, -0.08f}, {-0.03f, -0.135f}, {0.03f, -0.135f}, {0.06f, -0.08f}}, 0x7a2f45, 0);
    Shape head = shapes::Blob({0.24f, 0.23f, 0.22f}, 2.3f, 8);
    // The face is set just in front of the head's 0.22, or it would be buried in it.
    head += face.At({0, 0, -0.225f});
    // The height is part of the mesh, as it is for the hair, so that both can take the body's
    // transform unchanged.
    return head.At({0, HeadY, 0});
}

Shape Hair()
{
    return shapes::Lathe({{0.265f, 0.02f}, {0.2f, 0.2f}, {0, 0.275f}}, 8).Turn(Vec3(20, 0, 0)).At({0, HeadY, 0});
}

Shape Arm()
{
    // Hangs down from the origin, which is the shoulder, so that a rotation swings the arm from
    // there.
    return shapes::Lathe({{0, -0.54f}, {0.09f, -0.45f}, {0.06f, 0.02f}}, 5);
}

} // namespace

Crowd& Crowd::AddTo(Object& object, const std::vector<Mat4>& seats, const std::vector<Color>& shirts)
{
    // Built on the first call and shared by the leaders of all crowds.
    static const auto controller = MakeController();
    auto& crowd = object.Add<Crowd>();
    for (int index = 0; index < LeaderCount; ++index) {
        Object& root = object.AddChild("leader");
        Object& body = root.AddChild("Body");
        Leader leader{root.Add<Animator>(), body, {body.AddChild("Arm0"), body.AddChild("Arm1")}};
        leader.arms[0]->SetLocalPosition(Shoulder);
        leader.arms[1]->SetLocalPosition(Shoulder * Vec3(-1, 1, 1));
        leader.animator->controller = controller;
        leader.animator->alwaysPose = true;
        // Idle speeds from 1 to 1.9 let the leaders drift apart instead of swaying as one.
        leader.animator->SetFloat(AnimatorId("IdleSpeed"), 1 + 0.1f * float(index));
        crowd.leaders.push_back(leader);
    }

    const Material matte{.outline = 0.9f, .gloss = 0};
    const Material unlined{.outline = 0, .gloss = 0}; // Too small for a line to be worth its triangles.
    crowd.bodies = AddModel(object, "bodies", "crowd/body", Body, matte);
    crowd.heads = AddModel(object, "heads", "crowd/head", Head, matte);
    crowd.hair = AddModel(object, "hair", "crowd/hair", Hair, unlined);
    crowd.arms = AddModel(object, "arms", "crowd/arm", Arm, unlined);
    // The seed is the number of seats, so the same stand gets the same people.
    RandomStream random(seats.size());
    const auto pick
        = [&](const std::vector<Color>& colors) { return colors[random.Range(0, int(colors.size()))] * Dimmed; };
    for (const Mat4& seat : seats) {
        // One instance serves the head and both arms, so that their skin matches. The seat is just
        // a starting transform, which LateUpdate replaces.
        const MeshRenderer::Instance skin{seat, pick(Skins)};
        crowd.spectators.push_back({seat, random.Range(0, LeaderCount)});
        crowd.bodies->instances.push_back({seat, pick(shirts)});
        crowd.hair->instances.push_back({seat, pick(HairColors)});
        crowd.heads->instances.push_back(skin);
        crowd.arms->instances.insert(crowd.arms->instances.end(), 2, skin);
    }
    return crowd;
}

std::vector<Ref<Animator>> Crowd::Leaders() const
{
    std::vector<Ref<Animator>> animators;
    for (const Leader& leader : leaders)
        animators.push_back(leader.animator);
    return animators;
}

void Crowd::LateUpdate()
{
    // The poses are read once per leader, not once per spectator. They are local matrices, so
    // where a leader's root stands has no effect.
    std::array<std::array<Mat4, 3>, LeaderCount> poses;
    for (int index = 0; index < LeaderCount; ++index) {
        const Leader& leader = leaders[index];
        poses[index] = {leader.body->LocalMatrix(), leader.arms[0]->LocalMatrix(), leader.arms[1]->LocalMatrix()};
    }
    for (std::size_t index = 0; index < spectators.size(); ++index) {
        const auto& pose = poses[spectators[index].leader];
        const Mat4 body = spectators[index].seat * pose[0];
        bodies->instances[index].transform = heads->instances[index].transform = hair->instances[index].transform
            = body;
        // The arms' matrices are relative to the body, so they are applied after it and follow its
        // hop and sway.
        arms->instances[2 * index].transform = body * pose[1];
        arms->instances[2 * index + 1].transform = body * pose[2];
    }
}

} // namespace liftora

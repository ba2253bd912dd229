/*
 * Assembles the two battle scenes, the ordinary fight and the opening one, from the same
 * BuildFight. It creates the camera, the two fighters, the hall, the controller and the display,
 * and joins them by references. The optional Cast is passed down all the way: when present, it
 * dresses both fighters as people from the story. RegisterBattle is the entry point, and sets up
 * pictures, effects and popups before the scenes that use them.
 */
#include "scenes/battle/BattleScenes.h"

#include "engine/world/Animator.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Camera.h"
#include "engine/world/Ragdoll.h"
#include "game/battle/arena/AudienceController.h"
#include "game/battle/arena/BattleController.h"
#include "game/battle/arena/CameraManager.h"
#include "game/battle/arena/RandomAnimKhanGia.h"
#include "game/battle/fighters/CharacterInBattle.h"
#include "game/battle/fighters/PlayerUi3D.h"
#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/flow/SceneController.h"
#include "game/gym/looks/SkinManager.h"
#include "scenes/arena/Arena.h"
#include "scenes/battle/BattleParts.h"
#include "scenes/effects/Effects.h"
#include "scenes/figure/Figure.h"
#include "scenes/kit/Framing.h"
#include "scenes/story/StoryCast.h"

namespace liftora {
namespace {

using battle::Cast;

// Shared by the result figure and its camera's mask. It must stay below 32 to fit the mask's bits,
// and apart from the layers that the main camera shows.
constexpr int ResultLayer = 20;
constexpr float SecondsPerExtraAttack = 1.75f; ///< At a full gauge. The opponents' stats are balanced against it.
constexpr float ShakeScale = 0.04f; ///< World units for one unit of a shake's strength.

/// Dresses a figure as someone from the story, in the build of a champion.
class Understudy : public Component {
public:
    // role is a copy of the current player's data, so the borrowed look and top level don't touch
    // the original. In the body, figure means the parameter, not the Ref of the same name.
    Understudy(SkinManager& figure, const Skin& look)
        : figure(figure)
        , role(*DataManager::CurrentPlayer())
    {
        role.skin = look;
        role.level = role.levelMax;
        figure.isBoss = false;
    }

private:
    // Hands over the address of a member, which lives as long as this component does, and not of
    // something temporary.
    void OnEnable() override { figure->SetData(&role); }

    Ref<SkinManager> figure;
    PlayerData role;
};

/// Turns the winner to where the camera swings after a knockout.
class CurtainCall : public Component {
    // Both fighters carry this component, and the victim's own does nothing. The target angle is
    // absolute: red turns from 90 to 55 degrees, blue from -90 to 55. The turn runs from 1.8 to
    // 2.7 seconds after the knockout, in real time.
    void OnEnable() override
    {
        Listen(this, EventID::OnDeath, [this](const MessageDamage& death) {
            constexpr float TowardsCamera = 55, Wait = 1.8f, TurnTime = 0.9f;
            if (death.victim.Get() != &Owner())
                tween::LocalRotate(Owner(), {0, TowardsCamera, 0}, TurnTime).Delay(Wait).RealTime();
        });
    }
};

Figure AddBoxer(Object& object, TeamType team, const std::optional<Cast>& cast)
{
    // Without a cast, blue is outfitted as the opponent and red is a plain AddFighter. With a
    // cast, both start from AddFighter and an Understudy dresses them.
    const Figure figure = team == TeamType::Blue && !cast ? AddOutfittedOpponent(object) : AddFighter(object, team);
    if (cast)
        object.Add<Understudy>(*figure.skin, team == TeamType::Red ? cast->player : cast->opponent);
    return figure;
}

CharacterInBattle& AddCombatant(Object& root, TeamType team, const std::optional<Cast>& cast)
{
    const float side = team == TeamType::Red ? -1 : 1;
    Object& object = root.AddChild(team == TeamType::Red ? "Player" : "Opponent");
    // Red stands on the left turned by 90 degrees, blue on the right turned by -90, so they face
    // each other, half of FighterDistance from the middle.
    object.SetLocalPosition({side * FighterDistance / 2, 0, 0});
    object.SetLocalEuler({0, -side * 90, 0});

    const Figure figure = AddBoxer(object, team, cast);
    auto& fighter = object.Add<CharacterInBattle>();
    fighter.anim = figure.animator;
    fighter.headTf = figure.head;
    fighter.currentTeam = team;
    fighter.percentSpeedBase = SecondsPerExtraAttack;
    fighter.fxFinish = kit::Hidden(object.AddChild("fxFinish"));
    effects::FinisherAura(*fighter.fxFinish, team == TeamType::Red ? kit::Yellow.face : Color::Hex(0xff7a3d));
    object.Add<CurtainCall>();
    // In the fighter's own axes, so the sphere is behind its back on either side of the ring.
    object.Add<SphereCollider>().center = {0, 0.4f, -0.8f};
    return fighter;
}

kit::Framing& AddCamera(Object& root)
{
    auto& rig = root.AddChild("CameraRig").Add<CameraManager>();
    rig.posMoveCamWin = {1, 0.2f, 0.2f}; // Back and aside, to take in the fallen fighter too.

    Object& mount = rig.Owner().AddChild("mount");
    mount.SetLocalPosition({0, 2.2f, -5.3f});
    mount.SetLocalEuler({11, 0, 0});
    // Mount and camera scales cancel out, 0.04 * 25 = 1, so the view keeps its size. A shake that
    // moves tfCamera by 5 local units shifts it by just 0.2 in the world.
    mount.SetLocalScale(ShakeScale);
    rig.tfCamera = mount.AddChild("tfCamera");
    rig.tfCamera->SetLocalScale(1 / ShakeScale);
    auto& camera = rig.tfCamera->Add<Camera>();
    camera.isMain = true;
    // Layer 0 and the layer of the knocked out. Without the second bit a fighter moved to
    // DEAD_LAYER would vanish; ResultLayer is left out on purpose, to hide the result figure.
    camera.layerMask = 1u | 1u << CharacterInBattle::DEAD_LAYER;

    auto& framing = rig.tfCamera->Add<kit::Framing>();
    framing.share = battle::RingShare;
    framing.lift = 280; // Keeps the fighters' feet clear of the gauge.
    return framing;
}

/// Stands on a layer of its own, where only the result popup's camera sees it.
PlayerUi3D& AddResultFigure(Object& root, const std::optional<Cast>& cast)
{
    Object& object = root.AddChild("player3dUi");
    object.SetLayer(ResultLayer);
    object.SetLocalPosition({0, -50, 0});
    auto& player = object.Add<PlayerUi3D>();

    Object& stand = object.AddChild("stand");
    // The lens looks along +z from in front, so 170 degrees turns the figure towards it, 10 short
    // of square on.
    stand.SetLocalEuler({0, 170, 0});
    // Red whatever the outcome: the result shows the player's fighter after a defeat too.
    player.anim = AddBoxer(stand, TeamType::Red, cast).animator;

    Object& lens = object.AddChild("camera");
    lens.SetLocalPosition({0, 1.3f, -5.4f});
    auto& camera = lens.Add<Camera>();
    camera.fieldOfView = 30;
    // A clear background lets the popup's rays show around the figure.
    camera.background = colors::Clear;
    camera.layerMask = 1u << ResultLayer;
    // Starts hidden. The result popup gets to it, and to the camera beneath it, through the
    // controller's player3dUi.
    return kit::Hidden(player);
}

void AddHall(Object& root, int stage, CharacterInBattle& opponent)
{
    for (const Ref<Animator>& leader : Arena::Build(root.AddChild("Arena"), stage).crowdLeaders)
        leader->Owner().Add<AudienceController>().anim = leader;

    // A second in each of the far corners.
    for (const int side : {-1, 1}) {
        // Side -1 stands at x = -2.2 turned by 155 degrees, side 1 at 2.2 turned by 205, so both
        // look in towards the ring.
        Object& second = root.AddChild("Second");
        second.SetLocalPosition({float(side) * 2.2f, -0.5f, 3.7f});
        second.SetLocalEuler({0, 180 + float(side) * 25, 0});
        // The two sides get different numbers: stage 0 passes 1 and 3, stage 1 passes 3 and 5.
        AddSpectator(second, stage * 2 + side + 2);
        second.Add<RandomAnimKhanGia>();
    }

    Object& fireworks = kit::Hidden(root.AddChild("Fireworks"));
    fireworks.SetLocalPosition({0, 2, 2});
    effects::Fireworks(fireworks);
    auto& celebration = root.AddChild("Celebration").Add<DieHelper>();
    // Tied to the opponent alone, so it is the opponent's state that the fireworks go by.
    celebration.character = opponent;
    celebration.active = true;
    celebration.gameObjects = {fireworks};
}

void BuildFight(Object& root, int stage, const std::optional<Cast>& cast)
{
    kit::Framing& framing = AddCamera(root);
    CharacterInBattle& player = AddCombatant(root, TeamType::Red, cast);
    CharacterInBattle& opponent = AddCombatant(root, TeamType::Blue, cast);
    // The fighters refer to each other, so this has to wait until both exist.
    player.charTarget = opponent;
    opponent.charTarget = player;
    AddHall(root, stage, opponent);

    root.AddChild("GameCoreManager").Add<GameCoreManager>();
    auto& controller = root.AddChild("BattleController").Add<BattleController>();
    // BuildResult reads this field to find its camera, so it must be set before a result can be
    // shown.
    controller.player3dUi = AddResultFigure(root, cast);
    controller.audioSource = controller.Owner().Add<AudioSource>();
    controller.audioSource->clip = AudioClip::Load("Music/battle");
    controller.audioSource->loop = true;
    controller.audioSource->playOnEnable = true;

    battle::BuildDisplay(root, {player.anim->Owner(), opponent.anim->Owner()}, cast);
    // The safe area is created by BuildDisplay, so the framing made at the start gets its area
    // last.
    framing.area = root.Find("safeArea");
}

} // namespace

// The stage is read inside the scene's function and not here, so a fight takes the stage that is
// current when it is built. The opening fight uses the last arena, and its first look goes to red,
// the second to blue.
void RegisterBattle()
{
    battle::DefinePictures();
    battle::RegisterHitEffects();
    battle::RegisterPopups();
    Scenes::Register(
        AllSceneName::Battle, [](Object& root) { BuildFight(root, DataManager::CurrentStage()->index, {}); });
    Scenes::Register(AllSceneName::OpeningFight, [](Object& root) {
        BuildFight(root, Arena::Count - 1, Cast{story::TylonLook(), story::EddieLook()});
    });
}

} // namespace liftora

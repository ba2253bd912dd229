/*
 * Puts the game's components on the room and connects them to the objects they run. AddLivingGym
 * builds the room, hands its handles to the camera manager and the room manager, and adds a
 * preview figure for equipment. Portrait figures stand near the origin too, and layers decide
 * which camera draws them. AddFigureView finds those cameras through the Instance pointers of the
 * two managers, so it can be used only once AddLivingGym has run. Trainers are registered as
 * templates and built on demand.
 */
#include "scenes/room/LivingGym.h"

#include "engine/storage/JsonField.h"
#include "engine/world/ParticleSystem.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/TutElement.h"
#include "game/features/main/UIMainScreen.h"
#include "game/gym/boosters/UiBooster.h"
#include "game/gym/boosters/UiRewardAdsMoney_v2.h"
#include "game/gym/room/CameraIdleManager.h"
#include "game/gym/room/DragRotateCharacter.h"
#include "game/gym/room/PTController.h"
#include "game/gym/room/PineTree.h"
#include "game/gym/room/WorkOutRoom.h"
#include "scenes/figure/Figure.h"
#include "scenes/kit/Framing.h"
#include "scenes/kit/Kit.h"
#include "scenes/room/GymRoom.h"

#include <algorithm>

namespace liftora {
namespace {

/// The off-stage figures each have a layer that only their own camera draws.
constexpr int CustomerLayer = 9, OpponentLayer = 10, EquipmentLayer = 11;
constexpr int ChampionLayer = 12;

/// A popup that shows a figure dims the room behind it. The room then goes without its ink lines, which pays for the
/// figure's triangles, and for a second figure without its champions too.
class PopupBackground : public Component {
public:
    Ref<Camera> camera;
    std::vector<Ref<Object>> portraitCameras;

private:
    void LateUpdate() override
    {
        // With no portrait open the room has outlines and champions, with one it loses the
        // outlines, and with two or more the champions as well. The mask never includes layers 9
        // to 11, so the portrait figures can't show up in the room. Both settings are written
        // again on every update, so a value set elsewhere doesn't last.
        const auto figures = std::ranges::count_if(portraitCameras, [](const auto& lens) { return lens->IsActive(); });
        camera->drawsOutlines = figures == 0;
        camera->layerMask = figures < 2 ? 1u | 1u << ChampionLayer : 1u;
    }
};

/// Slides a speech bubble's plate along its line so that the columns of side buttons never hide an end of it. The
/// tail stays on the speaker.
class KeepsClearOfTheSides : public Component {
public:
    float besideTail = 0; ///< Where the plate's centre sits from the tail when there is room, in canvas units.
    float margin = 0; ///< Kept clear inside each side of the screen, in canvas units.

private:
    void LateUpdate() override
    {
        // Expects the plate directly under the bubble and the bubble directly under the screen, as
        // AddSpeechBubble builds them when its parent is the screen.
        Object& bubble = *Owner().Parent();
        Object& screen = *bubble.Parent();
        const Box room = screen.Rect().Bounds();
        const float left = screen.Position().x + room.min.x + margin;
        const float right = screen.Position().x + room.Max().x - margin;
        const float half = Owner().Rect().Size().x / 2;
        const float speaker = bubble.Position().x;
        // With limits of -260 and 260, a plate 200 wide may have its centre from -160 to 160. A
        // speaker at 200 with 50 beside the tail asks for 250 and gets 160, so the plate sits 40
        // to the left of the tail. If the plate doesn't fit between the limits, it is centred
        // between them, which also keeps std::clamp from getting a low bound above the high one.
        const float centre = left + half < right - half ? std::clamp(speaker + besideTail, left + half, right - half)
                                                        : (left + right) / 2;
        RectTransform& plate = Owner().Rect();
        plate.SetAnchoredPosition({centre - speaker, plate.AnchoredPosition().y});
    }
};

/// A camera that looks back along -z at a figure on the origin of `parent`.
Object& AddPortraitCamera(Object& parent, std::string name, int layer)
{
    Object& object = parent.AddChild(std::move(name));
    // The pitch of 7.9 degrees drops the line of sight by about 0.83 over the 6 units to the
    // figure, so the camera aims at a height of about 1.07.
    object.SetLocalPosition({0, 1.9f, 6});
    object.SetLocalEuler({7.9f, 180, 0});
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 23;
    camera.background = colors::Clear;
    camera.layerMask = 1u << layer;
    return object;
}

// Readies a figure for its portrait camera and leaves it hidden. At yaw 0 it looks along +z,
// straight at the camera.
SkinManager& OffStage(const Figure& figure, int layer, float yaw)
{
    figure.animator.timeBase = TimeBase::Real;
    Object& root = figure.skin->Owner();
    root.SetLocalEuler({0, yaw, 0});
    root.SetLayer(layer, true);
    return kit::Hidden(*figure.skin);
}

CameraIdleManager& AddCameraManager(Object& root, const GymRoom& gym)
{
    constexpr float FacingEachOther = 52;

    Object& stage = root.AddChild("CameraIdleManager");
    auto& manager = stage.Add<CameraIdleManager>();
    stage.Add<TouchIdleController>();
    manager.camDrag = gym.cameraPivot;
    manager.camIdle = gym.camera;
    manager.fxSpeed = gym.speedLines;
    manager.efxSpeed = gym.speedLines->FindInChildren<ParticleSystem>();
    manager.speedDrag = 1.2f;
    manager.maxRotate = GymRoom::WidestTurn;
    // This is -40 degrees written as 320, so the allowed turn runs from 320 through 0 to 40.
    manager.minRotate = 360 - GymRoom::WidestTurn;

    manager.cam3D = kit::Hidden(AddPortraitCamera(stage, "cam3D", CustomerLayer));
    manager.cam3D2 = kit::Hidden(AddPortraitCamera(stage, "cam3D2", OpponentLayer));
    manager.bodyCurrent = OffStage(AddDisplayFigure(stage.AddChild("bodyCurrent")), CustomerLayer, 0);
    // Shares its layer and camera with bodyCurrent, and both stand on the same spot, so showing
    // the two together would draw one inside the other. The opponent has a layer of his own
    // because a fight shows both fighters at once, each in his own view, turned 52 degrees towards
    // the other.
    manager.objectFightChar
        = OffStage(AddFighter(stage.AddChild("objectFightChar"), TeamType::Red), CustomerLayer, -FacingEachOther);
    manager.objectFightBoss
        = OffStage(AddFighter(stage.AddChild("objectFightBoss"), TeamType::Blue), OpponentLayer, FacingEachOther);
    return manager;
}

void BuildTrainer(Object& root, bool isGirl)
{
    auto& trainer = root.Add<PTController>();
    trainer.isGirl = isGirl;
    trainer.anim = AddTrainer(root, isGirl).animator;
    trainer.talkPos = root.AddChild("talkPos");
    // The point is a child of the trainer, so it stays above the head while he or she walks.
    trainer.talkPos->SetLocalPosition({0, 2.15f, 0});
    trainer.talkListContents = TrainerTalk(isGirl);
}

} // namespace

std::vector<std::string> TrainerTalk(bool isGirl)
{
    return JsonField::FromAsset("catalogs/trainers.json")[isGirl ? "girl" : "boy"].As<std::vector<std::string>>();
}

// Copies the room's handles into the component that runs it. Lists that belong together are
// matched by index: the default and level 2 objects with their views, and each list of positions
// with its rotations. None of them may be reordered alone.
WorkOutRoom& AddRoomManager(Object& root, const GymRoom& gym)
{
    auto& tree = gym.tree->Add<PineTree>();
    tree.l1 = gym.treeLights[0];
    tree.l2 = gym.treeLights[1];

    auto& room = root.AddChild("WorkOutRoom").Add<WorkOutRoom>();
    room.snowObj = gym.snow;
    room.matDefault = gym.defaultMaterial;
    room.matNoel = gym.christmasMaterial;
    room.listObjectsChangeMaterial = gym.themedRenderers;
    room.listObjectsNoel = gym.christmasObjects;
    room.listObjectsNoelHide = gym.hiddenAtChristmas;
    room.planeDefault = gym.defaultFloor;
    room.fireWorkParticle = gym.fireworks;
    room.listPosCharUnlocked = gym.championSpots;
    room.listObjRoomDefault = gym.shabbyParts;
    room.listObjRoomLv2 = gym.shiningParts;
    room.posList = gym.boyRoute.points;
    room.rotationList = gym.boyRoute.angles;
    room.posGirlList = gym.girlRoute.points;
    room.rotationGirlList = gym.girlRoute.angles;
    room.listPosUpgradeRoom1 = gym.partViews;
    return room;
}

void AddLivingGym(GameUIManager& manager, Object& root)
{
    // The room comes first, since both managers below take their objects from it.
    const GymRoom gym = GymRoom::Build(root);
    const CameraIdleManager& cameras = AddCameraManager(root, gym);

    Object& preview = root.AddChild("modelEquipment");
    const Figure figure = AddDisplayFigure(preview);
    // The camera goes under the same object as the figure, which is where AddFigureView looks for
    // both.
    Object& previewCamera = AddPortraitCamera(preview, "Camera", EquipmentLayer);
    manager.modelEquipment = OffStage(figure, EquipmentLayer, 0);

    WorkOutRoom& room = AddRoomManager(root, gym);
    // The main screen must exist by now, because its owner and its booster are read here once.
    room.uiMainScreen = manager.mainScreen->Owner();
    room.uiBooster = manager.mainScreen->uiBooster;
    room.uiRewardAdsMoney = manager.uiRewardAdsMoney;

    auto& framing = gym.camera->Owner().Add<kit::Framing>();
    framing.area = room.uiMainScreen;
    framing.share = 0.42f;
    framing.lift = 256; // Stands the trainee clear of the register.

    auto& background = gym.camera->Owner().Add<PopupBackground>();
    background.camera = gym.camera;
    background.portraitCameras = {cameras.cam3D, cameras.cam3D2, previewCamera};
    // Moves the spots to the layer that PopupBackground leaves out when two portraits are open.
    for (const Ref<Object>& spot : gym.championSpots)
        spot->SetLayer(ChampionLayer);
}

CameraView& AddFigureView(Object& parent, std::string name, StageFigure figure, kit::Place place)
{
    Object& panel = kit::Node(parent, std::move(name), place);
    auto& view = panel.Add<CameraView>();
    if (figure == StageFigure::Equipment) {
        Object& preview = GameUIManager::Instance->modelEquipment->Owner();
        view.camera = preview.FindInChildren<Camera>();
        auto& drag = panel.Add<DragRotateCharacter>();
        // The drag turns the object that carries the animator. Turning `preview` would take the
        // camera round with it, and the figure would seem to stand still.
        drag.target = preview.FindInChildren<Animator>()->Owner();
        // The one preview figure serves every equipment view, so a new view undoes the turn left
        // by the last.
        drag.target->SetLocalRotation(NoRotation);
    } else {
        const CameraIdleManager& cameras = *CameraIdleManager::Instance;
        // Any figure other than Equipment and Customer gets the opponent's camera.
        view.camera = (figure == StageFigure::Customer ? cameras.cam3D : cameras.cam3D2)->Require<Camera>();
    }
    return view;
}

Object& AddSpeechBubble(Object& parent, std::string name, float side, float clearOfSides)
{
    Object& bubble = kit::Hidden(kit::Node(parent, std::move(name), kit::Size(0, 0)));
    auto& follower = bubble.Add<TutElement>();
    follower.tutObject = bubble;
    follower.isFollow3D = true;
    constexpr float BesideTail = 50;
    // `side` is meant as -1 or 1. With 1 the plate reaches from 50 left of the tail to 150 right
    // of it, so it covers the tail's top until it slides.
    Object& plate = kit::Plate(bubble, "plate", kit::Center(side * BesideTail, 56, 200, 76), colors::White).Owner();
    auto& clear = plate.Add<KeepsClearOfTheSides>();
    clear.besideTail = side * BesideTail;
    clear.margin = clearOfSides;
    // The tail belongs to the bubble and the text to the plate, so only the text moves along when
    // the plate slides.
    kit::Icon(bubble, "tail", "ui/bubble_tail", kit::Center(0, 11, 30, 26));
    kit::Text(plate, "text", "", kit::Plain(21).Wrapped(), kit::Fill(12, 8, 12, 8));
    return bubble;
}

// Has to run before either trainer is created by name. Both share BuildTrainer, and the flag picks
// the figure and the lines.
void RegisterTrainers()
{
    Template::Register("Tylon", [](Object& root) { BuildTrainer(root, false); });
    Template::Register("PT_Girl", [](Object& root) { BuildTrainer(root, true); });
}

} // namespace liftora

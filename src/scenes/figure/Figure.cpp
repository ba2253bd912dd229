/*
 * Assembles the game's people from FigureModel: trainee, fighters, display figure, trainers,
 * spectators and the unlocked champion. Each builder picks an animator controller, then adds
 * clothes and the components that the role needs. Figures whose look can change get a SkinManager
 * through AddSkin, or SkinCharacterUnlocked for the champion; trainers and spectators are dressed
 * once by DressBystander. The Add functions return a Figure with the animator, a point on the face
 * and the skin, which is null for bystanders. The champion and the machines are registered as
 * templates instead, together with the art they use.
 */
#include "scenes/figure/Figure.h"

#include "engine/world/Ragdoll.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/looks/EffectSkinManager.h"
#include "game/gym/looks/SkinCharacterUnlocked.h"
#include "game/gym/room/CharUnlockedIdle.h"
#include "game/gym/room/MachineController.h"
#include "scenes/figure/FigureModel.h"
#include "scenes/figure/OpponentOutfits.h"
#include "scenes/figure/Outfits.h"
#include "scenes/figure/art/FigureArt.h"
#include "scenes/figure/art/Looks.h"
#include "scenes/figure/machines/Machines.h"
#include "scenes/figure/meshes/Meshes.h"

namespace liftora {
namespace {

/// Rocks a fighter back when he is hit, on an animator of its own, so that it never cuts his attack short.
class Flinch : public Component {
public:
    // Not checked for null when a hit arrives, so it must be set right after the component is
    // added.
    Ref<Animator> animator;

private:
    void OnEnable() override
    {
        Listen(this, EventID::OnDamage, [this](const MessageDamage& hit) {
            // The contact of a finisher names no victim, and the one it touches as the attacker.
            if ((hit.victim ? hit.victim : hit.attacker).Get() == &Owner())
                animator->Play("Flinch");
        });
    }
};

/// On a hat that is worn over the hair.
class HairPress : public Component {
public:
    // Must be filled before the hat is first shown. Entries that are gone or have no FigurePart
    // are skipped.
    std::vector<Ref<Object>> hair;

private:
    // Pressing follows the hat's own state: showing the hat flattens the hair, hiding it lets the
    // hair up again.
    void OnEnable() override { Press(true); }
    void OnDisable() override { Press(false); }

    void Press(bool isPressed)
    {
        for (const Ref<Object>& model : hair) {
            if (auto* part = model ? model->Get<FigurePart>() : nullptr)
                part->SetUnderHat(isPressed);
        }
    }
};

Figure HandlesOf(const FigureModel& model, SkinManager* skin = nullptr)
{
    Object& face = model.BoneObject(rig::Head).AddChild("headTf");
    // OnFace gives a point in the figure's space, while the new object hangs on the head bone, so
    // the bone's rest position is subtracted. Each call adds another headTf, so call this once for
    // a figure.
    face.SetLocalPosition(OnFace(0, rig::HeadCenter.y) - rig::RestPosition(rig::Head));
    return {model.animator, face, skin};
}

MaterialRef ShareMaterial(const std::vector<Ref<Object>>& models)
{
    // One new material goes on all the models, so a change to it shows on whichever of them is
    // worn. The models must exist and have a MeshRenderer.
    MaterialRef material = FigureMaterial();
    for (const Ref<Object>& model : models)
        model->Require<MeshRenderer>().materials = {material};
    return material;
}

/// Each figure has materials of its own, so that a preview of another customer leaves the trainee as he is.
SkinManager& AddSkin(Object& root, const FigureModel& model)
{
    auto& skin = root.Add<SkinManager>();
    // Comes first, as the lines below read the hair, beard, trousers and body that it puts into
    // the skin.
    model.AddWardrobe(skin);
    skin.objNoelHat = model.Wear("objNoelHat", {meshes::NoelHat}).Owner();
    // Hidden before HairPress is added, so that its OnEnable waits until the hat is shown, when
    // the list of hair has been filled.
    skin.objNoelHat->SetActive(false);
    skin.objNoelHat->Add<HairPress>().hair = skin.hair;
    // The player and boss fields get the same material, so the figure is coloured alike whichever
    // of the two is written to. The same holds for beard, clothes and skin below.
    skin.mtHairPlayer = skin.mtHairBoss = ShareMaterial(skin.hair);
    skin.mtBeardPlayer = skin.mtBeardBoss = ShareMaterial(skin.beard);
    skin.mtClothesPlayer = skin.mtClothesBoss = skin.pantMesh->materials[0];
    skin.mtSkinPlayer = skin.mtSkinBoss = skin.bodyMesh->materials[0];
    return skin;
}

void AddWearEffects(Object& root, const FigureModel& model)
{
    const auto puff = [&](const char* name, rig::Bone bone, float height) -> ParticleSystem& {
        Object& object = model.BoneObject(bone).AddChild(name);
        object.SetLocalPosition({0, height, 0});
        auto& system = object.Add<ParticleSystem>();
        system.sprite = "effects/twinkle";
        Emitter& emitter = system.emitter;
        // This assignment replaces the whole emitter and resets what it does not name, so size,
        // colours, drag and the rest have to be set after it. The single burst releases 12
        // particles at time 0.
        emitter = {.duration = 0.1f, .bursts = {{0, 12}}, .radius = 0.15f, .lifetime = {0.35f, 0.6f}, .speed = {1, 2}};
        emitter.size = {0.14f, 0.26f};
        emitter.colors = {colors::White, Color::Hex(0xffc533)};
        emitter.drag = 4;
        emitter.sizeOverLife = {0.5f, 1, 0};
        // Real time keeps the puff independent of the game's own clock.
        emitter.timeBase = TimeBase::Real;
        return system;
    };
    auto& effects = root.Add<EffectSkinManager>();
    effects.paHart = puff("paHart", rig::Head, 0.45f);
    // Number 1 is the right side and number 2 the left, for shoes and hands alike.
    effects.paShose1 = puff("paShose1", rig::FootR, 0);
    effects.paShose2 = puff("paShose2", rig::FootL, 0);
    effects.paHand1 = puff("paHand1", rig::HandR, 0);
    effects.paHand2 = puff("paHand2", rig::HandL, 0);
    effects.paShort = puff("paShort", rig::Hips, 0);
}

std::vector<MaterialRef> NewMaterials(int count)
{
    std::vector<MaterialRef> materials;
    materials.reserve(count);
    // A call for each entry gives separate materials. Filling the vector with one value would
    // repeat a single shared material, and recolouring one item would recolour them all.
    for (int i = 0; i < count; ++i)
        materials.push_back(FigureMaterial());
    return materials;
}

void BuildChampion(Object& root)
{
    const FigureModel model(root, controllers::Gym());
    model.animator.timeBase = TimeBase::Real;
    FigureBatch::AddTo(root, model.skeleton, Detail::Low);

    auto& skin = root.Add<SkinCharacterUnlocked>();
    model.AddWardrobe(skin);
    // The lists have one material for each hair model, beard model or item, so an index that is
    // valid for the models or items is valid here too.
    skin.listHairUnlockedMaterials = NewMaterials(meshes::HairModels);
    skin.listBeardUnlockedMaterials = NewMaterials(meshes::BeardModels);
    skin.listClothesUnlockedMaterials = NewMaterials(EquipmentManager::ItemsPerType);
    skin.listSkinUnlockedMaterials = NewMaterials(EquipmentManager::ItemsPerType);

    auto& champion = root.Add<CharUnlockedIdle>();
    champion.isUnlocked = true;
    champion.anim = model.animator;
    champion.model = model.root;
    champion.skinManager = skin;
    // The controller and the champion refer to each other, so both links have to be set. A
    // trainee's controller gets characterIdle instead.
    champion.machineController = root.AddChild("machineController").Add<MachineController>();
    champion.machineController->isUnlockedChar = true;
    champion.machineController->charUnlockedIdle = champion;
}

/// Shirt, shorts and shoes on a figure that never changes.
void DressBystander(Object& root, const FigureModel& model, const Sprite& skin, int shirt, int shorts, float muscle)
{
    // The shoes take the same sheet as the shirt: with shirt 9 and shorts 7, shirt and sneakers
    // use skins/clothes_09 and the shorts skins/clothes_07.
    FigureBatch::AddTo(root, model.skeleton, Detail::Low);
    model.body.materials[0]->texture = skin;
    model.Wear("Shirt", {meshes::Shirt}, fmt::format("skins/clothes_{:02}", shirt));
    model.Wear("pantMesh", {meshes::Shorts}, fmt::format("skins/clothes_{:02}", shorts));
    model.Wear("shoeMesh", {meshes::Sneakers}, fmt::format("skins/clothes_{:02}", shirt));
    // Gives body and garments the same weight, so that they keep one shape. It reaches the parts
    // that exist by now, so hair and hats must be put on before DressBystander is called.
    for (FigurePart* part : model.root.AllInChildren<FigurePart>())
        part->blendWeights[0] = muscle;
}

} // namespace

Figure AddTrainee(Exerciser& trainee)
{
    Object& root = trainee.Owner();
    const FigureModel model(root, controllers::Gym());
    trainee.anim = model.animator;
    // The machine controller sits on a child of its own and points back to the trainee.
    root.AddChild("Machines").Add<MachineController>().characterIdle = trainee;
    AddWearEffects(root, model);
    return HandlesOf(model, &AddSkin(root, model));
}

namespace {

Figure BoxingFigure(Object& root, TeamType team, bool wearsOutfit)
{
    const FigureModel model(root, controllers::Fighter());
    model.animator.alwaysPose = true;
    SkinManager& skin = AddSkin(root, model);
    skin.isObjecFight = true;
    // Set before the mirroring and the gloves below, which both depend on it: the blue side is the
    // boss, faces the other way and gets blue gloves.
    skin.isBoss = team == TeamType::Blue;
    if (wearsOutfit)
        AddOpponentOutfits(root, model, skin);
    // The opponent is a southpaw, so that both show their chest and face to the same side of the ring.
    model.root.SetLocalScale({skin.isBoss ? -1 : 1, 1, 1});
    skin.gloveBoxingMesh
        = model.Wear("gloveBoxingMesh", {meshes::BoxingGloves}, skin.isBoss ? "skins/boxing_blue" : "skins/boxing_red");

    auto& flinch = root.Add<Flinch>();
    // On the rig's root bone, apart from the model's main animator, so the two can play at the
    // same time.
    flinch.animator = model.BoneObject(rig::Root).Add<Animator>();
    flinch.animator->controller = controllers::Flinch();
    return HandlesOf(model, &skin);
}

} // namespace

Figure AddFighter(Object& root, TeamType team)
{
    return BoxingFigure(root, team, false);
}

Figure AddOutfittedOpponent(Object& root)
{
    return BoxingFigure(root, TeamType::Blue, true);
}

Figure AddDisplayFigure(Object& root)
{
    // Wears the same wardrobe and effects as the trainee, but has no machine controller and runs
    // on real time.
    const FigureModel model(root, controllers::Display());
    model.animator.timeBase = TimeBase::Real;
    AddWearEffects(root, model);
    return HandlesOf(model, &AddSkin(root, model));
}

Figure AddTrainer(Object& root, bool isGirl)
{
    const FigureModel model(root, controllers::Trainer());
    model.animator.timeBase = TimeBase::Real;
    model.Wear("Whistle", {meshes::Whistle});
    if (isGirl) {
        // The ponytail, like the cap below, goes on before DressBystander, which then sets its
        // blend weight too.
        model.Wear("Ponytail", {meshes::Ponytail}, "skins/hair_07");
        model.root.SetLocalScale(0.92f);
        DressBystander(root, model, "skins/body_light_01", 9, 7, 12);
    } else {
        model.Wear("objHat", {meshes::CapButton, meshes::Cap}, "skins/gear_hat_05");
        DressBystander(root, model, "skins/body_dark_01", 6, 3, 55);
    }
    return HandlesOf(model);
}

Figure AddSpectator(Object& root, int look)
{
    const FigureModel model(root, controllers::Crowd());
    // The look decides everything, so the same number gives the same spectator again. Indices
    // count from 0 and sheets from 1: hair 0 uses skins/hair_01. Look 7 has dark skin, as 7 % 3 is
    // 1, and a muscle weight of 36, as 7 % 4 is 3. The look must not be negative, or the remainder
    // would be negative as well and at() would throw.
    const int hair = look * 5 % int(looks::Hairs.size());
    const int clothes = int(looks::Clothes.size());
    model.WearHair(looks::Hairs.at(hair).model, fmt::format("skins/hair_{:02}", hair + 1));
    DressBystander(root, model, look % 3 == 1 ? "skins/body_dark_01" : "skins/body_light_01", look * 3 % clothes + 1,
        (look + 2) % clothes + 1, float(look % 4) * 12);

    for (const rig::Bone bone : {rig::Hips, rig::Head, rig::UpperArmR, rig::UpperArmL, rig::ThighR, rig::ThighL}) {
        auto& body = model.BoneObject(bone).Add<RigidBody>();
        // While kinematic, the bodies follow the animated bones and physics does not move them.
        body.isKinematic = true;
        // The mass of hips and head lies above the joint, and that of upper arms and thighs below
        // it, towards the elbow or knee.
        body.center.y = bone == rig::Hips || bone == rig::Head ? 0.4f : -0.55f;
    }
    return HandlesOf(model);
}

void RegisterFigures()
{
    DefineLooks();
    DefineEquipmentArt();
    DefineExerciseIcons();
    // The glove skins that BoxingFigure asks for by name.
    Palette{0xf0484f}.Define("skins/boxing_red");
    Palette{0x3fa9f5}.Define("skins/boxing_blue");

    RegisterOutfits();
    Template::Register("PlayerUnlocked", BuildChampion);
    for (const MachineModel& machine : MachineModels()) {
        // The function keeps a reference to the machine and runs whenever the template is used, so
        // the list behind MachineModels must outlive the templates. The machine's name ends the
        // template's name, so two machines must not share one.
        Template::Register(std::string("Machine/Model/") + machine.name, [&machine](Object& root) {
            root.Add<ChildGymEquip>();
            BuildMachine(root, machine);
        });
    }
}

} // namespace liftora

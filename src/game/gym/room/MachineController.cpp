/*
 * Turns a change of exercise into a built machine and a moving figure. The event's exercise is
 * looked up in the machine catalog, ActiveMachine shows the parts, and a routine waits for new
 * ones to start before it gathers the level objects, shows the level and plays the motion. The id
 * of the exercise built last is remembered, so a repeated event only refreshes the level. The
 * level lists belong to the current machine and are empty until the routine fills them, and
 * LoadLevel does nothing meanwhile.
 */
#include "game/gym/room/MachineController.h"

#include "engine/world/MeshRenderer.h"
#include "game/data/assets/ExerciseData.h"
#include "game/data/assets/FindFirst.h"
#include "game/data/assets/MachineOverall.h"
#include "game/framework/events/EventDispatcher.h"

#include <algorithm>

namespace liftora {
namespace {

// LoadLevel clamps this to the last level object when a machine has fewer than five.
constexpr float ChampionMachineLevel = 4;
/// Its level objects replace one another, where those of the other machines add up.
constexpr std::string_view SingleLookExercise = "Boy_WK_Inner_Thigh_Squeezes";

// Makes a part's skinned mesh follow the figure's bones, which are found by name. A row whose
// object or mesh is absent is passed over.
void BindToSkeleton(Object& part, const ChildMachine& row, Object& figure)
{
    Object* object = part.Find(row.nameAsset);
    auto* mesh = object ? object->Get<SkinnedMeshRenderer>() : nullptr;
    if (!mesh)
        return;
    mesh->rootBone = figure.Find(row.nameRootBone);
    mesh->bones.clear();
    for (const std::string& name : row.nameChildBones) {
        if (Object* bone = figure.Find(name))
            mesh->bones.emplace_back(bone);
    }
}

} // namespace

void MachineController::OnEnable()
{
    // A champion does not follow the trainee's changes of exercise or upgrades.
    if (isUnlockedChar)
        return;
    Listen(this, EventID::OnChangeExercies, &MachineController::OnAutoSwitchExercise);
    Listen(this, EventID::OnUpgradeExercise, &MachineController::OnUpgradeExercise, DispatcherType::Late);
}

void MachineController::OnAutoSwitchExercise(const ExerciseData* exercise)
{
    // Stored even when null, so that a routine still waiting for parts finds nothing to play and
    // ends.
    curentEx = exercise;
    if (!exercise)
        return;
    if (exercise->id == _tempIdAnim) {
        // Another customer may have taken over the same machine, at a level of his own.
        if (!isUnlockedChar)
            LoadLevel(exercise->id, exercise->LevelMachine());
        return;
    }
    const Machine* machine = FindFirst(MachineOverall::Instance().listMachine, &Machine::nameAni, exercise->id);
    if (!machine) {
        Log::Fault("The machine catalog has no row for {}", exercise->id);
        return;
    }
    // Remembered only once the row is found, so after a failed lookup the next event for this
    // exercise tries again.
    _tempIdAnim = exercise->id;
    ActiveMachine(*machine, exercise->LevelMachine(), true);
}

void MachineController::OnUpgradeExercise(const ExerciseData& exercise)
{
    if (exercise.id != _tempIdAnim)
        return;
    curentEx = &exercise;
    LoadLevel(exercise.id, exercise.LevelMachine());
}

void MachineController::ActiveMachine(const Machine& machine, float lv, bool isActive)
{
    _machineObject = &machine;
    lvMachine = lv;
    // Everything is hidden before the new machine's parts are shown, so that parts which only the
    // previous machine used stay hidden.
    HideParts();
    _listLvObjects.clear();
    _listLv1Objects.clear();
    for (const MachineItem& item : machine.listMachineItem)
        PartFor(item).SetActive(true);
    if (isActive) {
        // A routine left over from an earlier change would otherwise also fill the level lists and
        // start the exercise a second time.
        waiting.Stop();
        waiting = StartRoutine(StartWhenReady());
    }
}

void MachineController::HideParts()
{
    for (const Ref<ChildGymEquip>& part : listObjects)
        part->SetActive(false);
}

// The asset name doubles as the key: a part is created and bound to the bones once, and later
// machines that list the same asset get the same part.
ChildGymEquip& MachineController::PartFor(const MachineItem& item)
{
    for (const Ref<ChildGymEquip>& part : listObjects) {
        if (part->Owner().Name() == item.nameAsset)
            return *part;
    }
    auto& part = Template("Machine/Model/" + item.nameAsset).Create<ChildGymEquip>(Owner());
    part.Owner().SetName(item.nameAsset);
    listObjects.emplace_back(part);
    for (const ChildMachine& row : item.listChildMachine)
        BindToSkeleton(part.Owner(), row, Figure().Owner());
    return part;
}

Routine MachineController::StartWhenReady()
{
    // A part that was hidden again before its first frame never starts, and must not be waited for.
    const auto isStarting = [](const Ref<ChildGymEquip>& part) { return part->IsRunning() && !part->isInited; };
    // Kept parts have started long ago, so a machine made only of them passes the loop at once and
    // needs no rebinding.
    bool needRebind = false;
    while (std::ranges::any_of(listObjects, isStarting)) {
        needRebind = true;
        co_await NextFrame();
    }
    if (!curentEx)
        co_return;

    FindAllLevelAndLevel1Object();
    LoadLevel(curentEx->id, isUnlockedChar ? ChampionMachineLevel : curentEx->LevelMachine());
    Figure().PlayExercise(*curentEx, needRebind);
}

// Searches below the controller's own object, where PartFor creates the parts. Both lists keep the
// catalog's order, so one index means the same level in each.
void MachineController::FindAllLevelAndLevel1Object()
{
    const auto find = [this](const std::vector<std::string>& names) {
        std::vector<Ref<Object>> objects;
        objects.reserve(names.size());
        for (const std::string& name : names)
            objects.emplace_back(FindObjectInChildren(Owner(), name));
        return objects;
    };
    _listLvObjects = find(_machineObject->levels);
    _listLv1Objects = find(_machineObject->levels1);
}

void MachineController::LoadLevel(std::string_view nameAnim, float lv)
{
    if (_listLvObjects.empty())
        return;
    lvMachine = lv;
    // The check for an empty list above keeps the upper bound from falling below zero. With five
    // objects, level 7 gives top 4 and shows all of them; level 2 shows 0, 1 and 2, or only 2 for
    // the single-look exercise.
    const auto top = std::size_t(std::clamp(SaturateToInt(lv), 0, int(_listLvObjects.size()) - 1));
    for (std::size_t index = 0; index < _listLvObjects.size(); ++index)
        ShowLevel(index, nameAnim == SingleLookExercise ? index == top : index <= top);
}

void MachineController::ShowLevel(std::size_t index, bool show)
{
    _listLvObjects[index]->SetActive(show);
    // The second list may be empty, but if it is filled it must be as long as the first, or at()
    // throws.
    if (!_listLv1Objects.empty())
        _listLv1Objects.at(index)->SetActive(show);
}

} // namespace liftora

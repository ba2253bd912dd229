/*
 * Loads the table of machines from JSON on first use in a run and keeps it for later calls.
 * Separately, it can walk an object tree and list the skinned meshes in it as ChildMachine rows,
 * the same type that the JSON rows are read into.
 */
#include "game/data/assets/MachineOverall.h"

#include "engine/storage/JsonField.h"
#include "engine/world/MeshRenderer.h"

namespace liftora {
namespace {

PerRun<std::optional<MachineOverall>> loaded;

ChildMachine ReadChild(const JsonField& row)
{
    ChildMachine child;
    row.Read("nameAsset", child.nameAsset);
    row.Read("nameRootBone", child.nameRootBone);
    row.Read("nameChildBones", child.nameChildBones);
    return child;
}

MachineItem ReadItem(const JsonField& row)
{
    return {row["nameAsset"].Text(), row["listChildMachine"].Map(ReadChild)};
}

Machine ReadMachine(const JsonField& row)
{
    Machine machine;
    row.Read("nameAni", machine.nameAni);
    row.Read("levels", machine.levels);
    row.Read("levels1", machine.levels1);
    machine.listMachineItem = row["listMachineItem"].Map(ReadItem);
    return machine;
}

} // namespace

MachineOverall& MachineOverall::Instance()
{
    // If reading throws, `loaded` stays empty and the next call tries again.
    if (!*loaded)
        *loaded = MachineOverall{JsonField::FromAsset("Machine/MachineOverall.json")["listMachine"].Map(ReadMachine)};
    return **loaded;
}

void MachineOverall::GetAllChildTransformsRecursive(const Object& parentTransform, std::vector<ChildMachine>& list)
{
    // Visits each child before its own children and appends to `list` without clearing it. The
    // starting object itself gets no row.
    for (const Object* child : parentTransform.Children()) {
        Log::Info("Child: {}", child->Name());
        if (const auto* renderer = child->Get<SkinnedMeshRenderer>()) {
            // The reference is valid only until the list grows, so the row is completed before the
            // recursion below.
            ChildMachine& row = list.emplace_back();
            row.nameAsset = child->Name();
            // A mesh without a root bone gets an empty name.
            row.nameRootBone = renderer->rootBone ? renderer->rootBone->Name() : "";
            for (const Ref<Object>& bone : renderer->bones)
                row.nameChildBones.push_back(bone->Name());
        }
        GetAllChildTransformsRecursive(*child, list);
    }
}

} // namespace liftora

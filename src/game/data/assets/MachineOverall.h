#pragma once

#include "game/Engine.h"

namespace liftora {

/// One skinned part of a machine, with the bones that move it.
struct ChildMachine {
    std::string nameAsset;
    std::string nameRootBone;
    std::vector<std::string> nameChildBones;
};

struct MachineItem {
    std::string nameAsset;
    std::vector<ChildMachine> listChildMachine;
};

/// The machine of one exercise.
struct Machine {
    std::string nameAni; ///< The exercise's id.
    std::vector<std::string> levels;
    std::vector<std::string> levels1;
    std::vector<MachineItem> listMachineItem;
};

/// Which parts make up each exercise's machine at each of its looks.
class MachineOverall {
public:
    std::vector<Machine> listMachine;

    /// Read from "Machine/MachineOverall.json" on first use.
    static MachineOverall& Instance();

    /// Depth first, starting with `parent` itself.
    static Object* FindObjectInChildren(Object& parent, std::string_view objectName) { return parent.Find(objectName); }
    /// For writing the rows of a new model: appends one for each skinned mesh below `parentTransform`.
    static void GetAllChildTransformsRecursive(const Object& parentTransform, std::vector<ChildMachine>& list);

    void AddRootBoneAndBonesToCurrentData() { }
    void ConverData() { }
};

} // namespace liftora

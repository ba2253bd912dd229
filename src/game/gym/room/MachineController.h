#pragma once

#include "game/gym/room/Exerciser.h"

namespace liftora {

struct Machine;
struct MachineItem;

/// Marks a part of a machine, and tells when it has started.
class ChildGymEquip : public Component {
public:
    bool isInited = false;

private:
    void Start() override { isInited = true; }
};

/// Builds the machine of an exercise around a figure, binds it to the figure's bones, shows the look of its level and
/// then starts the exercise. Parts are kept and used again.
class MachineController : public Character {
public:
    bool isUnlockedChar = false; ///< Serves a champion, not the trainee.
    Ref<Exerciser> characterIdle;
    Ref<Exerciser> charUnlockedIdle;
    std::vector<Ref<ChildGymEquip>> listObjects; ///< Every part built so far.

    /// Does nothing for the exercise whose machine was built last.
    void OnAutoSwitchExercise(const ExerciseData* exercise);
    /// With `isActive`, the exercise starts once the parts have.
    void ActiveMachine(const Machine& machine, float lv, bool isActive);
    /// Shows the level objects up to `lv`.
    void LoadLevel(std::string_view nameAnim, float lv);
    void FindAllLevelAndLevel1Object();
    void HideParts();
    static Object* FindObjectInChildren(Object& parent, std::string_view name) { return parent.Find(name); }

private:
    void OnEnable() override;

    Exerciser& Figure() const { return isUnlockedChar ? *charUnlockedIdle : *characterIdle; }
    void OnUpgradeExercise(const ExerciseData& exercise);
    ChildGymEquip& PartFor(const MachineItem& item);
    Routine StartWhenReady();
    void ShowLevel(std::size_t index, bool show);

    float lvMachine = 1;
    std::vector<Ref<Object>> _listLvObjects, _listLv1Objects;
    const Machine* _machineObject = nullptr; ///< A row of the machine catalog.
    std::string _tempIdAnim;
    const ExerciseData* curentEx = nullptr; ///< An entry of the exercise catalog.
    Task waiting;
};

} // namespace liftora

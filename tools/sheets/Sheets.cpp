/*
 * Fills cells with posed figures, machines and fights, and lays out a grid of icons. A fill
 * function builds the objects under its cell and returns a finish, which the caller runs after
 * they have started, to dress the figures where needed and freeze them in a pose. The finishes
 * draw on save data, equipment and machine lists shared by the whole program, so these must be
 * loaded first. BuildIconSheet has no second step and reads the loaded assets at once.
 */
#include "Sheets.h"

#include "game/data/assets/MachineOverall.h"
#include "game/data/save/DataManager.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/room/CharUnlockedIdle.h"
#include "game/gym/room/MachineController.h"
#include "scenes/figure/Figure.h"
#include "scenes/figure/clips/Controllers.h"
#include "scenes/kit/Kit.h"

namespace liftora {
namespace {

using Finish = std::function<void()>;

// The turn goes on a child, so the cell keeps the place and tilt its caller gave it. The shift x
// runs along the parent's axes, not the turned ones.
Object& Turned(Object& cell, float yaw, float x = 0)
{
    Object& stand = cell.AddChild("Stand");
    stand.SetLocalEuler({0, yaw, 0});
    stand.SetLocalPosition({x, 0, 0});
    return stand;
}

// With a speed of 0 the state stays at the moment where Play enters it. The variant is set first,
// so that it already holds when the state begins.
void Freeze(Animator& animator, std::string_view state, float moment, int variant = 0)
{
    animator.speed = 0;
    animator.SetFloat(AnimatorId("Param_fighting"), float(variant));
    animator.Play(state, moment);
}

/// Dresses the figure once and for all as a customer at a level.
void Show(SkinManager& skin, int customer, int level, bool equipped = false)
{
    // Worn equipment and level belong to the customer, not to the figure, and the next cell with
    // the same customer overwrites them. So both are set right before SetData, one figure at a
    // time.
    for (const EquipmentType type : EquipmentTypes)
        EquipmentManager::Instance->SetWorn(type, customer, equipped);
    PlayerData& data = *DataManager::PlayersAsset().list.at(customer);
    data.level = level;
    skin.SetData(&data);
}

// The order matters: the machine is made active, then its level objects are looked up, and only
// then is a level loaded.
void ShowMachine(MachineController& controller, int exercise, int level)
{
    const Machine& machine = MachineOverall::Instance().listMachine.at(exercise);
    controller.ActiveMachine(machine, float(level), false);
    controller.FindAllLevelAndLevel1Object();
    controller.LoadLevel(machine.nameAni, float(level));
}

// The same string names the machine's level in LoadLevel and the animator state of the exercise.
// The reference points into the shared list.
const std::string& IdOf(int exercise)
{
    return MachineOverall::Instance().listMachine.at(exercise).nameAni;
}

Finish Customer(Object& cell, int column, int row)
{
    const Figure figure = AddDisplayFigure(Turned(cell, row == 3 ? 205 : 185));
    figure.animator.controller = row == 3 ? controllers::Display() : controllers::Gym();
    return [=] {
        // The rows show levels 1, 8 and 15; row 3 would give 22, is held at 15 and differs by its
        // equipment, controller and turn instead.
        Show(*figure.skin, column, std::min(1 + 7 * row, 15), row == 3);
        Freeze(figure.animator, "Idle", 0.2f);
    };
}

/// Five moments of an exercise; the machine's level and the muscles rise from one to the next.
Finish Exercise(Object& cell, int step, int exercise)
{
    Object& stand = Turned(cell, 180);
    const Figure figure = AddDisplayFigure(stand);
    figure.animator.controller = controllers::Gym();
    auto& machines = stand.AddChild("Machines").Add<MachineController>();
    machines.isUnlockedChar = true;
    machines.charUnlockedIdle = stand.Add<CharUnlockedIdle>();
    // The controller needs the component to refer to, but it stays disabled and the finish alone
    // sets the pose.
    machines.charUnlockedIdle->SetEnabled(false);
    return [=, &machines] {
        // Integer division gives the levels 1, 4, 8, 11 and 15 for steps 0 to 4. Exercises 10 and
        // 11 use customers 0 and 1 again.
        Show(*figure.skin, exercise % 10, 1 + step * 14 / 4);
        ShowMachine(machines, exercise, step);
        // The step indexes five moments directly, so a sheet of exercises must have no more than
        // five columns.
        Freeze(figure.animator, IdOf(exercise), std::array{0.0f, 0.2f, 0.45f, 0.7f, 0.85f}[step]);
    };
}

Finish Background(Object& cell, int column, int row)
{
    Object& stand = Turned(cell, 180);
    if (row == 2) {
        // Columns 0 and 1 are trainers, the rest spectators, who get their column number
        // unchanged, from 2 to 5.
        const Figure figure = column < 2 ? AddTrainer(stand, column == 1) : AddSpectator(stand, column);
        constexpr std::array States{"Idle", "Idle", "Clapping", "Raylling", "Cheering", "Defeat"};
        return [=] { Freeze(figure.animator, States[column], 0.1f); };
    }
    const int exercise = row * 6 + column;
    auto& champion = Template("PlayerUnlocked").Create<CharUnlockedIdle>(stand);
    champion.SetEnabled(false);
    return [=, &champion] {
        // Equipment is set before InitData, which gets only the customer's number. Customer 1
        // stands here twice: for exercise 1 without equipment and for exercise 11 with it, since
        // 11 % 3 is 2.
        for (const EquipmentType type : EquipmentTypes)
            EquipmentManager::Instance->SetWorn(type, exercise % 10, exercise % 3 == 2);
        champion.InitData(exercise % 10);
        ShowMachine(*champion.machineController, exercise, 4);
        Freeze(*champion.anim, IdOf(exercise), 0.3f);
    };
}

Finish Fight(Object& cell, int column, int row)
{
    struct Moment {
        const char* state;
        int variant;
        float time;
        // Rows of the table that name no answer leave the blue fighter idle.
        const char* answer = "Idle";
    };
    constexpr float Hit = 0.44f, LastHit = 0.6f;
    constexpr std::array<Moment, 16> Moments{{{"Idle", 0, 0}, {"Attack", 0, Hit}, {"Attack", 1, Hit},
        {"Attack", 2, Hit}, {"Attack", 3, Hit}, {"Attack", 4, Hit}, {"Attack", 5, Hit}, {"Attack", 3, 0.2f},
        {"Attack_Knockout", 0, 0.2f}, {"Attack_Knockout", 0, 0.45f}, {"Attack_Knockout", 0, LastHit},
        {"Attack_Knockout_Boss", 0, LastHit}, {"Victory", 0, 0.25f, "Knockout"}, {"Victory", 1, 0.2f, "Knockout"},
        {"Victory", 2, 0.45f, "Knockout"}, {"Lose", 0, 0.1f}}};
    // The table is read row by row: row 2, column 3 is entry 11, the boss knockout. The sheet's 4
    // by 4 cells match its 16 entries.
    const Moment moment = Moments[row * 4 + column];
    Object& ring = Turned(cell, 0, -0.3f);
    // Only "Lose" starts with an L; there red turns to 160 degrees instead of facing blue. Each
    // fighter stands half the distance from the middle.
    const Figure red = AddFighter(Turned(ring, moment.state[0] == 'L' ? 160 : 90, -FighterDistance / 2), TeamType::Red);
    const Figure blue = AddFighter(Turned(ring, -90, FighterDistance / 2), TeamType::Blue);
    return [=] {
        Show(*red.skin, column, 3 + 4 * row);
        blue.skin->LoadAllSkin();
        Freeze(red.animator, moment.state, moment.time, moment.variant);
        // Blue gets red's variant too, so "Victory" 2 is paired with "Knockout" 2.
        Freeze(blue.animator, moment.answer, 1, moment.variant);
    };
}

// A fill is a plain function pointer, so these lambdas can capture nothing and carry their row
// offset as a constant. Together the three exercise sheets cover 0 to 11; row 3 of the second is
// exercise 7.
const std::array<Sheet, 6> Sheets{{
    {"customers", 10, 4, {1.75f, 2.45f}, Customer},
    {"exercises-1", 5, 4, {2.8f, 2.7f}, [](Object& cell, int step, int row) { return Exercise(cell, step, row); }},
    {"exercises-2", 5, 4, {2.8f, 2.7f}, [](Object& cell, int step, int row) { return Exercise(cell, step, row + 4); }},
    {"exercises-3", 5, 4, {2.8f, 3.0f}, [](Object& cell, int step, int row) { return Exercise(cell, step, row + 8); }},
    {"background", 6, 3, {2.8f, 2.9f}, Background},
    {"fights", 4, 4, {3.9f, 2.6f}, Fight},
}};

} // namespace

std::span<const Sheet> ModelSheets()
{
    return Sheets;
}

void BuildIconSheet(Object& root)
{
    constexpr float Cell = 58;
    Object& grid = kit::Grid(kit::ScreenCanvas(root, "Canvas"), "Grid", kit::Fill(), 12, 2);
    // Layers fill the same tile in the order given, so hair and beard come after the face. An
    // empty sprite is skipped, but its tile stays.
    const auto add = [&](std::initializer_list<Sprite> layers) {
        Object& tile = kit::Shade(grid, "Tile", kit::Size(Cell, Cell), kit::Sky).Owner();
        for (const Sprite& layer : layers) {
            if (layer)
                kit::Icon(tile, "Layer", layer, kit::Fill());
        }
    };
    for (const auto& exercise : DataManager::ExercisesAsset().list)
        add({exercise->spIcon});
    for (const auto& customer : DataManager::PlayersAsset().list)
        add({customer->thumbnail(), customer->Hair(), customer->Beard()});
    for (const auto& opponent : DataManager::BossesAsset().list)
        add({opponent->thumb, opponent->hair, opponent->beard});
    for (const EquipmentType type : EquipmentTypes) {
        for (int id = 0; id < EquipmentManager::ItemsPerType; ++id)
            add({EquipmentManager::ItemOf(type, id).icon});
    }
}

} // namespace liftora

#pragma once

#include "engine/ui/CameraView.h"
#include "scenes/kit/Place.h"

namespace liftora {

class GameUIManager;
class WorkOutRoom;
struct GymRoom;

/// What switches the looks and the theme of the room and places its champions.
WorkOutRoom& AddRoomManager(Object& root, const GymRoom& gym);

/// The gym's room with everything that runs it: the camera, the theme, the champions, and the figures that popups show.
/// Call it once the main screen has been built.
void AddLivingGym(GameUIManager& manager, Object& root);

/// Which of the gym's off-stage figures a panel shows.
enum class StageFigure {
    Customer, ///< Flexing after `OnShowPopupLevelUp`, on guard after `OnShow3dMatchBattle`.
    Opponent, ///< After `OnShow3dMatchBattle`.
    Equipment, ///< While the equipment screen is open; a drag turns it.
};

/// A clear panel of a gym popup in which the whole figure stands, as tall as the panel.
CameraView& AddFigureView(Object& parent, std::string name, StageFigure figure, kit::Place place);

/// A trainer's speech bubble, hidden. It leans away from the screen's edge: `side` is 1 for a trainer on the left.
/// Wherever the trainer walks, its words keep `clearOfSides` canvas units clear of each side of `parent`.
Object& AddSpeechBubble(Object& parent, std::string name, float side, float clearOfSides);

/// What a trainer says, from "catalogs/trainers.json". Throws, naming the file and the field, when it is not a list of
/// texts.
std::vector<std::string> TrainerTalk(bool isGirl);

/// The trainers' templates, "Tylon" and "PT_Girl".
void RegisterTrainers();

} // namespace liftora

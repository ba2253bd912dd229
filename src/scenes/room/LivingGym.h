#pragma once

#include "engine/ui/CameraView.h"
#include "scenes/kit/Place.h"

namespace liftora {

class SkinManager;
class WorkOutRoom;

/// The gym's room with everything that runs it: the camera, the theme, the champions, and the figures that popups show.
struct LivingGym {
    WorkOutRoom& room; ///< Its links to the interface are still to be wired.
    SkinManager& modelEquipment; ///< Hidden.

    static LivingGym Build(Object& root);
};

/// Which of the gym's off-stage figures a panel shows.
enum class StageFigure {
    Customer, ///< Flexing after `OnShowPopupLevelUp`, on guard after `OnShow3dMatchBattle`.
    Opponent, ///< After `OnShow3dMatchBattle`.
    Equipment, ///< While the equipment screen is open; a drag turns it.
};

/// A clear panel of a gym popup in which the whole figure stands, as tall as the panel.
CameraView& AddFigureView(Object& parent, std::string name, StageFigure figure, kit::Place place);

/// The trainers' templates, "PT_Boy" and "PT_Girl".
void RegisterTrainers();

} // namespace liftora

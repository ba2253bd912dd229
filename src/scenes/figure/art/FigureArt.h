#pragma once

namespace liftora {

/// The textures under "skins/" and the layers of the portraits under "portraits/".
void DefineLooks();
/// The icons under "equipment/", with their textures.
void DefineEquipmentArt();
/// The icons under "exercises/"; those under "exercises/max/" are for an exercise at its cap.
void DefineExerciseIcons();

} // namespace liftora

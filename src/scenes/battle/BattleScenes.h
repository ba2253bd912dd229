#pragma once

namespace liftora {

/// The two fight scenes, their effects and pictures, and the popups before and after a fight.
void RegisterBattle();

} // namespace liftora

#pragma once

namespace liftora {

/// The equipment screen with its information popup.
void RegisterEquipmentPopups();
/// The free box, the treasure shop and the opening of ten.
void RegisterTreasurePopups();

} // namespace liftora

#pragma once

#include "engine/ui/Input.h"
#include "game/Engine.h"

namespace liftora {

class ChangeGear;

/// An interface element that puts the garment it is named after on the object tagged "Unit", or takes it off.
class EquipUI : public Component, public PointerHandler {
public:
    void OnPointerClick(const Pointer&) override;
    /// Does nothing while the slot holds some other garment.
    void AddOrRemoveClothes(
        std::string_view nakedSlug, std::string_view clothesType, std::string_view clothesSlug, int equippedItemsIndex);

private:
    void Start() override;

    Ref<ChangeGear> changeGearScript;
};

} // namespace liftora

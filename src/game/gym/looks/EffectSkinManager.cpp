/*
 * Answers each `OnUseSkin` event by asking `EquipmentManager` whether the current customer wears
 * that item type, and plays the particles of the matching body part when he does not.
 */
#include "game/gym/looks/EffectSkinManager.h"

#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/equipment/EquipmentManager.h"

namespace liftora {

void EffectSkinManager::OnEnable()
{
    Listen(this, EventID::OnUseSkin, &EffectSkinManager::OnUseSkin, DispatcherType::Late);
}

void EffectSkinManager::OnUseSkin(EquipmentType type)
{
    // The event carries only the type, so whether the item went on or came off is read back here.
    if (EquipmentManager::Instance->IsWorn(type, DataManager::CurrentPlayer()->index))
        return;
    switch (type) {
    case EquipmentType::Shoes:
        paShose1->Play();
        paShose2->Play();
        break;
    case EquipmentType::Gauntlet:
        paHand1->Play();
        paHand2->Play();
        break;
    // Both sit on the head and share one effect.
    case EquipmentType::Hat:
    case EquipmentType::Headphone:
        PlayHatEff();
        break;
    case EquipmentType::Clothes:
        paShort->Play();
        break;
    }
}

} // namespace liftora

#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace engine {

namespace {
std::uint32_t firstFreeSlot = 0;
} // namespace

Entity::Slot Entity::emptySlot{};
Entity::Slot* Entity::slots = &Entity::emptySlot;

Entity::Entity()
{
    // Never freed, so that a static Ref can still be tested while the process ends.
    static auto& table = *new std::vector<Slot>(1);

    if (firstFreeSlot == 0) {
        slot = std::uint32_t(table.size());
        table.push_back({});
        slots = table.data();
    } else {
        slot = firstFreeSlot;
        firstFreeSlot = slots[slot].nextFree;
    }
    slots[slot].entity = this;
}

Entity::~Entity()
{
    slots[slot] = {nullptr, slots[slot].generation + 1, firstFreeSlot};
    firstFreeSlot = slot;
}

void Entity::ThrowStale()
{
    throw std::logic_error("used a Ref that is empty or whose target is gone");
}

} // namespace engine

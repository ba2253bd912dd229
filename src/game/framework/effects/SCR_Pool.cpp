#include "game/framework/effects/SCR_Pool.h"

#include <algorithm>
#include <list>

namespace liftora {
namespace {

/// The copies made from one template, active or not.
struct PoolEntry {
    explicit PoolEntry(Template source)
        : source(std::move(source))
    {
    }

    Template source;
    std::vector<Ref<Object>> list;
};

/// A list, so that the copies of an entry stay where they are while others are added.
PerRun<std::list<PoolEntry>> entries;

} // namespace

std::vector<Ref<Object>>& SCR_Pool::GetObjectList(const Template& source)
{
    auto entry = std::ranges::find(*entries, source, &PoolEntry::source);
    if (entry == entries->end())
        entry = entries->emplace(entries->end(), source);
    std::erase_if(entry->list, [](const Ref<Object>& copy) { return !copy || copy->IsDestroying(); });
    return entry->list;
}

Object& SCR_Pool::GetFreeObject(const Template& source)
{
    auto& copies = GetObjectList(source);
    const auto idle = std::ranges::find_if(copies, [](const Ref<Object>& copy) { return !copy->IsActiveSelf(); });
    Object& copy = idle != copies.end() ? **idle : *copies.emplace_back(source.Create());
    copy.SetActive(true);
    return copy;
}

void SCR_Pool::DeactivateAllObject()
{
    for (const PoolEntry& entry : *entries) {
        for (const Ref<Object>& copy : GetObjectList(entry.source)) {
            copy->SetParent(Scenes::ActiveRoot());
            copy->SetActive(false);
        }
    }
}

void SCR_Pool::Flush()
{
    entries->clear();
}

} // namespace liftora

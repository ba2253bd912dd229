#include "game/framework/effects/SCR_Pool.h"

#include <algorithm>
#include <map>

namespace liftora {
namespace {

PerRun<std::map<std::string, std::vector<Ref<Object>>>> entries; ///< By the template's path.

} // namespace

std::vector<Ref<Object>>& SCR_Pool::GetObjectList(const Template& source)
{
    auto& copies = (*entries)[source.Path()];
    std::erase_if(copies, [](const Ref<Object>& copy) { return !copy || copy->IsDestroying(); });
    return copies;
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
    for (const auto& entry : *entries) {
        for (const Ref<Object>& copy : GetObjectList(entry.first)) {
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

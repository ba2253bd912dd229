/*
 * Chains variables together as they are constructed, newest first, so that one call can reset them
 * all.
 */
#include "engine/core/PerRun.h"

namespace engine {

namespace {
PerRunBase* newest = nullptr;
} // namespace

PerRunBase::PerRunBase()
    : next(std::exchange(newest, this))
{
}

void PerRunBase::ResetAll()
{
    for (PerRunBase* variable = newest; variable; variable = variable->next)
        variable->Reset();
}

} // namespace engine

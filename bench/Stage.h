#pragma once

#include "driver/Driver.h"
#include "driver/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace liftora {

/// How often this process has allocated so far.
std::size_t AllocationCount();
/// A counter that reports the time for each of `items` in a round.
benchmark::Counter TimePerItem(int items);

} // namespace liftora

/*
 * Replaces the program's global operator new and delete so that allocations pass through one
 * counter, which the benchmarks read before and after their loops.
 */
#include "Stage.h"

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<std::size_t> allocations = 0;
} // namespace

[[gnu::noinline]] void* operator new(std::size_t size)
{
    // Relaxed order is enough, as no other data depends on the count.
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace liftora {

std::size_t AllocationCount()
{
    return allocations;
}

benchmark::Counter TimePerItem(int items)
{
    // The rate is items times iterations over time, and inverting it gives time for each item:
    // 10,000 items in rounds of 1 ms show as 100 ns.
    return {double(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

} // namespace liftora

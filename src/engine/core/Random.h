#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A small seeded generator that gives the same numbers on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0)
        : state(seed)
    {
    }

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// In 0..1.
    float Value();

private:
    std::uint64_t state;
};

/// The game's randomness, seeded by the application. Effects that only decorate keep a `RandomStream` of their own,
/// so that they cannot change how a seed plays.
class Random {
public:
    static RandomStream& Stream();
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static float Value() { return Stream().Value(); }

    /// One element of a list that is not empty.
    template <class List>
    static auto& Pick(List& list)
    {
        return list.at(Range(0, int(std::size(list))));
    }
};

} // namespace engine

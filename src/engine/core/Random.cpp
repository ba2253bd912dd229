/*
 * Steps a 64-bit state and scrambles it into each number, from which the ranges and fractions are
 * derived.
 */
#include "engine/core/Random.h"

namespace engine {

std::uint64_t RandomStream::Next()
{
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max)
{
    if (max <= min)
        return min;
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

float RandomStream::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float RandomStream::Value()
{
    // A float holds 24 bits exactly, so the largest result is still below 1.
    return float(Next() >> 40) / float(1 << 24);
}

RandomStream& Random::Stream()
{
    static RandomStream stream;
    return stream;
}

} // namespace engine

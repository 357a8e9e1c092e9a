#pragma once

#include <cstdint>
#include <random>

namespace lake {

/// A seeded generator that gives the same draws with any compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _engine(static_cast<std::uint32_t>(seed ^ (seed >> 32U))) {}

    /// The platform's own generator, seeded when the engine starts.
    static Random& Shared();
    /// For looks only (particles, idle motion), so that they never change how a level is dealt.
    static Random& Cosmetic();

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// A seed for another generator.
    std::uint32_t NextSeed() { return static_cast<std::uint32_t>(_engine()); }

private:
    std::mt19937 _engine;
};

}  // namespace lake

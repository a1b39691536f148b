/*
 * Draws come from a replacement source while one is set, otherwise from one Mersenne Twister,
 * which keeps its place in the sequence meanwhile.
 */
#include "basRandom.h"

#include <chrono>
#include <random>

namespace {

// Starts from seed 0, so draws repeat from run to run until SeedRandom is called.
std::mt19937_64& Engine() {
    static std::mt19937_64 engine{0};
    return engine;
}

std::function<double()>& Override() {
    static std::function<double()> source;
    return source;
}

}  // namespace

void SeedRandom(std::uint64_t seed) { Engine().seed(seed); }

void SeedRandomFromClock() {
    SeedRandom(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double NextRandom() {
    if (Override()) return Override()();
    return std::uniform_real_distribution<double>(0.0, 1.0)(Engine());
}

void SetRandomSource(std::function<double()> source) { Override() = std::move(source); }

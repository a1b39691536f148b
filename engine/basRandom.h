#pragma once
// The program's one random generator: values uniform in [0, 1), seeded once
// at start-up from the clock. The wizard's "(Random)" areas and the dice
// roller draw from it. Tests replace the source with their own.
#include <cstdint>
#include <functional>

void SeedRandom(std::uint64_t seed);
void SeedRandomFromClock();
double NextRandom();
// Replace the generator (an empty function restores the seeded one).
void SetRandomSource(std::function<double()> source);

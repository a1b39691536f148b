#pragma once
// Numbers as the program writes them in labels and descriptions.
#include <cstdint>
#include <string>

// The last two digits of n, with a leading zero below 10: 7 is "07", 12 is
// "12" (a hex label's column and row within its area).
std::string TwoDigits(std::int32_t n);

// n with its sign: "+3", "0", "-2" (an elevation as the map writes it).
std::string SignedNumber(std::int32_t n);

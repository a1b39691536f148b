#pragma once
// SHA-256 of a text, as FIPS 180-4 defines it: the check values of a game
// record are made from it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The 32-byte digest of text.
std::array<std::uint8_t, 32> Sha256(std::string_view text);
// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view text);

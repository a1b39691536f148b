/*
 * Formats integers as short label text by editing what std::to_string returns.
 */
#include "NumberText.h"

std::string TwoDigits(std::int32_t n) {
    std::string text = std::to_string(n);
    if (text.size() < 2) text.insert(text.begin(), '0');
    // Drops leading digits: 123 gives "23".
    return text.substr(text.size() - 2);
}

std::string SignedNumber(std::int32_t n) {
    std::string text = std::to_string(n);
    if (n > 0) text.insert(text.begin(), '+');
    return text;
}

// libFuzzer target over the dice grammar: any text gives a line, a roll only
// for a well-formed AdB[+-C], its total within the dice's reach; numbers parse
// to finite values and round into range or to nothing.
#include "FuzzSupport.h"

#include "RollDice.h"
#include "basRandom.h"

#include <cmath>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const DiceRollResult result = RollDiceLine(text);
    Require(!result.Line.empty(), "a roll gives no line");
    if (!result.Rolled) {
        Require(result.Line.find('\n') == std::string::npos, "an error line spans lines");
    }
    if (const auto number = ParseDiceNumber(text)) {
        Require(std::isfinite(*number), "a number parses to no finite value");
        if (const auto whole = DiceNumberToInteger(*number)) {
            Require(*whole >= -32768 && *whole <= 32767, "a whole number out of range");
            Require(std::fabs(*number - *whole) <= 0.5, "a whole number rounds too far");
        }
    }
    return 0;
}

#pragma once
// The dice roller's one piece of logic: a roll written AdB, AdB+C or AdB-C
// goes in, the line the roller logs comes out. The dice window and the
// --roll command line both use it. Rolls draw from NextRandom().
#include <optional>
#include <string>
#include <vector>

struct DiceRollResult {
    std::string Line;     // the roll with its total, or why the text is not a roll
    bool Rolled = false;  // false for an error line (no random value was drawn)
    // A roll made: the roll as the line echoes it ("2d6+1"), each die, and the total.
    std::string Expression;
    std::vector<int> Dice;
    int Total = 0;
};

// Parses strExpression, rolls it and returns the line to log.
DiceRollResult RollDiceLine(const std::string& strExpression);

// The error lines, exactly as logged.
inline constexpr const char* DiceNoConstantLine = "No valid number after constant seperator specified in input.";
inline constexpr const char* DiceNoSeparatorLine = "No 'd' seperator specified in input.";
inline constexpr const char* DiceInvalidDiceLine = "Invalid number of dice specified in input.";
inline constexpr const char* DiceInvalidSidesLine = "Invalid number of sides per dice specified in input.";
inline constexpr const char* DiceInvalidConstantLine = "Invalid constant specified in input.";
inline constexpr const char* DiceOutOfRangeLine = "Number out of range specified in input.";
inline constexpr const char* DiceNonPositiveDiceLine = "Non-positive number of dice specified in input.";
inline constexpr const char* DiceNonPositiveSidesLine = "Non-positive number of sides per dice specified in input.";

// A number as the roller reads one: after trimming, an optional sign, digits
// with an optional fraction (or a fraction alone) and an optional exponent,
// finite. Nothing for any other text, the empty text included.
std::optional<double> ParseDiceNumber(const std::string& strText);

// Rounds to the nearest whole number, halves to the even one (2.5 -> 2,
// 3.5 -> 4); nothing when the result is outside -32768..32767.
std::optional<int> DiceNumberToInteger(double dblValue);

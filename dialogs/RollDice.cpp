#include "RollDice.h"

#include "MapFormat.h"
#include "basRandom.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Trim(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// Decimal exponent of the first non-zero digit of a number already known to
// be well formed (1 for 12.5, -2 for 0.005, with the exponent added), or
// nothing when every digit is zero. Saturates far outside double's range.
std::optional<long long> LeadingDigitExponent(const std::string& number) {
    std::size_t i = 0;
    if (number[i] == '+' || number[i] == '-') ++i;
    long long integerDigits = 0;
    long long position = 0;  // digits seen before the first non-zero one
    bool found = false;
    bool inFraction = false;
    for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
        if (number[i] == '.') {
            inFraction = true;
            continue;
        }
        if (!inFraction) ++integerDigits;
        if (!found) {
            if (number[i] != '0') found = true;
            else ++position;
        }
    }
    if (!found) return std::nullopt;
    long long exponent = 0;
    if (i < number.size()) {  // 'e' or 'E'
        ++i;
        bool negative = false;
        if (number[i] == '+' || number[i] == '-') negative = number[i++] == '-';
        for (; i < number.size(); ++i) exponent = std::min<long long>(exponent * 10 + (number[i] - '0'), 1'000'000'000);
        if (negative) exponent = -exponent;
    }
    return integerDigits - position - 1 + exponent;
}

}  // namespace

std::optional<double> ParseDiceNumber(const std::string& strText) {
    const std::string text = Trim(strText);
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
        // A sign may stand apart from its digits, as in "3d6 + 2".
        while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    }
    const std::size_t numberStart = i;
    const std::size_t integerStart = i;
    while (i < n && IsDigit(text[i])) ++i;
    const std::size_t integerDigits = i - integerStart;
    std::size_t fractionDigits = 0;
    if (i < n && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < n && IsDigit(text[i])) ++i;
        fractionDigits = i - fractionStart;
    }
    if (integerDigits == 0 && fractionDigits == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < n && IsDigit(text[i])) ++i;
        if (i == exponentStart) return std::nullopt;
    }
    if (i != n) return std::nullopt;

    // from_chars is locale independent, so a decimal point is always "."; it
    // reads the digits without their sign and without a trailing point.
    std::string digits = text.substr(numberStart);
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
    const auto dot = digits.find('.');
    if (dot != std::string::npos && dot + 1 < digits.size() && (digits[dot + 1] == 'e' || digits[dot + 1] == 'E'))
        digits.erase(dot, 1);  // "2.e3"
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    if (ec == std::errc() && end == digits.data() + digits.size() && std::isfinite(value)) return negative ? -value : value;
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent reads as zero; too large is not a finite number.
        const auto magnitude = LeadingDigitExponent(text);
        if (!magnitude || *magnitude < 0) return text[0] == '-' ? -0.0 : 0.0;
    }
    return std::nullopt;
}

std::optional<int> DiceNumberToInteger(double dblValue) {
    if (!std::isfinite(dblValue)) return std::nullopt;
    double whole = std::floor(dblValue);
    const double fraction = dblValue - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
    return static_cast<int>(whole);
}

namespace {

DiceRollResult NotARoll(const char* line) {
    DiceRollResult result;
    result.Line = line;
    return result;
}

}  // namespace

DiceRollResult RollDiceLine(const std::string& strExpression) {
    const std::string expression = LowerCaseAscii(strExpression);

    // The constant starts at the later of the first "+" and the first "-".
    std::string dicePart = expression;
    std::string constant;
    const auto plus = expression.find('+');
    const auto minus = expression.find('-');
    if (plus != std::string::npos || minus != std::string::npos) {
        std::size_t separator = 0;
        if (plus == std::string::npos) separator = minus;
        else if (minus == std::string::npos) separator = plus;
        else separator = std::max(plus, minus);
        dicePart = Trim(expression.substr(0, separator));
        constant = Trim(expression.substr(separator));
        if (constant.size() < 2) return NotARoll(DiceNoConstantLine);
    }

    const auto d = dicePart.find('d');
    if (d == std::string::npos) return NotARoll(DiceNoSeparatorLine);
    const std::string diceText = Trim(dicePart.substr(0, d));
    const std::string sidesText = Trim(dicePart.substr(d + 1));

    const auto dice = ParseDiceNumber(diceText);
    if (!dice) return NotARoll(DiceInvalidDiceLine);
    const auto sides = ParseDiceNumber(sidesText);
    if (!sides) return NotARoll(DiceInvalidSidesLine);
    std::optional<double> constantValue;
    if (!constant.empty()) {
        constantValue = ParseDiceNumber(constant);
        if (!constantValue) return NotARoll(DiceInvalidConstantLine);
    }

    // All three are converted before the range checks.
    const auto diceCount = DiceNumberToInteger(*dice);
    const auto sideCount = DiceNumberToInteger(*sides);
    const auto constantNumber = constantValue ? DiceNumberToInteger(*constantValue) : std::optional<int>(0);
    if (!diceCount || !sideCount || !constantNumber) return NotARoll(DiceOutOfRangeLine);
    if (*diceCount < 1) return NotARoll(DiceNonPositiveDiceLine);
    if (*sideCount < 1) return NotARoll(DiceNonPositiveSidesLine);

    std::vector<int> rolls;
    rolls.reserve(static_cast<std::size_t>(*diceCount));
    std::int64_t total = 0;
    for (int die = 1; die <= *diceCount; ++die) {
        // r * B can round up to B itself when r lies just below 1; a die never
        // shows more than B.
        const double r = NextRandom();
        const int roll = std::clamp(static_cast<int>(std::floor(r * *sideCount + 1.0)), 1, *sideCount);
        rolls.push_back(roll);
        total += roll;
    }
    total += *constantNumber;

    // The line echoes the texts as typed (trimmed), not the converted numbers.
    std::string sign;
    std::string constantDigits;
    if (!constant.empty()) {
        sign = constant.substr(0, 1);
        constantDigits = Trim(constant.substr(1));
    }
    std::string line = diceText + "d" + sidesText + sign + constantDigits + " = ";
    if (!constant.empty() || rolls.size() > 1) {
        for (std::size_t k = 0; k < rolls.size(); ++k) {
            if (k > 0) line += " + ";
            line += std::to_string(rolls[k]);
        }
        if (!constant.empty()) line += " " + sign + " " + constantDigits;
        line += " = ";
    }
    line += std::to_string(total);
    DiceRollResult result;
    result.Line = line;
    result.Rolled = true;
    result.Expression = diceText + "d" + sidesText + sign + constantDigits;
    result.Dice = std::move(rolls);
    result.Total = static_cast<int>(total);
    return result;
}

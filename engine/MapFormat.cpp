/*
 * Turns the raw text of map files into forms the rest of the program can compare, show and store.
 * Lines are brought to UTF-8 first, so UpperCaseText can decode letters instead of single bytes,
 * and one decoder decides both what counts as UTF-8 and what gets a capital. Numbers pass through
 * two steps: MapNumber accepts or refuses the spelling and returns a double, then WholeInt16,
 * WholeInt32 or SinglePrecision fits it to a field, throwing LoadFailure when it is out of range.
 * Nothing here keeps state between calls, which lets the reader split files on several threads.
 */
#include "MapFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

std::string LowerCaseAscii(std::string_view text) {
    std::string result(text);
    for (char& ch : result) {
        // Bytes of a multi-byte UTF-8 character are all 0x80 or above and so never fall between
        // 'A' and 'Z'; such characters pass through whole.
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return result;
}

// The result is a view into text, not a copy, so it lasts only as long as the caller's bytes. With
// "  a b ", first is 2 and last is 4, giving the three characters "a b".
std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void AppendLineFields(std::string_view line, std::vector<std::string>& fields) {
    // Each view is copied into its own string, so fields may outlive line. Fields already in the
    // vector stay, which lets several lines be gathered into one list.
    ForEachLineField(line, [&fields](std::string_view field) { fields.emplace_back(field); });
}

namespace {

// Windows-1252 0x80 .. 0x9F; the five unassigned bytes keep their C1 code.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes the shortest form for the code, one to four bytes: 0xE9 becomes C3 A9 and 0x20AC becomes
// E2 82 AC. The code is not checked, so callers must pass a real code point.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Length of the UTF-8 sequence at text[i] and its code point; 0 when the
// bytes there are not a valid sequence.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& code) {
    // The caller must make sure i is inside text. On a 0 return code may hold a half-built value,
    // so the length has to be tested before code is used.
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t length;
    if (b < 0x80) {
        code = b;
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        code = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        code = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        code = b & 0x07u;
    } else {
        // Covers stray continuation bytes, C0 and C1, which could only start overlong forms, and
        // F5 upward, which would exceed U+10FFFF.
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// The single capital of a letter, or the code itself when it has none.
std::uint32_t CapitalOf(std::uint32_t code) {
    // In these blocks capitals and small letters alternate, capital first:
    // true for the small letter of a pair.
    auto smallOfPair = [code](std::uint32_t first, std::uint32_t last) {
        return code >= first && code <= last && (code - first) % 2 == 1;
    };
    if (code >= 'a' && code <= 'z') return code - 0x20;
    if (code < 0xB5) return code;
    if (code == 0xB5) return 0x39C;                                   // micro sign
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return code - 0x20;
    if (code == 0xFF) return 0x178;
    // Has to come before the pair test below: 0x131 lies at an odd offset from 0x100 and would
    // otherwise turn into 0x130.
    if (code == 0x131) return 'I';                                    // dotless i
    if (code == 0x17F) return 'S';                                    // long s
    if (smallOfPair(0x100, 0x137) || smallOfPair(0x14A, 0x177)) return code - 1;
    // In these two runs the capitals have odd codes, so they need their own starting points: 0x13A
    // gives 0x139. The codes 0x138 and 0x149 between the runs belong to no pair and stay as they
    // are.
    if (smallOfPair(0x139, 0x148) || smallOfPair(0x179, 0x17E)) return code - 1;
    if (code == 0x192) return 0x191;                                  // f with hook
    if (code == 0x3AC) return 0x386;
    if (code >= 0x3AD && code <= 0x3AF) return code - 0x25;
    // Both small sigmas share one capital; subtracting 0x20 here would give 0x3A2, which is not a
    // letter.
    if (code == 0x3C2) return 0x3A3;                                  // final sigma
    if ((code >= 0x3B1 && code <= 0x3C1) || (code >= 0x3C3 && code <= 0x3CB)) return code - 0x20;
    if (code == 0x3CC) return 0x38C;
    if (code == 0x3CD || code == 0x3CE) return code - 0x3F;
    if (code >= 0x430 && code <= 0x44F) return code - 0x20;
    if (code >= 0x450 && code <= 0x45F) return code - 0x50;
    if (smallOfPair(0x460, 0x481) || smallOfPair(0x48A, 0x4BF) || smallOfPair(0x4D0, 0x52F)) return code - 1;
    if (code >= 0x561 && code <= 0x586) return code - 0x30;
    if (smallOfPair(0x1E00, 0x1E95) || smallOfPair(0x1EA0, 0x1EFF)) return code - 1;
    if (code >= 0xFF41 && code <= 0xFF5A) return code - 0x20;         // full-width letters
    return code;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of plain ASCII, the bulk of every map file, are passed eight bytes at a time.
        while (i + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            // A set top bit in one of the eight bytes means a non-ASCII byte, whatever the
            // machine's byte order. The character at i is then decoded singly and the fast loop
            // tried again.
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        // The fast loop can stop exactly at the end, where DecodeUtf8 would read past the text.
        if (i >= text.size()) break;
        std::uint32_t code = 0;
        const std::size_t length = DecodeUtf8(text, i, code);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string UpperCaseText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t code = 0;
        const std::size_t length = DecodeUtf8(text, i, code);
        if (length == 0) {
            // An undecodable byte is copied and only that one byte skipped, so decoding picks up
            // again at the next valid character.
            result += text[i++];
            continue;
        }
        // The result can differ in length from the input: dotless i takes two bytes, its capital
        // 'I' one.
        AppendUtf8(result, CapitalOf(code));
        i += length;
    }
    return result;
}

std::string LineAsUtf8(std::string_view line) {
    // The choice is made for the line as a whole. One lone E9 byte makes a C3 A9 pair in the same
    // line read as two Windows-1252 characters too.
    if (IsValidUtf8(line)) return std::string(line);
    std::string out;
    out.reserve(line.size() * 2);
    for (char ch : line) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            AppendUtf8(out, kWindows1252High[b - 0x80]);
        } else {
            // From 0xA0 up, Windows-1252 codes equal the Unicode code points, so no table is
            // needed.
            AppendUtf8(out, b);
        }
    }
    return out;
}

std::optional<double> MapNumber(std::string_view field) {
    // Plain digits, the usual form of coordinates and sizes, convert at once;
    // every other form goes through the full rules below.
    if (!field.empty() && field.size() <= 9 && field.front() >= '0' && field.front() <= '9') {
        // Nine digits at most, 999999999, always fit in 32 bits. A field such as "12.5" stops at
        // the point, fails the end test and falls through to the full rules.
        std::int32_t whole = 0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), whole);
        if (ec == std::errc() && end == field.data() + field.size()) return static_cast<double>(whole);
    }
    const auto first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = field.find_last_not_of(" \t");
    std::string_view text = field.substr(first, last - first + 1);

    // Check the form: [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    std::size_t integerDigits = 0, fractionDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++integerDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++fractionDigits;
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, "." and "+" do
    // not.
    if (integerDigits == 0 && fractionDigits == 0) return std::nullopt;
    const std::size_t mantissaEnd = i;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Growth stops once the exponent reaches a million, so a long row of digits cannot
            // overflow; the remaining digits are still consumed and checked.
            if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
            ++i, ++exponentDigits;
        }
        if (exponentDigits == 0) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    // The sign is left out because from_chars does not accept a leading '+'. The form was checked
    // beforehand since from_chars would also take "inf" and "nan".
    const std::string_view unsignedText = text.substr(mantissaStart);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), value,
                                           std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too large is not a finite number; too small is zero.
        const std::string_view mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
        // from_chars reports overflow and underflow with the same error, so the size is estimated
        // here. "12e400" gives 400 + 2 - 1 = 401, too large; "0.001e-400" gives -400 - 3 = -403,
        // which becomes zero.
        long long magnitude = exponent;  // decimal exponent of the leading significant digit
        const auto point = mantissa.find('.');
        const std::string_view whole = mantissa.substr(0, point);
        const auto significant = whole.find_first_not_of('0');
        if (significant != std::string_view::npos) {
            magnitude += static_cast<long long>(whole.size() - significant) - 1;
        } else if (point != std::string_view::npos) {
            const std::string_view fraction = mantissa.substr(point + 1);
            const auto firstNonZero = fraction.find_first_not_of('0');
            magnitude -= firstNonZero == std::string_view::npos ? 400 : static_cast<long long>(firstNonZero) + 1;
        }
        if (magnitude > 0) return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || ptr != unsignedText.data() + unsignedText.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest < 0.5) return floor;
    if (rest > 0.5) return floor + 1;
    // Reached on an exact half: 2.5 gives 2, 3.5 gives 4, and -2.5, whose floor is -3, gives -2.
    // NaN also arrives here and stays NaN.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::int16_t WholeInt16(double value) {
    const double whole = RoundHalfEven(value);
    // The test comes after rounding, so 32767.4 fits but 32767.5 rounds to 32768 and throws.
    // Written as a negated range so that NaN fails too, and done before the cast, which is
    // undefined for values out of range.
    if (!(whole >= -32768.0 && whole <= 32767.0)) throw LoadFailure("number too large for a 16-bit field");
    return static_cast<std::int16_t>(whole);
}

std::int32_t WholeInt32(double value) {
    const double whole = RoundHalfEven(value);
    // A double holds both limits exactly, so the comparison itself loses nothing.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) throw LoadFailure("number too large for a 32-bit field");
    return static_cast<std::int32_t>(whole);
}

float SinglePrecision(double value) {
    // Values from the largest float plus half its last step upward round to infinity.
    const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    // The limit itself is refused: it lies halfway between the largest float and 2^128, and that
    // tie rounds to infinity. Values just below it still round down to the largest float.
    if (!(std::fabs(value) < limit)) throw LoadFailure("number too large for single precision");
    return static_cast<float>(value);
}

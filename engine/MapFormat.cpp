#include "MapFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

std::string LowerCaseAscii(std::string_view text) {
    std::string result(text);
    for (char& ch : result) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return result;
}

std::string UpperCaseAscii(std::string_view text) {
    std::string result(text);
    for (char& ch : result) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return result;
}

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void AppendLineFields(std::string_view line, std::vector<std::string>& fields) {
    const auto comment = line.find(';');
    if (comment != std::string_view::npos) line = line.substr(0, comment);
    line = TrimSpaces(line);
    if (line.empty()) return;
    std::size_t start = 0;
    while (true) {
        const auto comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.emplace_back(TrimSpaces(line.substr(start)));
            return;
        }
        fields.emplace_back(TrimSpaces(line.substr(start, comma - start)));
        start = comma + 1;
    }
}

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t code;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            code = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            code = b & 0x0Fu;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            code = b & 0x07u;
        } else {
            return false;
        }
        if (i + length > n) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0u) != 0x80u) return false;
            code = (code << 6) | (p[i + k] & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

namespace {

// Windows-1252 0x80 .. 0x9F; the five unassigned bytes keep their C1 code.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string LineAsUtf8(std::string_view line) {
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
            AppendUtf8(out, b);
        }
    }
    return out;
}

std::optional<double> MapNumber(std::string_view field) {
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
            if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
            ++i, ++exponentDigits;
        }
        if (exponentDigits == 0) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    const std::string_view unsignedText = text.substr(mantissaStart);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), value,
                                           std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too large is not a finite number; too small is zero.
        const std::string_view mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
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
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::int16_t WholeInt16(double value) {
    const double whole = RoundHalfEven(value);
    if (!(whole >= -32768.0 && whole <= 32767.0)) throw LoadFailure("number too large for a 16-bit field");
    return static_cast<std::int16_t>(whole);
}

std::int32_t WholeInt32(double value) {
    const double whole = RoundHalfEven(value);
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) throw LoadFailure("number too large for a 32-bit field");
    return static_cast<std::int32_t>(whole);
}

float SinglePrecision(double value) {
    // Values from the largest float plus half its last step upward round to infinity.
    const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    if (!(std::fabs(value) < limit)) throw LoadFailure("number too large for single precision");
    return static_cast<float>(value);
}

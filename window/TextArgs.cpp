/*
 * Fills a text's numbered places in one pass, so inserted names are never scanned again.
 */
#include "TextArgs.h"

std::string WithArgs(const QString& text, std::initializer_list<std::string_view> args) {
    const std::string pattern = text.toStdString();
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With two args, "%3" stays as written; "%12" is the first arg followed by a 2.
            if (index < args.size()) {
                result += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

#include "UserText.h"

std::string FillPattern(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < arguments.size()) {
                text += arguments[k];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string UserText::English() const {
    if (!pattern_) return plain_;
    std::vector<std::string> filled;
    filled.reserve(arguments_.size());
    for (const UserText& argument : arguments_) filled.push_back(argument.English());
    return FillPattern(pattern_, filled);
}

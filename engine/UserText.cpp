#include "UserText.h"

std::string FillPattern(const std::string& pattern, const std::vector<std::string>& arguments) {
    return UserText(pattern.c_str(), std::vector<UserText>(arguments.begin(), arguments.end())).English();
}

std::string UserText::English() const {
    std::string text;
    AppendEnglish(text);
    return text;
}

void UserText::AppendEnglish(std::string& text) const {
    if (!pattern_) {
        text += plain_;
        return;
    }
    for (const char* at = pattern_; *at; ++at) {
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(at[1] - '1');
            if (k < arguments_.size()) {
                arguments_[k].AppendEnglish(text);
                ++at;
                continue;
            }
        }
        text += *at;
    }
}

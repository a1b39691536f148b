/*
 * Turns a tree of patterns and arguments into one string: English() and In() both end in Append,
 * which walks the tree and adds each piece to the same string.
 */
#include "UserText.h"

std::string FillPattern(const std::string& pattern, const std::vector<std::string>& arguments) {
    // The UserText keeps only the pattern's address, so it is filled here while pattern still
    // lives.
    return UserText(pattern.c_str(), std::vector<UserText>(arguments.begin(), arguments.end())).English();
}

std::string UserText::English() const {
    std::string text;
    AppendEnglish(text);
    return text;
}

void UserText::AppendEnglish(std::string& text) const { Append(text, nullptr); }

std::string UserText::In(const PatternLanguage& language) const {
    std::string text;
    Append(text, &language);
    return text;
}

void UserText::Append(std::string& text, const PatternLanguage* language) const {
    if (!pattern_) {
        text += plain_;
        return;
    }
    std::string translated;
    if (language) translated = (*language)(pattern_);
    const char* const pattern = language ? translated.c_str() : pattern_;
    for (const char* at = pattern; *at; ++at) {
        // For "%2" k is 1: with two arguments the second goes in and the digit is skipped; with
        // one, both characters are copied.
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(at[1] - '1');
            if (k < arguments_.size()) {
                arguments_[k].Append(text, language);
                ++at;
                continue;
            }
        }
        text += *at;
    }
}

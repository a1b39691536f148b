#pragma once
// A text for the user kept as the parts it was made of, so that a user
// interface speaking another language can translate it: a pattern, an
// English literal with %1 .. %9 standing for its arguments, and the
// arguments, each a text of its own (a pattern again, or a plain text
// shown as it is: a file name, a keyword, a number). English() is the text
// the engine always reported; the window translates each pattern and fills
// in the arguments the same way (TranslatedText).

#include <functional>
#include <string>
#include <vector>

// A pattern in the user's language: the translation of an English pattern,
// or the pattern itself when there is none.
using PatternLanguage = std::function<std::string(const char* pattern)>;

class UserText {
public:
    UserText() = default;
    // A pattern: a string literal (it is kept by its address).
    explicit UserText(const char* pattern, std::vector<UserText> arguments = {})
        : pattern_(pattern), arguments_(std::move(arguments)) {}
    // A plain text, not translated.
    UserText(std::string plain) : plain_(std::move(plain)) {}  // NOLINT: plain texts mix freely with patterns

    // The pattern, nullptr for a plain text.
    const char* Pattern() const { return pattern_; }
    const std::string& Plain() const { return plain_; }
    const std::vector<UserText>& Arguments() const { return arguments_; }

    // The text in English: the pattern with its arguments filled in.
    std::string English() const;
    // The same, added to the end of text.
    void AppendEnglish(std::string& text) const;
    // The text in a language: each pattern as language gives it, filled as
    // English() fills it; plain texts (file names, keywords) byte for byte.
    std::string In(const PatternLanguage& language) const;

private:
    void Append(std::string& text, const PatternLanguage* language) const;

    const char* pattern_ = nullptr;
    std::string plain_;
    std::vector<UserText> arguments_;
};

// Fills %1 .. %9 of pattern with arguments[k - 1], in one pass: an
// argument's own "%1" stays as it is, and so does a '%' not followed by the
// number of an argument.
std::string FillPattern(const std::string& pattern, const std::vector<std::string>& arguments);

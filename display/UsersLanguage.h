#pragma once
// The engine's texts in the user's language, as bytes: each pattern of a
// UserText translated under the context "UserText" (the list of patterns is
// TranslatedText's), the plain texts it carries (file names, keywords,
// numbers) kept byte for byte, whatever their encoding. Without a
// translation the result is the English text, byte for byte.
#include "UserText.h"

#include <string>

// The translation of the engine's patterns for UserText::In; empty before
// there is an application to hold translations.
PatternLanguage UsersLanguage();
// text in the user's language.
std::string SpokenText(const UserText& text);

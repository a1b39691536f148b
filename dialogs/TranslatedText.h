#pragma once
// The engine's texts in the user's language: each pattern of a UserText
// goes through the translations under the context "UserText", and the
// arguments are filled in as the English text fills them. Without a
// translation the result is the English text, byte for byte.

#include "UserText.h"

#include <QtCore/QString>

#include <vector>

QString TranslatedText(const UserText& text);

// Every pattern the engine and the display report with, as the translations
// know them.
const std::vector<const char*>& TranslatablePatterns();

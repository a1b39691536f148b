/*
 * Picks the language anew on each call: patterns go through the application's translator while an
 * application exists, and an empty function stands for English otherwise.
 */
#include "UsersLanguage.h"

#include <QtCore/QCoreApplication>

namespace {

std::string TranslatedPattern(const char* pattern) {
    return QCoreApplication::translate("UserText", pattern).toStdString();
}

}  // namespace

PatternLanguage UsersLanguage() {
    // Translations live in an application; without one, English.
    if (!QCoreApplication::instance()) return {};
    return TranslatedPattern;
}

std::string SpokenText(const UserText& text) {
    const PatternLanguage language = UsersLanguage();
    return language ? text.In(language) : text.English();
}

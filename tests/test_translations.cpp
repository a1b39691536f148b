// The program's languages: the one chosen from the locale's list, the
// program's translations and Qt's installed for it, and English again once
// they end.
#include "Translations.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <gtest/gtest.h>

namespace {

TEST(Translations, GermanAndFrenchAreBuiltIn) {
    const QStringList languages = Translations::Available();
    EXPECT_TRUE(languages.contains(QStringLiteral("de"))) << languages.join(u' ').toStdString();
    EXPECT_TRUE(languages.contains(QStringLiteral("fr"))) << languages.join(u' ').toStdString();
}

TEST(Translations, TheLanguageIsTheLocalesIfTheProgramSpeaksIt) {
    const struct {
        const char* Locale;
        const char* Language;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"}, {"de", "de"}, {"fr_FR", "fr"}, {"fr_CA", "fr"},
        {"en_US", ""},   {"en_GB", ""},   {"C", ""},    {"es_ES", ""},   {"ja_JP", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Translations::ChosenLanguage(QLocale(QString::fromLatin1(c.Locale))), QLatin1String(c.Language))
            << c.Locale;
}

TEST(Translations, QtsOwnTextsFollowAndEndWithThem) {
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    ASSERT_EQ(cancel(), QStringLiteral("Cancel"));
    {
        const Translations german(QLocale(QStringLiteral("de_DE")));
        EXPECT_EQ(german.Language(), QStringLiteral("de"));
        EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
    }
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    {
        const Translations french(QLocale(QStringLiteral("fr_FR")));
        EXPECT_EQ(cancel(), QStringLiteral("Annuler"));
    }
    {
        const Translations english(QLocale(QStringLiteral("en_US")));
        EXPECT_TRUE(english.Language().isEmpty());
        EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    }
}

}  // namespace

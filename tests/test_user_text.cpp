// The engine's texts kept in translatable parts: the English text is what it
// always was, byte for byte; the window shows each part in the user's
// language with the same arguments; and every pattern the engine and the
// display report with is known to the translations.
#include "TranslatedText.h"
#include "Translations.h"
#include "UserText.h"
#include "frmMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(UserText, PatternsAreFilledInOnePass) {
    struct Case {
        std::string Pattern;
        std::vector<std::string> Arguments;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {"Saving Map Header...", {}, "Saving Map Header..."},
        {"Reading Map %1: '%2'...", {"B", "Hills"}, "Reading Map B: 'Hills'..."},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // An argument's own placeholder is not filled again.
        {"'%1' and '%2'", {"%2", "x"}, "'%2' and 'x'"},
        // A '%' without an argument's number stays.
        {"100% of %1, %3", {"it"}, "100% of it, %3"},
        {"ends with %", {"x"}, "ends with %"},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillPattern(c.Pattern, c.Arguments), c.Expected) << c.Pattern;
}

TEST(UserText, TheEnglishOfATextMadeOfPartsIsTheTextAsItWasMade) {
    const UserText fault("%1\r\n\r\n%2",
                         {UserText("Invalid type '%1' in '%2' map.", {std::string("LAVA"), std::string("Hills")}),
                          UserText("Hex skipped.")});
    EXPECT_EQ(fault.English(), "Invalid type 'LAVA' in 'Hills' map.\r\n\r\nHex skipped.");
    EXPECT_EQ(UserText(std::string("plain %1")).English(), "plain %1");
    EXPECT_EQ(UserText().English(), "");
}

// Without a translation the window shows the English text, byte for byte,
// non-ASCII names and stray percent signs included.
TEST(UserText, UntranslatedTheWindowShowsTheEnglishText) {
    const std::vector<UserText> texts = {
        UserText("Saving Map Objects..."),
        UserText("Reading Map %1: '%2'...", {std::string("AB"), std::string("Gel\xc3\xa4nde 100% %1")}),
        UserText("%1\r\n\r\n%2", {UserText("Invalid coordinates '(%1,%2)' in '%3' map.",
                                           {std::string("x"), std::string("%9"), std::string("Mond")}),
                                  UserText("Default used.")}),
        UserText(std::string("a plain text")),
    };
    for (const UserText& text : texts) EXPECT_EQ(TranslatedText(text).toStdString(), text.English());
}

// The patterns written in the engine's and the display's sources:
// UserText("...") and the decoder's Fault("...", ...), adjacent literals joined.
std::set<std::string> PatternsInSources() {
    std::set<std::string> found;
    static const QRegularExpression call(QStringLiteral(R"re((?:UserText|Fault)\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    for (const char* folder : {"engine", "display"}) {
        const QDir dir(QStringLiteral(SKIRMARK_SOURCE_DIR "/") + QLatin1String(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString source = QString::fromUtf8(file.readAll());
            for (auto calls = call.globalMatch(source); calls.hasNext();) {
                std::string pattern;
                for (auto parts = literal.globalMatch(calls.next().captured(1)); parts.hasNext();)
                    pattern += parts.next().captured(1).toStdString();
                std::string unescaped;
                for (std::size_t i = 0; i < pattern.size(); ++i) {
                    if (pattern[i] != '\\' || i + 1 == pattern.size()) {
                        unescaped += pattern[i];
                        continue;
                    }
                    const char next = pattern[++i];
                    unescaped += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
                }
                found.insert(unescaped);
            }
        }
    }
    return found;
}

TEST(UserText, EveryPatternOfTheEngineAndTheDisplayIsTranslatable) {
    std::set<std::string> known;
    for (const char* pattern : TranslatablePatterns()) known.insert(pattern);
    const std::set<std::string> used = PatternsInSources();
    // The sources hold these patterns (the count guards the scan itself).
    EXPECT_GE(used.size(), 55u);
    for (const std::string& pattern : used) {
        // A pattern of only placeholders and line ends joins texts; it has nothing to translate.
        if (QString::fromStdString(pattern).contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))) {
            EXPECT_TRUE(known.count(pattern)) << "not in TranslatedText.cpp: " << pattern;
        }
    }
    for (const std::string& pattern : known) EXPECT_TRUE(used.count(pattern)) << "no longer used: " << pattern;
}

// A load's fault reaches the window's box in the user's language, through
// the load's own interface, with the file's words filled in as they are.
TEST(UserText, ALoadsFaultIsShownInTheUsersLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Hills.map"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1.0\r\n15,17\r\n0,0\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\nlava,water\r\n");
    }
    struct Case {
        const char* Locale;
        const char* Title;
        const char* Text;
    };
    const Case cases[] = {
        {"en_US", "Error", "Invalid type 'LAVA' in 'Hills' map.\r\n\r\nHex skipped."},
        {"de_DE", "Fehler", "Ung\xc3\xbcltiger Typ \xe2\x80\x9eLAVA\xe2\x80\x9c in Karte \xe2\x80\x9eHills\xe2\x80\x9c.\r\n\r\n"
                            "Hexfeld \xc3\xbc" "bersprungen."},
        {"fr_FR", "Erreur", "Type \xc2\xab LAVA \xc2\xbb non valide dans la carte \xc2\xab Hills \xc2\xbb.\r\n\r\nHexagone ignor\xc3\xa9."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Locale);
        std::vector<std::pair<QString, QString>> boxes;
        QTimer answerer;
        answerer.setInterval(0);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (!box->isVisible()) return;
                boxes.emplace_back(box->windowTitle(), box->text());
                box->button(QMessageBox::Ok)->click();
            }
        });
        {
            const Translations language{QLocale(QString::fromLatin1(c.Locale))};
            frmMap window;
            answerer.start();
            window.OpenAnyFile(path.toStdString());
            answerer.stop();
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].first.toStdString(), c.Title);
        EXPECT_EQ(boxes[0].second.toStdString(), c.Text);
    }
}

}  // namespace

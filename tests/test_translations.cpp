// The program's languages: the one chosen from the locale's list, the
// program's translations and Qt's installed for it, and English again once
// they end; the main window's menus, a status text and --help in German
// and French, LANGUAGE and LANG followed, and English by default.
#include "Translations.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmNewGame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// A window whose boxes are only noted and whose New Game brings Alice and Bob.
class QuietWindow : public frmMap {
public:
    // The answer is Ok at once, without anything on the screen, so a test never waits for a user
    // to close a box.
    MessageAnswer ShowMessage(const std::string&, const std::string&, MessageIcon, MessageButtons) override {
        return MessageAnswer::Ok;
    }

protected:
    // Both results are filled in before true is returned. Alice is first in the list, and the
    // status texts expected below name her at turn 1.
    bool AskNewGame(std::vector<NewGamePlayer>& players, int& atKeyboard) override {
        players = {{QStringLiteral("Alice"), 200}, {QStringLiteral("Bob"), 13107200}};
        atKeyboard = 0;
        return true;
    }
};

// Every menu of the window (the menu bar's, their submenus and the unit's
// popup), each with its items, by object name.
struct MenuText {
    QString Menu;  // the object name of the menu the item is in
    QString Text;
};

// The map is keyed by object name, which does not change with the language, so the same item can
// be looked up in the English and the translated window. Two items with the same name would
// overwrite each other, so every item needs a name of its own.
void CollectMenu(const QMenu* menu, std::map<QString, MenuText>& items) {
    // A menu is first entered as lying in itself. For a submenu the caller corrects this
    // afterwards; a menu of the bar and the popup keep it, and the key letter test knows them by
    // it.
    items[menu->objectName()] = {menu->objectName(), menu->title()};
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (const QMenu* sub = action->menu()) {
            CollectMenu(sub, items);
            // This has to follow the recursive call, which has just written the submenu's own name
            // here. Done before, it would be overwritten and the submenu's key letter would not be
            // compared with its neighbours'.
            items[sub->objectName()].Menu = menu->objectName();
        } else {
            items[action->objectName()] = {menu->objectName(), action->text()};
        }
    }
}

std::map<QString, MenuText> MenuTexts(const frmMap& window) {
    std::map<QString, MenuText> items;
    for (const QAction* action : window.menuBar()->actions())
        if (const QMenu* menu = action->menu()) CollectMenu(menu, items);
    // The popup does not hang in the menu bar, so the loop above does not reach it and it is
    // looked up by name.
    if (const auto* popup = window.findChild<QMenu*>(QStringLiteral("mnuPopup"))) CollectMenu(popup, items);
    return items;
}

// The key letter of a caption ("&Datei": d), or 0 without one.
QChar Accelerator(const QString& text) {
    // The loop stops one short of the end, so text[i + 1] can always be read; a lone "&" at the
    // very end marks no letter.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        // A doubled "&&" stands for a plain ampersand, and both characters are passed over. In "A
        // && &B" the pair at 2 and 3 is skipped and the "&" at 5 gives b. Lower case lets "&D" and
        // "&d" count as the same key.
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

struct ProgramRun {
    // The value -1 stays when the program did not start or did not end in time. It differs from
    // the 0, 1, 2 and 64 that the tests expect.
    int Status = -1;
    // Standard output comes first and standard error after it, whatever the order in which the
    // program wrote them.
    QString Output;
};

// The program itself with the given language variables (and no others).
ProgramRun RunProgram(const QStringList& arguments, const std::map<QString, QString>& language) {
    // The rest of the environment is kept, since the program may need it to start; just the four
    // variables that choose the language are taken out, so the tester's own locale has no say in
    // the result.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(QLatin1String(name));
    for (const auto& [name, value] : language) environment.insert(name, value);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SKIRMARK_PROGRAM), arguments);
    // The wait is at most 60000 ms, one minute. It also fails when the program could not be
    // started, and both cases return the default result with status -1.
    if (!program.waitForFinished(60000)) return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError())};
}

TEST(Translations, GermanAndFrenchAreBuiltIn) {
    const QStringList languages = Translations::Available();
    EXPECT_TRUE(languages.contains(QStringLiteral("de"))) << languages.join(u' ').toStdString();
    EXPECT_TRUE(languages.contains(QStringLiteral("fr"))) << languages.join(u' ').toStdString();
}

// The region does not matter: de_AT gives "de" as de_DE does. A locale without a translation gives
// an empty name, and so does English, the language of the source texts.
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
    // The text is asked for anew at each call, since it depends on the translators installed at
    // that moment. Its context belongs to Qt, so the program's own translations alone would not
    // supply it.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // The test needs an English start; a translator left installed by something earlier would make
    // the comparisons after the blocks meaningless.
    ASSERT_EQ(cancel(), QStringLiteral("Cancel"));
    {
        // The translations last as long as this object. The end of the block destroys it, and the
        // next check expects "Cancel" to be back.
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

struct LanguageCase {
    const char* Locale;
    const char* NewGameStatus;  // how the status line begins after New Game
};
constexpr LanguageCase kLanguages[] = {{"de_DE", "Neues Spiel: Zug 1: Alice"},
                                       {"fr_FR", "Nouvelle partie\u00a0: Tour 1\u00a0: Alice"}};

TEST(Translations, EveryMenuItemOfTheWindowIsTranslatedWithOneKeyLetterPerMenu) {
    std::map<QString, MenuText> english;
    {
        // The English window is made and gone before any Translations object exists, so its
        // captions are the source texts.
        const frmMap window;
        english = MenuTexts(window);
    }
    // The count guards the loops below: with an empty collection they would run over nothing and
    // pass.
    ASSERT_GT(english.size(), 60u);
    for (const LanguageCase& language : kLanguages) {
        // The translations are installed before the window is built, so captions set during its
        // construction are already in the language. Both end with the loop's pass, the window
        // first, and the next language starts from English.
        const Translations translations(QLocale(QString::fromLatin1(language.Locale)));
        const frmMap window;
        const std::map<QString, MenuText> shown = MenuTexts(window);
        // With equal counts and the same object names, the lookup with at() below finds its
        // partner; it would throw on a name the English window lacks.
        ASSERT_EQ(shown.size(), english.size()) << language.Locale;
        // Letters are gathered per menu, because the same letter may be used again in another
        // menu.
        std::map<QString, std::set<QChar>> letters;
        for (const auto& [name, item] : shown) {
            const QString& before = english.at(name).Text;
            EXPECT_FALSE(item.Text.trimmed().isEmpty()) << language.Locale << " " << name.toStdString();
            // A caption that happens to be spelt alike in both languages fails here too, so a
            // translation has to differ from the English text, if only in its key letter.
            EXPECT_NE(item.Text, before) << language.Locale << " " << name.toStdString() << " is still English";
            // A key letter where the English has one, and none twice in a menu.
            EXPECT_EQ(Accelerator(item.Text).isNull(), Accelerator(before).isNull())
                << language.Locale << " " << item.Text.toStdString();
            // Entries that name themselves as their menu are left out: their letter belongs to the
            // menu bar, not among their own items. A submenu's title does count, among the items
            // of the menu that holds it.
            if (const QChar letter = Accelerator(item.Text); !letter.isNull() && name != item.Menu) {
                // The insertion reports false when the letter is already in the set, which means
                // an earlier item of this menu has it.
                EXPECT_TRUE(letters[item.Menu].insert(letter).second)
                    << language.Locale << " " << item.Text.toStdString() << ": its key letter is taken in "
                    << item.Menu.toStdString();
            }
        }
        // The menu bar's own letters.
        std::set<QChar> bar;
        // The bar's titles were skipped above and are compared here with one another. A missing
        // letter is a null character and also goes into the set, so two titles without one would
        // collide.
        for (const QAction* action : window.menuBar()->actions())
            EXPECT_TRUE(bar.insert(Accelerator(action->text())).second) << action->text().toStdString();
    }
}

TEST(Translations, TheStatusLineSpeaksTheLanguage) {
    for (const LanguageCase& language : kLanguages) {
        const Translations translations(QLocale(QString::fromLatin1(language.Locale)));
        QuietWindow window;
        // The path is joined from two literals by the compiler, so SKIRMARK_SOURCE_DIR has to be
        // defined as a quoted string.
        window.OpenFromCommandLine(QStringLiteral(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn"));
        // A width above 0 shows that the scenario was read, so a missing file is reported here and
        // not as a wrong status text.
        ASSERT_GT(window.Map().TotalWidth, 0);
        // Triggering the menu item runs the real command; QuietWindow answers its question with
        // Alice and Bob.
        window.MenuItem(QStringLiteral("mnuGameNewGame"))->trigger();
        EXPECT_EQ(window.StatusText(), QString::fromUtf8(language.NewGameStatus)) << language.Locale;
    }
    // And English without them.
    QuietWindow window;
    // The loop's Translations objects have been destroyed by now, so this window also shows that
    // nothing of French is left behind.
    window.OpenFromCommandLine(QStringLiteral(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn"));
    window.MenuItem(QStringLiteral("mnuGameNewGame"))->trigger();
    EXPECT_EQ(window.StatusText(), QStringLiteral("New game: Turn 1: Alice"));
}

TEST(Translations, HelpFollowsLanguageThenLangAndIsEnglishOtherwise) {
    // LANGUAGE goes before LANG and is read from the left: "fr:de" gives French although LANG is
    // German. "en:de" gives English, because English counts as a language the program speaks and
    // the search does not go on to German. Spanish has no translation and falls back to English.
    const struct {
        std::map<QString, QString> Environment;
        const char* Usage;
        const char* Option;  // the line of --help
    } cases[] = {
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}, "Aufruf: skirmark", "Diese Hilfe anzeigen."},
        {{{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, "Utilisation : skirmark", "Afficher cette aide."},
        {{{"LANG", "de_DE.UTF-8"}}, "Aufruf: skirmark", "Rückgabewert, dieselbe Regel für jeden Befehl:"},
        {{{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, "Utilisation : skirmark", "Code de sortie"},
        {{{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, "Usage: skirmark", "Show this help."},
        {{{"LANG", "es_ES.UTF-8"}}, "Usage: skirmark", "Show this help."},
        {{}, "Usage: skirmark", "Exit status, the same rule for every command:"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram({QStringLiteral("--help")}, c.Environment);
        EXPECT_EQ(run.Status, 0);
        // Just the beginning and one line are compared, so the help can gain options without a
        // change here, while both the heading and the body are seen to be translated.
        EXPECT_TRUE(run.Output.startsWith(QString::fromUtf8(c.Usage))) << run.Output.left(80).toStdString();
        EXPECT_TRUE(run.Output.contains(QString::fromUtf8(c.Option))) << c.Option;
    }
    // The parser's own complaint and the program's, in German.
    const ProgramRun unknown =
        RunProgram({QStringLiteral("--bogus")}, {{QStringLiteral("LANGUAGE"), QStringLiteral("de")}});
    // A usage error ends with 64, here and for --build below, whatever the language.
    EXPECT_EQ(unknown.Status, 64);
    // The whole output is compared, so the complaint must stand alone, without the help text after
    // it.
    EXPECT_EQ(unknown.Output, QStringLiteral("skirmark: Unbekannte Option 'bogus'.\n"));
    const ProgramRun check =
        RunProgram({QStringLiteral("--check")}, {{QStringLiteral("LANGUAGE"), QStringLiteral("fr")}});
    // The option and the placeholder FILE stay as they are typed; the words around them are
    // translated.
    EXPECT_EQ(check.Output, QStringLiteral("skirmark: --check demande au moins un fichier FILE\n"));
}

// The command line's messages in the user's language: the load's messages,
// the system's reasons, the usage errors, with the same exit status (graded
// on the English texts) and the file's own words as they are.
TEST(Translations, TheCommandLineSpeaksTheLanguageAndGradesAsInEnglish) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        // The file lives in a block of its own so that it is closed, and its contents written out,
        // before the program reads it.
        QFile sheet(folder.filePath(QStringLiteral("Hills.map")));
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        // The last record names "lava", which is no terrain the program knows; the messages
        // expected below quote it in capitals, with the sheet's name taken from Hills.map.
        sheet.write("1.0\r\n15,17\r\n0,0\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\nlava,water\r\n");
    }
    // A folder with the ending of a map gets past a look at the name and fails when it is to be
    // read.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Folder.map")));
    {
        QFile game(folder.filePath(QStringLiteral("Bad.skg")));
        ASSERT_TRUE(game.open(QIODevice::WriteOnly));
        game.write("nonsense\n");
    }
    const QString badGame = folder.filePath(QStringLiteral("Bad.skg"));
    const QString hills = folder.filePath(QStringLiteral("Hills.map"));
    const QString inFolder = folder.filePath(QStringLiteral("Folder.map"));
    const std::string folderName = inFolder.toStdString();
    // The split in "\xc3\xbc" "bersprungen" is needed: b is a hex digit and would otherwise be
    // drawn into the escape before it. Quotation marks differ by language, and the file's own word
    // LAVA does not.
    const struct {
        const char* Language;
        std::string Fault;     // --check of the sheet with a bad record
        std::string Unread;    // --check of a folder
        std::string Usage;     // --build with too few areas
        std::string Game;      // --record of a file that is no game
    } cases[] = {
        {"", "Error: Invalid type 'LAVA' in 'Hills' map. Hex skipped.\n",
         "Error: Unknown error while loading map(s).\nskirmark: '" + folderName + "': a folder, not a file\n",
         "skirmark: --build 2x1 needs 2 AREA file(s), 1 given\n", "Line 1: this is not a Skirmark game file.\n"},
        {"de",
         "Fehler: Ung\xc3\xbcltiger Typ \xe2\x80\x9eLAVA\xe2\x80\x9c in Karte \xe2\x80\x9eHills\xe2\x80\x9c. "
         "Hexfeld \xc3\xbc" "bersprungen.\n",
         "Fehler: Unbekannter Fehler beim Laden der Karte(n).\nskirmark: \xe2\x80\x9e" + folderName +
             "\xe2\x80\x9c: ein Ordner, keine Datei\n",
         "skirmark: --build 2x1 braucht 2 AREA-Datei(en), 1 angegeben\n",
         "Zeile 1: dies ist keine Skirmark-Spieldatei.\n"},
        {"fr",
         "Erreur\xc2\xa0: Type \xc2\xab LAVA \xc2\xbb non valide dans la carte \xc2\xab Hills \xc2\xbb. "
         "Hexagone ignor\xc3\xa9.\n",
         "Erreur\xc2\xa0: Erreur inconnue lors du chargement de la ou des cartes.\nskirmark: \xc2\xab " + folderName +
             " \xc2\xbb\xc2\xa0: un dossier, pas un fichier\n",
         "skirmark: --build 2x1 demande 2 fichier(s) AREA, 1 donn\xc3\xa9(s)\n",
         "Ligne 1\xc2\xa0: ce n'est pas un fichier de partie Skirmark.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        // LANG asks for UTF-8 without naming a language, so LANGUAGE alone decides and the
        // accented letters of the output can still be compared.
        const std::map<QString, QString> language{{QStringLiteral("LANGUAGE"), QString::fromLatin1(c.Language)},
                                                  {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};
        const ProgramRun fault = RunProgram({QStringLiteral("--check"), hills}, language);
        // The status tells the kinds of failure apart: 1 for a sheet that was read but has a
        // fault, 2 for a file that could not be read as what it should be, 64 for a wrong call.
        // The same numbers are expected in all three languages.
        EXPECT_EQ(fault.Status, 1);
        EXPECT_EQ(fault.Output.toStdString(), c.Fault);
        const ProgramRun unread = RunProgram({QStringLiteral("--check"), inFolder}, language);
        EXPECT_EQ(unread.Status, 2);
        EXPECT_EQ(unread.Output.toStdString(), c.Unread);
        // A build of 2x1 takes 2 times 1 areas, and one file is given, so the count in the message
        // is 2 needed and 1 given.
        const ProgramRun usage = RunProgram({QStringLiteral("--build"), QStringLiteral("2x1"), QStringLiteral("-o"),
                                             folder.filePath(QStringLiteral("Out.scn")), hills},
                                            language);
        EXPECT_EQ(usage.Status, 64);
        EXPECT_EQ(usage.Output.toStdString(), c.Usage);
        const ProgramRun game = RunProgram({QStringLiteral("--record"), badGame}, language);
        EXPECT_EQ(game.Status, 2);
        // The program's name and the path come first in every language; the translated part starts
        // after them.
        EXPECT_EQ(game.Output.toStdString(), "skirmark: " + badGame.toStdString() + ": " + c.Game);
    }
}

}  // namespace

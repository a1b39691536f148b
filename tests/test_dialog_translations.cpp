// The dialogs in German and French: every text a dialog shows or tells
// assistive technology (titles, labels, buttons, tool tips, list items,
// placeholders, headers, accessible names) is translated and none is empty,
// each dialog's keyboard accelerators stay distinct, and in English every
// text is what it was.
#include "ExportImage.h"
#include "FirePanel.h"
#include "PagePreview.h"
#include "ScopedRecording.h"
#include "TerrainPalette.h"
#include "TestLoad.h"
#include "Translations.h"
#include "frmAbout.h"
#include "frmCreateBattlefield.h"
#include "frmDice.h"
#include "frmMessageList.h"
#include "frmNewGame.h"
#include "frmObject.h"
#include "frmPaper.h"
#include "frmRules.h"
#include "frmSheetDialogs.h"
#include "frmTable.h"
#include "frmUnderlay.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// One text of a dialog: where it stands and what it says.
struct ShownText {
    QString Where;
    QString Text;
};

// Every text of root and its widgets, in the order of the widget tree.
std::vector<ShownText> TextsOf(QWidget& root) {
    std::vector<ShownText> texts;
    auto add = [&texts](const QWidget* w, const char* what, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts.push_back({w->metaObject()->className() + QLatin1Char(' ') + w->objectName() + QLatin1Char(' ') +
                                 QLatin1String(what),
                             text});
    };
    QList<QWidget*> widgets{&root};
    widgets += root.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (w->isWindow()) add(w, "title", w->windowTitle());
        add(w, "tool tip", w->toolTip());
        add(w, "accessible name", w->accessibleName());
        add(w, "accessible description", w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w)) add(w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(w, "text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) add(w, "title", group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) add(w, "placeholder", edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int k = 0; k < combo->count(); ++k) add(w, "item", combo->itemText(k));
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int k = 0; k < list->count(); ++k) add(w, "item", list->item(k)->text());
        }
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int k = 0; k < table->columnCount(); ++k)
                if (table->horizontalHeaderItem(k)) add(w, "header", table->horizontalHeaderItem(k)->text());
        }
    }
    return texts;
}

// The letters of the accelerators ("&Save" gives s) of root's labels and buttons.
std::vector<std::pair<QChar, QString>> AcceleratorsOf(QWidget& root) {
    std::vector<std::pair<QChar, QString>> keys;
    static const QRegularExpression accelerator(QStringLiteral("&([^&\\s])"));
    for (QWidget* w : root.findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        const QString plain = QString(text).replace(QLatin1String("&&"), QString());
        if (const QRegularExpressionMatch m = accelerator.match(plain); m.hasMatch())
            keys.emplace_back(m.captured(1).at(0).toLower(), text);
    }
    return keys;
}

// Texts that are not the program's words, and the same in every language:
// names and numbers the test gives, the version placeholders, dice, and the
// lists of data: the board types and atmosphere parts the map files use, the
// catalogue's picture sets, the paper sizes, the program's version and date.
bool IsTheSameEverywhere(const QString& where, const QString& text) {
    static const QRegularExpression data(QStringLiteral(
        "^QComboBox (cmbSide\\d|cmbBoardType|cmbAtmosphere|cmbImageSet|cboPaper) item$|^QLabel lblProgram"));
    if (data.match(where).hasMatch()) return true;
    static const std::set<QString> kept = {
        QStringLiteral("1d6"),    QStringLiteral("2d6"),   QStringLiteral("Ann"),
        QStringLiteral("Bo"),     QStringLiteral("woods"), QStringLiteral("One"),
        QStringLiteral("Two"),    QStringLiteral("[DATE]"), QStringLiteral("Skirmark Mapping System [VERSION]"),
        QStringLiteral("Export PDF"),  // the caller's title
        QStringLiteral("alice@example.org"), QStringLiteral("mygame@conference.example.org"),
        QStringLiteral("OK"),  // Qt's own button, the same word in both
    };
    if (kept.count(text)) return true;
    // Numbers, sizes, sides and such: no word in them.
    return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
}

// Words that German or French writes as English does.
bool IsTheSameIn(const QString& language, const QString& text) {
    static const std::map<QString, std::set<QString>> same = {
        {QStringLiteral("de"), {QStringLiteral("Name:"), QStringLiteral("Asteroid"), QStringLiteral("Asteroid (A)"), QStringLiteral("Server")}},
        {QStringLiteral("fr"),
         {QStringLiteral("Messages"), QStringLiteral("Notes"), QStringLiteral("Pages"), QStringLiteral("portrait"),
          QStringLiteral("1 x 1 = 1 page")}},
    };
    return same.at(language).count(text) > 0;
}

struct DialogCase {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
};

class DialogTranslations : public ::testing::Test {
protected:
    ScopedRecordingUserInterface ui_;
    Battlefield map_ = TestBattlefield();
    std::vector<DialogCase> Dialogs() {
        return {
            {"frmAbout", [] { return std::make_unique<frmAbout>(nullptr); }},
            {"frmCreateBattlefield",
             [this] { return std::make_unique<frmCreateBattlefield>(map_, ui_, TestLoadSettings()); }},
            {"frmDice", [] { return std::make_unique<frmDice>(); }},
            {"frmMessageList",
             [] {
                 return std::make_unique<frmMessageList>(nullptr, QStringLiteral("One"),
                                                         QStringList{QStringLiteral("One"), QStringLiteral("Two")}, 3);
             }},
            {"frmNewGame",
             [] {
                 return std::make_unique<frmNewGame>(
                     std::vector<NewGamePlayer>{{QStringLiteral("Ann"), 0xff}, {QStringLiteral("Bo"), 0xff00}}, 1);
             }},
            {"frmObject", [this] { return std::make_unique<frmObject>(map_); }},
            {"frmPaper", [] { return std::make_unique<frmPaper>(QStringLiteral("Export PDF"), PaperSettings{}, true); }},
            {"frmRules",
             [this] { return std::make_unique<frmRules>(GameRules{}, std::vector<std::string>{"woods"}, ui_); }},
            {"frmNewMapSheet", [] { return std::make_unique<frmNewMapSheet>(); }},
            {"frmNeighbourTypes", [] { return std::make_unique<frmNeighbourTypes>("normal"); }},
            {"frmTable hosting",
             [] {
                 return std::make_unique<frmTable>(true, QStringList{QStringLiteral("Ann"), QStringLiteral("Bo")},
                                                   TableChoice{});
             }},
            {"frmTable joining",
             [] { return std::make_unique<frmTable>(false, QStringList{QStringLiteral("Ann")}, TableChoice{}); }},
            {"frmUnderlay",
             [this] { return std::make_unique<frmUnderlay>(map_, std::nullopt, [] { return QString(); }); }},
            {"FirePanel", [] { return std::make_unique<FirePanel>(); }},
            {"TerrainPalette", [this] { return std::make_unique<TerrainPalette>(map_); }},
            {"PagePreview", [] { return std::make_unique<PagePreview>(); }},
        };
    }
    // Each dialog's texts, made while the language's translations are installed.
    std::map<std::string, std::vector<ShownText>> TextsIn(const char* locale) {
        const Translations language{QLocale(QString::fromLatin1(locale))};
        std::map<std::string, std::vector<ShownText>> all;
        for (const DialogCase& c : Dialogs()) all[c.Name] = TextsOf(*c.Make());
        return all;
    }
};

TEST_F(DialogTranslations, EveryTextOfEveryDialogIsTranslatedAndNoneIsEmpty) {
    const auto english = TextsIn("en_US");
    for (const char* locale : {"de_DE", "fr_FR"}) {
        const QString language = QString::fromLatin1(locale).left(2);
        const auto translated = TextsIn(locale);
        for (const auto& [dialog, texts] : english) {
            SCOPED_TRACE(dialog + " in " + locale);
            const std::vector<ShownText>& other = translated.at(dialog);
            ASSERT_EQ(other.size(), texts.size());
            EXPECT_GE(texts.size(), 2u);
            for (std::size_t k = 0; k < texts.size(); ++k) {
                EXPECT_EQ(other[k].Where, texts[k].Where);
                EXPECT_FALSE(other[k].Text.trimmed().isEmpty()) << texts[k].Where.toStdString();
                if (IsTheSameEverywhere(texts[k].Where, texts[k].Text) || IsTheSameIn(language, other[k].Text)) continue;
                EXPECT_NE(other[k].Text.toStdString(), texts[k].Text.toStdString()) << "untranslated: " << texts[k].Where.toStdString() << ": "
                                                        << texts[k].Text.toStdString();
            }
        }
    }
}

TEST_F(DialogTranslations, EachDialogsAcceleratorsStayDistinct) {
    for (const char* locale : {"de_DE", "fr_FR"}) {
        const Translations language{QLocale(QString::fromLatin1(locale))};
        for (const DialogCase& c : Dialogs()) {
            SCOPED_TRACE(std::string(c.Name) + " in " + locale);
            std::unique_ptr<QWidget> dialog = c.Make();
            std::map<QChar, QString> seen;
            for (const auto& [key, text] : AcceleratorsOf(*dialog)) {
                const auto [at, fresh] = seen.emplace(key, text);
                EXPECT_TRUE(fresh) << text.toStdString() << " and " << at->second.toStdString();
            }
        }
    }
}

// In English, a few of the texts the dialogs have always shown,
// byte for byte, misspellings and spacing included.
TEST_F(DialogTranslations, EnglishStaysAsItWas) {
    const Translations english{QLocale(QStringLiteral("en_US"))};
    std::set<QString> all;
    for (const DialogCase& c : Dialogs())
        for (const ShownText& text : TextsOf(*c.Make())) all.insert(text.Text);
    for (const char* text : {"Create Battlefield", "Step 1: Select Battlefield Size", "<<  &Back", "&Next  >>",
                             "File Assignment", "Dice Roller", "Enter roll in form of \"AdB+C\".", "&Ok", "Clea&r",
                             "&CHANGE", "About...", "&View Readme.txt", "1 x 1\t   1 map", "1 x 2\t   2 maps"})
        EXPECT_TRUE(all.count(QString::fromUtf8(text))) << text;
}

// The display's reports (here an image too large to export) follow the
// language, their numbers filled in; the English is what it always was.
TEST_F(DialogTranslations, TheDisplaysReportsFollowTheLanguage) {
    const struct {
        const char* Locale;
        const char* Text;
    } cases[] = {
        {"en_US", "The image of this battlefield at zoom level 3 would be 3000000000 x 900 pixels, too large to export. "
                  "Choose a lower zoom level."},
        {"de_DE", "Das Bild dieses Schlachtfelds w\xc3\xa4re in Zoomstufe 3 3000000000 x 900 Pixel gro\xc3\x9f, zu gro\xc3\x9f zum "
                  "Exportieren. W\xc3\xa4hlen Sie eine niedrigere Zoomstufe."},
        {"fr_FR", "L'image de ce champ de bataille au niveau de zoom 3 mesurerait 3000000000 x 900 pixels, trop pour \xc3\xaatre "
                  "export\xc3\xa9" "e. Choisissez un niveau de zoom inf\xc3\xa9rieur."},
    };
    for (const auto& c : cases) {
        const Translations language{QLocale(QString::fromLatin1(c.Locale))};
        EXPECT_EQ(ExportSizeProblem(3000000000LL, 900, 3), c.Text) << c.Locale;
    }
}

}  // namespace

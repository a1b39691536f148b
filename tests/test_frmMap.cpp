// The main window: menus as the user sees them, the progress bar on screen,
// the save question on exit, and exporting the battlefield as a picture.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "ExportFile.h"
#include "LoadPipeline.h"
#include "SheetEditor.h"
#include "frmPaper.h"
#include "frmSheetDialogs.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

// A main window whose message boxes, Save As and program end are scripted.
class ScriptedMap : public frmMap {
public:
    explicit ScriptedMap(ProgressBarState::Clock clock = {}) : frmMap(std::move(clock)) {}
    std::deque<MessageAnswer> Answers;
    std::vector<std::string> Texts;
    bool SaveAsSucceeds = false;
    int SaveAsCalls = 0;
    int Ends = 0;

    MessageAnswer ShowMessage(const std::string&, const std::string& text, MessageIcon, MessageButtons) override {
        Texts.push_back(text);
        MessageAnswer a = Answers.front();
        Answers.pop_front();
        return a;
    }
    bool SaveScenarioAs() override {
        ++SaveAsCalls;
        if (SaveAsSucceeds) Map().ScenarioModified = false;
        return SaveAsSucceeds;
    }

protected:
    void EndProgram() override { ++Ends; }
};

// A menu as the user sees it, an item a line: its caption, the key it shows
// after a tab, "(off)" when it is disabled, "[x]" or "[ ]" when it can be
// checked; "-" for a separator, "CAPTION >" for a submenu.
std::vector<std::string> MenuLines(const QMenu& menu) {
    std::vector<std::string> lines;
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator()) {
            lines.emplace_back("-");
            continue;
        }
        std::string line = item->text().toStdString();
        if (item->menu()) line += " >";
        if (!item->shortcut().isEmpty())
            line += "\t" + item->shortcut().toString(QKeySequence::PortableText).toStdString();
        if (!item->isEnabled()) line += " (off)";
        if (item->isCheckable()) line += item->isChecked() ? " [x]" : " [ ]";
        lines.push_back(line);
    }
    return lines;
}

TEST(MainWindow, MenusAsTheyStandAtStart) {
    frmMap window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Skirmark Mapping System"));
    // Captions are exact, trailing spaces included.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"&File",
         {
             "&Create Battlefield...          \tCtrl+C",
             "&New Map Sheet...\tCtrl+N",
             "-",
             "&Open Scenario\tCtrl+O",
             "&Recent Scenarios > (off)",
             "&Save Scenario          \tCtrl+S (off)",
             "Save Scenario &As...          \tCtrl+A (off)",
             "Save &Map Sheet As... (off)",
             "Export &Image... (off)",
             "Export P&DF... (off)",
             "&Print...\tCtrl+P (off)",
             "-",
             "E&xit          \tCtrl+X",
         }},
        {"&Edit",
         {
             "&Undo\tCtrl+Z (off)",
             "&Redo\tCtrl+Shift+Z (off)",
             "-",
             "Cu&t\tShift+Del (off)",
             "&Copy\tCtrl+Ins (off)",
             "&Paste\tShift+Ins (off)",
             "&Delete\tDel (off)",
             "Select &All\tCtrl+Shift+A (off)",
             "&Flip Selection\tCtrl+Shift+F (off)",
             "&Mirror Selection\tCtrl+Shift+M (off)",
         }},
        {"&Battlefield",
         {
             "&Add Object...           (off)",
             "&Edit Terrain (off) [ ]", "Unit &Palette [ ]",
             "&Underlay Image... (off)",
             "-",
             // The zoom items have the desktop's usual keys (the items' own list none).
             "Zoom &In\tCtrl++ (off)",
             "Zoom &Out\tCtrl+- (off)",
             "-",
             "Display Cursor? (off) [x]",
             "Display Hex Borders? (off) [x]",
             "Display Map Area Borders? (off) [x]",
             "Display Numbers? (off) [x]",
             "Display Objects? (off) [x]",
             "Display Terrain? (off) [x]",
         }},
        // The game record: no game at start, and none can begin without a battlefield.
        {"&Game",
         {
             "&New Game... (off)",
             "-",
             "&Save Game\tCtrl+G (off)",
             "Save Game &As... (off)",
             "-",
             "End &Turn\tCtrl+T (off)",
             "Add N&ote... (off)",
             "-",
             "&Replay\tCtrl+R (off)",
             "-",
             "R&ules...",
             "Plan &Move\tCtrl+M (off)",
             "&Fire Panel [x]",
             "-",
             "&Host Table... (off)",
             "&Join Table...",
             "&Leave Table (off)",
         }},
        {"&Help",
         {
             "&Contents          \tF1 (off)",
             "&User Guide",
             "-",
             "&Dice Roller...          \tCtrl+D",
             "-",
             "&About...          ",
         }},
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> shown;
    for (const QAction* title : window.menuBar()->actions())
        if (title->menu()) shown.emplace_back(title->text().toStdString(), MenuLines(*title->menu()));
    EXPECT_EQ(shown, expected);
    // The items keep the names the program's commands find them by.
    for (const char* separator : {"mnuFileSeperator1", "mnuFileSeperator2", "mnuEditSeperator1", "mnuBattlefieldSeperator1",
                                  "mnuBattlefieldSeperator2", "mnuHelpSeperator1", "mnuHelpSeperator2"}) {
        QAction* item = window.MenuItem(QString::fromLatin1(separator));
        ASSERT_NE(item, nullptr) << separator;
        EXPECT_TRUE(item->isSeparator()) << separator;
    }
    QMenu* file = window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->actions().front()->objectName(), QStringLiteral("mnuFileCreate"));
    EXPECT_EQ(file->actions().back()->objectName(), QStringLiteral("mnuFileExit"));
}

TEST(MainWindow, ProgressBarShowsThrottledPercentages) {
    std::int64_t now = 500;
    frmMap window([&] { return now; });
    window.resize(400, 600);
    window.SetProgressBarMinAndMax(1, 200);
    EXPECT_TRUE(window.ProgressVisible());
    EXPECT_EQ(window.ProgressText(), QStringLiteral("0.0%"));
    for (int i = 0; i < 149; ++i) window.IncrementProgressBarValue();
    EXPECT_EQ(window.ProgressText(), QStringLiteral("0.0%"));
    now = 501;
    window.IncrementProgressBarValue();
    EXPECT_EQ(window.ProgressText(), QStringLiteral("75.4%"));
    EXPECT_GT(window.ProgressFillWidth(), 0);
    window.HideProgressBar();
    EXPECT_FALSE(window.ProgressVisible());
}

struct ExitCase {
    const char* Name;
    bool Modified;
    const char* FileName;
    std::vector<MessageAnswer> Answers;
    bool SaveSucceeds;
    bool ExpectCancelled;
    int ExpectSaveAs;
    const char* ExpectQuestion;  // nullptr: no question
};

TEST(MainWindow, ConfirmExitPaths) {
    const ExitCase cases[] = {
        {"unchanged", false, "", {}, false, false, 0, nullptr},
        {"no", true, "", {MessageAnswer::No}, false, false, 0, "Save scenario?"},
        {"cancel", true, "/m/Ridge.scn", {MessageAnswer::Cancel}, false, true, 0, "Save scenario '/m/Ridge.scn'?"},
        {"blank name", true, "   ", {MessageAnswer::No}, false, false, 0, "Save scenario?"},
        {"yes, saved", true, "/m/Ridge.scn", {MessageAnswer::Yes}, true, false, 1, "Save scenario '/m/Ridge.scn'?"},
        // A Yes whose Save As is cancelled keeps the program and the changes.
        {"yes, not saved", true, "", {MessageAnswer::Yes}, false, true, 1, "Save scenario?"},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedMap window;
        window.Map().ScenarioModified = c.Modified;
        window.Map().ScenarioFileName = c.FileName;
        window.Answers.assign(c.Answers.begin(), c.Answers.end());
        window.SaveAsSucceeds = c.SaveSucceeds;
        const bool cancelled = window.ConfirmExit();
        EXPECT_EQ(window.SaveAsCalls, c.ExpectSaveAs);
        EXPECT_EQ(cancelled, c.ExpectCancelled);
        EXPECT_EQ(window.Ends, c.ExpectCancelled ? 0 : 1);
        if (c.ExpectQuestion) {
            ASSERT_EQ(window.Texts.size(), 1u);
            EXPECT_EQ(window.Texts[0], c.ExpectQuestion);
        } else {
            EXPECT_TRUE(window.Texts.empty());
        }
    }
}

// A close from the window's frame that arrives while a load, a zoom or a save
// lets the window repaint neither asks nor ends; once the work is done the
// close asks as usual.
TEST(MainWindow, CloseWaitsForTheRunningWork) {
    ScriptedMap window;
    window.show();
    window.Map().ScenarioModified = true;
    bool closed = true;
    QTimer::singleShot(0, &window, [&] { closed = window.close(); });
    window.ProcessEvents();  // the work repaints the window, and the close arrives
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window.Texts.empty());
    EXPECT_EQ(window.Ends, 0);
    window.Answers.push_back(MessageAnswer::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(window.Texts.size(), 1u);
    window.Map().ScenarioModified = false;
}

}  // namespace

namespace {

// A main window whose file dialog answers with a set path, and which counts
// how often the progress bar is shown and hidden.
class ExportingMap : public frmMap {
public:
    std::string Path;
    std::vector<std::string> Messages;
    int Shown = 0;
    int Hidden = 0;
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return Path; }
    MessageAnswer ShowMessage(const std::string&, const std::string& text, MessageIcon, MessageButtons) override {
        Messages.push_back(text);
        return MessageAnswer::Ok;
    }
    void ShowProgressBar() override {
        ++Shown;
        frmMap::ShowProgressBar();
    }
    void HideProgressBar() override {
        ++Hidden;
        frmMap::HideProgressBar();
    }
};

}  // namespace

TEST(MainWindow, ExportImageSavesTheShownBattlefieldWithProgress) {
    ExportingMap window;
    SetTestUi(&window.Ui());
    OpenScenario(window.Map(), window.Ui(), std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps/Riverford.map", TestLoadSettings());
    ASSERT_GT(window.Map().HexCount(), 0);
    const QString folder = QDir::tempPath() + QStringLiteral("/skirmark_menu_export_%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    window.Path = (folder + QStringLiteral("/Riverford.png")).toStdString();
    const int shownBefore = window.Shown, hiddenBefore = window.Hidden;

    window.MenuItem(QStringLiteral("mnuFileExportImage"))->trigger();
    EXPECT_TRUE(window.Messages.empty());
    const QImage saved(QString::fromStdString(window.Path));
    EXPECT_FALSE(saved.isNull());
    EXPECT_GE(window.Shown - shownBefore, 1);
    EXPECT_GE(window.Hidden - hiddenBefore, 1);

    // A place that cannot be written: the reason in a message box.
    window.Path = (folder + QStringLiteral("/missing/Riverford.png")).toStdString();
    window.MenuItem(QStringLiteral("mnuFileExportImage"))->trigger();
    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0].rfind("Could not save '" + window.Path + "'", 0), 0u);
    SetTestUi(nullptr);
    QDir(folder).removeRecursively();
}

TEST(MainWindow, TheMapFrameFollowsTheTerrainPalette) {
    // The palette docks beside the map without the window changing size: the
    // map frame and the status line must shrink with the map area (or the
    // map's right part and its scroll bar would lie hidden under the dock),
    // and grow back when it goes.
    frmMap window;
    window.resize(900, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* frame = window.findChild<QWidget*>(QStringLiteral("picMapFrame"));
    ASSERT_TRUE(frame);
    const int wide = window.centralWidget()->width();
    EXPECT_EQ(frame->width(), wide);
    for (bool shown : {true, false}) {
        window.Editor()->SetShown(shown);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (shown) EXPECT_LT(window.centralWidget()->width(), wide);
        else EXPECT_EQ(window.centralWidget()->width(), wide);
        EXPECT_EQ(frame->width(), window.centralWidget()->width());
    }
}

TEST(MainWindow, NoTwoCommandsShareAKeyOrAMenuLetter) {
    // Each feature adds its commands beside the others': a key given twice
    // would run neither (Qt calls it ambiguous), a letter used twice in one
    // menu would only move between the items.
    frmMap window;
    std::map<QString, QString> owner;
    for (QAction* action : window.findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            const QString text = key.toString(QKeySequence::PortableText);
            auto [it, added] = owner.emplace(text, action->objectName());
            EXPECT_TRUE(added) << text.toStdString() << ": " << it->second.toStdString() << " and "
                               << action->objectName().toStdString();
        }
    }
    EXPECT_GT(owner.size(), 10u);
    QList<QMenu*> menus = window.findChildren<QMenu*>();
    menus.push_back(window.PopupMenu());
    for (QMenu* menu : menus) {
        std::map<QChar, QString> letters;
        for (QAction* action : menu->actions()) {
            const QString text = action->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= text.size()) continue;
            const QChar letter = text.at(at + 1).toLower();
            auto [it, added] = letters.emplace(letter, text);
            EXPECT_TRUE(added) << menu->objectName().toStdString() << ": " << it->second.toStdString() << " and "
                               << text.toStdString();
        }
    }
}

TEST(MainWindow, TheSmallDialogsOfTheNewCommandsAreFixedInSize) {
    // Like the program's other dialogs, they keep the size their content needs.
    frmNewMapSheet sheet;
    frmNeighbourTypes neighbours("normal");
    frmPaper paper(QStringLiteral("Export PDF"), PaperSettings{}, true);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&sheet, &neighbours, &paper}) {
        dialog->layout()->activate();
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << dialog->objectName().toStdString();
        EXPECT_GT(dialog->minimumWidth(), 50) << dialog->objectName().toStdString();
    }
}

TEST(MainWindow, NeighbourTypesAreChosenFromTheBoardTypesAndNull) {
    const struct {
        const char* BoardType;
        QStringList Items;
        const char* Chosen;
    } cases[] = {
        {"normal", {"normal", "dark", "moonscape", "snowfield", "space", "null"}, "normal"},
        {"space", {"normal", "dark", "moonscape", "snowfield", "space", "null"}, "space"},
        // A sheet whose file names a type of its own keeps it among the choices.
        {"Desert", {"normal", "dark", "moonscape", "snowfield", "space", "null", "desert"}, "desert"},
    };
    for (const auto& c : cases) {
        frmNeighbourTypes neighbours(c.BoardType);
        for (int k = 0; k < 4; ++k) {
            QComboBox* box = neighbours.Side(k);
            EXPECT_FALSE(box->isEditable()) << c.BoardType;
            QStringList items;
            for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
            EXPECT_EQ(items, c.Items) << c.BoardType;
            EXPECT_EQ(box->currentText(), QString::fromLatin1(c.Chosen)) << c.BoardType;
        }
        neighbours.Side(2)->setCurrentIndex(neighbours.Side(2)->findText(QStringLiteral("null")));
        EXPECT_EQ(neighbours.Accepts(), (std::array<std::string, 4>{c.Chosen, c.Chosen, "null", c.Chosen}));
    }
}

TEST(MainWindow, SavingWithoutABattlefieldLeavesTheFileAlone) {
    // A failed load keeps the file's name and an empty battlefield: Save and
    // Save As must not replace the file that could not be read.
    const auto folder = std::filesystem::temp_directory_path() / "skirmark-save-empty";
    std::filesystem::create_directories(folder);
    const auto path = folder / "Damaged.scn";
    { std::ofstream(path, std::ios::binary) << "damaged, but the user's own"; }
    ScriptedMap window;
    SetTestUi(&window.Ui());
    ResetBattlefield(window.Map(), window.Ui());
    window.Map().ScenarioFileName = path.string();
    window.Answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    window.mnuFileSave_Click();
    EXPECT_FALSE(window.mnuFileSaveAs_Click());
    EXPECT_EQ(window.Texts,
              (std::vector<std::string>{"There is no battlefield to save.", "There is no battlefield to save."}));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "damaged, but the user's own");
    SetTestUi(nullptr);
    std::filesystem::remove_all(folder);
}

TEST(MainWindow, AddObjectWithoutABattlefieldPlacesNothing) {
    // A failed load leaves the item enabled and no hex: no dialog, no object.
    ScriptedMap window;
    SetTestUi(&window.Ui());
    ResetBattlefield(window.Map(), window.Ui());
    window.Answers = {MessageAnswer::Ok};
    window.mnuBattlefieldAddObject_Click();
    EXPECT_EQ(window.Map().ObjectCount, 0);
    EXPECT_EQ(window.Texts, std::vector<std::string>{"There is no battlefield to place an object on."});
    EXPECT_FALSE(window.Map().ScenarioModified);
    SetTestUi(nullptr);
}

TEST(MainWindow, ExportsProposeTheScenarioOrTheLastFolder) {
    struct Case {
        const char* Scenario;
        std::vector<std::string> Sheets;
        const char* Folder;
        const char* Name;
    };
    const Case cases[] = {
        // A scenario (or a sheet opened alone, which becomes the scenario): its folder and name.
        {"/games/Ridge.scn", {"/games/Ridge.scn"}, "/games", "Ridge"},
        {"/maps/Riverford.map", {"/maps/Riverford.map"}, "/maps", "Riverford"},
        // A new battlefield after a scenario: Save Scenario would write that scenario.
        {"/games/Ridge.scn", {"/maps/A.map", "/maps/B.map"}, "/games", "Ridge"},
        // No scenario: the last folder used, the one sheet's name or "Battlefield".
        {"", {"/maps/Hillcrest.map"}, "/last", "Hillcrest"},
        {"", {"/maps/A.map", "/maps/B.map"}, "/last", "Battlefield"},
        {"   ", {"/maps/A.map", "/maps/B.map"}, "/last", "Battlefield"},
        // A scenario named without a folder says nothing about where it lies.
        {"Ridge.scn", {"Ridge.scn"}, "/last", "Ridge"},
    };
    Battlefield m = TestBattlefield();
    for (const Case& c : cases) {
        m.ScenarioFileName = c.Scenario;
        ClearMapFiles(m);
        for (const std::string& sheet : c.Sheets) AddMapFile(m, sheet, false, false);
        m.LastDirectory = "/last";
        for (const char* extension : {".png", ".pdf"}) {
            const ProposedExportFile proposed = ProposeExportFile(m, extension);
            EXPECT_EQ(proposed.Folder, c.Folder) << c.Scenario << extension;
            EXPECT_EQ(proposed.FileName, std::string(c.Name) + extension) << c.Scenario << extension;
        }
    }
}

namespace {

// A main window that records the file dialogs it is asked for and cancels them.
class ProposalMap : public frmMap {
public:
    std::vector<FileDialogOptions> Dialogs;
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override {
        Dialogs.push_back(options);
        return std::nullopt;
    }

protected:
    bool ChoosePaperSettings(const QString&, bool, PaperSettings&) override { return true; }
};

}  // namespace

TEST(MainWindow, ExportImageAndExportPdfProposeTheSameFile) {
    ProposalMap window;
    SetTestUi(&window.Ui());
    const std::string sheet = std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps/Riverford.map";
    OpenScenario(window.Map(), window.Ui(), sheet, TestLoadSettings());
    ASSERT_GT(window.Map().HexCount(), 0);
    window.Map().LastDirectory = "/somewhere/else";
    window.MenuItem(QStringLiteral("mnuFileExportImage"))->trigger();
    window.MenuItem(QStringLiteral("mnuFileExportPdf"))->trigger();
    ASSERT_EQ(window.Dialogs.size(), 2u);
    const std::string folder = std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps";
    EXPECT_EQ(window.Dialogs[0].InitialFolder, folder);
    EXPECT_EQ(window.Dialogs[1].InitialFolder, folder);
    EXPECT_EQ(window.Dialogs[0].FileName, "Riverford.png");
    EXPECT_EQ(window.Dialogs[1].FileName, "Riverford.pdf");
    SetTestUi(nullptr);
}

TEST(MainWindow, ALongStatusWrapsOverTheMapsEdgeInsteadOfBeingCut) {
    // A measurement's status is longer than the window's first width; the
    // map keeps its size, since a new size would clear the status line.
    frmMap window;
    window.resize(613, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QLabel* status = window.findChild<QLabel*>(QStringLiteral("lblStatus"));
    ASSERT_NE(status, nullptr);
    window.SetStatus("A0101    Clear");
    const QRect line = status->geometry();
    const QRect frame = window.MapFrame()->geometry();
    const std::string texts[] = {
        "Range 19: A0104 to A1416 | elevation 0 to 0, highest between 0 at A0204 | crosses Light Woods 1, "
        "Water 1, Road 1, Concrete 1, Rough 1",
        "Range 40: A0101 to B1517 | elevation -1 to +2, highest between +3 at A0607 | crosses Heavy Woods 12, "
        "Light Woods 4, Water 3, Road 2, Concrete 1, Rough 5, Creek 2, Asteroid 1, Green Planet 1",
    };
    for (const std::string& text : texts) {
        window.SetStatus(text);
        const QString shown = QString::fromStdString(text);
        EXPECT_EQ(status->text(), shown);
        EXPECT_GT(status->height(), line.height()) << text;
        EXPECT_EQ(status->geometry().bottom(), line.bottom()) << text;
        EXPECT_EQ(status->width(), line.width()) << text;
        const QFontMetrics metrics(status->font());
        EXPECT_LE(metrics.boundingRect(QRect(0, 0, status->width(), 1 << 20), Qt::TextWordWrap, shown).height(),
                  status->height())
            << text;
        EXPECT_LE(status->heightForWidth(status->width()), status->height()) << text;
        EXPECT_EQ(window.MapFrame()->geometry(), frame);
    }
    // Back to one line, in its place.
    window.SetStatus("A0101    Clear");
    EXPECT_EQ(status->geometry(), line);
    // During a long load the progress bar stays over the line, and the
    // line over the map.
    window.SetProgressBarMinAndMax(1, 10);
    window.SetStatus(texts[1]);
    const QObjectList stack = window.centralWidget()->children();  // bottom first
    const QWidget* bar = window.findChild<QWidget*>(QStringLiteral("picProgressBarFrame"));
    EXPECT_TRUE(window.ProgressVisible());
    EXPECT_GT(stack.indexOf(const_cast<QWidget*>(bar)), stack.indexOf(status));
    EXPECT_GT(stack.indexOf(status), stack.indexOf(window.MapFrame()));
    window.HideProgressBar();
    // A wider window takes the same text on one line.
    window.resize(1500, 800);
    QCoreApplication::processEvents();
    window.SetStatus(texts[0]);
    EXPECT_EQ(status->height(), line.height());
}

TEST(MainWindow, ExportImageWithoutABattlefieldSaysSoBeforeTheFileDialog) {
    // A failed load leaves the item enabled and no hex.
    struct Recording : ProposalMap {
        std::vector<std::string> Messages;
        MessageAnswer ShowMessage(const std::string&, const std::string& text, MessageIcon, MessageButtons) override {
            Messages.push_back(text);
            return MessageAnswer::Ok;
        }
    } window;
    SetTestUi(&window.Ui());
    ResetBattlefield(window.Map(), window.Ui());
    window.mnuFileExportImage_Click();
    EXPECT_TRUE(window.Dialogs.empty());
    EXPECT_EQ(window.Messages, std::vector<std::string>{"There is no battlefield to export."});
    SetTestUi(nullptr);
}

// The window's loads build into a new document: a load that fails leaves the
// shown battlefield, its steps, its file and the caption as they were, and a
// failed Create Battlefield opens the wizard again with its choices. A
// battlefield shown from a map sheet is never saved over the sheet as a
// scenario. "(Random)" areas draw only sheets that may stand there.
#include "MapView.h"
#include "ObjectSteps.h"
#include "SaveCommands.h"
#include "ScenarioDocument.h"
#include "SheetBoards.h"
#include "TestSupport.h"
#include "basMap.h"
#include "basRandom.h"
#include "frmCreateBattlefield.h"
#include "frmMap.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QUndoStack>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kMaps = std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps/";
const std::string kScenarios = std::string(SKIRMARK_SOURCE_DIR) + "/examples/scenarios/";

// A main window whose file dialogs and questions are answered from lists and
// whose end is only counted; it is the program's user interface meanwhile.
class ScriptedWindow : public frmMap {
public:
    ScriptedWindow() { SetTestUi(&Ui()); }
    ~ScriptedWindow() override { SetTestUi(nullptr); }

    std::deque<std::optional<std::string>> Files;
    std::deque<MessageAnswer> Answers;
    std::vector<FileDialogOptions> Dialogs;
    std::vector<std::string> Messages;
    int Ends = 0;

    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override {
        Dialogs.push_back(options);
        if (Files.empty()) return std::nullopt;
        std::optional<std::string> file = Files.front();
        Files.pop_front();
        return file;
    }
    MessageAnswer ShowMessage(const std::string& title, const std::string& text, MessageIcon,
                              MessageButtons buttons) override {
        Messages.push_back(title + ": " + text);
        if (Answers.empty()) return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
        const MessageAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

protected:
    void EndProgram() override { ++Ends; }
};

// A change of the shown battlefield as the user makes one: an object added, one step.
void AddAnObject(frmMap& window) {
    ObjectInSlot object;
    object.Object.Name = "Scout";
    object.Object.X = 2;
    object.Object.Y = 3;
    object.Control.UniqueId = NextUniqueId();
    const std::int32_t slot = window.Map().ObjectCount + 1;
    window.PushStep(new InsertObjectStep(window.Document(), QStringLiteral("Add Object"),
                                         InsertObjectStep::Kind::Insert, slot, object));
}

// What a user sees of the shown battlefield.
struct Shown {
    std::int32_t Width = 0, Height = 0, Objects = 0;
    std::string File;
    QString Caption;
    int Steps = 0;
    bool Modified = false;
    bool MapShown = false;
    bool operator==(const Shown&) const = default;
};

Shown WhatIsShown(const frmMap& window) {
    const Battlefield& m = window.Map();
    return {m.TotalWidth, m.TotalHeight, m.ObjectCount, m.ScenarioFileName, window.windowTitle(),
            window.UndoStack()->count(), m.ScenarioModified, window.View()->MapShown()};
}

std::string Bytes(const fs::path& path) { return ReadAll(path); }

// Feeds NextRandom from a fixed list.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::deque<double> values) : values_(std::move(values)) {
        SetRandomSource([this] {
            const double v = values_.empty() ? 0.0 : values_.front();
            if (!values_.empty()) values_.pop_front();
            return v;
        });
    }
    ~ScriptedRandom() { SetRandomSource({}); }

private:
    std::deque<double> values_;
};

TEST(DocumentLoads, AFailedLoadLeavesTheShownBattlefieldAsItWas) {
    QTemporaryDir dir;
    const std::string broken = dir.filePath(QStringLiteral("Broken.map")).toStdString();
    WriteAll(broken, "2.0\r\n15,17\r\n0,0\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\n");
    const std::string missing = dir.filePath(QStringLiteral("Gone.scn")).toStdString();
    const std::string empty = dir.filePath(QStringLiteral("Empty.map")).toStdString();
    WriteAll(empty, "");
    const struct Case {
        const char* Name;
        std::function<void(ScriptedWindow&)> Load;
        const char* Message;  // the start of the message the load shows
    } cases[] = {
        {"a header the check refuses", [&](ScriptedWindow& w) { w.OpenInNewDocument(broken); },
         "Error: Invalid version number '2.0'"},
        {"a file that is not there", [&](ScriptedWindow& w) { w.OpenInNewDocument(missing); }, "Error: "},
        {"a file with no header", [&](ScriptedWindow& w) { w.OpenInNewDocument(empty); },
         "Error: Not enough information"},
        {"Open Scenario", [&](ScriptedWindow& w) {
             w.Files.push_back(broken);
             w.mnuFileOpen_Click();
         }, "Error: Invalid version number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedWindow window;
        ASSERT_TRUE(window.OpenInNewDocument(kScenarios + "Crossing.scn"));
        AddAnObject(window);
        const Shown before = WhatIsShown(window);
        ASSERT_TRUE(before.MapShown);
        ASSERT_EQ(before.Steps, 1);
        // Unsaved changes are asked about first: No goes on without saving.
        window.Answers = {MessageAnswer::No};
        window.Messages.clear();
        c.Load(window);
        ASSERT_GE(window.Messages.size(), 2u);
        EXPECT_EQ(window.Messages[0].rfind("Save Scenario?: Save scenario '", 0), 0u) << window.Messages[0];
        EXPECT_EQ(window.Messages.back().rfind(c.Message, 0), 0u) << window.Messages.back();
        EXPECT_EQ(WhatIsShown(window), before);
        // The steps are the shown battlefield's still: undo takes the object off.
        window.mnuEditUndo_Click();
        EXPECT_EQ(window.Map().ObjectCount, before.Objects - 1);
    }
}

TEST(DocumentLoads, ALoadThatSucceedsReplacesTheShownBattlefield) {
    ScriptedWindow window;
    ASSERT_TRUE(window.OpenInNewDocument(kScenarios + "Crossing.scn"));
    AddAnObject(window);
    window.Answers = {MessageAnswer::No};
    ASSERT_TRUE(window.OpenInNewDocument(kMaps + "Riverford.map"));
    const Shown now = WhatIsShown(window);
    EXPECT_EQ(now.File, kMaps + "Riverford.map");
    EXPECT_EQ(now.Caption, QStringLiteral("Skirmark Mapping System"));  // a sheet is no scenario
    EXPECT_EQ(now.Width * now.Height, 255);
    EXPECT_EQ(now.Steps, 0);
    EXPECT_FALSE(now.Modified);
    EXPECT_TRUE(now.MapShown);

    // Cancel at the question leaves everything, no load runs.
    AddAnObject(window);
    const Shown before = WhatIsShown(window);
    window.Answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(window.OpenInNewDocument(kMaps + "Hillcrest.map"));
    EXPECT_EQ(WhatIsShown(window), before);
}

TEST(DocumentLoads, TwoWindowsKeepTheirBattlefieldsApart) {
    ScriptedWindow first;
    ScriptedWindow second;
    ASSERT_TRUE(first.OpenInNewDocument(kScenarios + "Crossing.scn"));
    const Shown firstShown = WhatIsShown(first);
    EXPECT_GT(firstShown.Width * firstShown.Height, 0);
    EXPECT_EQ(second.Map().HexCount(), 0);  // the other window still shows nothing
    EXPECT_FALSE(second.View()->MapShown());

    ASSERT_TRUE(second.OpenInNewDocument(kMaps + "Riverford.map"));
    AddAnObject(second);
    EXPECT_EQ(second.Map().HexCount(), 255);
    EXPECT_EQ(second.UndoStack()->count(), 1);
    EXPECT_EQ(WhatIsShown(first), firstShown);  // loading and changing the other left it alone
    // Undo in the first window takes back nothing of the second's.
    const Shown secondShown = WhatIsShown(second);
    first.mnuEditUndo_Click();
    EXPECT_EQ(WhatIsShown(second), secondShown);
    EXPECT_EQ(WhatIsShown(first), firstShown);
}

// Drives the modal wizard of the menu command: each turn acts on the wizard
// open at that moment. The driver lasts as long as the test holds it.
std::unique_ptr<QTimer> DriveWizard(std::vector<std::function<void(frmCreateBattlefield&)>> turns) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    auto left = std::make_shared<std::deque<std::function<void(frmCreateBattlefield&)>>>(turns.begin(), turns.end());
    QObject::connect(timer.get(), &QTimer::timeout, [left] {
        auto* wizard = qobject_cast<frmCreateBattlefield*>(QApplication::activeModalWidget());
        if (!wizard || !wizard->isVisible() || left->empty()) return;
        const auto turn = left->front();
        left->pop_front();
        turn(*wizard);
    });
    timer->start();
    return timer;
}

TEST(DocumentLoads, AFailedCreateKeepsTheShownBattlefieldAndOpensTheWizardAgain) {
    ScriptedWindow window;
    ASSERT_TRUE(window.OpenInNewDocument(kScenarios + "Crossing.scn"));
    window.Messages.clear();
    const Shown before = WhatIsShown(window);
    window.Files = {kMaps + "Riverford.map", kMaps + "Frostpine.map"};
    bool reopened = false;
    const auto driver = DriveWizard({
        [](frmCreateBattlefield& wizard) {
            ChooseSize(wizard, 2, 1);
            wizard.cmdNext()->click();
            wizard.cmdAddFile()->click();
            wizard.cmdAddFile()->click();
            wizard.cmdNext()->click();
            wizard.Row(1).cmbMapAssignment->setCurrentIndex(1);  // Riverford
            wizard.Row(2).cmbMapAssignment->setCurrentIndex(2);  // Frostpine, a snowfield
            wizard.Row(2).chkMapMirror->setChecked(true);
            wizard.cmdNext()->click();
        },
        [&reopened](frmCreateBattlefield& wizard) {
            // Open again on its last step, every choice as it was.
            reopened = wizard.CurrentStep() == 3 && wizard.fraStep(3)->isVisible() &&
                       wizard.Row(1).cmbMapAssignment->currentIndex() == 1 &&
                       wizard.Row(2).cmbMapAssignment->currentIndex() == 2 && wizard.Row(2).chkMapMirror->isChecked();
            wizard.cmdCancel()->click();
        },
    });
    window.mnuFileCreate_Click();
    EXPECT_TRUE(reopened);
    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0],
              "Error: 'Frostpine' map may not be placed to the right of 'Riverford' map.\r\n\r\nProcessing stopped.");
    EXPECT_EQ(WhatIsShown(window), before);
}

TEST(DocumentLoads, RandomAreasDrawOnlySheetsThatMayStandThere) {
    ScriptedWindow window;
    ASSERT_TRUE(window.OpenInNewDocument(kScenarios + "Crossing.scn"));
    window.Messages.clear();
    window.Files = {kMaps + "Frostpine.map", kMaps + "Riverford.map", kMaps + "GlacierRidge.map"};
    const auto driver = DriveWizard({[](frmCreateBattlefield& wizard) {
        ChooseSize(wizard, 2, 2);
        wizard.cmdNext()->click();
        for (int k = 0; k < 3; ++k) wizard.cmdAddFile()->click();
        wizard.cmdNext()->click();
        // Area A is Riverford, the others "(Random)".
        wizard.Row(1).cmbMapAssignment->setCurrentIndex(2);
        wizard.cmdNext()->click();
    }});
    // Every draw would pick the last of all three files (a snowfield sheet);
    // among the fitting ones it picks the last of those.
    ScriptedRandom random({0.99, 0.0, 0.0, 0.99, 0.0, 0.0, 0.99, 0.0, 0.0});
    window.mnuFileCreate_Click();
    EXPECT_TRUE(window.Messages.empty()) << window.Messages.front();
    const Battlefield& m = window.Map();
    ASSERT_EQ(m.MapFileCount, 4);
    for (int a = 1; a <= 4; ++a) EXPECT_EQ(fs::path(m.MapFiles[a].FileName).filename(), "Riverford.map") << a;
    EXPECT_EQ(m.TotalWidth, 31);
}

TEST(DocumentLoads, WhenNoSheetMayStandInARandomAreaTheWizardSaysSoAndStays) {
    ScriptedWindow window;
    ASSERT_TRUE(window.OpenInNewDocument(kScenarios + "Crossing.scn"));
    window.Messages.clear();
    const Shown before = WhatIsShown(window);
    window.Files = {kMaps + "Frostpine.map", kMaps + "Riverford.map"};
    bool stayed = false;
    const auto driver = DriveWizard({
        [](frmCreateBattlefield& wizard) {
            ChooseSize(wizard, 3, 1);
            wizard.cmdNext()->click();
            wizard.cmdAddFile()->click();
            wizard.cmdAddFile()->click();
            wizard.cmdNext()->click();
            // A snowfield and a normal sheet with "(Random)" between them.
            wizard.Row(1).cmbMapAssignment->setCurrentIndex(1);
            wizard.Row(3).cmbMapAssignment->setCurrentIndex(2);
            wizard.cmdNext()->click();
        },
        [&stayed](frmCreateBattlefield& wizard) {
            stayed = wizard.CurrentStep() == 3 && wizard.Row(1).cmbMapAssignment->currentIndex() == 1 &&
                     wizard.Row(3).cmbMapAssignment->currentIndex() == 2;
            wizard.cmdCancel()->click();
        },
    });
    window.mnuFileCreate_Click();
    EXPECT_TRUE(stayed);
    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0], "Error: None of the listed maps may be placed in area B beside the maps around it.");
    EXPECT_EQ(WhatIsShown(window), before);
}

TEST(SheetSaving, ABattlefieldFromAMapSheetIsSavedAsAScenarioBesideIt) {
    const struct Case {
        const char* Name;
        std::function<void(ScriptedWindow&, const std::string& sheet)> Save;
        bool Saved;  // the scenario was written beside the sheet
    } cases[] = {
        {"Save Scenario", [](ScriptedWindow& w, const std::string&) { w.mnuFileSave_Click(); }, true},
        {"Exit, Yes", [](ScriptedWindow& w, const std::string&) {
             w.Answers = {MessageAnswer::Yes};
             w.mnuFileExit_Click();
         }, true},
        {"Open, Yes", [](ScriptedWindow& w, const std::string&) {
             w.Answers = {MessageAnswer::Yes};
             w.OpenInNewDocument(kMaps + "Hillcrest.map");
         }, true},
        {"Save Scenario As, the sheet's own name", [](ScriptedWindow& w, const std::string& sheet) {
             w.Files = {sheet};
             w.mnuFileSaveAs_Click();
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const std::string sheet = dir.filePath(QStringLiteral("Copy.map")).toStdString();
        const std::string scenario = dir.filePath(QStringLiteral("Copy.scn")).toStdString();
        fs::copy_file(kMaps + "Riverford.map", sheet);
        const std::string sheetBytes = Bytes(sheet);
        ScriptedWindow window;
        ASSERT_TRUE(window.OpenInNewDocument(sheet));
        AddAnObject(window);
        window.Dialogs.clear();
        window.Messages.clear();
        if (c.Saved) window.Files = {scenario};  // the name the dialog proposes
        c.Save(window, sheet);
        EXPECT_EQ(Bytes(sheet), sheetBytes);
        ASSERT_FALSE(window.Dialogs.empty());
        EXPECT_EQ(window.Dialogs[0].FileName, scenario);
        EXPECT_EQ(window.Dialogs[0].Filter, "Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*");
        EXPECT_EQ(fs::exists(scenario), c.Saved);
        if (!c.Saved) {
            ASSERT_FALSE(window.Messages.empty());
            EXPECT_EQ(window.Messages.back(),
                      "Save Scenario: '" + sheet + "' is a map sheet name: Save Scenario writes scenarios (*.scn). "
                      "Save Map Sheet As... saves the battlefield as a map sheet.");
            EXPECT_TRUE(window.Map().ScenarioModified);
            continue;
        }
        // Saved under its new name, which the next save writes at once.
        if (std::string(c.Name) == "Save Scenario") {
            EXPECT_EQ(window.Map().ScenarioFileName, scenario);
            AddAnObject(window);
            window.Dialogs.clear();
            window.Answers = {MessageAnswer::Yes};  // replace the scenario just written
            window.mnuFileSave_Click();
            EXPECT_TRUE(window.Dialogs.empty());
            EXPECT_FALSE(window.Map().ScenarioModified);
            EXPECT_EQ(Bytes(sheet), sheetBytes);
        }
    }
}

TEST(SheetSaving, TheProposedScenarioNameOfASheetIsBesideIt) {
    const QDateTime at(QDate(2001, 12, 21), QTime(14, 5, 59));
    const struct {
        const char* Current;
        const char* Proposed;
    } cases[] = {
        {"/maps/Copy.map", "/maps/Copy.scn"},
        {"/maps/Copy.MAP", "/maps/Copy.scn"},
        {" /maps/Copy.map ", "/maps/Copy.scn"},
        {"/maps/Copy.scn", "/maps/Copy.scn"},
        {"/maps/Copy.mapx", "/maps/Copy.mapx"},
        {"", "Custom Scenario 12-21-14-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProposedScenarioName(c.Current, at), c.Proposed) << c.Current;
}

TEST(SheetBoards, HeaderFieldsAndTheRuleBetweenNeighbours) {
    const std::optional<SheetBoard> frost = SheetBoardOfText(Bytes(kMaps + "Frostpine.map"));
    const std::optional<SheetBoard> river = SheetBoardOfText(Bytes(kMaps + "Riverford.map"));
    ASSERT_TRUE(frost && river);
    EXPECT_EQ(frost->Type, "snowfield");
    EXPECT_EQ(river->Type, "normal");
    // A dark sheet taking a normal one on its left, and a normal one taking it on its right.
    const SheetBoard dark{"dark", "dark", "dark", "dark", "normal"};
    const SheetBoard opening{"normal", "normal", "dark", "normal", "normal"};
    const struct {
        const char* Name;
        SheetBoard A, B;
        bool RightOf, Below;  // B may stand to the right of A, below A
    } cases[] = {
        {"normal beside normal", *river, *river, true, true},
        {"snowfield beside snowfield", *frost, *frost, true, true},
        {"snowfield beside normal", *river, *frost, false, false},
        {"normal beside snowfield", *frost, *river, false, false},
        {"each accepts the other on that side", opening, dark, true, false},
        {"only one accepts the other", dark, opening, false, false},
        {"dark beside dark", dark, dark, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MayStandRightOf(c.A, c.B), c.RightOf) << c.Name;
        EXPECT_EQ(MayStandBelow(c.A, c.B), c.Below) << c.Name;
    }
    EXPECT_FALSE(SheetBoardOfText("1.0\r\n15,17\r\n0,0\r\nnormal\r\n"));
    const std::optional<SheetBoard> mixed =
        SheetBoardOfText("\xEF\xBB\xBF; a comment\r\n1.0 ; version\r\n15,17\r\n0,0\r\nDark\r\nNormal,dark\r\nX\r\n normal \r\n");
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->Type, "dark");
    EXPECT_EQ(mixed->Above, "normal");
    EXPECT_EQ(mixed->Right, "dark");
    EXPECT_EQ(mixed->Below, "x");
    EXPECT_EQ(mixed->Left, "normal");
}

}  // namespace

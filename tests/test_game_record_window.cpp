// A game in the main window: every command that changes the battlefield
// adds its step to the record (the record always replays to the battlefield
// shown), Undo takes the last step off and Redo puts it back; a saved game
// opened by the other player shows the battlefield before that player's new
// steps; an earlier step shown locks the battlefield; Continue from Here
// drops the later steps and is undone like any step.
#include "ScopedRecording.h"
#include "DisplayLayers.h"
#include "GameBattlefield.h"
#include "GameRecord.h"
#include "GameSession.h"
#include "MapView.h"
#include "Remembered.h"
#include "ReplayBar.h"
#include "RulesTools.h"
#include "RollDice.h"
#include "ScenarioDocument.h"
#include "SheetEditor.h"
#include "TestSupport.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmNewGame.h"
#include "frmObject.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QUndoStack>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// A main window whose questions are answered from a list, whose file dialog
// gives the file set, and whose game dialogs give Alice and Bob.
class GameWindow : public frmMap {
public:
    std::deque<MessageAnswer> Answers;
    std::vector<std::string> Texts;
    std::optional<std::string> Chosen;
    std::int32_t PlayerHere = 2;

    MessageAnswer ShowMessage(const std::string&, const std::string& text, MessageIcon,
                              MessageButtons buttons) override {
        Texts.push_back(text);
        if (Answers.empty()) return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
        const MessageAnswer a = Answers.front();
        Answers.pop_front();
        return a;
    }
    MessageAnswer ShowMessageWithDetails(const std::string& title, const std::string& text, const std::string&,
                                         MessageIcon icon, MessageButtons buttons) override {
        return ShowMessage(title, text, icon, buttons);
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return Chosen; }

protected:
    bool AskNewGame(std::vector<NewGamePlayer>& players, int& atKeyboard) override {
        players = {{QStringLiteral("Alice"), 200}, {QStringLiteral("Bob"), 13107200}};
        atKeyboard = 0;
        return true;
    }
    std::int32_t AskPlayerAtKeyboard(const GameRecord&) override { return PlayerHere; }
    void EndProgram() override {}
};

void WhenDialogOpens(std::function<void(frmObject&)> script) {
    QTimer::singleShot(0, [script] {
        auto* dialog = qobject_cast<frmObject*>(QApplication::activeModalWidget());
        if (!dialog) return;
        script(*dialog);
        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
    });
}

MapMouseEvent At(double x, double y, Qt::MouseButton button) {
    MapMouseEvent e;
    e.X = x;
    e.Y = y;
    e.Button = button;
    return e;
}

// The middle of hex (X, Y) in twips at zoom level 8 (hexes 768 twips high,
// columns 576 apart, even columns half a hex lower).
MapMouseEvent AtHex(int X, int Y, Qt::MouseButton button) {
    return At((X - 1) * 576.0 + 384.0, (Y - 1) * 768.0 + (X % 2 == 0 ? 384.0 : 0.0) + 384.0, button);
}

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShownLayers() = DisplayLayers{};
        SetTestUi(&window.Ui());
        window.resize(600, 800);
        window.OpenFromCommandLine(QStringLiteral(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn"));
        ASSERT_EQ(window.Map().TotalWidth, 31);
        window.MenuItem(QStringLiteral("mnuGameNewGame"))->trigger();
        ASSERT_NE(window.Game(), nullptr);
    }
    void TearDown() override {
        SetTestUi(nullptr);
        ShownLayers() = DisplayLayers{};
    }

public:
    QAction* Item(const char* name) { return window.MenuItem(QString::fromLatin1(name)); }
    QAction* Popup(const char* name) { return window.PopupItem(QString::fromLatin1(name)); }
    void Select(std::int32_t k) { window.Map().SelectedObject = k; }
    // The game's record replayed to its end, as a scenario.
    std::string Replayed(std::size_t steps) {
        Battlefield m;
        std::string why;
        EXPECT_TRUE(ReplayGame(window.Game()->Record, steps, m, why)) << why;
        return BattlefieldText(m);
    }
    std::string Shown() { return BattlefieldText(window.Map()); }

    GameWindow window;
};

struct CommandCase {
    StepKind Kind;
    std::function<void(GameWindowTest&)> Do;
};

TEST_F(GameWindowTest, EveryCommandIsAStepOfTheRecordAndUndoTakesItOff) {
    QTemporaryDir folder;
    const CommandCase cases[] = {
        {StepKind::Move,
         [](GameWindowTest& t) {
             // The unit at (8,2) dragged to (8,4).
             t.Select(3);
             t.window.Document().BeginObjectDrag();
             clsMapObject& unit = t.window.Map().Objects[3];
             unit.Y = 4;
             t.window.Document().EndObjectDrag();
         }},
        {StepKind::Turn, [](GameWindowTest& t) { t.Select(3);
             t.Popup("mnuPopupRotateRight")->trigger(); }},
        {StepKind::Roll,
         [](GameWindowTest& t) {
             DiceRollResult roll;
             roll.Rolled = true;
             roll.Expression = "2d6";
             roll.Dice = {3, 4};
             roll.Total = 7;
             t.window.GameDiceRolled(roll);
         }},
        {StepKind::Edit,
         [](GameWindowTest& t) {
             t.Select(2);
             WhenDialogOpens([](frmObject& d) { d.txtName->setText(QStringLiteral("Farm Guard, renamed")); });
             t.Popup("mnuPopupEdit")->trigger();
         }},
        {StepKind::Add,
         [](GameWindowTest& t) {
             WhenDialogOpens([](frmObject& d) { d.txtName->setText(QStringLiteral("Scout")); });
             t.Item("mnuBattlefieldAddObject")->trigger();
         }},
        // A unit dragged from the unit palette is added as the dialog adds one.
        {StepKind::Add, [](GameWindowTest& t) { EXPECT_TRUE(t.window.PlaceUnit(9, HexCoord{4, 5})); }},
        {StepKind::Restack, [](GameWindowTest& t) { t.Select(1);
             t.Popup("mnuPopupBringToFront")->trigger(); }},
        {StepKind::Delete, [](GameWindowTest& t) { t.Select(4);
             t.Popup("mnuPopupDelete")->trigger(); }},
        {StepKind::Terrain,
         [](GameWindowTest& t) {
             t.window.Editor()->SetShown(true);
             t.window.Editor()->Key(Qt::Key_H, Qt::NoModifier);
             t.window.picMap_MouseDown(AtHex(5, 6, Qt::LeftButton));
             t.window.picMap_MouseMove(AtHex(6, 6, Qt::LeftButton));
             t.window.picMap_MouseUp(AtHex(6, 6, Qt::LeftButton));
             t.window.Editor()->Key(Qt::Key_Escape, Qt::NoModifier);
             t.window.Editor()->SetShown(false);
         }},
        {StepKind::EndTurn, [](GameWindowTest& t) { t.Item("mnuGameEndTurn")->trigger(); }},
    };
    std::vector<std::string> shown{Shown()};
    EXPECT_EQ(shown.front(), window.Game()->Record.StartText);
    for (const CommandCase& c : cases) {
        const std::size_t before = window.Game()->Record.Steps.size();
        c.Do(*this);
        const GameRecord& record = window.Game()->Record;
        ASSERT_EQ(record.Steps.size(), before + 1) << static_cast<int>(c.Kind);
        EXPECT_EQ(record.Steps.back().Kind, c.Kind);
        EXPECT_EQ(record.Steps.back().Player, 1);
        // The record is the way to the battlefield shown.
        EXPECT_TRUE(Replayed(record.Steps.size()) == Shown()) << static_cast<int>(c.Kind);
        shown.push_back(Shown());
    }
    EXPECT_EQ(window.Game()->TurnText(), "Turn 1: Bob");

    // Saved and read back, the game gives the same battlefield.
    window.Chosen = folder.filePath(QStringLiteral("G.skg")).toStdString();
    ASSERT_TRUE(window.mnuGameSaveGameAs_Click());
    {
        QFile file(folder.filePath(QStringLiteral("G.skg")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        Battlefield m;
        const GameFileRead read = ReadGameFile(file.readAll().toStdString(), m);
        EXPECT_TRUE(read.Problems.empty());
        EXPECT_TRUE(BattlefieldText(m) == shown.back());
    }

    // Undo takes the steps off one by one, Redo puts them back.
    for (std::size_t k = std::size(cases); k > 0; --k) {
        Item("mnuEditUndo")->trigger();
        ASSERT_EQ(window.Game()->Record.Steps.size(), k - 1);
        EXPECT_TRUE(Shown() == shown[k - 1]) << "undone to step " << k - 1;
    }
    for (std::size_t k = 1; k <= std::size(cases); ++k) {
        Item("mnuEditRedo")->trigger();
        ASSERT_EQ(window.Game()->Record.Steps.size(), k);
        EXPECT_TRUE(Shown() == shown[k]) << "redone to step " << k;
        EXPECT_TRUE(Replayed(k) == shown[k]);
    }
}

TEST_F(GameWindowTest, TheOtherPlayerSeesTheBattlefieldBeforeTheNewStepsAndReplaysThem) {
    QTemporaryDir folder;
    Select(3);
    window.Document().BeginObjectDrag();
    window.Map().Objects[3].Y = 4;
    window.Document().EndObjectDrag();
    Popup("mnuPopupRotateRight")->trigger();
    Item("mnuGameEndTurn")->trigger();
    const std::string start = window.Game()->Record.StartText;
    const std::string afterAlice = Shown();
    const std::string path = folder.filePath(QStringLiteral("G.skg")).toStdString();
    window.Chosen = path;
    ASSERT_TRUE(window.mnuGameSaveGameAs_Click());

    // Bob opens it: his program knows it is Bob's.
    RememberPlayerAtKeyboard(QStringLiteral("Bob"));
    ASSERT_TRUE(window.OpenGame(path));
    GameSession& game = *window.Game();
    EXPECT_EQ(game.Me, 2);
    EXPECT_EQ(game.Record.Steps.size(), 3u);
    EXPECT_EQ(game.Shown, 0u);
    EXPECT_TRUE(Shown() == start);
    EXPECT_EQ(window.StatusText(), QStringLiteral("3 new steps by Alice: Game > Replay to watch them"));

    // Nothing changes while an earlier step is shown.
    Select(3);
    Popup("mnuPopupRotateRight")->trigger();
    EXPECT_TRUE(Shown() == start);
    EXPECT_EQ(game.Record.Steps.size(), 3u);

    // The replay bar steps through Alice's steps.
    Item("mnuGameReplay")->trigger();
    ASSERT_NE(window.Replay(), nullptr);
    EXPECT_EQ(window.Replay()->List()->topLevelItemCount(), 4);
    window.ShowGameStep(1);
    EXPECT_NE(Shown().find("object,8,4,4,Grendax Alpha,"), std::string::npos);
    window.ShowGameStep(3);
    EXPECT_TRUE(Shown() == afterAlice);
    EXPECT_FALSE(game.Locked());

    // A bookmark goes into the game file, so the game has changes to save.
    EXPECT_FALSE(window.Map().ScenarioModified);
    emit window.Replay()->BookmarkAdded(QStringLiteral("Alice's turn"));
    ASSERT_EQ(game.Record.Bookmarks.size(), 1u);
    EXPECT_EQ(game.Record.Bookmarks[0].Step, 3u);
    EXPECT_TRUE(window.Map().ScenarioModified);

    // Bob's turn: his step is his.
    Select(1);
    Popup("mnuPopupRotateLeft")->trigger();
    ASSERT_EQ(game.Record.Steps.size(), 4u);
    EXPECT_EQ(game.Record.Steps.back().Player, 2);

    // Continue from Here at step 1 drops the three after it; undone, they come back.
    window.ShowGameStep(1);
    EXPECT_TRUE(game.Locked());
    window.Answers = {MessageAnswer::Yes};
    window.ContinueFromHere();
    EXPECT_EQ(game.Record.Steps.size(), 1u);
    EXPECT_FALSE(game.Locked());
    EXPECT_TRUE(Replayed(1) == Shown());
    Item("mnuEditUndo")->trigger();
    EXPECT_EQ(game.Record.Steps.size(), 4u);
    Item("mnuEditRedo")->trigger();
    EXPECT_EQ(game.Record.Steps.size(), 1u);
}

TEST_F(GameWindowTest, AChangedRecordOpensReadOnlyUpToTheChange) {
    QTemporaryDir folder;
    Select(3);
    Popup("mnuPopupRotateRight")->trigger();
    Popup("mnuPopupRotateRight")->trigger();
    const std::string path = folder.filePath(QStringLiteral("G.skg")).toStdString();
    window.Chosen = path;
    ASSERT_TRUE(window.mnuGameSaveGameAs_Click());
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray text = file.readAll();
    const qsizetype at = text.indexOf("2 1.1 turn 3 5 6");
    ASSERT_GE(at, 0);
    text.replace(at, 16, "2 1.1 turn 3 5 1");
    file.seek(0);
    file.write(text);
    file.close();

    ASSERT_TRUE(window.OpenGame(path));
    ASSERT_FALSE(window.Texts.empty());
    EXPECT_EQ(window.Texts.back().rfind("The record was changed after step 1.", 0), 0u) << window.Texts.back();
    GameSession& game = *window.Game();
    EXPECT_EQ(game.Record.Steps.size(), 1u);
    EXPECT_TRUE(game.ReadOnly);
    Popup("mnuPopupRotateRight")->trigger();
    EXPECT_EQ(game.Record.Steps.size(), 1u);  // read only
    window.ContinueFromHere();               // nothing dropped: no question
    EXPECT_FALSE(game.ReadOnly);
    Popup("mnuPopupRotateRight")->trigger();
    EXPECT_EQ(game.Record.Steps.size(), 2u);
}

// A game file under another name opens as a game from the command line: its
// first bytes tell.
TEST_F(GameWindowTest, AGameUnderAnotherNameOpensAsAGameFromTheCommandLine) {
    QTemporaryDir folder;
    Select(3);
    Popup("mnuPopupRotateRight")->trigger();
    const std::string path = folder.filePath(QStringLiteral("G.skg")).toStdString();
    window.Chosen = path;
    ASSERT_TRUE(window.mnuGameSaveGameAs_Click());
    const QString renamed = folder.filePath(QStringLiteral("G.txt"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(path), renamed));
    // A step more than the file holds, which the game opened then has not.
    Popup("mnuPopupRotateRight")->trigger();
    ASSERT_EQ(window.Game()->Record.Steps.size(), 2u);
    ASSERT_TRUE(window.mnuGameSaveGame_Click());

    window.OpenFromCommandLine(renamed);
    ASSERT_NE(window.Game(), nullptr);
    EXPECT_EQ(window.Game()->Record.Steps.size(), 1u);
    EXPECT_EQ(window.Game()->FileName, renamed.toStdString());
}

// The game file keeps the rules in use: changing them leaves the game with
// something to save, and the program's own rules again are saved as none.
TEST_F(GameWindowTest, ChangedRulesAreTheGamesToSaveAndItsOwnRulesAgainAreSavedAsNone) {
    QTemporaryDir folder;
    window.Chosen = folder.filePath(QStringLiteral("G.skg")).toStdString();
    GameRules slow;
    slow.Move.Default = 3;
    window.Rules()->TakeEditedRules(slow);
    EXPECT_TRUE(window.Map().ScenarioModified);
    ASSERT_TRUE(window.mnuGameSaveGameAs_Click());
    EXPECT_FALSE(window.Map().ScenarioModified);
    Battlefield m;
    EXPECT_EQ(ReadGameFile(ReadAll(*window.Chosen), m).Record.Rules, RulesText(slow));

    window.Rules()->TakeEditedRules(GameRules{});
    EXPECT_TRUE(window.Map().ScenarioModified);
    ASSERT_TRUE(window.mnuGameSaveGameAs_Click());
    EXPECT_EQ(ReadGameFile(ReadAll(*window.Chosen), m).Record.Rules, "");
    // The same rules again are no change.
    window.Rules()->TakeEditedRules(GameRules{});
    EXPECT_FALSE(window.Map().ScenarioModified);
}

}  // namespace

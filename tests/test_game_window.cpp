// The game's rules in the window: the rules dialog and its files, a
// measurement judged by the rules (the blocking hex on the map and in the
// fire panel with its profile), and planning a move: the hexes within reach,
// the way to the hex under the pointer, and the move as one step.
#include "ScopedRecording.h"
#include "FirePanel.h"
#include "RulesTools.h"
#include "MapGeometry.h"
#include "MapTestSupport.h"
#include "MapView.h"
#include "MovePlanner.h"
#include "TestSupport.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmRules.h"

#include <QtGui/QUndoStack>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Heavy woods at 0305 and 0306, a hill of +3 at 0508, water across row 12.
const char* const kGameSheet =
    "1.0\r\n15,17\r\n0,0\r\nnormal\r\nnormal,normal,normal,normal\r\n"
    "terrain,3,5,heavywoods\r\nterrain,3,6,heavywoods\r\n"
    "terrain,5,8,+3\r\n"
    "terrain,1,12,water\r\nterrain,2,12,water\r\nterrain,3,12,water\r\nterrain,4,12,water\r\n"
    "terrain,5,12,water\r\nterrain,6,12,water\r\nterrain,7,12,water\r\nterrain,8,12,water\r\n"
    "terrain,9,12,water\r\nterrain,10,12,water\r\nterrain,11,12,water\r\nterrain,12,12,water\r\n"
    "terrain,13,12,water\r\nterrain,14,12,water\r\nterrain,15,12,water\r\n";

class QuietWindow : public frmMap {
public:
    std::vector<std::string> Messages;
    MessageAnswer ShowMessage(const std::string&, const std::string& text, MessageIcon, MessageButtons) override {
        Messages.push_back(text);
        return MessageAnswer::Ok;
    }
};

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        MemoryMapFiles files;
        RecordingUserInterface ui;
        SetTestUi(&ui);
        LoadOne(window.Map(), files, "/sheets/game.map", kGameSheet);
        SetTestUi(nullptr);
        ASSERT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text;
        Battlefield& m = window.Map();
        // Hammer on 0308 facing up, Anvil on 0302 facing down.
        for (const auto& [name, X, Y, facing] : {std::tuple{"Hammer", 3, 8, 1}, std::tuple{"Anvil", 3, 2, 4}}) {
            clsMapObject unit;
            unit.Name = name;
            unit.X = X;
            unit.Y = Y;
            unit.Facing = static_cast<std::int16_t>(facing);
            unit.ImageSet = "vraxen";
            m.Objects.push_back(unit);
            ObjectControl control;
            control.UniqueId = NextUniqueId();
            control.Source = 9;
            control.Facing = unit.Facing;
            m.ObjectControls.push_back(control);
        }
        m.ObjectCount = 2;
        m.ScenarioModified = false;
        m.ZoomLevel = 8;
        window.resize(600, 800);
        window.View()->ResizeBattlefield(false);
        window.View()->ShowMap();
        window.BattlefieldDisplayed();
    }

    MapMouseEvent AtHex(HexCoord hex, Qt::MouseButton button, Qt::MouseButtons held) {
        const TwipPoint centre = HexCentre(GeometryForLevel(window.Map(), window.Map().ZoomLevel), hex.X, hex.Y);
        MapMouseEvent e;
        e.X = static_cast<double>(centre.Left);
        e.Y = static_cast<double>(centre.Top);
        e.Button = button;
        e.Buttons = held;
        return e;
    }

    GameRules Rules(const std::string& text) {
        const RulesReading reading = ReadRules(text);
        EXPECT_TRUE(reading.Rules) << reading.Error;
        return reading.Rules.value_or(GameRules{});
    }

    QuietWindow window;
};

TEST_F(GameWindow, AMeasurementIsJudgedOnTheMapAndInTheFirePanel) {
    RulesTools& game = *window.Rules();
    game.SetRules(Rules(R"({"sight": {"height": {"Heavy Woods": 2}}})"));
    // From Hammer (0308, facing up) to Anvil (0302, facing down), through the woods.
    window.picMap_MouseDown(AtHex({3, 8}, Qt::MiddleButton, Qt::MiddleButton));
    window.picMap_MouseMove(AtHex({3, 2}, Qt::NoButton, Qt::MiddleButton));
    EXPECT_EQ(window.View()->Settings().MeasurementBlockedAt, std::optional<std::size_t>(2));  // 0306
    const FirePanel& panel = *game.Fire();
    EXPECT_EQ(panel.RangeText(), QStringLiteral("Range 6: 0308 to 0302"));
    EXPECT_EQ(panel.SightText(), QStringLiteral("Sight: blocked at 0306"));
    EXPECT_EQ(panel.ArcsText(), QStringLiteral("Hammer on 0308 sees 0302 in its front arc.\n"
                                               "Anvil on 0302 sees 0308 in its front arc."));
    // The status line keeps its facts.
    EXPECT_TRUE(window.StatusText().startsWith(QStringLiteral("Range 6: 0308 to 0302 | ")));
    // Down, behind Hammer, where no unit stands: clear.
    window.picMap_MouseMove(AtHex({3, 11}, Qt::NoButton, Qt::MiddleButton));
    EXPECT_EQ(panel.SightText(), QStringLiteral("Sight: clear, cost 0"));
    EXPECT_EQ(panel.ArcsText(), QStringLiteral("Hammer on 0308 sees 0311 in its rear arc.\n"
                                               "No unit with a facing on 0311."));
    window.picMap_MouseUp(AtHex({3, 11}, Qt::MiddleButton, Qt::NoButton));
    EXPECT_EQ(window.View()->Settings().MeasurementBlockedAt, std::nullopt);
    EXPECT_TRUE(window.View()->Measurement().empty());
    // The panel keeps the last measurement; nothing on the battlefield changed.
    EXPECT_EQ(panel.RangeText(), QStringLiteral("Range 3: 0308 to 0311"));
    EXPECT_FALSE(window.Map().ScenarioModified);
}

TEST_F(GameWindow, TheProfileShowsGroundTerrainTheLineAndTheBlockingHex) {
    const SightVerdict verdict =
        JudgeSight(window.Map(), Rules(R"({"sight": {"height": {"Heavy Woods": 2}}})"), {3, 8}, {3, 2});
    ASSERT_EQ(verdict.BlockedAt, std::optional<std::size_t>(2));
    const QImage profile = DrawElevationProfile(verdict, QSize(350, 180));
    ASSERT_EQ(profile.size(), QSize(350, 180));
    // Seven columns over the plot from x = 34 to 340: the third is framed in red,
    // the woods' green stands in the third and fourth, the ground below.
    const double column = (350 - 44) / 7.0;
    auto count = [&](int from, int to, auto test) {
        int found = 0;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < profile.height(); ++y)
                if (test(QColor(profile.pixel(x, y)))) ++found;
        return found;
    };
    auto red = [](QColor c) { return c.red() > 200 && c.green() < 120 && c.blue() < 120; };
    auto green = [](QColor c) { return c.green() > 120 && c.red() < 100 && c.blue() < 100; };
    auto brown = [](QColor c) { return c.red() == 150 && c.green() == 110 && c.blue() == 70; };
    const int third = static_cast<int>(34 + 2 * column), fourth = static_cast<int>(34 + 3 * column);
    EXPECT_GT(count(third, fourth, red), 50);
    EXPECT_GT(count(third + 3, fourth - 3, green), 50);
    EXPECT_GT(count(fourth + 3, static_cast<int>(fourth + column) - 3, green), 50);
    EXPECT_EQ(count(34, third - 2, green), 0);
    EXPECT_GT(count(34, 340, brown), 500);
}

TEST_F(GameWindow, PlanMoveShadesTheReachAndMovesTheUnitAsOneStep) {
    RulesTools& game = *window.Rules();
    game.SetRules(Rules(R"({"move": {"enter": {"Clear": 1, "Heavy Woods": 3}, "impassable": ["Water"]}})"));
    EXPECT_TRUE(window.MenuItem(QStringLiteral("mnuGamePlanMove"))->isEnabled());
    // Without a unit chosen, it says what to do.
    window.Map().SelectedObject = 0;
    window.mnuGamePlanMove_Click();
    EXPECT_FALSE(game.Planning());
    ASSERT_EQ(window.Messages.size(), 1u);
    // Hammer (slot 1) with 4 points.
    window.Map().SelectedObject = 1;
    QString asked;
    game.AskPoints = [&asked](const QString& unit, int) -> std::optional<int> {
        asked = unit;
        return 4;
    };
    window.mnuGamePlanMove_Click();
    EXPECT_EQ(asked, QStringLiteral("Hammer"));
    ASSERT_TRUE(game.Planning());
    const MoveNetwork network(window.Map(), game.Rules());
    const MovePlan plan(network, {3, 8}, 1, 4);
    EXPECT_EQ(window.View()->Reachable(), plan.Reached());
    EXPECT_EQ(window.View()->Settings().Reachable, plan.Reached());
    for (const HexCoord& hex : window.View()->Reachable()) EXPECT_LT(hex.Y, 12) << hex.X << "," << hex.Y;
    // Pointing at 0310 (behind Hammer): three turns and two steps would be 5; out of reach.
    EXPECT_EQ(plan.CostTo({3, 10}), std::nullopt);
    window.picMap_MouseMove(AtHex({3, 10}, Qt::NoButton, Qt::NoButton));
    EXPECT_TRUE(window.View()->PlannedPath().empty());
    EXPECT_EQ(window.StatusText(), QStringLiteral("Plan Move: 0310 is out of reach with 4 points."));
    // 0306 in the woods costs 1 + 3; 0406 beside them is reached up to 0307
    // (1), a turn to the upper right (1) and a step (1).
    window.picMap_MouseMove(AtHex({4, 6}, Qt::NoButton, Qt::NoButton));
    EXPECT_EQ(window.View()->PlannedPath(), (std::vector<HexCoord>{{3, 8}, {3, 7}, {4, 6}}));
    EXPECT_EQ(window.StatusText(), QStringLiteral("Plan Move to 0406: cost 3 of 4, facing 2 | 0308 0307 0406"));
    window.picMap_MouseMove(AtHex({3, 6}, Qt::NoButton, Qt::NoButton));
    EXPECT_EQ(window.StatusText(), QStringLiteral("Plan Move to 0306: cost 4 of 4, facing 1 | 0308 0307 0306"));
    window.picMap_MouseMove(AtHex({4, 6}, Qt::NoButton, Qt::NoButton));
    // A click there moves Hammer, facing the last step's side, as one step.
    window.picMap_MouseDown(AtHex({4, 6}, Qt::LeftButton, Qt::LeftButton));
    EXPECT_FALSE(game.Planning());
    EXPECT_TRUE(window.View()->Reachable().empty());
    const clsMapObject& hammer = window.Map().Objects[1];
    EXPECT_EQ(hammer.X, 4);
    EXPECT_EQ(hammer.Y, 6);
    EXPECT_EQ(hammer.Facing, 2);
    EXPECT_EQ(window.Map().ObjectControls[1].Facing, 2);
    EXPECT_TRUE(window.Map().ScenarioModified);
    ASSERT_EQ(window.UndoStack()->count(), 1);
    EXPECT_EQ(window.UndoStack()->text(0), QStringLiteral("Move Unit"));
    window.mnuEditUndo_Click();
    EXPECT_EQ(window.Map().Objects[1].X, 3);
    EXPECT_EQ(window.Map().Objects[1].Y, 8);
    EXPECT_EQ(window.Map().Objects[1].Facing, 1);
    EXPECT_FALSE(window.Map().ScenarioModified);
    window.mnuEditRedo_Click();
    EXPECT_EQ(window.Map().Objects[1].X, 4);
    // A plan made before an undo starts again from where the unit stands then.
    ASSERT_TRUE(game.StartPlan(1, 4));
    window.mnuEditUndo_Click();
    window.picMap_MouseMove(AtHex({3, 6}, Qt::NoButton, Qt::NoButton));
    EXPECT_EQ(window.StatusText(), QStringLiteral("Plan Move to 0306: cost 4 of 4, facing 1 | 0308 0307 0306"));
    EXPECT_EQ(window.View()->Reachable(), plan.Reached());
    EXPECT_TRUE(game.Key(Qt::Key_Escape));
    window.mnuEditRedo_Click();
    // Esc and the right button put a plan away without moving.
    ASSERT_TRUE(game.StartPlan(2, 3));
    EXPECT_FALSE(window.View()->Reachable().empty());
    EXPECT_TRUE(game.Key(Qt::Key_Escape));
    EXPECT_FALSE(game.Planning());
    ASSERT_TRUE(game.StartPlan(2, 3));
    window.picMap_MouseDown(AtHex({3, 3}, Qt::RightButton, Qt::RightButton));
    EXPECT_FALSE(game.Planning());
    EXPECT_EQ(window.Map().Objects[2].Y, 2);
    EXPECT_EQ(window.UndoStack()->count(), 1);
}

TEST_F(GameWindow, TheRulesDialogShowsEditsLoadsAndSavesTheRules) {
    const GameRules rules = Rules(R"({"move": {"enter": {"Heavy Woods": 3, "Marsh": 2}, "turn": 0, "impassable": ["Water"]},
                                      "sight": {"eye": 2, "height": {"Heavy Woods": 2}, "cost": {"Light Woods": 1},
                                                "blocked_at": 3}})");
    RecordingUserInterface ui;
    frmRules dialog(rules, BattlefieldTerrainClasses(window.Map()), ui);
    EXPECT_EQ(dialog.Rules(), rules);
    // The table lists the program's classes, those of the battlefield and those the rules name.
    QStringList classes;
    for (int row = 0; row < dialog.Table()->rowCount(); ++row)
        classes << dialog.Table()->item(row, frmRules::ClassColumn)->text();
    for (const char* name : {"Clear", "Road", "Water", "Heavy Woods", "Light Woods", "Rough", "Marsh"})
        EXPECT_TRUE(classes.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(classes.count(QStringLiteral("Clear")), 1);
    // Editing the cells and numbers edits the rules.
    const int rough = static_cast<int>(classes.indexOf(QStringLiteral("Rough")));
    qobject_cast<QSpinBox*>(dialog.Table()->cellWidget(rough, frmRules::EnterColumn))->setValue(2);
    dialog.Table()->item(rough, frmRules::ImpassableColumn)->setCheckState(Qt::Checked);
    dialog.Number("move.climb")->setValue(3);
    GameRules edited = rules;
    edited.Move.Enter["Rough"] = 2;
    edited.Move.Impassable.push_back("Rough");
    edited.Move.Climb = 3;
    GameRules shown = dialog.Rules();
    std::sort(shown.Move.Impassable.begin(), shown.Move.Impassable.end());
    std::sort(edited.Move.Impassable.begin(), edited.Move.Impassable.end());
    EXPECT_EQ(shown, edited);
    // Saved and loaded again through files.
    const fs::path folder = fs::temp_directory_path() / ("skirmark-rules-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "house.json").string();
    EXPECT_EQ(dialog.SaveTo(file), QString());
    EXPECT_EQ(*ReadRules(ReadAll(file)).Rules, dialog.Rules());
    dialog.SetRules(GameRules{});
    EXPECT_EQ(dialog.Rules(), GameRules{});
    EXPECT_EQ(dialog.LoadFrom(file), QString());
    EXPECT_EQ(dialog.Rules().Move.Climb, 3);
    // A bad file says why, naming the key, and leaves the dialog as it was.
    WriteAll(folder / "bad.json", R"({"move": {"climb": -2}})");
    EXPECT_EQ(dialog.LoadFrom((folder / "bad.json").string()), QStringLiteral("'move.climb' must not be negative"));
    EXPECT_EQ(dialog.Rules().Move.Climb, 3);
    EXPECT_FALSE(dialog.LoadFrom((folder / "missing.json").string()).isEmpty());
    EXPECT_FALSE(dialog.SaveTo((folder / "no folder" / "x.json").string()).isEmpty());
    // Through the buttons' file dialogs.
    ui.ChosenFiles = {(folder / "bad.json").string()};
    dialog.findChild<QPushButton*>(QStringLiteral("cmdLoad"))->click();
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_NE(ui.Messages[0].Text.find("'move.climb' must not be negative"), std::string::npos);
    ui.ChosenFiles = {(folder / "again.json").string()};
    dialog.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(*ReadRules(ReadAll(folder / "again.json")).Rules, dialog.Rules());
    dialog.findChild<QPushButton*>(QStringLiteral("cmdDefaults"))->click();
    EXPECT_EQ(dialog.Rules(), GameRules{});
    fs::remove_all(folder);
}

}  // namespace

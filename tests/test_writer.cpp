// The scenario writer: the layout, which terrain lines each hex gets, the
// messages and status texts, and saving that never destroys the old file.
#include "RecordingUserInterface.h"
#include "SaveCommands.h"
#include "ScenarioWriter.h"
#include "TerrainCatalogue.h"
#include "basMap.h"
#include "frmMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Header(const std::string& total, const std::string& submaps, const std::string& type = "normal") {
    return "; version\r\n1.0\r\n\r\n; total size of map\r\n" + total + "\r\n\r\n; size of submaps\r\n" + submaps +
           "\r\n\r\n; type\r\n" + type +
           "\r\n\r\n"
           "; acceptable adjacent types (scenarios should not be merged to other files, so null type is used here)\r\n"
           "null\r\nnull\r\nnull\r\nnull\r\n";
}

void MakeBattlefield(int across, int down, int width, int height, const std::string& type = "normal") {
    Battlefield& m = basMap();
    m.MapAreasAcross = across;
    m.MapAreasDown = down;
    ResetBattlefield();
    m.SubmapWidth = width;
    m.SubmapHeight = height;
    SetUpBattlefield();
    for (std::size_t a = 1; a < m.AreaType.size(); ++a) m.AreaType[a] = type;
}

HexTerrain& Hex(int X, int Y) { return basMap().Hexes[static_cast<std::size_t>(basMap().HexIndex(X, Y))]; }

void Picture(int X, int Y, const std::string& feature, int layer = LowPriority) {
    AddTerrainPicture(X, Y, TerrainGroup::Rough, 0, layer, feature);
    if (!feature.empty()) Hex(X, Y).Feature = feature;
}

void AddObject(int X, int Y, int facing, const std::string& name, const std::string& set, std::uint32_t color,
               const std::string& text) {
    Battlefield& m = basMap();
    clsMapObject object;
    object.X = X;
    object.Y = Y;
    object.Facing = static_cast<std::int16_t>(facing);
    object.Name = name;
    object.ImageSet = set;
    object.Color = color;
    object.Text = text;
    if (m.ObjectCount == 0) m.Objects.resize(1);
    m.Objects.push_back(object);
    m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class WriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("skirmark-writer-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        basMap().ScenarioModified = true;
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, ec);
        fs::remove_all(folder, ec);
    }
    // Saves to name inside the test folder; returns the file's text.
    std::string Save(const std::string& name = "out.scn") {
        basMap().ScenarioFileName = (folder / name).string();
        // Saved again and again: replaced without the question.
        EXPECT_TRUE(SaveScenario(false));
        return ReadAll(folder / name);
    }
    fs::path folder;
    ScopedRecordingUserInterface ui;
};

}  // namespace

TEST_F(WriterTest, EmptyBattlefieldIsTheHeaderOnly) {
    MakeBattlefield(1, 1, 15, 17);
    const std::string text = Save();
    EXPECT_EQ(text, Header("15,17", "0,0"));
    // 17 lines, each ending in CR LF.
    std::size_t lines = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, 17u);
}

TEST_F(WriterTest, SubmapSizeAndBoardType) {
    struct Case {
        int across, down, width, height;
        const char* type;
        const char* total;
        const char* submaps;
        const char* written;
    };
    const Case cases[] = {
        {2, 2, 15, 17, "normal", "31,34", "15,17", "normal"},
        {1, 2, 15, 17, "snowfield", "15,34", "15,17", "snowfield"},
        {2, 1, 16, 17, "dark", "32,17", "16,17", "dark"},
        {1, 1, 7, 9, "", "7,9", "0,0", "null"},  // an empty type would be a dropped line
    };
    for (const Case& c : cases) {
        MakeBattlefield(c.across, c.down, c.width, c.height, c.type);
        EXPECT_EQ(Save(), Header(c.total, c.submaps, c.written)) << c.total;
    }
}

TEST_F(WriterTest, TerrainLinesPerHex) {
    struct Line {
        int X, Y;
        const char* feature;
        int layer;
    };
    struct Case {
        const char* name;
        std::vector<Line> pictures;
        std::vector<std::tuple<int, int, int>> elevations;  // X, Y, elevation
        std::string lines;                                  // the terrain section, "" for none
    };
    const std::vector<Case> cases = {
        {"one feature", {{12, 3, "heavywoods", LowPriority}}, {{12, 3, 2}}, "terrain,12,3,heavywoods+2\r\n"},
        {"woods and a road both stay",
         {{5, 9, "heavywoods", LowPriority}, {5, 9, "road25", HighPriority}},
         {{5, 9, -1}},
         "terrain,5,9,heavywoods\r\nterrain,5,9,road25-1\r\n"},
        {"a hill alone", {{4, 7, "", MediumPriority}}, {{4, 7, 2}}, "terrain,4,7,+2\r\n"},
        {"a hill after its feature line", {{4, 7, "rough", LowPriority}, {4, 7, "", MediumPriority}}, {{4, 7, 3}},
         "terrain,4,7,rough+3\r\n"},
        {"elevation without terrain", {}, {{2, 2, -3}, {1, 1, 4}}, "terrain,1,1,+4\r\nterrain,2,2,-3\r\n"},
        {"elevation changes are not terrain", {{3, 3, "", ElevationChange}}, {}, ""},
        {"elevation change only, but higher",
         {{3, 3, "", ElevationChange}, {6, 1, "water", LowPriority}},
         {{3, 3, 1}},
         "terrain,6,1,water\r\nterrain,3,3,+1\r\n"},
        {"hexes in the order of their first picture",
         {{8, 8, "lightwoods", LowPriority}, {2, 2, "water", LowPriority}, {8, 8, "road14", HighPriority}},
         {{2, 2, -1}},
         "terrain,8,8,lightwoods\r\nterrain,8,8,road14\r\nterrain,2,2,water-1\r\n"},
        {"the core under a life planet is not written",
         {{4, 4, "", LowPriority}, {4, 4, "lifeplanet", Overlay}},
         {},
         "terrain,4,4,lifeplanet\r\n"},
        {"elevation-only hexes come after, in hex order",
         {{9, 1, "rough", LowPriority}},
         {{9, 9, -2}, {1, 9, 1}, {9, 1, 0}},
         "terrain,9,1,rough\r\nterrain,1,9,+1\r\nterrain,9,9,-2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBattlefield(1, 1, 12, 12);
        for (const Line& p : c.pictures) Picture(p.X, p.Y, p.feature, p.layer);
        for (const auto& [X, Y, e] : c.elevations) Hex(X, Y).Elevation = static_cast<std::int16_t>(e);
        const std::string expected = Header("12,12", "0,0") + (c.lines.empty() ? "" : "\r\n; terrain\r\n" + c.lines);
        EXPECT_EQ(Save(), expected);
    }
}

TEST_F(WriterTest, ObjectsInStackingOrder) {
    MakeBattlefield(1, 1, 15, 17);
    AddObject(3, 4, 2, "Walker One", "walker_light", 255, "Line one\r\nLine two");
    AddObject(15, 17, 0, "Guns", "infantry", 16777215, "");
    EXPECT_EQ(Save(), Header("15,17", "0,0") +
                          "\r\n; objects\r\n"
                          "object,3,4,2,Walker One,walker_light,255,Line one\\nLine two\r\n"
                          "object,15,17,0,Guns,infantry,16777215,\r\n");
}

TEST_F(WriterTest, ReportsSuccess) {
    MakeBattlefield(1, 1, 5, 5);
    Picture(1, 1, "water");
    AddObject(2, 2, 1, "A", "infantry", 1, "");
    ui.Statuses.clear();
    ui.Pointers.clear();
    ui.Captions.clear();
    const std::string path = (folder / "Ridge Battle.scn").string();
    basMap().ScenarioFileName = path;
    ASSERT_TRUE(SaveScenario());
    EXPECT_EQ(ui.Statuses, (std::vector<std::string>{"", "Saving Map Header...", "Saving Map Terrain...",
                                                     "Saving Map Objects...", ""}));
    EXPECT_EQ(ui.Pointers, (std::vector<PointerShape>{PointerShape::Busy, PointerShape::Map}));
    EXPECT_EQ(ui.Captions, (std::vector<std::string>{"Skirmark Mapping System [Ridge Battle]"}));
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Title, "Save Successful");
    EXPECT_EQ(ui.Messages[0].Text, "Scenario saved as '" + path + "'.");
    EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::Information);
    EXPECT_FALSE(basMap().ScenarioModified);
    EXPECT_GE(ui.ProgressHides, 1);
}

TEST_F(WriterTest, OverwriteQuestion) {
    MakeBattlefield(1, 1, 5, 5);
    const fs::path target = folder / "old.scn";
    WriteAll(target, "old text");
    basMap().ScenarioFileName = target.string();

    ui.Answers.push_back(MessageAnswer::No);
    ui.Pointers.clear();
    EXPECT_FALSE(SaveScenario());
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Title, "File Already Exists");
    EXPECT_EQ(ui.Messages[0].Text, "Overwrite file '" + target.string() + "'?");
    EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::Question);
    EXPECT_EQ(ui.Messages[0].Buttons, MessageButtons::YesNo);
    EXPECT_EQ(ui.Pointers.back(), PointerShape::Map);
    EXPECT_EQ(ReadAll(target), "old text");
    EXPECT_TRUE(basMap().ScenarioModified);

    ui.Answers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(SaveScenario());
    EXPECT_EQ(ReadAll(target), Header("5,5", "0,0"));

    // Without the question the file is simply replaced.
    ui.Messages.clear();
    WriteAll(target, "old text");
    EXPECT_TRUE(SaveScenario(false));
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Title, "Save Successful");
    EXPECT_EQ(ReadAll(target), Header("5,5", "0,0"));
}

TEST_F(WriterTest, FailureLeavesTheOldFileAndTheState) {
    MakeBattlefield(1, 1, 5, 5);
    struct Case {
        const char* name;
        fs::path target;
    };
    fs::create_directories(folder / "a folder" / "inside");
    const Case cases[] = {
        {"missing folder", folder / "no such folder" / "x.scn"},
        {"a folder in the way", folder / "a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.Messages.clear();
        ui.Captions.clear();
        ui.Answers.push_back(MessageAnswer::Yes);
        basMap().ScenarioFileName = c.target.string();
        basMap().ScenarioModified = true;
        EXPECT_FALSE(SaveScenario());
        ASSERT_FALSE(ui.Messages.empty());
        const auto& last = ui.Messages.back();
        EXPECT_EQ(last.Title, "Save Unsuccessful");
        EXPECT_EQ(last.Text, "Unable to save scenario as '" + c.target.string() + "'.");
        EXPECT_EQ(last.Icon, MessageIcon::Exclamation);
        EXPECT_TRUE(basMap().ScenarioModified);
        EXPECT_TRUE(ui.Captions.empty());
        EXPECT_EQ(ui.Statuses.back(), "");
    }
    EXPECT_TRUE(fs::is_directory(folder / "a folder" / "inside"));
    // Nothing half-written is left beside the targets.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, (std::vector<std::string>{"a folder"}));
}

TEST_F(WriterTest, KeepsPermissionsAndLinks) {
    MakeBattlefield(1, 1, 5, 5);
    const fs::path real = folder / "real.scn";
    WriteAll(real, "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = folder / "link.scn";
    fs::create_symlink(real, link);
    basMap().ScenarioFileName = link.string();
    ui.Answers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(SaveScenario());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(real), Header("5,5", "0,0"));
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// ---- Save Scenario and Save Scenario As ----

TEST(SaveAsProposal, CurrentNameOrCustomScenarioWithDateAndTime) {
    const QDateTime at(QDate(2001, 12, 21), QTime(14, 5, 59));
    EXPECT_EQ(ProposedScenarioName("", at), "Custom Scenario 12-21-14-05");
    EXPECT_EQ(ProposedScenarioName("   ", QDateTime(QDate(2002, 1, 3), QTime(9, 7))), "Custom Scenario 01-03-09-07");
    EXPECT_EQ(ProposedScenarioName("/maps/Ridge.scn", at), "/maps/Ridge.scn");
    EXPECT_EQ(ProposedScenarioName(" /maps/Ridge.scn ", at), " /maps/Ridge.scn ");
}

TEST_F(WriterTest, SaveAsDialogAndItsResult) {
    frmMap window;
    MakeBattlefield(1, 1, 5, 5);
    Battlefield& m = basMap();
    m.ScenarioFileName.clear();
    m.LastDirectory = "/start";

    // Cancelled: nothing changes.
    EXPECT_FALSE(window.mnuFileSaveAs_Click());
    ASSERT_EQ(ui.FileDialogs.size(), 1u);
    const FileDialogOptions& options = ui.FileDialogs[0];
    EXPECT_TRUE(options.Save);
    EXPECT_EQ(options.Title, "Save Scenario");
    EXPECT_EQ(options.Filter, "Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*");
    EXPECT_EQ(options.DefaultExtension, "*.scn");
    EXPECT_EQ(options.InitialFolder, "/start");
    EXPECT_EQ(options.FileName.rfind("Custom Scenario ", 0), 0u);
    EXPECT_EQ(options.FileName.size(), std::string("Custom Scenario 12-21-14-05").size());
    EXPECT_EQ(m.ScenarioFileName, "");
    EXPECT_EQ(m.LastDirectory, "/start");
    EXPECT_TRUE(m.ScenarioModified);

    // Chosen: the name and the folder are taken, the scenario is written.
    const std::string path = (folder / "Ford.scn").string();
    ui.ChosenFiles.push_back(path);
    EXPECT_TRUE(window.mnuFileSaveAs_Click());
    EXPECT_EQ(m.ScenarioFileName, path);
    EXPECT_EQ(m.LastDirectory, folder.string());
    EXPECT_EQ(ReadAll(path), Header("5,5", "0,0"));
    EXPECT_FALSE(m.ScenarioModified);

    // Save As again proposes the current name; declining the overwrite is no save.
    ui.ChosenFiles.push_back(path);
    ui.Answers.push_back(MessageAnswer::No);
    EXPECT_FALSE(window.mnuFileSaveAs_Click());
    EXPECT_EQ(ui.FileDialogs.back().FileName, path);
    EXPECT_EQ(ui.FileDialogs.back().InitialFolder, folder.string());
}

TEST_F(WriterTest, SaveUsesTheCurrentNameOrAsks) {
    frmMap window;
    MakeBattlefield(1, 1, 5, 5);
    Battlefield& m = basMap();
    m.ScenarioFileName.clear();
    window.mnuFileSave_Click();
    EXPECT_EQ(ui.FileDialogs.size(), 1u);  // no name: Save As

    const fs::path path = folder / "Hills.scn";
    m.ScenarioFileName = path.string();
    window.mnuFileSave_Click();
    EXPECT_EQ(ui.FileDialogs.size(), 1u);  // a name: written there at once
    EXPECT_EQ(ReadAll(path), Header("5,5", "0,0"));
    ui.Messages.clear();
    window.mnuFileSave_Click();  // exists: asks first (default answer No)
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Title, "File Already Exists");
}

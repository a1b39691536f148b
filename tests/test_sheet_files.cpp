// Map sheet files of the editor: Save Map Sheet As on every example sheet, a
// painted sheet and a joined 2 x 2 battlefield, each checked clean, reopened
// and saved again byte for byte; the overwrite question; New Map Sheet.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "MapCheck.h"
#include "MapSheet.h"
#include "SheetCommands.h"
#include "SheetTools.h"

#include "MapTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The path is built from the source tree macro and not from the working directory, so the example
// sheets are found wherever the test program is started.
const fs::path kExamples = fs::path(SKIRMARK_SOURCE_DIR) / "examples" / "maps";

// Holds what a sheet test shares: one battlefield, one recording user interface and one scratch
// folder. GoogleTest makes a new fixture object for each test, so answers, messages and
// battlefield state do not carry over from one test to the next.
class SheetFiles : public ::testing::Test {
protected:
    Battlefield bf = TestBattlefield();
    void SetUp() override {
        SetTestUi(&ui_);
        // The process id keeps two test programs running at the same time out of each other's
        // files. Tests within one process get the same name, so they rely on TearDown to remove
        // the folder in between.
        folder_ = fs::temp_directory_path() / ("skirmark_sheets_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        // NewMapSheet asks a question when this flag is set, as the last but one test shows.
        // Clearing it lets the other tests create sheets without queuing an answer.
        bf.ScenarioModified = false;
    }
    void TearDown() override {
        // The pointer is taken back before ui_ dies with the fixture, so that no later call
        // reaches a destroyed object.
        SetTestUi(nullptr);
        std::error_code ec;
        // This overload reports errors through ec instead of throwing, so a folder that cannot be
        // removed does not fail the test.
        fs::remove_all(folder_, ec);
    }

    // Saves the battlefield shown as a sheet, checks the file, reopens it and
    // saves it again: both files must be the same bytes.
    void SaveCheckReopenSave(const std::string& what) {
        const std::string first = (folder_ / (what + ".map")).string();
        const std::string second = (folder_ / (what + " again.map")).string();
        // An ASSERT in a helper leaves only the helper. A caller that loops over sheets still goes
        // on to the next one, which is why every check here names the sheet.
        ASSERT_TRUE(SaveMapSheet(ui_, first, SheetFromBattlefield(bf))) << what;
        std::ostringstream out;
        // Both the result and the printed text are checked, so a remark that still counted as
        // clean would be noticed too.
        EXPECT_EQ(CheckMapFiles(bf, {first}, out, TestLoadSettings()), CheckClean) << what;
        EXPECT_EQ(out.str(), "") << what;
        OpenScenario(bf, ui_, first, TestLoadSettings());
        ASSERT_GT(bf.TotalWidth, 0) << what;
        ASSERT_TRUE(SaveMapSheet(ui_, second, SheetFromBattlefield(bf))) << what;
        // Both files come from SheetFromBattlefield, so this shows that reading back loses nothing
        // that was written. Whether the first save held the right records is for the calling test
        // to check.
        EXPECT_EQ(ReadAll(second), ReadAll(first)) << what;
        const std::string text = ReadAll(first);
        // The first line feed must directly follow a carriage return: in "ab\r\n" the pair is at 2
        // and the line feed at 3. A text without any line end fails as well, since npos + 1 wraps
        // round to 0.
        EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << what;
    }

    RecordingUserInterface ui_;
    fs::path folder_;
};

}  // namespace

TEST_F(SheetFiles, EveryExampleSheetSavesChecksCleanAndSavesAgainTheSame) {
    int sheets = 0;
    for (const auto& entry : fs::directory_iterator(kExamples)) {
        if (entry.path().extension() != ".map") continue;
        ++sheets;
        OpenScenario(bf, ui_, entry.path().string(), TestLoadSettings());
        SaveCheckReopenSave(entry.path().stem().string());
    }
    // Without a lower bound, a folder with no .map files would pass the test with nothing checked.
    EXPECT_GE(sheets, 9);
}

TEST_F(SheetFiles, APaintedSheetSavesChecksCleanAndSavesAgainTheSame) {
    ASSERT_TRUE(NewMapSheet(bf, ui_, nullptr, 12, 10, "normal"));
    MapSheet sheet = SheetFromBattlefield(bf);
    // Elevation is listed twice for (10,8) on purpose: a stroke raises a hex once however often it
    // reaches it, so two strokes are needed for the +2 expected below.
    const std::vector<std::pair<SheetTool, std::vector<HexCoord>>> strokes = {
        {{ToolKind::Terrain, "heavywoods"}, {{2, 2}, {3, 2}, {3, 3}}},
        {{ToolKind::Road, ""}, {{1, 5}, {2, 5}, {3, 6}, {3, 7}}},
        {{ToolKind::Creek, ""}, {{6, 1}, {6, 2}, {7, 3}, {7, 4}, {8, 4}}},
        {{ToolKind::Elevation, ""}, {{10, 8}}},
        {{ToolKind::Elevation, ""}, {{10, 8}}},
        {{ToolKind::Arrow, "6blue4"}, {{11, 2}}},
        {{ToolKind::Terrain, "water"}, {{9, 9}, {10, 9}}},
    };
    for (const auto& [tool, path] : strokes) {
        SheetStroke stroke(sheet, bf, tool);
        for (const HexCoord& hex : path) stroke.Reach(hex);
    }
    SaveCheckReopenSave("Painted");
    const std::string text = ReadAll(folder_ / "Painted.map");
    // Sides count clockwise from 1 at the top. The road enters (2,5) from (1,5) at the upper left,
    // side 6, and leaves for (3,6) at the lower right, side 3, which gives road36. At (3,6) it
    // comes in through 6 and goes down through 4, hence road46.
    for (const char* line : {"terrain,3,2,heavywoods\r\n", "terrain,10,8,+2\r\n", "terrain,2,5,road36\r\n", "terrain,3,6,road46\r\n",
                             "terrain,11,2,arrow6blue4\r\n", "\r\n12,10\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

TEST_F(SheetFiles, ATwoByTwoBattlefieldBecomesOneSheetTheWizardAccepts) {
    ClearMapFiles(bf);
    for (const char* name : {"Riverford.map", "Hillcrest.map", "Lowmarsh.map", "Riverford.map"})
        AddMapFile(bf, (kExamples / name).string(), false, false);
    bf.MapAreasAcross = 2;
    bf.MapAreasDown = 2;
    LoadBattlefield(bf, ui_, TestLoadSettings());
    // Sheets side by side gain a joining column, 15 + 1 + 15 = 31, while heights simply add up, 17
    // + 17 = 34.
    ASSERT_EQ(bf.TotalWidth, 31);
    ASSERT_EQ(bf.TotalHeight, 34);
    SaveCheckReopenSave("Joined");
    EXPECT_NE(ReadAll(folder_ / "Joined.map").find("\r\n31,34\r\n"), std::string::npos);

    // The saved sheet stands beside and below itself in a new battlefield.
    const std::string saved = (folder_ / "Joined.map").string();
    ui_.Messages.clear();
    // Two areas across and one down: 31 + 1 + 31 columns make the 63 expected next.
    LoadGrid(bf, 2, 1, {{saved}, {saved}});
    EXPECT_EQ(bf.TotalWidth, 63);
    for (const auto& message : ui_.Messages) EXPECT_EQ(message.Text, "merged water");
}

TEST_F(SheetFiles, OverwriteIsAskedAndNoLeavesTheFile) {
    ASSERT_TRUE(NewMapSheet(bf, ui_, nullptr, 3, 3, "dark"));
    const fs::path target = folder_ / "Existing.map";
    WriteAll(target, "old");
    // Answers are queued before the call that asks, since the question is answered while
    // SaveMapSheet runs.
    ui_.Answers.push_back(MessageAnswer::No);
    EXPECT_FALSE(SaveMapSheet(ui_, target.string(), SheetFromBattlefield(bf)));
    EXPECT_EQ(ReadAll(target), "old");
    ASSERT_FALSE(ui_.Messages.empty());
    EXPECT_EQ(ui_.Messages.back().Title, "File Already Exists");
    EXPECT_EQ(ui_.Messages.back().Text, "Overwrite file '" + target.string() + "'?");

    ui_.Answers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(SaveMapSheet(ui_, target.string(), SheetFromBattlefield(bf)));
    EXPECT_EQ(ReadAll(target), SheetText(EmptySheet(3, 3, "dark")));
    EXPECT_EQ(ui_.Messages.back().Title, "Save Successful");
    EXPECT_GT(ui_.ProgressRanges, 0);

    // A folder in the way: the failure is said, nothing is written.
    const fs::path folder = folder_ / "Folder.map";
    fs::create_directories(folder);
    // The Yes keeps an overwrite question from ending the save early, so the refusal comes from
    // the write itself.
    ui_.Answers.push_back(MessageAnswer::Yes);
    EXPECT_FALSE(SaveMapSheet(ui_, folder.string(), SheetFromBattlefield(bf)));
    EXPECT_EQ(ui_.Messages.back().Title, "Save Unsuccessful");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(SheetFiles, NewMapSheetMakesAnEmptyBattlefieldAndAsksAboutUnsavedChanges) {
    bf.ScenarioFileName = "/somewhere/Battle.scn";
    ASSERT_TRUE(NewMapSheet(bf, ui_, nullptr, 15, 17, "snowfield"));
    const Battlefield& m = bf;
    EXPECT_EQ(m.TotalWidth, 15);
    EXPECT_EQ(m.TotalHeight, 17);
    EXPECT_EQ(m.AreaType[1], "snowfield");
    EXPECT_EQ(m.TerrainPictureCount(), 0);
    EXPECT_EQ(m.ScenarioFileName, "");
    EXPECT_FALSE(m.ScenarioModified);

    bf.ScenarioModified = true;
    ui_.Messages.clear();
    ui_.Answers.push_back(MessageAnswer::Cancel);
    EXPECT_FALSE(NewMapSheet(bf, ui_, nullptr, 4, 5, "normal"));
    // The size is asserted before Messages[0] is read. It also shows that Cancel ends the matter
    // with a single question.
    ASSERT_EQ(ui_.Messages.size(), 1u);
    EXPECT_EQ(ui_.Messages[0].Title, "Save Scenario?");
    EXPECT_EQ(bf.TotalWidth, 15);
    EXPECT_TRUE(bf.ScenarioModified);

    EXPECT_FALSE(FitsOneSheet(100, 10));
    EXPECT_FALSE(FitsOneSheet(10, 0));
    EXPECT_TRUE(FitsOneSheet(99, 99));
}

TEST_F(SheetFiles, AnOpenedSheetEditedAndSavedKeepsWhatItHeldPlusTheEdits) {
    OpenScenario(bf, ui_, (kExamples / "Riverford.map").string(), TestLoadSettings());
    const MapSheet before = SheetFromBattlefield(bf);
    MapSheet sheet = before;
    {
        SheetStroke woods(sheet, bf, {ToolKind::Terrain, "lightwoods"});
        woods.Reach({1, 15});
        woods.Reach({2, 15});
    }
    {
        SheetStroke raise(sheet, bf, {ToolKind::Elevation, ""});
        raise.Reach({5, 16});
    }
    const std::string path = (folder_ / "Riverford edited.map").string();
    // The edited sheet itself is saved here, not one rebuilt from the battlefield, so the strokes
    // must have changed the sheet they were given.
    ASSERT_TRUE(SaveMapSheet(ui_, path, sheet));
    OpenScenario(bf, ui_, path, TestLoadSettings());
    const MapSheet reopened = SheetFromBattlefield(bf);
    ASSERT_EQ(reopened.Width, before.Width);
    ASSERT_EQ(reopened.Height, before.Height);
    for (std::int32_t Y = 1; Y <= before.Height; ++Y) {
        for (std::int32_t X = 1; X <= before.Width; ++X) {
            // These are the three hexes the strokes reached, (1,15), (2,15) and (5,16); any other
            // hex must come back unchanged.
            const bool edited = (Y == 15 && X <= 2) || (Y == 16 && X == 5);
            if (!edited) {
                EXPECT_EQ(reopened.At(X, Y), before.At(X, Y)) << X << "," << Y;
            }
        }
    }
    EXPECT_EQ(reopened.At(2, 15).Features.front(), "lightwoods");
    EXPECT_EQ(reopened.At(5, 16).Elevation, before.At(5, 16).Elevation + 1);
    EXPECT_EQ(reopened.Objects.size(), before.Objects.size());
    EXPECT_EQ(SheetText(reopened), SheetText(sheet));
}

// The scenario writer: the layout, which terrain lines each hex gets, the
// messages and status texts, and saving that never destroys the old file.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "RecordingUserInterface.h"
#include "SaveCommands.h"
#include "ScenarioSave.h"
#include "ScenarioWriter.h"
#include "LoadPipeline.h"
#include "ObjectCatalogue.h"
#include "cli_build.h"
#include "TerrainCatalogue.h"
#include "basMap.h"
#include "frmMap.h"

#include "TestSupport.h"
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Builds the text a save must start with, byte for byte. The sizes come in ready-made as
// "across,down" pairs, so a test states the expected total instead of recomputing it. Tests that
// compare a whole file put their terrain and object sections after this string, so a change to the
// header layout has to be made here too.
std::string Header(const std::string& total, const std::string& submaps, const std::string& type = "normal") {
    return "; version\r\n1.0\r\n\r\n; total size of map\r\n" + total + "\r\n\r\n; size of submaps\r\n" + submaps +
           "\r\n\r\n; type\r\n" + type +
           "\r\n\r\n"
           "; acceptable adjacent types (scenarios should not be merged to other files, so null type is used here)\r\n"
           "null\r\nnull\r\nnull\r\nnull\r\n";
}

// Width and height are those of one sheet, not of the whole battlefield: 2 by 2 sheets of 15 by 17
// give a total of 31 by 34.
void MakeBattlefield(Battlefield& m, int across, int down, int width, int height, const std::string& type = "normal") {
    EmptyBattlefield(m, across, down, width, height, type);
}

// X and Y count from 1, and HexIndex turns them into a slot of Hexes. The result is a reference
// into that vector, so use it at once and don't keep it across a rebuild of the battlefield.
HexTerrain& Hex(Battlefield& m, int X, int Y) { return m.Hexes[static_cast<std::size_t>(m.HexIndex(X, Y))]; }

// Adds one terrain picture the way a loaded record would leave it, as far as the writer cares: the
// group is Rough whatever the feature is, so expected lines may depend only on feature text, layer
// and elevation. An empty feature stands for a picture with no terrain name, and then the hex
// keeps the feature an earlier picture gave it.
void Picture(Battlefield& m, int X, int Y, const std::string& feature, int layer = LowPriority) {
    AddTerrainPicture(m, X, Y, TerrainGroup::Rough, 0, layer, feature);
    if (!feature.empty()) Hex(m, X, Y).SetFeature(feature);
}

void AddObject(Battlefield& m, int X, int Y, int facing, const std::string& name, const std::string& set,
               std::uint32_t color, const std::string& text) {
    clsMapObject object;
    object.X = X;
    object.Y = Y;
    object.Facing = static_cast<std::int16_t>(facing);
    object.Name = name;
    object.ImageSet = set;
    object.Color = color;
    object.Text = text;
    // Objects counts from 1, with slot 0 as a filler. When the count is 0, resizing to 1 both
    // creates that filler and drops leftovers, so the first object lands in slot 1 and the count
    // becomes 2 - 1 = 1.
    if (m.ObjectCount == 0) m.Objects.resize(1);
    m.Objects.push_back(object);
    m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
}

// A window whose message boxes and file dialogs are those of a recording interface.
class RecordedWindow : public frmMap {
public:
    // Only a reference is kept, so the recording interface must outlive the window. In the tests
    // it is a fixture member and the window is a local variable.
    explicit RecordedWindow(RecordingUserInterface& recording) : recording_(recording) {}
    MessageAnswer ShowMessage(const std::string& title, const std::string& text, MessageIcon icon,
                              MessageButtons buttons) override {
        return recording_.ShowMessage(title, text, icon, buttons);
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override {
        return recording_.ChooseFile(options);
    }

private:
    RecordingUserInterface& recording_;
};

// Gives each test its own folder, recording interface and battlefield. Tests change all three
// freely, because GoogleTest builds a new fixture object for each test.
class WriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test name together keep test programs that run side by side
        // out of each other's folders.
        folder = fs::temp_directory_path() /
                 ("skirmark-writer-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was broken off may have left a folder of the same name. Its files would turn
        // a first save into an overwrite and upset the directory listings.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Starts as modified so that a test can tell a successful save, which clears the flag,
        // from a refused one, which must leave it set.
        bf.ScenarioModified = true;
    }
    void TearDown() override {
        std::error_code ec;
        // Access is given back to the owner first, since a folder without write permission can't
        // be emptied. The error code versions are used so that a failed cleanup doesn't throw out
        // of the test.
        fs::permissions(folder, fs::perms::owner_all, ec);
        fs::remove_all(folder, ec);
    }
    // Saves to name inside the test folder; returns the file's text.
    std::string Save(const std::string& name = "out.scn") {
        // The check that follows is EXPECT, not ASSERT, because ASSERT can't be used in a function
        // that returns a value. After a failed save the text read back may therefore be that of an
        // earlier save under the same name.
        bf.ScenarioFileName = (folder / name).string();
        // Saved again and again: replaced without the question.
        EXPECT_TRUE(SaveScenario(bf, TestUi(), false));
        return ReadAll(folder / name);
    }
    fs::path folder;
    // Declared before the battlefield, so it is built first and destroyed last.
    ScopedRecordingUserInterface ui;
    Battlefield bf = TestBattlefield();
};

}  // namespace

TEST_F(WriterTest, EmptyBattlefieldIsTheHeaderOnly) {
    // A single sheet with no terrain and no objects: neither the terrain nor the object heading
    // may appear.
    MakeBattlefield(bf, 1, 1, 15, 17);
    const std::string text = Save();
    EXPECT_EQ(text, Header("15,17", "0,0"));
    // 17 lines, each ending in CR LF.
    std::size_t lines = 0;
    // The search resumes two characters on, past the pair just found, so each CR LF is counted
    // once.
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, 17u);
}

TEST_F(WriterTest, SubmapSizeAndBoardType) {
    // One row gives the sheets that go in and the three header values that must come out.
    struct Case {
        int across, down, width, height;
        const char* type;
        const char* total;
        const char* submaps;
        const char* written;
    };
    // Two sheets of width 15 make 31 columns, because odd sheets gain a joining column, while two
    // of width 16 make just 32. Heights simply add up: 2 * 17 = 34. A battlefield of one sheet
    // writes its submap size as "0,0".
    const Case cases[] = {
        {2, 2, 15, 17, "normal", "31,34", "15,17", "normal"},
        {1, 2, 15, 17, "snowfield", "15,34", "15,17", "snowfield"},
        {2, 1, 16, 17, "dark", "32,17", "16,17", "dark"},
        {1, 1, 7, 9, "", "7,9", "0,0", "null"},  // an empty type would be a dropped line
    };
    for (const Case& c : cases) {
        MakeBattlefield(bf, c.across, c.down, c.width, c.height, c.type);
        EXPECT_EQ(Save(), Header(c.total, c.submaps, c.written)) << c.total;
    }
}

TEST_F(WriterTest, TerrainLinesPerHex) {
    // One picture to add; the rows list them in the order in which they are added, which matters
    // for the order of the written lines.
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
    // A hex gets one line per named picture, and its elevation is appended to the last of them:
    // heavywoods and road25 at -1 give "heavywoods" and then "road25-1". A hill has no name, so
    // its elevation joins the line before it, or stands alone as "+2". Elevation 0 adds nothing.
    // Hexes appear where their first picture stands, with their lines kept together; hexes that
    // have only an elevation follow at the end, row by row, so (1,1) comes before (2,2).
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
        {"an elevation change between a hex's pictures",
         {{5, 5, "rough", LowPriority}, {3, 3, "", ElevationChange}, {5, 5, "road25", HighPriority}},
         {{5, 5, 2}},
         "terrain,5,5,rough\r\nterrain,5,5,road25+2\r\n"},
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
        // A new empty board for each row, so pictures and elevations of the row before can't leak
        // in.
        MakeBattlefield(bf, 1, 1, 12, 12);
        for (const Line& p : c.pictures) Picture(bf, p.X, p.Y, p.feature, p.layer);
        // The elevation is set on the hex directly, without adding a picture. That is how a row
        // can describe a raised hex that has no hill picture.
        for (const auto& [X, Y, e] : c.elevations) Hex(bf, X, Y).Elevation = static_cast<std::int16_t>(e);
        // The heading and the blank line before it are expected only when there is at least one
        // terrain line.
        const std::string expected = Header("12,12", "0,0") + (c.lines.empty() ? "" : "\r\n; terrain\r\n" + c.lines);
        EXPECT_EQ(Save(), expected);
    }
}

TEST_F(WriterTest, ObjectsInStackingOrder) {
    MakeBattlefield(bf, 1, 1, 15, 17);
    // The line break inside the note must be written as a backslash and an n, since a real one
    // would end the record. The second object has an empty note, and its line still ends with the
    // comma before that field.
    AddObject(bf, 3, 4, 2, "Walker One", "walker_light", 255, "Line one\r\nLine two");
    AddObject(bf, 15, 17, 0, "Guns", "infantry", 16777215, "");
    EXPECT_EQ(Save(), Header("15,17", "0,0") +
                          "\r\n; objects\r\n"
                          "object,3,4,2,Walker One,walker_light,255,Line one\\nLine two\r\n"
                          "object,15,17,0,Guns,infantry,16777215,\r\n");
}

TEST_F(WriterTest, CommasAndSemicolonsInNamesAndNotesKeepTheLineWhole) {
    // Names and notes typed in the object dialog may hold the format's two
    // separators; they are written so that the scenario reads back whole.
    MakeBattlefield(bf, 1, 1, 5, 5);
    // The comma and semicolon come out as their full-width forms, U+FF0C and U+FF1B, which are the
    // bytes EF BC 8C and EF BC 9B in UTF-8. The reader then sees the same number of fields as for
    // a plain name. The second object shows that the record after such a line is still read.
    AddObject(bf, 1, 2, 3, "Alpha, Bravo; Charlie", "grendax", 255, "hold; then, at dusk\r\nfall back");
    AddObject(bf, 4, 5, 0, "Next", "vanguards1", 0, "after");
    const std::string written = Save();
    EXPECT_EQ(written, Header("5,5", "0,0") +
                           "\r\n; objects\r\n"
                           "object,1,2,3,Alpha\xEF\xBC\x8C Bravo\xEF\xBC\x9B Charlie,grendax,255,"
                           "hold\xEF\xBC\x9B then\xEF\xBC\x8C at dusk\\nfall back\r\n"
                           "object,4,5,0,Next,vanguards1,0,after\r\n");

    // A second recorder starts with no messages, so the check below sees what reopening said and
    // not the success message of the save.
    ScopedRecordingUserInterface reopened;
    bf.ScenarioModified = false;
    OpenScenario(bf, reopened, (folder / "out.scn").string(), TestLoadSettings());
    EXPECT_TRUE(reopened.Messages.empty());
    // The same battlefield, which reopening has filled again from the file, so the values below
    // come from disk and not from the calls to AddObject.
    const Battlefield& m = bf;
    ASSERT_EQ(m.ObjectCount, 2);
    EXPECT_EQ(m.Objects[1].Name, "Alpha\xEF\xBC\x8C Bravo\xEF\xBC\x9B Charlie");
    EXPECT_EQ(m.Objects[1].Color, 255u);
    // The note keeps the backslash and n as two characters after reading. The writer must leave
    // them as they are; doubling the backslash would make the file grow with each save.
    EXPECT_EQ(m.Objects[1].Text, "hold\xEF\xBC\x9B then\xEF\xBC\x8C at dusk\\nfall back");
    EXPECT_EQ(m.Objects[2].Name, "Next");
    EXPECT_EQ(m.Objects[2].X, 4);
    EXPECT_EQ(m.Objects[2].Text, "after");
    // Saved again, nothing changes any more.
    bf.ScenarioFileName = (folder / "again.scn").string();
    EXPECT_TRUE(SaveScenario(bf, reopened, false));
    // The separators were replaced by the first save, so the second finds nothing to replace and
    // must give the same bytes.
    EXPECT_EQ(ReadAll(folder / "again.scn"), written);
}

TEST_F(WriterTest, ReportsSuccess) {
    MakeBattlefield(bf, 1, 1, 5, 5);
    // One picture and one object, so that the terrain and object steps both have something to
    // write.
    Picture(bf, 1, 1, "water");
    AddObject(bf, 2, 2, 1, "A", "infantry", 1, "");
    // Cleared here because the lists are compared whole below; anything recorded before the save
    // would make them differ.
    ui.Statuses.clear();
    ui.Pointers.clear();
    ui.Captions.clear();
    const std::string path = (folder / "Ridge Battle.scn").string();
    bf.ScenarioFileName = path;
    ASSERT_TRUE(SaveScenario(bf, ui));
    // The status line is emptied before the first step and after the last, so no progress text
    // stays on screen.
    EXPECT_EQ(ui.Statuses, (std::vector<std::string>{"", "Saving Map Header...", "Saving Map Terrain...",
                                                     "Saving Map Objects...", ""}));
    EXPECT_EQ(ui.Pointers, (std::vector<PointerShape>{PointerShape::Busy, PointerShape::Map}));
    // The caption shows the file name without folder and extension, while the message below it
    // gives the full path.
    EXPECT_EQ(ui.Captions, (std::vector<std::string>{"Skirmark Mapping System [Ridge Battle]"}));
    // Exactly one message: the file doesn't exist yet, so the overwrite question must not be
    // asked.
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Title, "Save Successful");
    EXPECT_EQ(ui.Messages[0].Text, "Scenario saved as '" + path + "'.");
    EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::Information);
    EXPECT_FALSE(bf.ScenarioModified);
    EXPECT_GE(ui.ProgressHides, 1);
}

TEST_F(WriterTest, OverwriteQuestion) {
    MakeBattlefield(bf, 1, 1, 5, 5);
    const fs::path target = folder / "old.scn";
    WriteAll(target, "old text");
    bf.ScenarioFileName = target.string();

    // Answers are queued before the call that asks. This one is used up by the first save, so the
    // Yes further down belongs to the second.
    ui.Answers.push_back(MessageAnswer::No);
    ui.Pointers.clear();
    EXPECT_FALSE(SaveScenario(bf, ui));
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Title, "File Already Exists");
    EXPECT_EQ(ui.Messages[0].Text, "Overwrite file '" + target.string() + "'?");
    EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::Question);
    EXPECT_EQ(ui.Messages[0].Buttons, MessageButtons::YesNo);
    // Declining is an early way out of the save, and it must still put the normal map pointer
    // back.
    EXPECT_EQ(ui.Pointers.back(), PointerShape::Map);
    EXPECT_EQ(ReadAll(target), "old text");
    EXPECT_TRUE(bf.ScenarioModified);

    ui.Answers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(SaveScenario(bf, ui));
    EXPECT_EQ(ReadAll(target), Header("5,5", "0,0"));

    // Without the question the file is simply replaced.
    ui.Messages.clear();
    // The old text is put back first. Otherwise the file would already hold the expected header,
    // and the check would pass even if nothing were written.
    WriteAll(target, "old text");
    EXPECT_TRUE(SaveScenario(bf, ui, false));
    // One message only, the success report, shows that the question was really left out.
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Title, "Save Successful");
    EXPECT_EQ(ReadAll(target), Header("5,5", "0,0"));
}

TEST_F(WriterTest, FailureLeavesTheOldFileAndTheState) {
    MakeBattlefield(bf, 1, 1, 5, 5);
    struct Case {
        const char* name;
        fs::path target;
    };
    // The inner folder makes the target non-empty, so a save that cleared the way by deleting it
    // would be noticed at the end.
    fs::create_directories(folder / "a folder" / "inside");
    // The two rows fail for different reasons: in the first there is no place to create a file, in
    // the second a folder already has the target's name.
    const Case cases[] = {
        {"missing folder", folder / "no such folder" / "x.scn"},
        {"a folder in the way", folder / "a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.Messages.clear();
        ui.Captions.clear();
        // Queued in case the overwrite question comes up, so that a failure is due to the target
        // and not to a declined question. For the same reason only the last message is checked.
        ui.Answers.push_back(MessageAnswer::Yes);
        bf.ScenarioFileName = c.target.string();
        // Set again for each row, so the check below speaks for this save alone.
        bf.ScenarioModified = true;
        EXPECT_FALSE(SaveScenario(bf, ui));
        ASSERT_FALSE(ui.Messages.empty());
        const auto& last = ui.Messages.back();
        EXPECT_EQ(last.Title, "Save Unsuccessful");
        EXPECT_EQ(last.Text, "Unable to save scenario as '" + c.target.string() + "'.");
        EXPECT_EQ(last.Icon, MessageIcon::Exclamation);
        EXPECT_TRUE(bf.ScenarioModified);
        // The caption names the saved file, so a failed save must not touch it.
        EXPECT_TRUE(ui.Captions.empty());
        EXPECT_EQ(ui.Statuses.back(), "");
    }
    EXPECT_TRUE(fs::is_directory(folder / "a folder" / "inside"));
    // Nothing half-written is left beside the targets.
    std::vector<std::string> left;
    // The listing covers the top level only. A temporary file left there would be a second entry;
    // with one entry expected, the unspecified order of the iterator doesn't matter.
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, (std::vector<std::string>{"a folder"}));
}

TEST_F(WriterTest, KeepsPermissionsAndLinks) {
    MakeBattlefield(bf, 1, 1, 5, 5);
    const fs::path real = folder / "real.scn";
    WriteAll(real, "old");
    // Mode 0640 differs from the 0644 that a new file gets under the common umask 022, so a
    // replacement that forgot to copy the permissions shows up.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = folder / "link.scn";
    fs::create_symlink(real, link);
    bf.ScenarioFileName = link.string();
    ui.Answers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(SaveScenario(bf, ui));
    // Renaming a new file over the link itself would turn it into a plain file and leave real.scn
    // with its old text. The save has to follow the link and replace what it points to.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(real), Header("5,5", "0,0"));
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// ---- Save Scenario and Save Scenario As ----

TEST_F(WriterTest, AWriteProtectedFileIsNotReplaced) {
    MakeBattlefield(bf, 1, 1, 5, 5);
    const fs::path target = folder / "kept.scn";
    WriteAll(target, "old");
    // Mode 0444: nobody may write, but others may read. The read right matters for the superuser
    // branch, where the file is read back as an ordinary user.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Replacing a file by renaming needs write permission on the folder, not on the file. With the
    // folder open, a save can be refused only by looking at the file's own permissions.
    fs::permissions(folder, fs::perms::all);  // the folder itself takes new files
    bf.ScenarioFileName = target.string();
    bf.ScenarioModified = true;
    ui.Answers.push_back(MessageAnswer::Yes);

    // Saves over the protected file; true when the save failed as it should.
    auto refused = [&] {
        // Collects the outcome in a bool instead of using ASSERT, which would return from the
        // lambda without telling the caller what happened. Reading the file and the messages here
        // ties the result to this one save.
        const bool saved = SaveScenario(bf, ui);
        return !saved && !ui.Messages.empty() && ui.Messages.back().Title == "Save Unsuccessful" &&
               ui.Messages.back().Text == "Unable to save scenario as '" + target.string() + "'." &&
               ReadAll(target) == "old" && bf.ScenarioModified;
    };
    // An ordinary user is refused by the file mode itself, so no switch of user is needed.
    if (::geteuid() != 0) {
        EXPECT_TRUE(refused());
        return;
    }
    // The superuser may write any file: this thread checks files as an
    // ordinary user for the save (the file-system user is per thread, and
    // leaving 0 drops the right to override permissions until it returns).
    ::syscall(SYS_setfsuid, 65534);
    // setfsuid reports no errors; it returns the user that was set before the call. The invalid
    // value -1 changes nothing, so this second call just reads back whether the first one worked.
    const bool dropped = ::syscall(SYS_setfsuid, -1) == 65534;
    // The save runs only if the switch worked, since with full rights it would overwrite the file.
    // The result is held in a variable so that the user can be set back to 0 before any check can
    // leave the test.
    const bool wasRefused = dropped && refused();
    ::syscall(SYS_setfsuid, 0);
    if (!dropped) GTEST_SKIP() << "cannot check files as an ordinary user here";
    EXPECT_TRUE(wasRefused);
    EXPECT_EQ(ReadAll(target), "old");
}

TEST(SaveAsProposal, CurrentNameOrCustomScenarioWithDateAndTime) {
    // The name is built from month, day, hour and minute, so the year and the 59 seconds don't
    // show: 12-21-14-05. Single digits are padded, as 01-03-09-07 in the next case shows.
    const QDateTime at(QDate(2001, 12, 21), QTime(14, 5, 59));
    EXPECT_EQ(ProposedScenarioName("", at), "Custom Scenario 12-21-14-05");
    EXPECT_EQ(ProposedScenarioName("   ", QDateTime(QDate(2002, 1, 3), QTime(9, 7))), "Custom Scenario 01-03-09-07");
    EXPECT_EQ(ProposedScenarioName("/maps/Ridge.scn", at), "/maps/Ridge.scn");
    // Spaces only decide whether a name counts as empty. A real name is returned untouched, with
    // its outer spaces.
    EXPECT_EQ(ProposedScenarioName(" /maps/Ridge.scn ", at), " /maps/Ridge.scn ");
}

TEST_F(WriterTest, SaveAsDialogAndItsResult) {
    // The window has its own battlefield, so this test works on that one and leaves the fixture's
    // alone.
    RecordedWindow window(ui);
    Battlefield& m = window.Map();
    m.ScenarioModified = true;
    MakeBattlefield(m, 1, 1, 5, 5);
    m.ScenarioFileName.clear();
    m.LastDirectory = "/start";

    // Cancelled: nothing changes.
    EXPECT_FALSE(window.mnuFileSaveAs_Click());
    // No file was queued for the dialog, and the recorder treats that as a cancelled choice.
    ASSERT_EQ(ui.FileDialogs.size(), 1u);
    // A reference into the recorder's list, so it is used only before the next dialog is opened,
    // which may move the entries.
    const FileDialogOptions& options = ui.FileDialogs[0];
    EXPECT_TRUE(options.Save);
    EXPECT_EQ(options.Title, "Save Scenario");
    EXPECT_EQ(options.Filter, "Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*");
    EXPECT_EQ(options.DefaultExtension, "*.scn");
    EXPECT_EQ(options.InitialFolder, "/start");
    // The proposal holds the current time, so only its fixed start and its length can be checked.
    // The length is constant because each part has two digits: 16 characters of text and 11 of
    // date and time.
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
    // The folder of the chosen file replaces "/start", and the next dialog opens there.
    EXPECT_EQ(m.LastDirectory, folder.string());
    EXPECT_EQ(ReadAll(path), Header("5,5", "0,0"));
    EXPECT_FALSE(m.ScenarioModified);

    // Save As again proposes the current name; declining the overwrite is no save.
    ui.ChosenFiles.push_back(path);
    // The file exists from the save before, so choosing the same path leads to the overwrite
    // question.
    ui.Answers.push_back(MessageAnswer::No);
    EXPECT_FALSE(window.mnuFileSaveAs_Click());
    EXPECT_EQ(ui.FileDialogs.back().FileName, path);
    EXPECT_EQ(ui.FileDialogs.back().InitialFolder, folder.string());
}

TEST_F(WriterTest, SaveUsesTheCurrentNameOrAsks) {
    RecordedWindow window(ui);
    Battlefield& m = window.Map();
    m.ScenarioModified = true;
    MakeBattlefield(m, 1, 1, 5, 5);
    m.ScenarioFileName.clear();
    // Without a name this opens the dialog, which is cancelled, so the file name stays empty until
    // the test sets it.
    window.mnuFileSave_Click();
    EXPECT_EQ(ui.FileDialogs.size(), 1u);  // no name: Save As

    const fs::path path = folder / "Hills.scn";
    m.ScenarioFileName = path.string();
    window.mnuFileSave_Click();
    EXPECT_EQ(ui.FileDialogs.size(), 1u);  // a name: written there at once
    EXPECT_EQ(ReadAll(path), Header("5,5", "0,0"));
    ui.Messages.clear();
    // The step before created the file, so the same command now finds it. No answer is queued, and
    // the single message shows that nothing was saved after the question.
    window.mnuFileSave_Click();  // exists: asks first (default answer No)
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Title, "File Already Exists");
}

// ---- Faithful saving: build, save, reopen, compare; save again, same bytes ----

namespace {

// What a battlefield holds, hex by hex, as the writer must keep it.
struct Snapshot {
    std::int32_t Width = 0, Height = 0;
    std::vector<std::string> Features;                // per hex
    std::vector<int> Elevations;                      // per hex
    std::vector<std::vector<std::string>> Pictures;   // per hex: features of its pictures, in order
    std::vector<std::string> Objects;                 // one text per object, in order

    static Snapshot Take(const Battlefield& m) {
        Snapshot s;
        s.Width = m.TotalWidth;
        s.Height = m.TotalHeight;
        // One more than the number of hexes, so that indexes match those of Hexes, which count
        // from 1. Slot 0 stays empty.
        const std::size_t hexes = static_cast<std::size_t>(m.HexCount()) + 1;
        s.Features.resize(hexes);
        s.Elevations.resize(hexes);
        s.Pictures.resize(hexes);
        for (std::size_t i = 1; i < hexes; ++i) {
            s.Features[i] = m.Hexes[i].Feature();
            s.Elevations[i] = m.Hexes[i].Elevation;
        }
        for (std::int32_t k = 1; k <= m.TerrainPictureCount(); ++k) {
            const TerrainPicture& p = m.TerrainPictures[static_cast<std::size_t>(k)];
            // Pictures without a feature, such as hills, are left out: the file carries their
            // elevation and not the picture, and the elevation is compared on its own.
            if (p.Feature().empty()) continue;
            const HexPosition& at = m.TerrainImageHexes[static_cast<std::size_t>(k)];
            // Picture k lies on the hex in entry k of TerrainImageHexes, whose row and column
            // count from 0. On a board 7 wide, column 6 of row 0 gives 0 * 7 + 6 + 1 = 7, the hex
            // (7,1).
            s.Pictures[static_cast<std::size_t>(at.Row * m.TotalWidth + at.Column + 1)].push_back(p.Feature());
        }
        for (std::int32_t k = 1; k <= m.ObjectCount; ++k) {
            const clsMapObject& o = m.Objects[static_cast<std::size_t>(k)];
            // All fields go into one text, so a single comparison covers them and the order of the
            // objects as well.
            s.Objects.push_back(std::to_string(o.X) + "," + std::to_string(o.Y) + "," + std::to_string(o.Facing) +
                                "," + o.Name + "," + o.ImageSet + "," + std::to_string(o.Color) + "," + o.Text);
        }
        return s;
    }
};

void ExpectSame(const Snapshot& built, const Snapshot& reopened) {
    // The sizes come first and end the function when they differ, because the loop indexes both
    // snapshots with the bounds of the first.
    ASSERT_EQ(built.Width, reopened.Width);
    ASSERT_EQ(built.Height, reopened.Height);
    for (std::size_t i = 1; i < built.Features.size(); ++i) {
        // Turns the index back into coordinates for the failure text: with a width of 7, index 8
        // gives 7 % 7 + 1 = 1 and 7 / 7 + 1 = 2, so hex 1,2.
        const int X = static_cast<int>((i - 1) % static_cast<std::size_t>(built.Width)) + 1;
        const int Y = static_cast<int>((i - 1) / static_cast<std::size_t>(built.Width)) + 1;
        EXPECT_EQ(built.Features[i], reopened.Features[i]) << "hex " << X << "," << Y;
        EXPECT_EQ(built.Elevations[i], reopened.Elevations[i]) << "hex " << X << "," << Y;
        EXPECT_EQ(built.Pictures[i], reopened.Pictures[i]) << "hex " << X << "," << Y;
    }
    EXPECT_EQ(built.Objects, reopened.Objects);
}

// One sheet of a battlefield and how it is turned. Braces with the path alone leave both flags
// false.
struct Area {
    std::string Path;
    bool Flip = false;
    bool Mirror = false;
};

// Sets the size and the file list before loading, since LoadBattlefield gets nothing but the
// battlefield. The list is cleared first because the same battlefield is loaded many times; the
// caller supplies one area for each of the across * down places.
void Load(Battlefield& m, int across, int down, const std::vector<Area>& areas) {
    m.ScenarioModified = false;
    m.MapAreasAcross = across;
    m.MapAreasDown = down;
    ClearMapFiles(m);
    for (const Area& a : areas) AddMapFile(m, a.Path, a.Flip, a.Mirror);
    LoadBattlefield(m, TestUi(), TestLoadSettings());
}

// Builds, saves, reopens and saves again; every step must hold.
void ExpectFaithful(Battlefield& m, int across, int down, const std::vector<Area>& areas, const fs::path& folder) {
    // The cast is unchecked, so a recording interface must be in place as TestUi; the fixture of
    // the calling tests holds one.
    RecordingUserInterface& ui = static_cast<RecordingUserInterface&>(TestUi());
    Load(m, across, down, areas);
    // Stops when nothing was loaded. Two empty battlefields would compare as equal and hide the
    // failure, so the last message is shown as the reason.
    ASSERT_GT(m.HexCount(), 0) << (ui.Messages.empty() ? "" : ui.Messages.back().Text);
    const Snapshot built = Snapshot::Take(m);
    const fs::path first = folder / "first.scn";
    m.ScenarioFileName = first.string();
    ASSERT_TRUE(SaveScenario(m, TestUi(), false));

    // Loading and saving have already recorded messages. Only those from this position on belong
    // to the reopening, and each of them counts as a failure.
    const std::size_t before = ui.Messages.size();
    OpenScenario(m, TestUi(), first.string(), TestLoadSettings());
    for (std::size_t k = before; k < ui.Messages.size(); ++k) ADD_FAILURE() << "reopening said " << ui.Messages[k].Text;
    ExpectSame(built, Snapshot::Take(m));

    const fs::path second = folder / "second.scn";
    m.ScenarioFileName = second.string();
    ASSERT_TRUE(SaveScenario(m, TestUi(), false));
    // Equal bytes also cover what the snapshot leaves out, such as the header and the order of the
    // lines.
    EXPECT_EQ(ReadAll(first), ReadAll(second));
}

std::string Example(const char* name) { return std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps/" + name; }

// A small random sheet: terrain of every kind, much of it on the edge
// columns so that the seams have something to join; elevations; objects.
std::string RandomSheet(std::mt19937& random, const std::string& type, int width, int height) {
    // Gives 0 to n - 1, so n must be above 0. It takes the remainder of the raw engine output,
    // which the standard fixes, while the results of the library's distributions may differ
    // between implementations.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::vector<std::string>& sides = AllSideSets();
    std::string text = "1.0," + std::to_string(width) + "," + std::to_string(height) + ",0,0," + type + "," + type +
                       "," + type + "," + type + "," + type + "\r\n";
    // Between half as many records as hexes and as many as hexes: a 5 by 4 sheet has 20 hexes and
    // gets 10 to 20. Positions may repeat, so some hexes receive several records.
    const int records = width * height / 2 + pick(width * height / 2 + 1);
    for (int n = 0; n < records; ++n) {
        // One time in three the column is forced to 1 or to the last one; otherwise any column may
        // come up, the edges included.
        const int x = pick(3) == 0 ? (pick(2) ? 1 : width) : 1 + pick(width);
        const int y = 1 + pick(height);
        std::string feature;
        switch (pick(10)) {
            case 0: feature = "heavywoods"; break;
            case 1: feature = "lightwoods"; break;
            case 2: feature = "rough"; break;
            case 3: feature = "water"; break;
            case 4:
            case 5: feature = "creek" + sides[static_cast<std::size_t>(pick(static_cast<int>(sides.size())))]; break;
            case 6: {
                std::string tag;
                // Not each set of sides has a road picture, so tags are drawn until one is found.
                // The loop ends only because the catalogue holds some road whose tag is among
                // them.
                do tag = sides[static_cast<std::size_t>(pick(static_cast<int>(sides.size())))];
                while (FindPictureByTag(TerrainGroup::Road, tag) < 0);
                feature = "road" + tag;
                break;
            }
            case 7: feature = type == "space" ? "lifeplanet" : "concrete"; break;
            // Adding 0 to 5 to the character '1' gives the names atmosphere1 to atmosphere6.
            case 8: feature = "atmosphere" + std::string(1, static_cast<char>('1' + pick(6))); break;
            default: break;  // elevation only
        }
        // Zero one time in four, otherwise pick(9) - 3, which is -3 to 5 and so can be 0 as well.
        const int e = pick(4) == 0 ? 0 : pick(9) - 3;
        // to_string writes the minus sign but no plus, so the plus is added by hand; 0 gives no
        // text, as in the writer's own lines.
        std::string elevation = e > 0 ? "+" + std::to_string(e) : (e < 0 ? std::to_string(e) : "");
        // With neither terrain nor elevation the record would end after its last comma and say
        // nothing, so it becomes a raise of 1.
        if (feature.empty() && elevation.empty()) elevation = "+1";
        text += "terrain," + std::to_string(x) + "," + std::to_string(y) + "," + feature + elevation + "\r\n";
    }
    const auto& objects = ObjectPictures();
    for (int n = pick(4); n > 0; --n) {
        // Entry 0 of the object pictures is passed over: the index runs from 1 to size - 1, so the
        // list needs at least two entries.
        const std::string set = objects[static_cast<std::size_t>(1 + pick(static_cast<int>(objects.size()) - 1))].Tag;
        // Facing runs from 0 to 6 and the colour from 0 to 16777215. The note holds a backslash
        // and an n, the form that files use for a line break. Up to three objects are written,
        // numbered downwards.
        text += "object," + std::to_string(1 + pick(width)) + "," + std::to_string(1 + pick(height)) + "," +
                std::to_string(pick(7)) + ",Unit " + std::to_string(n) + "," + set + "," +
                std::to_string(random() % 16777216u) + ",Hold the line\\nthen advance\r\n";
    }
    return text;
}

}  // namespace

TEST_F(WriterTest, ExampleBattlefieldsSaveFaithfully) {
    struct Build {
        int across, down;
        std::vector<Area> areas;
    };
    // Collects the cases first: each example map and scenario alone as a 1 by 1 board, then
    // hand-made combinations whose sheets are flipped, mirrored or both, so that edges meet in
    // different ways.
    std::vector<Build> builds;
    for (const auto& entry : fs::directory_iterator(std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps")) {
        if (entry.path().extension() == ".map") builds.push_back({1, 1, {{entry.path().string()}}});
    }
    for (const auto& entry : fs::directory_iterator(std::string(SKIRMARK_SOURCE_DIR) + "/examples/scenarios")) {
        if (entry.path().extension() == ".scn") builds.push_back({1, 1, {{entry.path().string()}}});
    }
    // Three across and two down need six areas; sheets are repeated with other turns to fill them.
    builds.push_back({3, 2,
                      {{Example("Riverford.map"), true, false},
                       {Example("Hillcrest.map"), false, true},
                       {Example("Lowmarsh.map")},
                       {Example("Lowmarsh.map"), true, true},
                       {Example("Riverford.map"), false, true},
                       {Example("Hillcrest.map")}}});
    builds.push_back({2, 2,
                      {{Example("Frostpine.map")},
                       {Example("GlacierRidge.map"), true, false},
                       {Example("GlacierRidge.map"), false, true},
                       {Example("Frostpine.map"), true, true}}});
    builds.push_back({2, 1, {{Example("VerdantOrbit.map"), true, false}, {Example("RedGiantReach.map"), false, true}}});
    builds.push_back({3, 1, {{Example("CraterBasin.map")}, {Example("CraterBasin.map"), true}, {Example("CraterBasin.map"), false, true}}});
    builds.push_back({2, 1, {{Example("AshenWaste.map")}, {Example("AshenWaste.map"), true, true}}});
    for (const Build& b : builds) {
        SCOPED_TRACE(b.areas.front().Path + " " + std::to_string(b.across) + "x" + std::to_string(b.down));
        // All builds share the battlefield and the folder, so first.scn and second.scn are
        // replaced each time. This works because ExpectFaithful saves without the question.
        ExpectFaithful(bf, b.across, b.down, b.areas, folder);
    }
}

// A hex raised and then lowered keeps no hill: the first save already is
// what every later one writes.
TEST_F(WriterTest, AHexLoweredAfterARaiseSavesTheSameFirstTime) {
    const fs::path sheet = folder / "lowered.map";
    // A later record replaces the elevation of an earlier one: (2,2) goes from +2 to -1, and (5,5)
    // from +3 to +1.
    WriteAll(sheet, "1.0,7,7,0,0,normal,normal,normal,normal,normal\r\n"
                    "terrain,2,2,+2\r\nterrain,3,3,rough\r\nterrain,2,2,-1\r\nterrain,4,4,+1\r\n"
                    "terrain,5,5,+3\r\nterrain,5,5,+1\r\n");
    ExpectFaithful(bf, 1, 1, {{sheet.string()}}, folder);
    // Hex (2,2) ends below ground, so its hill is gone and it is written last, among the hexes
    // with only an elevation, though its record came first. Hex (5,5) is still raised and keeps
    // the place of its hill, with the final value. Had the dropped hill still counted, the first
    // save would put (2,2) at the top and the second at the end.
    EXPECT_EQ(ReadAll(folder / "first.scn"), Header("7,7", "0,0") +
                                                 "\r\n; terrain\r\n"
                                                 "terrain,3,3,rough\r\n"
                                                 "terrain,4,4,+1\r\n"
                                                 "terrain,5,5,+1\r\n"
                                                 "terrain,2,2,-1\r\n");
}

TEST_F(WriterTest, GeneratedBattlefieldsSaveFaithfully) {
    // A fixed seed repeats the same boards on each run of the program, so a failing round can be
    // looked at again.
    std::mt19937 random(20011230);
    const char* types[] = {"normal", "snowfield", "space", "moonscape", "dark"};
    for (int round = 0; round < 40; ++round) {
        // Forty rounds over five board types give eight rounds for each type.
        const std::string type = types[round % 5];
        const int across = 1 + static_cast<int>(random() % 3);
        const int down = 1 + static_cast<int>(random() % 2);
        // Widths run from 3 to 7 and heights from 2 to 6, small enough to load quickly and yet
        // with seams between odd sheets as well as even ones.
        const int width = 3 + static_cast<int>(random() % 5);  // odd and even sheets
        const int height = 2 + static_cast<int>(random() % 5);
        std::vector<Area> areas;
        for (int a = 0; a < across * down; ++a) {
            // The same file names serve each round, so the sheets must be written before the load
            // that reads them.
            const fs::path sheet = folder / ("sheet" + std::to_string(a) + ".map");
            WriteAll(sheet, RandomSheet(random, type, width, height));
            areas.push_back({sheet.string(), random() % 2 == 0, random() % 2 == 0});
        }
        SCOPED_TRACE("round " + std::to_string(round) + ": " + std::to_string(across) + "x" + std::to_string(down) +
                     " of " + std::to_string(width) + "x" + std::to_string(height) + " " + type);
        ExpectFaithful(bf, across, down, areas, folder);
        // An ASSERT inside a helper leaves only the helper. Without this check the remaining
        // rounds would run on and bury the first failure.
        if (HasFatalFailure()) return;
    }
}

// A scenario keeps only the first area's board type: a snowfield sheet beside
// a normal one gets hills on reopening, but every hex keeps its terrain.
TEST_F(WriterTest, MixedBoardTypesKeepTheirTerrain) {
    // The second sheet is mirrored, so its raised hex (1,1) moves to column 3. With the joining
    // column the second sheet starts at column 5, which puts that hex at 4 + 3 = 7.
    const fs::path plain = folder / "Plain.map";
    WriteAll(plain, "1.0,3,2,0,0,normal,normal,snowfield,normal,normal\r\nterrain,3,1,rough+1\r\n");
    const fs::path snow = folder / "Snow.map";
    WriteAll(snow, "1.0,3,2,0,0,snowfield,snowfield,snowfield,snowfield,normal\r\n"
                   "terrain,1,1,+3\r\nterrain,2,2,heavywoods+1\r\nterrain,3,2,-2\r\n");
    // Passes although pictures change on reopening, because the snapshot skips pictures without a
    // feature; hence the separate search for the hill below.
    ExpectFaithful(bf, 2, 1, {{plain.string()}, {snow.string(), false, true}}, folder);
    // The reopened battlefield is normal throughout: the former snow hex at
    // (7, 1) now shows a hill.
    bool hill = false;
    const Battlefield& m = bf;
    for (std::int32_t k = 1; k <= m.TerrainPictureCount(); ++k) {
        const HexPosition& at = m.TerrainImageHexes[static_cast<std::size_t>(k)];
        // HexPosition counts from 0 with the column first, so {6, 0} is hex (7,1).
        if (at == HexPosition{6, 0} && m.TerrainPictures[static_cast<std::size_t>(k)].Group == TerrainGroup::Hill) {
            hill = true;
        }
    }
    EXPECT_TRUE(hill);
}

// ---- skirmark --build ----

TEST(BuildArguments, SizesAndAreas) {
    // Filled by ParseBuildSize. They are checked only after successful calls, since a refused text
    // gives no size to rely on.
    int a = 0, d = 0;
    EXPECT_TRUE(ParseBuildSize("3x2", a, d));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(d, 2);
    // An upper-case X is accepted too. 25 is the largest number allowed: 26x1 is among the refused
    // texts, as is 0x1.
    EXPECT_TRUE(ParseBuildSize("25X25", a, d));
    for (const char* bad : {"", "3", "x2", "3x", "0x1", "26x1", "3x2x1", "-1x2", "3 x 2", "ax2"}) {
        EXPECT_FALSE(ParseBuildSize(bad, a, d)) << bad;
    }
    struct Case {
        const char* text;
        const char* path;
        bool flip, mirror;
    };
    // Options are read from the end of the text, in either order and in any letter case, and each
    // is taken once at most. So "a.map:flip:flip" loses one ending and the path keeps the other. A
    // colon elsewhere, as in "C:\maps" or "odd:flip.map", belongs to the path.
    const Case cases[] = {
        {"maps/Ridge.map", "maps/Ridge.map", false, false},
        {"maps/Ridge.map:flip", "maps/Ridge.map", true, false},
        {"maps/Ridge.map:mirror", "maps/Ridge.map", false, true},
        {"maps/Ridge.map:flip:mirror", "maps/Ridge.map", true, true},
        {"maps/Ridge.map:mirror:flip", "maps/Ridge.map", true, true},
        {"C:\\maps\\Ridge.map:FLIP", "C:\\maps\\Ridge.map", true, false},
        {"odd:name.map", "odd:name.map", false, false},
        {"odd:flip.map", "odd:flip.map", false, false},
        {"a.map:flip:flip", "a.map:flip", true, false},
        {":mirror", "", false, true},
    };
    for (const Case& c : cases) {
        const BuildArea area = ParseBuildArea(c.text);
        EXPECT_EQ(area.Path, c.path) << c.text;
        EXPECT_EQ(area.Flip, c.flip) << c.text;
        EXPECT_EQ(area.Mirror, c.mirror) << c.text;
    }
}

TEST_F(WriterTest, BuildCommand) {
    const std::string ridge = (folder / "Ridge.map").string();
    // Ridge has its creek and its rise on the right edge, column 3. Set beside its own mirror
    // image, both meet their counterparts at the seam.
    WriteAll(ridge, "1.0,3,2,0,0,normal,normal,normal,normal,normal\r\n"
                    "terrain,3,1,creek3\r\nterrain,3,2,rough+1\r\nterrain,1,1,road25\r\n"
                    "object,2,2,3,Scout,grendax,255,Watch\\nthe ford\r\n");
    const std::string pond = (folder / "Pond.map").string();
    WriteAll(pond, "1.0,3,2,0,0,normal,normal,normal,normal,normal\r\nterrain,1,1,water\r\nterrain,3,1,water\r\n");
    const std::string faulty = (folder / "Faulty.map").string();
    // The terrain name "lava" is unknown, which spoils this record but not the sheet: the scenario
    // is still written, with status 1.
    WriteAll(faulty, "1.0,3,2,0,0,normal,normal,normal,normal,normal\r\nterrain,2,2,lava\r\n");
    const std::string space = (folder / "Void.map").string();
    // A space board can't be joined to Ridge, so loading ends at the header and nothing is saved.
    WriteAll(space, "1.0,3,2,0,0,space,space,space,space,space\r\n");
    const std::string out = (folder / "built.scn").string();

    struct Case {
        const char* name;
        std::string size;
        std::vector<std::string> areas;
        int status;
        bool written;
    };
    // Status 0 means built, 1 built with faults in some records, 2 no scenario saved, and 64
    // arguments that can't be used. In the last group a 2x2 board is given one area, a size is 0,
    // or an area has options but no file.
    const std::vector<Case> cases = {
        {"clean", "2x1", {ridge, ridge + ":mirror"}, 0, true},
        {"record fault", "2x1", {ridge, faulty}, 1, true},
        {"merged water", "2x1", {pond, pond}, 0, true},  // a note of the join, no fault
        {"header stops the load", "2x1", {ridge, space}, 2, false},
        {"missing file", "1x1", {(folder / "none.map").string()}, 2, false},
        {"wrong count", "2x2", {ridge}, 64, false},
        {"bad size", "0x1", {ridge}, 64, false},
        {"no file in an area", "1x1", {":flip"}, 64, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed for each row; otherwise the file of an earlier row would pass for a result of
        // this one.
        fs::remove(out);
        std::ostringstream lines, errors;
        // The recorder's messages are counted before the build, to prove that the build doesn't
        // show any through the fixture's interface.
        const std::size_t shown = ui.Messages.size();
        EXPECT_EQ(BuildScenario(c.size, out, c.areas, lines, errors), c.status);
        EXPECT_EQ(fs::exists(out), c.written);
        EXPECT_EQ(ui.Messages.size(), shown);  // every message went to the build's console
        // Refused arguments are explained on the error stream, and the normal output stays empty.
        if (c.status == 64) {
            EXPECT_EQ(lines.str(), "");
            EXPECT_NE(errors.str(), "");
        } else if (c.written) {
            const std::string last = "Save Successful: Scenario saved as '" + out + "'.\n";
            // Guards the subtraction below: the sizes are unsigned, so a shorter output would wrap
            // round to a huge position and make substr throw.
            ASSERT_GE(lines.str().size(), last.size());
            EXPECT_EQ(lines.str().substr(lines.str().size() - last.size()), last);
        }
        if (std::string(c.name) == "clean") {
            EXPECT_EQ(lines.str(), "Save Successful: Scenario saved as '" + out + "'.\n");
            // The total is 3 + 1 + 3 = 7 columns. In the mirrored sheet column 3 becomes 1 and
            // lands on 5, and column 1 lands on 7. Sides 2 and 6 change places, as do 3 and 5, so
            // creek3 turns into creek5 and road25 into road36. Column 4 is the seam: its elevation
            // is the average of +1 and +1. The object moves from column 2 to 6 and keeps facing 3.
            EXPECT_EQ(ReadAll(out), Header("7,2", "3,2") +
                                        "\r\n; terrain\r\n"
                                        "terrain,3,1,creek3\r\n"
                                        "terrain,3,2,rough+1\r\n"
                                        "terrain,1,1,road25\r\n"
                                        "terrain,5,1,creek5\r\n"
                                        "terrain,5,2,rough+1\r\n"
                                        "terrain,7,1,road36\r\n"
                                        "terrain,4,1,creek26\r\n"  // the seam joins the two creeks
                                        "terrain,4,2,+1\r\n"       // and averages the two hills
                                        "\r\n; objects\r\n"
                                        "object,2,2,3,Scout,grendax,255,Watch\\nthe ford\r\n"
                                        "object,6,2,3,Scout,grendax,255,Watch\\nthe ford\r\n");
        }
        if (std::string(c.name) == "merged water") {
            EXPECT_NE(lines.str().find("Skirmark Mapping System: merged water\n"), std::string::npos);
        }
    }
    // Flipped and mirrored sheets, seams: the bytes are those of the fixture.
    {
        // Four areas for a 2 by 2 board, two plain and two turned, in the order in which the
        // arguments list them. The result is compared with a stored scenario, so this covers the
        // bytes of a larger join.
        const std::string data = std::string(SKIRMARK_TEST_DATA) + "/wizard/";
        std::ostringstream built, errors;
        EXPECT_EQ(BuildScenario("2x2", out,
                                {data + "West.map", data + "East.map", data + "West.map:flip",
                                 data + "East.map:mirror:flip"},
                                built, errors),
                  0);
        EXPECT_EQ(ReadAll(out), ReadAll(data + "Banks.scn"));
    }
    // An existing output is replaced without a question.
    WriteAll(out, "old");
    // New streams, so the comparison below sees the output of this build alone. The failing build
    // after it writes to the same streams, but only its status is checked.
    std::ostringstream lines, errors;
    EXPECT_EQ(BuildScenario("1x1", out, {ridge}, lines, errors), 0);
    EXPECT_EQ(lines.str(), "Save Successful: Scenario saved as '" + out + "'.\n");
    // A save that fails is status 2.
    EXPECT_EQ(BuildScenario("1x1", (folder / "no folder" / "x.scn").string(), {ridge}, lines, errors), 2);
}

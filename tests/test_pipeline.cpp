// The load pipeline: status texts, the save prompt, the hourglass, the
// scenario test, the failure paths; Open Scenario and the command line check.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "ConsoleUserInterface.h"
#include "LoadPipeline.h"
#include "MapCheck.h"
#include "MapTestSupport.h"
#include "RecordingUserInterface.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <new>
#include <sstream>

namespace {

// Both folder names end in a slash because file names are appended to them directly. The window
// test at the end cuts that slash off again when it checks the last directory.
const std::string kData = std::string(SKIRMARK_TEST_DATA) + "/mapfiles/";
const std::string kExamples = std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps/";

// The per-area status texts of a load, in order.
std::vector<std::string> AreaStatuses(const RecordingUserInterface& ui) {
    // Keeps a status only if it starts with one of the three phase names (rfind at position 0 is a
    // prefix test), so "Resetting Map..." and the empty text that ends a load are dropped and the
    // tests can count by area.
    std::vector<std::string> result;
    for (const std::string& s : ui.Statuses) {
        if (s.rfind("Reading Map", 0) == 0 || s.rfind("Checking Map", 0) == 0 || s.rfind("Decoding Map", 0) == 0) {
            result.push_back(s);
        }
    }
    return result;
}

// What a failed load must leave behind. One entry remains in Hexes although HexCount() is 0: hexes
// are counted from 1, so slot 0 belongs to none of them.
void ExpectEmptyBattlefield(Battlefield& bf) {
    const Battlefield& m = bf;
    EXPECT_EQ(m.TotalWidth, 0);
    EXPECT_EQ(m.TotalHeight, 0);
    EXPECT_EQ(m.SubmapWidth, 0);
    EXPECT_EQ(m.HexCount(), 0);
    EXPECT_EQ(m.Hexes.size(), 1u);
    EXPECT_EQ(m.ObjectCount, 0);
    EXPECT_EQ(m.TerrainPictureCount(), 0);
    EXPECT_EQ(m.ElevationLabelCount(), 0);
    EXPECT_FALSE(m.ScenarioLoaded);
}

// Each of the six sheets sets water on its own hex (1,1), so picture k belongs to area k and its
// position shows where the area was placed. Areas are lettered row by row: A to C above, D to F
// below.
TEST(LoadBattlefield, StatusTextsOfAThreeByTwoLoad) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    const char* names[] = {"Desert", "Ridge", "Creek", "Dunes", "Ford", "Mesa"};
    std::vector<GridArea> areas;
    for (const char* name : names) {
        const std::string path = std::string("C:\\maps\\") + name + ".map";
        files.Files[path] = SheetHeader() + "terrain,1,1,water";
        areas.push_back({path});
    }
    LoadGrid(bf, 3, 2, areas);
    std::vector<std::string> expected;
    const char letters[] = "ABCDEF";
    // Reading and checking alternate area by area, while decoding starts only when all six areas
    // have been checked. That is why the expected list is built in two loops.
    for (int a = 0; a < 6; ++a) {
        for (const char* phase : {"Reading Map", "Checking Map"}) {
            expected.push_back(std::string(phase) + " " + letters[a] + ": '" + names[a] + "'...");
        }
    }
    for (int a = 0; a < 6; ++a) expected.push_back(std::string("Decoding Map ") + letters[a] + ": '" + names[a] + "'...");
    EXPECT_EQ(AreaStatuses(ui), expected);
    EXPECT_TRUE(ui.Messages.empty());
    EXPECT_EQ(ui.Statuses.front(), "Resetting Map...");
    EXPECT_EQ(ui.Statuses.back(), "");
    // The exact list matters: the busy pointer is set once for the whole load and the map pointer
    // is put back once, not once for each area.
    EXPECT_EQ(ui.Pointers, (std::vector<PointerShape>{PointerShape::Busy, PointerShape::Map}));
    // Areas side by side have one extra column between them, areas one above the other have
    // nothing between: 15 + 1 + 15 + 1 + 15 = 47 across, 17 + 17 = 34 down. Area F therefore
    // starts at column 2 * (15 + 1) = 32 and row 17, counted from 0.
    EXPECT_EQ(bf.TotalWidth, 47);
    EXPECT_EQ(bf.TotalHeight, 34);
    EXPECT_EQ(bf.TerrainImageHexes[4], (HexPosition{0, 17}));   // area D's (1, 1)
    EXPECT_EQ(bf.TerrainImageHexes[6], (HexPosition{32, 17}));  // area F's (1, 1)
    EXPECT_EQ(ui.Displays, 1);
}

// Covers both sides of the limit: 26 areas still get the single letters A to Z, while 27 areas get
// two letters each, the row's first and then the column's.
TEST(LoadBattlefield, OneAreaHasNoLetterAndManyAreasHaveTwo) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    {
        ScopedRecordingUserInterface ui;
        LoadOne(bf, files, "C:\\maps\\Desert.map", SheetHeader());
        EXPECT_EQ(AreaStatuses(ui), (std::vector<std::string>{"Reading Map: 'Desert'...", "Checking Map: 'Desert'...",
                                                                "Decoding Map: 'Desert'..."}));
        EXPECT_FALSE(bf.ScenarioLoaded);
    }
    {
        ScopedRecordingUserInterface ui;
        files.Files["/maps/s.map"] = SheetHeader("normal", 2, 2);
        LoadGrid(bf, 9, 3, std::vector<GridArea>(27, GridArea{"/maps/s.map"}));
        const auto statuses = AreaStatuses(ui);
        // 27 areas give 27 * 2 statuses for reading and checking plus 27 for decoding, 81 in all.
        // Area n, counted from 1, has its reading text at 2 * (n - 1) and its checking text right
        // after it.
        ASSERT_EQ(statuses.size(), 81u);
        EXPECT_EQ(statuses[0], "Reading Map AA: 's'...");
        EXPECT_EQ(statuses[2 * 10], "Reading Map BB: 's'...");     // area 11: row 2, column 2
        EXPECT_EQ(statuses[2 * 26 + 1], "Checking Map CI: 's'...");  // area 27: row 3, column 9
        EXPECT_EQ(statuses.back(), "Decoding Map CI: 's'...");
    }
    {
        ScopedRecordingUserInterface ui;
        LoadGrid(bf, 13, 2, std::vector<GridArea>(26, GridArea{"/maps/s.map"}));
        EXPECT_EQ(AreaStatuses(ui).back(), "Decoding Map Z: 's'...");
    }
}

// Two things make a file opened by itself a scenario: the extension, in capitals too, or a header
// that declares submaps, as Block.map does with 15 x 17 areas in a sheet of 47 x 17.
TEST(LoadBattlefield, ScenarioFilesAndFilesThatDeclareSubmaps) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    LoadOne(bf, files, "C:\\games\\Battle1.SCN", SheetHeader());
    EXPECT_TRUE(bf.ScenarioLoaded);
    EXPECT_EQ(bf.ScenarioFileName, "C:\\games\\Battle1.SCN");
    LoadOne(bf, files, "C:\\games\\Block.map", "1.0,47,17,15,17,normal,null,null,null,null\r\nterrain,47,17,water");
    EXPECT_TRUE(bf.ScenarioLoaded);
    EXPECT_TRUE(ui.Messages.empty());
    // Coordinates in the file count from 1, TerrainImageHexes from 0, so terrain at 47,17 is kept
    // as (46,16).
    EXPECT_EQ(bf.TerrainImageHexes[1], (HexPosition{46, 16}));
    // A scenario as one area of a grid is not a scenario of its own.
    files.Files["C:\\games\\Battle1.SCN"] = SheetHeader();
    LoadGrid(bf, 1, 2, {{"C:\\games\\Battle1.SCN"}, {"C:\\games\\Battle1.SCN"}});
    EXPECT_FALSE(bf.ScenarioLoaded);
    EXPECT_EQ(bf.ScenarioFileName, "C:\\games\\Block.map");  // a grid load leaves the name
}

// Sizes that a grid of the largest areas reaches: 25 areas of 99 columns with 24 columns between
// them make 2499. The 2499 * 170 = 424830 hexes are far more than a 16-bit index could hold, and
// the terrain and the object sit at the far edge to show that it can be reached.
TEST(LoadBattlefield, LargeSavedBattlefieldsOpenAgain) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    LoadOne(bf, files, "big.scn",
            "1.0,2499,170,99,17,normal,null,null,null,null\r\nterrain,2499,170,water\r\nobject,2499,1,0,Far,vraxen,1,");
    EXPECT_TRUE(ui.Messages.empty());
    EXPECT_EQ(bf.HexCount(), 2499 * 170);
    EXPECT_EQ(bf.DisplayAreasAcross, 25);
    EXPECT_EQ(bf.DisplayAreasDown, 10);
    EXPECT_EQ(bf.TerrainImageHexes[1], (HexPosition{2498, 169}));
    // Objects keep the file's coordinates, counted from 1, unlike the terrain position checked
    // just above, which counts from 0.
    EXPECT_EQ(bf.Objects[1].X, 2499);
    // The same limit downwards: 25 areas of 99 rows make 2475, with no rows added between them.
    LoadOne(bf, files, "tall.scn", "1.0,15,2475,15,99,normal,null,null,null,null\r\nterrain,15,2475,water");
    EXPECT_TRUE(ui.Messages.empty());
    EXPECT_EQ(bf.TotalHeight, 2475);
    LoadOne(bf, files, "small.map", SheetHeader());  // give the memory back
}

// ---- save prompt ----

struct PromptCase {
    const char* CurrentName;
    // Given to the message boxes in the order they open.
    std::vector<MessageAnswer> Answers;
    // One result for each Save As the case should lead to. The list's length is also the number of
    // calls expected, so an empty list says that Save As must not be opened.
    std::vector<bool> SaveAsResults;
    const char* Question;  // nullptr: no question
    bool Loads;
};

// Old.map, 15 wide with one object, is loaded first and New.scn, 10 wide with none, is opened over
// it. The width and the object count then tell which of the two is in memory. A name of blanks
// only is asked about as if there were no name.
TEST(LoadBattlefield, SavePrompt) {
    Battlefield bf = TestBattlefield();
    const PromptCase cases[] = {
        {"C:\\maps\\Ridge.scn", {MessageAnswer::No}, {}, "Save scenario 'C:\\maps\\Ridge.scn'?", true},
        {"", {MessageAnswer::No}, {}, "Save scenario?", true},
        {"   ", {MessageAnswer::No}, {}, "Save scenario?", true},
        {"Ridge.scn", {MessageAnswer::Cancel}, {}, "Save scenario 'Ridge.scn'?", false},
        {"Ridge.scn", {MessageAnswer::Yes}, {true}, "Save scenario 'Ridge.scn'?", true},
        // A Save As that does not complete keeps the changes: nothing is loaded.
        {"Ridge.scn", {MessageAnswer::Yes}, {false}, "Save scenario 'Ridge.scn'?", false},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(std::string(c.CurrentName) + " -> " + c.Question);
        MemoryMapFiles files;
        files.Files["Old.map"] = SheetHeader() + "object,1,1,0,Old,vraxen,1,";
        files.Files["New.scn"] = SheetHeader("normal", 10, 10);
        {
            // The first load reports to a recorder of its own, so that its statuses and pointers
            // don't end up in the one the case is judged by.
            ScopedRecordingUserInterface quiet;
            LoadOne(bf, files, "Old.map", files.Files["Old.map"]);
        }
        // Must come after the load above, because a load sets the file name and clears the
        // modified flag itself. Set earlier, both would be lost and no question would be asked.
        bf.ScenarioFileName = c.CurrentName;
        bf.ScenarioModified = true;
        ScopedRecordingUserInterface ui;
        ui.Answers.assign(c.Answers.begin(), c.Answers.end());
        ui.SaveAsResults.assign(c.SaveAsResults.begin(), c.SaveAsResults.end());
        OpenScenario(bf, ui, "New.scn", TestLoadSettings());
        ASSERT_EQ(ui.Messages.size(), 1u);
        EXPECT_EQ(ui.Messages[0].Title, "Save Scenario?");
        EXPECT_EQ(ui.Messages[0].Text, c.Question);
        EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::Question);
        EXPECT_EQ(ui.Messages[0].Buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(ui.SaveAsCalls, c.SaveAsResults.size());
        if (c.Loads) {
            EXPECT_EQ(bf.ScenarioFileName, "New.scn");
            EXPECT_FALSE(bf.ScenarioModified);
            EXPECT_EQ(bf.TotalWidth, 10);
            EXPECT_EQ(bf.ObjectCount, 0);
        } else {
            EXPECT_EQ(bf.ScenarioFileName, c.CurrentName);
            EXPECT_TRUE(bf.ScenarioModified);
            EXPECT_EQ(bf.TotalWidth, 15);
            EXPECT_EQ(bf.ObjectCount, 1);
            // The question comes before any other step of the load. When it ends in Cancel or an
            // unfinished Save As, not even the reset status or the busy pointer may have been
            // shown.
            EXPECT_TRUE(ui.Statuses.empty());
            EXPECT_TRUE(ui.Pointers.empty());
        }
    }
    bf.ScenarioModified = false;
}

// ---- failures ----

TEST(LoadBattlefield, AMissingFileFailsAndLeavesAnEmptyBattlefield) {
    Battlefield bf = TestBattlefield();
    ScopedRecordingUserInterface ui;
    bf.ScenarioModified = false;
    OpenScenario(bf, ui, kData + "missing.map", TestLoadSettings());
    EXPECT_EQ(MessageTexts(ui), (std::vector<std::string>{"Unknown error while loading map(s)."}));
    EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::Exclamation);
    ExpectEmptyBattlefield(bf);
    // The battlefield is reset a second time after the failure, and the display step, which a good
    // load reaches once, is not reached at all.
    EXPECT_EQ(ui.Resets, 2);  // before reading and after the failure
    EXPECT_EQ(ui.Displays, 0);
    EXPECT_EQ(ui.Statuses.back(), "");
    EXPECT_EQ(ui.Pointers.back(), PointerShape::Map);
    EXPECT_FALSE(bf.ScenarioModified);
}

// Checks the order of two steps after a failure: the status line is cleared first and the message
// box opens second. Looking at the last status after the load could not tell, since it is empty
// either way.
TEST(LoadBattlefield, AFailureMessageIsShownUnderAnEmptyStatusLine) {
    Battlefield bf = TestBattlefield();
    // The status line as it stands when each message box opens.
    struct StatusAtMessages : RecordingUserInterface {
        std::vector<std::string> StatusShown;
        MessageAnswer ShowMessage(const std::string& title, const std::string& text, MessageIcon icon,
                                  MessageButtons buttons) override {
            // Notes the status before handing the call on to the recorder. If no status was set
            // yet, the line counts as empty.
            StatusShown.push_back(Statuses.empty() ? std::string() : Statuses.back());
            return RecordingUserInterface::ShowMessage(title, text, icon, buttons);
        }
    };
    struct Case {
        const char* Name;
        std::function<void()> Load;
    };
    // Taken before any case replaces the stages, so that the failing display stage can be undone
    // once its case has run.
    const LoadStages saved = TestLoadSettings().Stages;
    const Case cases[] = {
        {"missing file", [&bf] { OpenScenario(bf, TestUi(), kData + "missing.map", TestLoadSettings()); }},
        {"display fails",
         [&] {
             MemoryMapFiles files;
             SetTestLoadStages({nullptr, [](Battlefield&, UserInterface&) { throw std::runtime_error("display failed"); }});
             LoadOne(bf, files, "Fine.map", SheetHeader() + "terrain,1,1,water");
             SetTestLoadStages(saved);
         }},
    };
    for (const Case& c : cases) {
        StatusAtMessages ui;
        // Must come before c.Load(), since the missing file case asks for TestUi() only when it
        // runs.
        SetTestUi(&ui);
        bf.ScenarioModified = false;
        c.Load();
        // The recorder lives only for this round of the loop, so the pointer to it is taken back
        // at once. It comes before the ASSERT, which would leave the test early and keep a pointer
        // to a destroyed object.
        SetTestUi(nullptr);
        ASSERT_EQ(ui.StatusShown.size(), 1u) << c.Name;
        EXPECT_EQ(ui.StatusShown[0], "") << c.Name;
        EXPECT_EQ(ui.Statuses.back(), "") << c.Name;
        ExpectEmptyBattlefield(bf);
    }
}

TEST(LoadBattlefield, RunningOutOfMemoryHasItsOwnMessage) {
    Battlefield bf = TestBattlefield();
    ScopedRecordingUserInterface ui;
    // Throws from where the file's contents would come, so the load meets bad_alloc while reading,
    // without needing a huge file or using up real memory.
    SetTestMapFileSource([](const std::string&) -> std::optional<std::string> { throw std::bad_alloc(); });
    bf.ScenarioModified = false;
    OpenScenario(bf, ui, "Huge.map", TestLoadSettings());
    // Taken out again before the checks, so that no later load runs into the throwing source.
    SetTestMapFileSource({});
    EXPECT_EQ(MessageTexts(ui),
              (std::vector<std::string>{"Not enough free memory to load selected map(s).\r\n\r\n"
                                        "Quit any running programs not in use to free up system resources."}));
    ExpectEmptyBattlefield(bf);
}

TEST(LoadBattlefield, AFailureAfterDecodingAlsoEmptiesTheBattlefield) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    const LoadStages saved = TestLoadSettings().Stages;
    // The display stage runs after decoding, so by the time it throws, the terrain and the object
    // from the file are already in the battlefield. The failure has to remove them, not just skip
    // filling them in.
    SetTestLoadStages({nullptr, [](Battlefield&, UserInterface&) { throw std::runtime_error("display failed"); }});
    LoadOne(bf, files, "Fine.map", SheetHeader() + "terrain,1,1,water\r\nobject,1,1,0,A,vraxen,1,");
    SetTestLoadStages(saved);
    EXPECT_EQ(MessageTexts(ui), (std::vector<std::string>{"Unknown error while loading map(s)."}));
    ExpectEmptyBattlefield(bf);
}

// Grass fits beside itself, so the load gets as far as the third area, where Snow is refused
// beside Grass. Since decoding waits for all areas, the water in the first two must not show up
// either.
TEST(LoadBattlefield, AHeaderStopInTheThirdAreaDecodesNothing) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    files.Files["Grass.map"] = "1.0,15,17,0,0,normal,normal,normal,normal,normal\r\nterrain,1,1,water";
    files.Files["Snow.map"] = SheetHeader("snowfield");
    LoadGrid(bf, 3, 1, {{"Grass.map"}, {"Grass.map"}, {"Snow.map"}});
    EXPECT_EQ(MessageTexts(ui), (std::vector<std::string>{"'Snow' map may not be placed to the right of 'Grass' map."
                                                          "\r\n\r\nProcessing stopped."}));
    const auto statuses = AreaStatuses(ui);
    // Three areas read and checked make six statuses. A seventh would mean that decoding had
    // begun.
    ASSERT_EQ(statuses.size(), 6u);
    EXPECT_EQ(statuses.back(), "Checking Map C: 'Snow'...");
    EXPECT_EQ(ui.Statuses.back(), "");
    EXPECT_EQ(ui.Displays, 0);
    ExpectEmptyBattlefield(bf);
    EXPECT_EQ(bf.AreaType[2], "normal");  // what was read stays until the next load
}

// ---- the command line check ----

struct CheckCase {
    std::vector<std::pair<std::string, std::string>> Files;  // name, contents
    std::string Output;
    // The exit status: 0 for no message, 1 when hexes were skipped or defaults used, 2 when a load
    // stopped. With several files the worst one counts.
    int Status;
};

TEST(CheckMapFiles, PrintsEveryMessageOnOneLineAndGradesTheWorst) {
    Battlefield bf = TestBattlefield();
    const std::string clean = SheetHeader() + "terrain,1,1,water";
    // In the first Hills case an unknown type takes one more field with it: "xyz,1" and then
    // "2,water" are each reported, after which "terrain,1,1,water" is read normally. In the case
    // of three files, Short.map's 2 outweighs Bad.map's 1, and the files after a faulty one are
    // still checked.
    const CheckCase cases[] = {
        {{{"Clean.map", clean}}, "", 0},
        {{{"Hills.map", SheetHeader() + "xyz,1,2,water,terrain,1,1,water"}},
         "Error: Invalid type 'XYZ' in 'Hills' map. Hex skipped.\nError: Invalid type '2' in 'Hills' map. Hex skipped.\n",
         1},
        {{{"Units.map", SheetHeader() + "object,1,1,7,,vraxen,1,"}},
         "Error: Invalid facing '7' for object at coordinates '(1,1)' in 'Units' map. Default used.\n"
         "Error: No name supplied for object at coordinates '(1,1)' in 'Units' map. Default used.\n",
         1},
        {{{"Hills.map", "1.0,15,17,0,0,normal,normal,normal,normal"}},
         "Error: Not enough information to generate a map in 'Hills'. Processing stopped.\n", 2},
        {{{"Big.map", "1.0,70000,17,0,0,a,b,c,d,e"}}, "Error: Unknown error while loading map(s).\n", 2},
        {{{"Bad.map", SheetHeader() + "terrain,1,1,lava"}, {"Clean.map", clean}, {"Short.map", "1.0"}},
         "Error: Invalid terrain feature 'LAVA' for coordinates '(1,1)' in 'Bad' map. Hex skipped.\n"
         "Error: Not enough information to generate a map in 'Short'. Processing stopped.\n",
         2},
        {{{"Clean.map", clean}, {"Bad.map", SheetHeader() + "terrain,1,1,lava"}},
         "Error: Invalid terrain feature 'LAVA' for coordinates '(1,1)' in 'Bad' map. Hex skipped.\n", 1},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.Output);
        MemoryMapFiles files;
        std::vector<std::string> paths;
        for (const auto& [name, contents] : c.Files) {
            files.Files["/maps/" + name] = contents;
            // The paths go in the case's own order, and the output has to follow it, file by file.
            paths.push_back("/maps/" + name);
        }
        std::ostringstream out;
        EXPECT_EQ(CheckMapFiles(bf, paths, out, TestLoadSettings()), c.Status);
        EXPECT_EQ(out.str(), c.Output);
    }
}

TEST(CheckMapFiles, MessageTextsBecomeOneLine) {
    // A run of line breaks becomes one blank, whichever characters it is made of, so the four in
    // "\r\n\r\n" leave no gap in the line.
    EXPECT_EQ(ConsoleUserInterface::OneLine("Error", "a\r\n\r\nb\rc\nd"), "Error: a b c d");
    // The grade is read from the message's text, so rewording a message can change the exit
    // status. A text with neither of the two milder endings, like the unknown error, counts as a
    // stopped load.
    EXPECT_EQ(CheckStatusOfMessage("x\r\n\r\nHex skipped."), CheckRecordFaults);
    EXPECT_EQ(CheckStatusOfMessage("x\r\n\r\nDefault used."), CheckRecordFaults);
    EXPECT_EQ(CheckStatusOfMessage("x\r\n\r\nProcessing stopped."), CheckLoadStopped);
    EXPECT_EQ(CheckStatusOfMessage("Unknown error while loading map(s)."), CheckLoadStopped);
}

TEST(CheckMapFiles, FixtureFilesOnDisk) {
    Battlefield bf = TestBattlefield();
    std::ostringstream out;
    EXPECT_EQ(CheckMapFiles(bf, {kData + "crlf.map", kData + "cr.map", kData + "encoding.map"}, out, TestLoadSettings()), 0);
    EXPECT_EQ(out.str(), "");
    std::ostringstream stopped;
    // The stop on lf.map is expected behaviour: a reader changed to accept that file would break
    // this test.
    EXPECT_EQ(CheckMapFiles(bf, {kData + "lf.map"}, stopped, TestLoadSettings()), 2);
    EXPECT_EQ(stopped.str(), "Error: Not enough information to generate a map in 'lf'. Processing stopped.\n");
}

// ---- the example sheets ----

std::vector<std::string> ExampleSheets() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(kExamples)) {
        if (entry.path().extension() == ".map") paths.push_back(entry.path().string());
    }
    // A directory is listed in no fixed order. Sorting makes the grids built from these sheets,
    // and any failure in them, the same on every machine.
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(ExampleSheets, EveryOneOpensWithoutAMessage) {
    Battlefield bf = TestBattlefield();
    const auto paths = ExampleSheets();
    // Without a lower limit an empty or wrong folder would pass, since checking no files gives no
    // messages and status 0.
    ASSERT_GE(paths.size(), 8u);
    std::ostringstream out;
    EXPECT_EQ(CheckMapFiles(bf, paths, out, TestLoadSettings()), 0);
    EXPECT_EQ(out.str(), "");
}

TEST(ExampleSheets, TogetherTheyUseEveryBoardKeywordAndImageSet) {
    Battlefield bf = TestBattlefield();
    std::set<std::string> boards, keywords, images;
    std::set<int> elevations;
    for (const std::string& path : ExampleSheets()) {
        ScopedRecordingUserInterface ui;
        // A modified battlefield would bring up the save question before the next sheet opens.
        bf.ScenarioModified = false;
        OpenScenario(bf, ui, path, TestLoadSettings());
        const Battlefield& m = bf;
        EXPECT_EQ(m.TotalWidth, 15) << path;
        EXPECT_EQ(m.TotalHeight, 17) << path;
        boards.insert(m.AreaType[1]);
        // Starts at 1 because slot 0 is not a hex.
        for (std::size_t i = 1; i < m.Hexes.size(); ++i) {
            const std::string& feature = m.Hexes[i].Feature();
            elevations.insert(m.Hexes[i].Elevation);
            if (feature.empty()) continue;
            // Cuts the feature off at its first digit, so that numbered variants count as one
            // keyword: "road3" would give "road". With no digit, find_first_of returns npos and
            // the whole text stays.
            std::string keyword = feature.substr(0, feature.find_first_of("0123456789"));
            // Whatever follows "atmosphere" is dropped, so all its variants count as one keyword.
            keywords.insert(keyword.rfind("atmosphere", 0) == 0 ? "atmosphere" : keyword);
        }
        // Creeks, roads and arrows are looked up in the list of pictures as well, which counts
        // from 1 like the hexes. Other pictures are passed over here, as their keywords have to
        // come from the hexes.
        for (std::size_t k = 1; k < m.TerrainPictures.size(); ++k) {
            const std::string& feature = m.TerrainPictures[k].Feature();
            if (feature.rfind("creek", 0) == 0 || feature.rfind("road", 0) == 0 || feature.rfind("arrow", 0) == 0) {
                keywords.insert(feature.substr(0, feature.find_first_of("0123456789")));
            }
        }
        for (int k = 1; k <= m.ObjectCount; ++k) images.insert(m.Objects[static_cast<std::size_t>(k)].ImageSet);
    }
    // The sets must match exactly. A sheet that brings in a new board type, keyword or image set
    // fails here until the list is extended, just as a missing one does.
    EXPECT_EQ(boards, (std::set<std::string>{"dark", "moonscape", "normal", "snowfield", "space"}));
    EXPECT_EQ(keywords, (std::set<std::string>{"arrow", "asteroid", "atmosphere", "concrete", "creek", "greenplanet",
                                               "heavywoods", "lifeplanet", "lightwoods", "moon", "redplanet", "road",
                                               "rough", "water", "yellowplanet"}));
    EXPECT_EQ(images, (std::set<std::string>{"unknown", "vanguards1", "vanguards2", "vanguards3", "vanguards4",
                                             "vanguards5", "grendax", "morvane", "thaldric", "vraxen"}));
    // Only asks that each level from -3 to 5 occurs somewhere. Further levels would not fail.
    for (int e = -3; e <= 5; ++e) EXPECT_TRUE(elevations.count(e)) << e;
}

TEST(ExampleSheets, SheetsOfOneBoardTypeFitTogetherTurnedEveryWay) {
    Battlefield bf = TestBattlefield();
    std::map<std::string, std::vector<std::string>> byType;
    for (const std::string& path : ExampleSheets()) {
        ScopedRecordingUserInterface ui;
        bf.ScenarioModified = false;
        OpenScenario(bf, ui, path, TestLoadSettings());
        byType[bf.AreaType[1]].push_back(path);
    }
    for (const auto& [type, paths] : byType) {
        SCOPED_TRACE(type);
        std::vector<GridArea> areas;
        // The four areas go through all pairs of the two turning flags: none, the first, the
        // second, both. If a type has fewer than four sheets they repeat: two sheets are used as
        // 0, 1, 0, 1.
        for (int k = 0; k < 4; ++k) areas.push_back({paths[static_cast<std::size_t>(k) % paths.size()], k == 1 || k == 3, k >= 2});
        ScopedRecordingUserInterface ui;
        LoadGrid(bf, 2, 2, areas);
        EXPECT_EQ(MessageTexts(ui), std::vector<std::string>{});
        // Two sheets of 15 columns and the one column between them.
        EXPECT_EQ(bf.TotalWidth, 31);
    }
}

// ---- the window's commands ----

class OpenTestWindow : public frmMap {
public:
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override {
        Dialogs.push_back(options);
        return Chosen;
    }
    MessageAnswer ShowMessage(const std::string& title, const std::string& text, MessageIcon,
                              MessageButtons) override {
        Messages.push_back(title + ": " + text);
        return MessageAnswer::Ok;
    }
    std::vector<FileDialogOptions> Dialogs;
    std::vector<std::string> Messages;
    // The file the next dialog returns. Left empty, it stands for a dialog that was cancelled.
    std::optional<std::string> Chosen;
};

TEST(OpenScenarioCommand, DialogSettingsLastDirectoryAndTheLoad) {
    OpenTestWindow window;
    SetTestUi(&window.Ui());
    // Keeps the save question away, so that the file dialog is the first thing the command opens.
    window.Map().ScenarioModified = false;
    window.Map().LastDirectory = "/start/here";
    window.Chosen = std::nullopt;
    window.mnuFileOpen_Click();
    ASSERT_EQ(window.Dialogs.size(), 1u);
    const FileDialogOptions& options = window.Dialogs[0];
    EXPECT_FALSE(options.Save);
    EXPECT_TRUE(options.MustExist);
    EXPECT_EQ(options.Title, "Save Scenario");
    // The two choices of the scenario dialog first, as they are; map sheets
    // and games, which Open opens too, after them, one choice each.
    EXPECT_EQ(options.Filter,
              "Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*|Map Sheets (*.map)|*.map|Games (*.skg)|*.skg");
    EXPECT_EQ(options.DefaultExtension, "*.scn");
    EXPECT_EQ(options.InitialFolder, "/start/here");
    EXPECT_EQ(options.FileName, "");
    EXPECT_EQ(window.Map().LastDirectory, "/start/here");  // cancelled: nothing changes

    window.Chosen = kExamples + "Riverford.map";
    window.mnuFileOpen_Click();
    // The directory is remembered without its closing slash, which kExamples has.
    EXPECT_EQ(window.Map().LastDirectory, kExamples.substr(0, kExamples.size() - 1));
    EXPECT_EQ(window.Map().ScenarioFileName, kExamples + "Riverford.map");
    // One sheet of 15 x 17 hexes.
    EXPECT_EQ(window.Map().HexCount(), 255);
    EXPECT_TRUE(window.Messages.empty());

    // A name from the command line may be relative. It is looked up from the current directory,
    // and the scenario keeps the full path, so saving later doesn't depend on where the program
    // stands.
    QDir::setCurrent(QString::fromStdString(kExamples));
    window.OpenFromCommandLine(QStringLiteral("Hillcrest.map"));
    EXPECT_EQ(window.Map().ScenarioFileName, kExamples + "Hillcrest.map");
    EXPECT_EQ(window.Map().AreaType[1], "normal");
    // The window is destroyed when the test ends, so the pointer to its user interface has to be
    // given up first.
    SetTestUi(nullptr);
}

}  // namespace

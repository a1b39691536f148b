// skirmark --build against sheets written for this test alone: for every case
// of buildcommand/cases.txt the exact lines printed, the exit status and the
// exact bytes of the scenario (buildcommand/expected/), worked out by hand from
// the sheets. Each scenario written is then opened and saved again, which
// must give the same bytes.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "LoadPipeline.h"
#include "RecordingUserInterface.h"
#include "ScenarioSave.h"
#include "basMap.h"
#include "cli_build.h"

#include "TestSupport.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(SKIRMARK_TEST_DATA) / "buildcommand";

// One case of cases.txt.
struct BuildCase {
    std::string Name;
    std::string Size;
    std::vector<std::string> Areas;  // relative to kData, suffixes kept
    std::string Output = "file";     // file (an old OUT.scn stands there), none, missing_folder, folder
    int Exit = -1;
    std::vector<std::string> Lines;  // {OUT} stands for the output path
    std::string Scenario;            // expected file, or "none"
    std::string Reopen;              // same, changes (mixed board types), or empty
};

std::vector<BuildCase> ReadCases() {
    std::ifstream in(kData / "cases.txt");
    std::vector<BuildCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (key == "case") {
            cases.push_back({});
            cases.back().Name = value;
            continue;
        }
        if (cases.empty()) continue;
        BuildCase& c = cases.back();
        if (key == "args") {
            std::istringstream words(value);
            words >> c.Size;
            for (std::string area; words >> area;) c.Areas.push_back(area);
        } else if (key == "output") {
            c.Output = value;
        } else if (key == "exit") {
            c.Exit = std::stoi(value);
        } else if (key == "out") {
            c.Lines.push_back(value);
        } else if (key == "scn") {
            c.Scenario = value;
        } else if (key == "reopen") {
            c.Reopen = value;
        }
    }
    return cases;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Opens path as Open Scenario does and saves it as again; returns the messages.
std::vector<std::string> OpenAndSaveAgain(Battlefield& bf, const fs::path& path, const fs::path& again) {
    ScopedRecordingUserInterface ui;
    bf.ScenarioModified = false;
    OpenScenario(bf, ui, path.string(), TestLoadSettings());
    bf.ScenarioFileName = again.string();
    SaveScenario(bf, ui, false);
    std::vector<std::string> shown;
    for (const auto& message : ui.Messages) shown.push_back(message.Title + ": " + message.Text);
    return shown;
}

class BuildConformance : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of this file side by side.
        folder = fs::temp_directory_path() /
                 ("skirmark-build-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

}  // namespace

TEST_F(BuildConformance, EveryCase) {
    Battlefield bf = TestBattlefield();
    const std::vector<BuildCase> cases = ReadCases();
    ASSERT_GE(cases.size(), 25u);
    const std::string old = "old file\r\n";
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path own = folder / c.Name;
        fs::create_directories(own);
        fs::path out = own / "OUT.scn";
        if (c.Output == "missing_folder") out = own / "nofolder" / "OUT.scn";
        if (c.Output == "folder") fs::create_directories(out);
        if (c.Output == "file" || c.Output == "none") WriteAll(out, old);

        std::vector<std::string> areas;
        for (const std::string& area : c.Areas) areas.push_back((kData / area).string());
        std::ostringstream lines, errors;
        const int status =
            BuildScenario(c.Size, c.Output == "none" ? std::string() : out.string(), areas, lines, errors);
        EXPECT_EQ(status, c.Exit);
        std::string expected;
        for (const std::string& line : c.Lines) expected += Replace(line, "{OUT}", out.string()) + "\n";
        EXPECT_EQ(lines.str(), expected);
        if (status == 64) { EXPECT_NE(errors.str(), ""); }

        if (c.Scenario == "none") {
            if (c.Output == "missing_folder") { EXPECT_FALSE(fs::exists(out)); }
            if (c.Output == "folder") { EXPECT_TRUE(fs::is_directory(out) && fs::is_empty(out)); }
            if (c.Output == "file" || c.Output == "none") { EXPECT_EQ(ReadAll(out), old); }
            continue;
        }
        const std::string written = ReadAll(out);
        EXPECT_EQ(written, ReadAll(kData / "expected" / c.Scenario));

        // Opened and saved again: the same bytes, without a message but the
        // save's own. Areas of mixed board types take the first area's type
        // once; from then on the scenario stays as it is.
        const fs::path again = own / "AGAIN.scn";
        EXPECT_EQ(OpenAndSaveAgain(bf, out, again),
                  std::vector<std::string>{"Save Successful: Scenario saved as '" + again.string() + "'."});
        if (c.Reopen == "same") {
            EXPECT_EQ(ReadAll(again), written);
        } else {
            const fs::path third = own / "THIRD.scn";
            OpenAndSaveAgain(bf, again, third);
            EXPECT_EQ(ReadAll(third), ReadAll(again));
        }
    }
}

TEST_F(BuildConformance, SuffixesThatAreNotFlipOrMirror) {
    // A file whose own name holds a colon is still a file.
    const fs::path odd = folder / "odd:rotate";
    WriteAll(odd, "1.0,1,1,0,0,normal,normal,normal,normal,normal\r\n");
    struct Case {
        std::string text;
        bool unknown;
    };
    const Case cases[] = {
        {(kData / "plain33.map").string(), false},
        {(kData / "plain33.map:flip:mirror").string(), false},
        {(kData / "plain33.map:rotate").string(), true},
        {(kData / "plain33.map:Flip:flip").string(), true},
        {(kData / "plain33.map:").string(), true},
        {odd.string(), false},
        {odd.string() + ":mirror", false},
        {(folder / "missing:name.map").string(), false},  // a missing file, reported by the load
        {(folder / "in:folder/sheet.map").string(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasUnknownSuffix(ParseBuildArea(c.text)), c.unknown) << c.text;
    }
}

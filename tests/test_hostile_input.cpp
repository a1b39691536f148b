// Input that is not a map file, or a map file written to cause trouble, is
// harmless: what is not a regular file is refused at once, control
// characters never reach the terminal raw, the check keeps no message, and
// the build's exit status and area names say what they should.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "ConsoleUserInterface.h"
#include "LoadPipeline.h"
#include "MapCheck.h"
#include "MapReader.h"
#include "ReadFile.h"
#include "RecordingUserInterface.h"
#include "basMap.h"
#include "cli_build.h"

#include "MapTestSupport.h"
#include "TestSupport.h"
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What runs under the watchdog, for its message.
std::string& Watched() {
    static std::string text;
    return text;
}
extern "C" void NotBack(int) {
    const std::string& text = Watched();
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    std::_Exit(3);
}

// Runs what must not wait on its input; a run that does not end within
// seconds fails the whole program, which could not go on anyway.
template <typename Result>
Result AtOnce(const std::string& what, std::function<Result()> run) {
    Watched() = what + " did not come back: it waits on its input\n";
    std::signal(SIGALRM, NotBack);
    ::alarm(10);
    Result result = run();
    ::alarm(0);
    return result;
}

// Gives each test a folder of its own, named after the process and the test, so that runs side by
// side do not disturb each other. The socket, if one was made, is closed before the folder goes.
class HostileInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("skirmark-hostile-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A process number can come round again, so leftovers of an earlier run are cleared first.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (socket_ >= 0) ::close(socket_);
        std::error_code ec;
        // The form with an error code does not throw, so a folder that cannot be removed does not
        // fail the test.
        fs::remove_all(folder, ec);
    }
    // A listening socket at path.
    void MakeSocket(const fs::path& path) {
        // Kept in the member at once, so that TearDown closes it even if one of the checks below
        // ends this method early.
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socket_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly smaller, because strcpy also writes the closing NUL into sun_path.
        ASSERT_LT(path.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        // Binding is what creates the socket's entry in the folder.
        ASSERT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(socket_, 1), 0);
    }
    fs::path folder;
    // -1 while no socket is open; 0 would be a valid descriptor.
    int socket_ = -1;
};

struct NotAMapFile {
    const char* Name;
    fs::path Path;
};

}  // namespace

TEST_F(HostileInputTest, WhatIsNotARegularFileIsRefusedAtOnceEverywhere) {
    Battlefield bf = TestBattlefield();
    ASSERT_EQ(::mkfifo((folder / "fifo.map").c_str(), 0644), 0);
    fs::create_directories(folder / "folder.map");
    MakeSocket(folder / "socket.map");
    // Over 1 GiB without taking the room: a file with a hole.
    {
        const int fd = ::open((folder / "huge.map").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(LargestMapFile) + 1), 0);
        ::close(fd);
    }
    const NotAMapFile inputs[] = {
        {"FIFO", folder / "fifo.map"},          {"folder", folder / "folder.map"},
        {"socket", folder / "socket.map"},      {"endless device", "/dev/zero"},
        {"empty device", "/dev/null"},          {"over 1 GiB", folder / "huge.map"},
        {"link to a FIFO", folder / "link.map"},
    };
    fs::create_symlink(folder / "fifo.map", folder / "link.map");

    for (const NotAMapFile& input : inputs) {
        SCOPED_TRACE(input.Name);
        const std::string path = input.Path.string();
        // Both readers: the program's, and the engine's own.
        EXPECT_FALSE(AtOnce<bool>("the reader", [&] { return ReadRegularFile(path).has_value(); }));
        EXPECT_FALSE(AtOnce<bool>("the reader of a file's start", [&] { return ReadRegularFileStart(path, 64).has_value(); }));
        EXPECT_FALSE(AtOnce<bool>("the engine's reader", [&] { return ReadWithStandardLibrary(path).has_value(); }));

        // Open Scenario: the load's failure message, and the program goes on.
        {
            ScopedRecordingUserInterface ui;
            bf.ScenarioModified = false;
            AtOnce<bool>("Open Scenario", [&] {
                OpenScenario(bf, ui, path, TestLoadSettings());
                return true;
            });
            ASSERT_EQ(ui.Messages.size(), 1u);
            EXPECT_EQ(ui.Messages[0].Title, "Error");
            EXPECT_EQ(ui.Messages[0].Text, "Unknown error while loading map(s).");
            EXPECT_EQ(bf.HexCount(), 0);
        }
        // --check
        {
            std::ostringstream out;
            EXPECT_EQ(AtOnce<int>("--check", [&] { return CheckMapFiles(bf, {path}, out, TestLoadSettings()); }), CheckLoadStopped);
            EXPECT_EQ(out.str(), "Error: Unknown error while loading map(s).\n");
        }
        // --build
        {
            ScopedRecordingUserInterface ui;
            std::ostringstream out, errors;
            const fs::path built = folder / "built.scn";
            EXPECT_EQ(AtOnce<int>("--build", [&] { return BuildScenario("1x1", built.string(), {path}, out, errors); }),
                      2);
            EXPECT_EQ(out.str(), "Error: Unknown error while loading map(s).\n");
            EXPECT_FALSE(fs::exists(built));
        }
    }
    // A regular file next to them still loads.
    WriteAll(folder / "Sheet.map", SheetHeader() + "terrain,1,1,water");
    std::ostringstream out;
    EXPECT_EQ(CheckMapFiles(bf, {(folder / "Sheet.map").string()}, out, TestLoadSettings()), CheckClean);
    EXPECT_EQ(ReadRegularFile((folder / "Sheet.map").string()), ReadAll(folder / "Sheet.map"));
    EXPECT_EQ(ReadRegularFileStart((folder / "Sheet.map").string(), 64), ReadAll(folder / "Sheet.map").substr(0, 64));
    EXPECT_EQ(ReadRegularFileStart((folder / "Sheet.map").string(), 100000), ReadAll(folder / "Sheet.map"));
}

// A regular file is read whole whatever its size (a large one in pieces on
// several threads), also one whose size the system gives as 0 although it
// has text (a /proc file, as a file that grew after it was looked at).
TEST_F(HostileInputTest, ARegularFileIsReadWholeAtAnySize) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{4096},
                                   std::size_t{4097}, std::size_t{65536}, std::size_t{200001},
                                   // read in pieces of 4 MB on several threads: whole pieces, and a short last one
                                   std::size_t{16} << 20, (std::size_t{21} << 20) + 1}) {
        std::string text(size, 'x');
        for (std::size_t k = 0; k < size; ++k) text[k] = static_cast<char>('a' + k % 23);
        WriteAll(folder / "Sized.map", text);
        EXPECT_EQ(ReadRegularFile((folder / "Sized.map").string()), text) << size;
    }
    const std::optional<std::string> status = ReadRegularFile("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("VmPeak:"), std::string::npos);
    EXPECT_EQ(status->back(), '\n');
}

TEST(ConsoleOutput, ControlCharactersAreWrittenAsHexEscapes) {
    struct Case {
        // A std::string and not a plain pointer, because one of the texts has a NUL in its middle.
        std::string Text;
        std::string Line;  // after "T: "
    };
    // A run of line breaks becomes one space. The two-byte UTF-8 forms of the control characters
    // 80 to 9F shrink to one escape, so C2 85 gives \x85, while C2 A0 is printable and stays. A
    // stray 9B is escaped as well, but a stray E9 or a cut-off C2 passes through unchanged.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"clear\x1b[2Jscreen", "clear\\x1B[2Jscreen"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"tab\tstays", "tab\tstays"},
        {"bell\a del\x7f", "bell\\x07 del\\x7F"},
        {"lines\r\n\r\nfold first\rthen\n", "lines fold first then "},
        {"\xC2\x85 next line, \xC2\x9B csi, \xC2\xA0 nbsp", "\\x85 next line, \\x9B csi, \xC2\xA0 nbsp"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2"},  // UTF-8 stays
        {"stray \x9b[31m and \x85, latin \xE9", "stray \\x9B[31m and \\x85, latin \xE9"},
        {"cut \xC2", "cut \xC2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(ConsoleUserInterface::OneLine("T", c.Text), "T: " + c.Line);
    }
    // The title too.
    EXPECT_EQ(ConsoleUserInterface::OneLine("a\x1b", "b"), "a\\x1B: b");
}

TEST_F(HostileInputTest, ControlCharactersFromAFileNeverReachTheOutputRaw) {
    Battlefield bf = TestBattlefield();
    // A record type and a terrain feature full of terminal controls, NUL and DEL.
    const std::string hostile = std::string("\x1b[2J\x1b[H\x07", 8) + std::string("\0\x7f\x1b", 3);
    const fs::path sheet = folder / "Hostile.map";
    WriteAll(sheet, SheetHeader() + hostile + ",1,1,water\r\nterrain,1,1," + hostile + "\r\n");
    std::ostringstream checked;
    EXPECT_EQ(CheckMapFiles(bf, {sheet.string()}, checked, TestLoadSettings()), CheckRecordFaults);
    std::ostringstream built, errors;
    EXPECT_EQ(BuildScenario("1x1", (folder / "out.scn").string(), {sheet.string()}, built, errors), 1);
    for (const std::string& output : {checked.str(), built.str()}) {
        SCOPED_TRACE(output);
        EXPECT_NE(output.find("\\x1B"), std::string::npos);
        EXPECT_NE(output.find("\\x00"), std::string::npos);
        for (char ch : output) {
            const auto byte = static_cast<unsigned char>(ch);
            EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F)) << static_cast<int>(byte);
        }
    }
}

TEST(ConsoleOutput, TheCheckPrintsEachMessageAsItComesAndKeepsNone) {
    Battlefield bf = TestBattlefield();
    std::ostringstream out;
    ConsoleUserInterface console(out, false);
    std::vector<std::string> heard;
    console.OnMessage = [&](const ShownMessage& message) {
        // Already printed when it is heard.
        EXPECT_EQ(out.str().substr(out.str().size() - message.Text.size() - 1), message.Text + "\n");
        heard.push_back(message.Text);
    };
    for (int k = 0; k < 1000; ++k) console.ShowMessage("Error", "message " + std::to_string(k), MessageIcon::None, MessageButtons::Ok);
    EXPECT_EQ(heard.size(), 1000u);
    EXPECT_TRUE(console.Messages().empty());

    // --check: the messages of one file are out before the next file is read.
    MemoryMapFiles files;
    std::vector<std::string> paths;
    std::vector<std::string> printedBeforeReading;
    std::ostringstream checked;
    for (int k = 0; k < 3; ++k) {
        paths.push_back("/maps/Bad" + std::to_string(k) + ".map");
        files.Files[paths.back()] = SheetHeader() + "terrain,1,1,lava";
    }
    SetTestMapFileSource([&](const std::string& path) -> std::optional<std::string> {
        printedBeforeReading.push_back(checked.str());
        return files.Files.at(path);
    });
    EXPECT_EQ(CheckMapFiles(bf, paths, checked, TestLoadSettings()), CheckRecordFaults);
    ASSERT_EQ(printedBeforeReading.size(), 3u);
    EXPECT_EQ(printedBeforeReading[0], "");
    const std::string one = "Error: Invalid terrain feature 'LAVA' for coordinates '(1,1)' in 'Bad0' map. Hex skipped.\n";
    EXPECT_EQ(printedBeforeReading[1], one);
    EXPECT_EQ(std::count(printedBeforeReading[2].begin(), printedBeforeReading[2].end(), '\n'), 2);
}

TEST_F(HostileInputTest, AnAreaNamingAnExistingFileIsThatFile) {
    const std::string sheet = SheetHeader("normal", 5, 5) + "terrain,1,1,water\r\n";
    // The file's real name ends in what otherwise reads as an option.
    const fs::path odd = folder / "odd.map:flip";
    const fs::path plain = folder / "plain.map";
    // Both files must be on disk before the names are parsed, because the answer depends on which
    // of them exist.
    WriteAll(odd, sheet);
    WriteAll(plain, sheet);
    struct Case {
        std::string Text;
        std::string Path;
        bool Flip, Mirror;
    };
    // Only what follows the existing file's name counts as an option: odd.map:flip alone is not
    // flipped, while odd.map:flip:flip is that file, flipped. No file is called plain.map:flip, so
    // there the ending is an option. The order of the options does not matter.
    const Case cases[] = {
        {odd.string(), odd.string(), false, false},
        {odd.string() + ":mirror", odd.string(), false, true},
        {odd.string() + ":flip", odd.string(), true, false},
        {plain.string() + ":flip", plain.string(), true, false},
        {plain.string() + ":mirror:flip", plain.string(), true, true},
        {plain.string(), plain.string(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const BuildArea area = ParseBuildArea(c.Text);
        EXPECT_EQ(area.Path, c.Path);
        EXPECT_EQ(area.Flip, c.Flip);
        EXPECT_EQ(area.Mirror, c.Mirror);
        EXPECT_FALSE(HasUnknownSuffix(area));
    }
    ScopedRecordingUserInterface ui;
    std::ostringstream out, errors;
    const fs::path built = folder / "built.scn";
    // The whole build must find the file under its odd name too, not just the parsing.
    EXPECT_EQ(BuildScenario("1x1", built.string(), {odd.string()}, out, errors), 0) << out.str() << errors.str();
    EXPECT_EQ(errors.str(), "");
    EXPECT_TRUE(fs::exists(built));
}

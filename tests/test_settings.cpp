// The settings file is hostile input too: only a regular file of sane size
// is read, without ever waiting on it, and only once; anything else is
// ignored with one warning, the defaults are used and the file is kept.
#include "Remembered.h"
#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The settings a first run would write, naming one recent scenario.
const std::string kGoodSettings = "[RecentScenarios]\nFiles=/maps/Crossing.scn\n";

// What stands at the settings file's place.
enum class Kind { Missing, Regular, Fifo, Huge, Folder, Link };

// Puts a thing of that kind at the settings file's place (the test run's
// own settings folder); returns what the file holds when it is one.
void Make(Kind kind, const fs::path& file) {
    std::error_code ec;
    fs::remove_all(file, ec);
    fs::create_directories(file.parent_path());
    switch (kind) {
        case Kind::Missing: break;
        case Kind::Regular: WriteAll(file, kGoodSettings); break;
        case Kind::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); break;
        case Kind::Huge: {
            // Sparse: 300 MB that take no room on the disk, starting as good settings.
            WriteAll(file, kGoodSettings);
            fs::resize_file(file, 300ull << 20);
            break;
        }
        case Kind::Folder: fs::create_directory(file); break;
        case Kind::Link: {
            WriteAll(file.string() + ".real", kGoodSettings);
            fs::create_symlink(file.string() + ".real", file);
            break;
        }
    }
}

struct SettingsCase {
    Kind What;
    const char* Name;
    bool Read;     // the recent scenario from the file is listed
    bool Warned;   // one warning on the error output
    bool Written;  // a change reaches the file
};

class SettingsFile : public ::testing::Test {
protected:
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(File().parent_path(), ec);
        ReadRememberedAgain();
    }
    static fs::path File() { return SettingsFilePath().toStdString(); }
};

TEST_F(SettingsFile, OnlyARegularFileOfSaneSizeIsReadAndAnythingElseIsKeptAsItIs) {
    const SettingsCase cases[] = {
        {Kind::Missing, "missing", false, false, true},
        {Kind::Regular, "regular", true, false, true},
        {Kind::Link, "link to a regular file", true, false, true},
        {Kind::Fifo, "FIFO", false, true, false},
        {Kind::Huge, "300 MB", false, true, false},
        {Kind::Folder, "folder", false, true, false},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Make(c.What, File());
        struct stat before {};
        const bool existed = ::lstat(File().c_str(), &before) == 0;

        // The reading happens here; a FIFO without a writer would block a plain open.
        testing::internal::CaptureStderr();
        ReadRememberedAgain();
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(RecentScenarios(), c.Read ? QStringList{QStringLiteral("/maps/Crossing.scn")} : QStringList{});
        if (c.Warned) {
            EXPECT_NE(warnings.find(File().string()), std::string::npos) << warnings;
            EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
        } else {
            EXPECT_EQ(warnings, "");
        }

        // Changes are kept for this run; they reach the file only when it was usable.
        testing::internal::CaptureStderr();
        AddRecentScenario(QStringLiteral("/maps/Other.scn"));
        RememberFolder(QStringLiteral("/maps"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // said once, at the reading
        EXPECT_EQ(RecentScenarios().front(), QStringLiteral("/maps/Other.scn"));
        struct stat after {};
        ASSERT_EQ(::lstat(File().c_str(), &after) == 0, existed || c.Written);
        if (c.Written) {
            EXPECT_NE(ReadAll(File()).find("Other.scn"), std::string::npos);
        } else {
            // The refused thing is left exactly as it was.
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_size, before.st_size);
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
    }
}

TEST_F(SettingsFile, IsReadOnceNotEveryTimeTheRecentListIsAskedFor) {
    Make(Kind::Regular, File());
    ReadRememberedAgain();
    ASSERT_EQ(RecentScenarios().size(), 1);
    // Changed behind the program's back (by another program, say): this run keeps what it read.
    WriteAll(File(), "[RecentScenarios]\nFiles=/a.scn, /b.scn\n");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(RecentScenarios(), QStringList{QStringLiteral("/maps/Crossing.scn")});
    // A FIFO put there now is never opened, even to write a change.
    fs::remove(File());
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    AddRecentScenario(QStringLiteral("/maps/Other.scn"));
    EXPECT_TRUE(fs::is_fifo(File()));
    EXPECT_EQ(RecentScenarios().size(), 2);
}

}  // namespace

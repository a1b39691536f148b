// The one atomic save: what it refuses to write over, the temporary file's
// name, permissions and owner, long names, failures that leave the old file,
// and saves killed at random moments.
#include "SaveFile.h"

#include "TestSupport.h"
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the helper
// inherits the test's environment.
extern char** environ;

namespace {

// Every save of a test runs with anonymous and with named temporary files.
class SaveFileTest : public ::testing::TestWithParam<bool> {
protected:
    // The parameter chooses the kind of temporary file. Process number, seed and counter together
    // keep the folders of parallel runs and of successive tests apart; anything left under the
    // same name is removed first.
    void SetUp() override {
        SaveFile::UseNamedTemporaryFiles(GetParam());
        folder = fs::temp_directory_path() /
                 ("skirmark-savefile-" + std::to_string(::getpid()) + "-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  std::to_string(counter++));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    // The choice of named files is a static setting that outlasts the test, so it is put back. The
    // error_code overload keeps a failed removal from throwing.
    void TearDown() override {
        SaveFile::UseNamedTemporaryFiles(false);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // The entries directly in the folder, hidden ones included. Tests compare this set to show
    // that no temporary file was left; an anonymous one has no name and does not appear.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }
    static inline int counter = 0;
    fs::path folder;
};

// Returns an empty string on success and the reason on failure. A failure without a reason becomes
// "?", so it cannot pass for a success.
std::string Save(const fs::path& target, const std::string& contents) {
    std::string error;
    return SaveWholeFile(target.string(), contents, error) ? std::string() : (error.empty() ? "?" : error);
}

// Follows links, and drops the file type bits so that the result compares directly with an octal
// mode.
mode_t Mode(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// What /proc/self/fdinfo/N says of descriptor N in one read: whether it is
// open for writing (a replaced file that a save still holds only by its
// place, O_PATH, is not) and, where the system tells it, its file's inode.
// None when N is not open.
struct DescriptorInfo {
    bool Writing = false;
    std::optional<ino_t> Inode;
    bool operator==(const DescriptorInfo&) const = default;
};

std::optional<DescriptorInfo> InfoOf(const fs::path& descriptor) {
    std::ifstream info("/proc/self/fdinfo/" + descriptor.filename().string());
    std::optional<DescriptorInfo> read;
    for (std::string line; std::getline(info, line);) {
        if (line.rfind("flags:", 0) == 0) {
            if (!read) read.emplace();
            read->Writing = (std::stoul(line.substr(6), nullptr, 8) & O_ACCMODE) != O_RDONLY;
        } else if (line.rfind("ino:", 0) == 0 && read) {
            read->Inode = static_cast<ino_t>(std::stoull(line.substr(4)));
        }
    }
    return read;
}

// The permissions of this process's files open for writing in folder whose
// names are not the target's: the temporary file of a save under way, named
// or not (an anonymous file shows as "folder/#inode (deleted)").
// A descriptor is looked at several times (its flags, its name, its file),
// and meanwhile a worker may close one (the save lets go of the file it
// replaced so) and its number go to whatever this process opens next: a
// descriptor counts only when its flags and inode are the same before and
// after, and its file is that inode. The temporary file is held throughout
// and always counts.
std::vector<mode_t> TemporaryModes(const fs::path& folder, const std::string& target) {
    std::vector<mode_t> modes;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        const std::optional<DescriptorInfo> before = InfoOf(entry.path());
        if (!before || !before->Writing) continue;
        std::error_code ec;
        const fs::path to = fs::read_symlink(entry.path(), ec);
        if (ec || to.parent_path() != folder || to.filename() == target) continue;
        struct stat status {};
        if (::stat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        if (InfoOf(entry.path()) != before || (before->Inode && *before->Inode != status.st_ino)) continue;
        modes.push_back(status.st_mode & 07777);
    }
    return modes;
}

// The mask can be read only by setting it, so it is set and at once put back. With a mask of 022 a
// new file gets 0666 & ~022, which is 0644.
mode_t NewFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Temporaries, SaveFileTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Named" : "Anonymous"; });

TEST_P(SaveFileTest, NewAndExistingFilesAreWrittenWhole) {
    const fs::path target = folder / "out.scn";
    EXPECT_EQ(Save(target, "first"), "");
    EXPECT_EQ(ReadAll(target), "first");
    EXPECT_EQ(Mode(target), NewFileMode());
    EXPECT_EQ(Save(target, "second, longer"), "");
    EXPECT_EQ(ReadAll(target), "second, longer");
    // Saving nothing over longer contents must leave an empty file, not the tail of the old one.
    EXPECT_EQ(Save(target, ""), "");
    EXPECT_EQ(ReadAll(target), "");
    EXPECT_EQ(Names(), (std::set<std::string>{"out.scn"}));

    // A relative name is in the current folder.
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    EXPECT_EQ(Save("relative.scn", "here"), "");
    // The current folder belongs to the whole process, so it is restored before anything else
    // runs.
    fs::current_path(before);
    EXPECT_EQ(ReadAll(folder / "relative.scn"), "here");
}

TEST_P(SaveFileTest, WhatIsNotARegularFileIsRefusedAndUntouched) {
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
    fs::create_directories(folder / "folder" / "inside");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder / "socket").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A device node like the system's null device, where the system lets us make one.
    const bool device = ::mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    struct Case {
        const char* name;
        fs::path target;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"FIFO", folder / "fifo", "Not a regular file"},
        {"socket", folder / "socket", "Not a regular file"},
        {"directory", folder / "folder", "Is a directory"},
        {"directory with a slash", folder / "folder" / "", "Is a directory"},
        {"missing folder", folder / "missing" / "x.scn", "No such file or directory"},
        {"a file as a folder", folder / "fifo" / "x.scn", "Not a directory"},
    };
    if (device) cases.push_back({"device", folder / "null", "Not a regular file"});
    std::vector<std::pair<fs::path, ino_t>> before;
    for (const Case& c : cases) {
        struct stat status {};
        if (::lstat(c.target.c_str(), &status) == 0) before.emplace_back(c.target, status.st_ino);
    }
    const std::set<std::string> names = Names();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The FIFO has no reader: a save that opened it to write would wait
        // here for one (and the test's time limit end it).
        EXPECT_EQ(Save(c.target, "new contents"), c.reason);
    }
    for (const auto& [path, inode] : before) {
        struct stat status {};
        ASSERT_EQ(::lstat(path.c_str(), &status), 0) << path;
        EXPECT_EQ(status.st_ino, inode) << path;
    }
    EXPECT_TRUE(fs::is_directory(folder / "folder" / "inside"));
    EXPECT_EQ(Names(), names);
    // With a reader at the FIFO, nothing would wait: still refused, and nothing
    // reaches the reader.
    const int reader = ::open((folder / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(Save(folder / "fifo", "new contents"), "Not a regular file");
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    ::close(sock);
    if (!device) GTEST_SKIP() << "no device node could be made here; the other kinds were checked";
}

TEST_P(SaveFileTest, TheTemporaryFileHasTheTargetsPermissionsFromTheStart) {
    struct Case {
        const char* name;
        mode_t mode;  // of the existing target; 0: a new name
    };
    const Case cases[] = {{"private", 0600}, {"group", 0640}, {"shared", 0664}, {"new", 0}, {"read-only", 0444}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = folder / (std::string(c.name) + ".scn");
        if (c.mode != 0) {
            WriteAll(target, "old");
            ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
        }
        // Replacing a file by renaming needs write permission on the folder alone, so this case
        // requires the save to respect the file's own read-only mode. The superuser may write
        // regardless and goes on to the checks below, where 0444 must survive.
        if (c.mode == 0444 && ::geteuid() != 0) {
            EXPECT_EQ(Save(target, "new"), "Permission denied");
            EXPECT_EQ(ReadAll(target), "old");
            continue;
        }
        // Uses the steps of a save singly, Open, Write and Commit, to look at the temporary file
        // between them.
        SaveFile file(target.string());
        ASSERT_TRUE(file.Open()) << file.Error();
        const mode_t expected = c.mode != 0 ? c.mode : NewFileMode();
        // Checked before the first byte is written, so the contents of a 0600 file are at no time
        // in a file with wider permissions. Comparing whole vectors also requires exactly one
        // temporary file to be open.
        EXPECT_EQ(TemporaryModes(folder, target.filename().string()), std::vector<mode_t>{expected});
        ASSERT_TRUE(file.Write("new", 3));
        ASSERT_TRUE(file.Commit()) << file.Error();
        EXPECT_EQ(ReadAll(target), "new");
        EXPECT_EQ(Mode(target), expected);
    }
}

TEST_P(SaveFileTest, OwnerAndGroupAreKeptWhenRunAsRoot) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give files away";
    const fs::path target = folder / "theirs.scn";
    WriteAll(target, "old");
    // Other than root's own ids, so a new file that merely kept its creator's owner and group
    // would show up as 0 below.
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    EXPECT_EQ(Save(target, "new"), "");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadAll(target), "new");
}

TEST_P(SaveFileTest, AnyValidNameSaves) {
    // Linux file systems commonly allow 255 bytes in a name. Two of these use them all (251 + 4
    // for ".scn"), so a temporary name formed by adding to the target's would be too long.
    const std::string names[] = {std::string(250, 'n'), std::string(255, 'x'), std::string(251, 'y') + ".scn",
                                 "with space and \xC3\xA9", "-starts-with-dash", ".hidden", "line\nbreak"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        EXPECT_EQ(Save(folder / name, "first"), "");
        // The second save replaces an existing file, which the first, making a new one, did not
        // have to do.
        EXPECT_EQ(Save(folder / name, "second"), "");
        EXPECT_EQ(ReadAll(folder / name), "second");
    }
    EXPECT_EQ(Names().size(), std::size(names));
    EXPECT_EQ(Save(folder / std::string(256, 'z'), "too long"), "File name too long");
}

TEST_P(SaveFileTest, ALinkIsSavedThroughToItsFile) {
    fs::create_directories(folder / "real");
    const fs::path real = folder / "real" / "file.scn";
    WriteAll(real, "old");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    // A relative link is resolved from the folder that holds it, not from the current one.
    fs::create_symlink("real/file.scn", folder / "relative-link");
    fs::create_symlink(folder / "relative-link", folder / "link-to-link");
    fs::create_symlink(folder / "real" / "new.scn", folder / "dangling");
    // A link to itself, which following can never finish.
    fs::create_symlink("loop", folder / "loop");

    EXPECT_EQ(Save(folder / "link-to-link", "through two links"), "");
    // The contents reach the file at the end of the chain, with its mode kept, and both links
    // remain links. A save that replaced the name it was given would have turned link-to-link into
    // a regular file.
    EXPECT_EQ(ReadAll(real), "through two links");
    EXPECT_EQ(Mode(real), 0640u);
    EXPECT_TRUE(fs::is_symlink(folder / "relative-link"));
    EXPECT_TRUE(fs::is_symlink(folder / "link-to-link"));
    // A link to a name not there yet makes that file.
    EXPECT_EQ(Save(folder / "dangling", "made"), "");
    EXPECT_TRUE(fs::is_symlink(folder / "dangling"));
    EXPECT_EQ(ReadAll(folder / "real" / "new.scn"), "made");
    EXPECT_EQ(Save(folder / "loop", "never"), "Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(folder / "loop"));
    EXPECT_EQ(Names(), (std::set<std::string>{"real", "relative-link", "link-to-link", "dangling", "loop"}));
}

TEST_P(SaveFileTest, AFailedWriteNamesTheReasonAndLeavesTheOldFile) {
    const fs::path target = folder / "big.scn";
    WriteAll(target, "old");
    // A file size limit fails the write as a full disk would, with the
    // system's own reason.
    struct sigaction ignore {};
    struct sigaction previous {};
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    // Only the soft limit is lowered, so it can be raised again without privileges. The 100000
    // bytes below go well past 4096.
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = Save(target, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    // Checked after the limit and the signal action are restored, because the limit would also
    // apply to any file the test's own output goes to.
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(Names(), (std::set<std::string>{"big.scn"}));
}

TEST_P(SaveFileTest, CancelAndAnUncommittedSaveLeaveTheOldFileAndNothingElse) {
    const fs::path target = folder / "kept.scn";
    WriteAll(target, "old");
    {
        SaveFile file(target.string());
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("new", 3));
        file.Cancel();
        // Cancel is final: a later Commit reports failure and does not replace the target.
        EXPECT_FALSE(file.Commit());
    }
    {
        // Here neither Cancel nor Commit is called, so the end of the block, where the destructor
        // runs, has to discard the written data.
        SaveFile file(target.string());
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("new", 3));
    }
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(Names(), (std::set<std::string>{"kept.scn"}));
}

TEST_P(SaveFileTest, TheNextSaveRemovesWhatAnInterruptedOneLeft) {
    const fs::path target = folder / "again.scn";
    WriteAll(target, "old");
    // A save that never ends, as a killed one: its file stays open and is never cleaned up.
    auto* interrupted = new SaveFile(target.string());
    ASSERT_TRUE(interrupted->Open());
    ASSERT_TRUE(interrupted->Write("half", 4));
    // A separate save of the same target while the first is still open. In the named run, the
    // leftover file has to be gone afterwards, as the names show.
    EXPECT_EQ(Save(target, "new"), "");
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_EQ(Names(), (std::set<std::string>{"again.scn"}));
    // Its destructor runs after the new save has landed and must not disturb that file.
    delete interrupted;
    EXPECT_EQ(ReadAll(target), "new");
}

// The files replaced by saves are let go afterwards (on a worker thread):
// once that has run, this process holds none of them.
TEST_P(SaveFileTest, ReplacedFilesAreLetGo) {
    const fs::path target = folder / "again.scn";
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Save(target, std::string(100000, static_cast<char>('a' + k))), "");
    EXPECT_EQ(ReadAll(target), std::string(100000, 'c'));
    auto held = [&] {
        int count = 0;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code ec;
            if (fs::read_symlink(entry.path(), ec).parent_path() == folder) ++count;
        }
        return count;
    };
    // The worker runs it soon; a bounded wait, not a measurement.
    for (int tries = 0; tries < 1000 && held() > 0; ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(Names(), (std::set<std::string>{"again.scn"}));
}

// Saves of 8 MB killed at random moments, 30 times: the file is always one
// whole save, the old or the new, and one more save leaves nothing else.
TEST_P(SaveFileTest, KilledSavesLeaveTheOldOrTheNewFileWhole) {
    const fs::path target = folder / "large.scn";
    const std::string helper = SKIRMARK_SAVE_UNTIL_KILLED;
    // The contents are checked as blocks of 65536 bytes, 16 to the megabyte, so 128 blocks for
    // each save.
    const long megabytes = 8;
    // A fixed seed repeats the same random draws in each run, different ones for the two
    // parameters. The moments of the kills still vary with the machine's timing.
    std::mt19937 random(12345u + (GetParam() ? 1u : 0u));
    int leftovers = 0;
    std::set<std::string> generations;
    unsigned long previous = 0;
    int oldWhole = 0;
    int newWhole = 0;
    for (int kill = 0; kill < 30; ++kill) {
        std::string landed;  // the generations the saver reported whole, each followed by a space
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The helper's standard output becomes the pipe's write end, through which it reports each
        // finished save on a line of its own.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        // Each run numbers its saves from its own thousand: run 0 from 1000, run 1 from 2000. The
        // number found in the file therefore tells which run wrote it.
        std::vector<std::string> arguments = {helper, target.string(), std::to_string(megabytes),
                                              std::to_string(1000 * (kill + 1))};
        if (GetParam()) arguments.push_back("named");
        std::vector<char*> argv;
        // The pointers lead into the strings of arguments, so that vector must not change until
        // the spawn is done.
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, helper.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        // The first kill comes before any save landed. The others wait for
        // one, time the next whole save and kill at a random moment of the
        // one after it.
        if (kill > 0) {
            // Reads one byte at a time so that nothing after the line end is taken from the pipe;
            // later reports stay there for the loop after the kill.
            auto line = [&] {
                char ch = 0;
                while (::read(pipeEnds[0], &ch, 1) == 1 && ch != '\n') landed += ch;
                if (ch == '\n') landed += ' ';
            };
            line();
            const auto started = std::chrono::steady_clock::now();
            line();
            const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::steady_clock::now() - started).count();
            // A random delay from 0 up to the time the last save took, so the kill can fall
            // anywhere in the next one. Adding 1 keeps the divisor from being zero.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % static_cast<unsigned>(took + 1)));
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        char buffer[4096];
        // Gathers the reports written before the kill. The read returns 0 once no write end is
        // open, which is why the parent closed its own after the spawn.
        for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
            landed.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(pipeEnds[0]);
        for (char& ch : landed) ch = ch == '\n' ? ' ' : ch;
        std::vector<unsigned long> reported;
        // Counts only numbers that are followed by a space. If the kill cut a report short, as in
        // "2000 2001 20", the last piece is left out.
        for (std::size_t p = 0, end; (end = landed.find(' ', p)) != std::string::npos; p = end + 1) {
            if (end > p) reported.push_back(std::stoul(landed.substr(p, end - p)));
        }
        // A helper that ended by itself would mean that the kill had interrupted nothing.
        EXPECT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself: " << status;

        // The target may be missing only while no save has yet landed, which is possible in the
        // first run alone. Later it must exist after each kill.
        if (!fs::exists(target)) {
            EXPECT_EQ(kill, 0) << "the file is gone";
            continue;
        }
        // The whole of one save: every block of one generation, in order.
        const std::string contents = ReadAll(target);
        ASSERT_EQ(contents.size(), static_cast<std::size_t>(megabytes) << 20) << "kill " << kill;
        const std::string generation = contents.substr(0, contents.find(' '));
        // The old file is the last save reported (or the file the run before
        // left); the new one is the save after it, killed before it told.
        const unsigned long found = std::stoul(generation);
        // With reports 5000 and 5001 the file must hold 5001 or 5002. With no report it must hold
        // what the previous run left or this run's first number.
        const unsigned long old = reported.empty() ? previous : reported.back();
        EXPECT_TRUE(found == old || found == (reported.empty() ? 1000ul * (kill + 1) : old + 1))
            << "kill " << kill << ": generation " << found << " after " << old;
        (found == old ? oldWhole : newWhole) += 1;
        previous = found;
        generations.insert(generation);
        // The last byte of the first block. All blocks of one save must end in this same letter,
        // so a mixture of two saves with different letters shows.
        const char letter = contents[65535];
        for (long b = 0; b < megabytes * 16; ++b) {
            // Block 17 of generation 5002 starts with "5002 17" and a line end, at byte 17 * 65536
            // = 1114112.
            const std::string head = generation + " " + std::to_string(b) + "\n";
            ASSERT_EQ(contents.compare(static_cast<std::size_t>(b) * 65536, head.size(), head), 0)
                << "kill " << kill << " block " << b;
            ASSERT_EQ(contents[static_cast<std::size_t>(b) * 65536 + 65535], letter) << "kill " << kill;
        }
        // A killed save may leave its named temporary file, so this is counted and not treated as
        // a failure. The save after the loop has to clear it away.
        if (Names().size() > 1) ++leftovers;
    }
    std::printf("30 kills: the old file whole %d times, the new one whole %d times (%zu different saves); "
                "%d times a named temporary file beside it\n",
                oldWhole, newWhole, generations.size(), leftovers);
    EXPECT_EQ(Save(target, "one more"), "");
    EXPECT_EQ(Names(), (std::set<std::string>{"large.scn"}));
}

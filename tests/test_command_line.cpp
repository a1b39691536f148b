// The command line run as a program: what its messages quote, the exit
// status of every command, the system's reason after a failure, the bounded
// preview and a load that runs out of memory.
#include "TestSupport.h"

#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStringList>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    bool Exited = false;  // false: ended by a signal
    int Status = -1;
    std::string Out;
    std::string Errors;
};

// Runs the program; addressSpace: a limit in bytes set in the child before it starts.
ProgramRun RunProgram(const QStringList& arguments, rlim_t addressSpace = 0,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProgram(QStringLiteral(SKIRMARK_PROGRAM));
    program.setArguments(arguments);
    if (addressSpace)
        program.setChildProcessModifier([addressSpace] {
            const rlimit limit{addressSpace, addressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    program.start();
    EXPECT_TRUE(program.waitForFinished(120000));
    ProgramRun run;
    run.Exited = program.exitStatus() == QProcess::NormalExit;
    run.Status = program.exitCode();
    run.Out = program.readAllStandardOutput().toStdString();
    run.Errors = program.readAllStandardError().toStdString();
    return run;
}

// True when text holds a control character other than the line ends.
bool HasRawControls(const std::string& text) {
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte < 0x20 && ch != '\n') || byte == 0x7F) return true;
    }
    return false;
}

constexpr const char* kHeader = "1.0\r\n15,17\r\n0,0\r\nnormal\r\nnull,null,null,null\r\n";

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("skirmark-command-line-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        WriteAll(folder_ / "clean.map", std::string(kHeader) + "terrain,2,1,heavywoods\r\n");
        // One record that is skipped: a fault in a record, the rest is loaded.
        WriteAll(folder_ / "faulty.map", std::string(kHeader) + "terrain,2,1,heavywoods\r\n,\r\n");
    }
    void TearDown() override { fs::remove_all(folder_); }

    QString Path(const std::string& name) const { return QString::fromStdString((folder_ / name).string()); }

    fs::path folder_;
};

// Text from the command line or from a file is quoted with its control
// characters written as \xHH, as the load's own messages write them.
TEST_F(CommandLine, MessagesQuoteUserTextWithControlCharactersEscaped) {
    const QString clean = Path("clean.map");
    const QString esc = QStringLiteral("\x1b[2J");
    struct Case {
        QStringList arguments;
        int status;
        const char* error;  // part of the error output
    };
    const Case cases[] = {
        {{"--export-pdf", Path("x.pdf"), "--hex-size", "1" + esc, clean}, 64, "--hex-size '1\\x1B[2J'"},
        {{"--export-pdf", Path("x.pdf"), "--overlap", "5" + esc, clean}, 64, "--overlap '5\\x1B[2J'"},
        {{"--export-pdf", Path("x.pdf"), "--paper", "A4" + esc, clean}, 64, "--paper 'A4\\x1B[2J'"},
        {{"--measure", "A01\x07", "0101", clean}, 64, "'A01\\x07' is no hex"},
        {{"--measure", "0101", "0202\r\n", clean}, 64, "'0202\\x0D\\x0A' is no hex"},
        {{"--path", "A01\x07", "0101", clean}, 64, "'A01\\x07' is no hex"},
        {{"--path", "0101", "0202", "--facing", "7\x1b", clean}, 64, "not '7\\x1B'"},
        {{"--path", "0101", "0202", "--rules", Path("none\x1b.json"), clean}, 64,
         "none\\x1B.json': No such file or directory"},
        {{"--build", "2\nx2", "-o", Path("x.scn"), clean}, 64, "not '2\\x0Ax2'"},
        {{"--bo\x1bgus"}, 64, "Unknown option 'bo\\x1Bgus'."},
        {{"--export-image", Path("missing\x1b/x.png"), "--zoom", "1", clean}, 2, "missing\\x1B/x.png"},
        {{"--export-image", Path("missing\x1b/x.png"), "--size", "64", clean}, 2, "missing\\x1B/x.png"},
        {{"--export-pdf", Path("missing\x1b/x.pdf"), clean}, 2, "missing\\x1B/x.pdf"},
        {{"--export-image", Path("x.png"), Path("none\x1b.map")}, 2, "none\\x1B.map' gave no battlefield"},
        {{"--export-pdf", Path("x.pdf"), Path("none\x1b.map")}, 2, "none\\x1B.map' gave no battlefield"},
        {{"--measure", "0101", "0202", Path("none\x1b.map")}, 2, "none\\x1B.map' gave no battlefield"},
        {{"--path", "0101", "0202", Path("none\x1b.map")}, 2, "none\\x1B.map' gave no battlefield"},
        {{"--export-image", Path("x.png"), "--size", "64", Path("none\x1b.map")}, 2,
         "none\\x1B.map' gave no battlefield"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_TRUE(run.Exited);
        EXPECT_EQ(run.Status, c.status) << run.Errors;
        EXPECT_NE(run.Errors.find(c.error), std::string::npos) << run.Errors;
        EXPECT_FALSE(HasRawControls(run.Errors)) << run.Errors;
        EXPECT_FALSE(HasRawControls(run.Out)) << run.Out;
    }
}

// One rule for every command: 0 done, 1 done with faults in records, 2 not
// done (nothing to load, nothing written), 64 a wrong command line.
TEST_F(CommandLine, OneExitStatusRuleForEveryCommand) {
    const QString clean = Path("clean.map"), faulty = Path("faulty.map"), missing = Path("missing.map");
    struct Case {
        QStringList arguments;
        int status;
        const char* written;  // the file the command makes, or nullptr
    };
    const Case cases[] = {
        {{"--check", clean}, 0, nullptr},
        {{"--check", faulty}, 1, nullptr},
        {{"--check", missing}, 2, nullptr},
        {{"--build", "1x1", "-o", Path("clean.scn"), clean}, 0, "clean.scn"},
        {{"--build", "1x1", "-o", Path("faulty.scn"), faulty}, 1, "faulty.scn"},
        {{"--build", "1x1", "-o", Path("none.scn"), missing}, 2, nullptr},
        {{"--export-image", Path("clean.png"), "--zoom", "1", clean}, 0, "clean.png"},
        {{"--export-image", Path("faulty.png"), "--zoom", "1", faulty}, 1, "faulty.png"},
        {{"--export-image", Path("none.png"), "--zoom", "1", missing}, 2, nullptr},
        {{"--export-image", Path("clean-small.png"), "--size", "64", clean}, 0, "clean-small.png"},
        {{"--export-image", Path("faulty-small.png"), "--size", "64", faulty}, 1, "faulty-small.png"},
        {{"--export-pdf", Path("clean.pdf"), clean}, 0, "clean.pdf"},
        {{"--export-pdf", Path("faulty.pdf"), faulty}, 1, "faulty.pdf"},
        {{"--export-pdf", Path("none.pdf"), missing}, 2, nullptr},
        {{"--measure", "0101", "0301", clean}, 0, nullptr},
        {{"--measure", "0101", "0301", faulty}, 1, nullptr},
        {{"--measure", "0101", "0301", missing}, 2, nullptr},
        {{"--measure", "0101", "1618", clean}, 64, nullptr},
        {{"--roll", "3d6"}, 0, nullptr},
        {{"--roll", "3x6"}, 1, nullptr},
        {{"--zoom"}, 64, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_TRUE(run.Exited);
        EXPECT_EQ(run.Status, c.status) << run.Out << run.Errors;
        if (c.written) {
            EXPECT_GT(fs::file_size(folder_ / c.written), 0u);
        }
    }
    // Measuring with faults still prints its three lines.
    const ProgramRun measured = RunProgram({"--measure", "0101", "0301", faulty});
    EXPECT_EQ(measured.Out, "Range: 2\nPath: 0101 0201 0301\nCrosses: elevation 0 to 0, highest between 0 at 0201 | "
                            "crosses Heavy Woods 1\n");
    // --help states the rule.
    const ProgramRun help = RunProgram({"--help"});
    EXPECT_NE(help.Out.find("  1   the command did its work, but faults in records were reported\n"),
              std::string::npos)
        << help.Out;
}

// A failure gives the system's reason on the error output after the message.
TEST_F(CommandLine, FailuresGiveTheSystemsReason) {
    ASSERT_EQ(::mkfifo((folder_ / "fifo.map").c_str(), 0644), 0);
    fs::create_directories(folder_ / "folder.map");
    struct Case {
        QStringList arguments;
        const char* out;     // the message, as the window would show it
        const char* reason;  // on the error output
    };
    const Case cases[] = {
        {{"--check", Path("missing.map")}, "Error: Unknown error while loading map(s).", "No such file or directory"},
        {{"--check", Path("fifo.map")}, "Error: Unknown error while loading map(s).", "fifo.map"},
        {{"--check", Path("folder.map")}, "Error: Unknown error while loading map(s).", "folder.map"},
        {{"--build", "1x1", "-o", Path("missing/x.scn"), Path("clean.map")}, "Unable to save scenario",
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_NE(run.Out.find(c.out), std::string::npos) << run.Out;
        EXPECT_NE(run.Errors.find(std::string("skirmark: ")), std::string::npos) << run.Errors;
        EXPECT_NE(run.Errors.find(c.reason), std::string::npos) << run.Errors;
    }
}

// File managers preview whatever lies in a folder: the preview reads only
// regular files of a few megabytes and prints nothing of their load; every
// input gives a picture or a failure status.
TEST_F(CommandLine, PreviewsOfHostileFiles) {
    ASSERT_EQ(::mkfifo((folder_ / "fifo.map").c_str(), 0644), 0);
    // More than a preview reads: a header and 20 MB of commas.
    WriteAll(folder_ / "commas.map", std::string(kHeader) + std::string(20 << 20, ','));
    // Commas within the size: every record a fault, none printed.
    WriteAll(folder_ / "some-commas.map", std::string(kHeader) + std::string(1 << 20, ','));
    // A few bytes declaring a battlefield of 2500 x 2500 hexes.
    WriteAll(folder_ / "declared.scn", "1.0\r\n2500,2500\r\n25,25\r\nnormal\r\nnull,null,null,null\r\n");
    struct Case {
        const char* file;
        bool picture;
    };
    const Case cases[] = {
        {"fifo.map", false},
        {"commas.map", false},
        {"some-commas.map", true},
        {"declared.scn", true},
        {"clean.map", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path picture = folder_ / (std::string(c.file) + ".png");
        const ProgramRun run = RunProgram({"--export-image", QString::fromStdString(picture.string()), "--size", "128",
                                    Path(c.file)});
        EXPECT_TRUE(run.Exited);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(fs::exists(picture), c.picture);
        if (c.picture) {
            EXPECT_LE(run.Status, 1);
        } else {
            EXPECT_EQ(run.Status, 2) << run.Errors;
        }
        EXPECT_LT(run.Errors.size(), 200u) << run.Errors;
    }
}

// A load that runs out of memory says so without needing more and fails
// with status 2: no abort, no core.
TEST_F(CommandLine, OutOfMemoryIsAFailureNotAnAbort) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory alone is larger than the limits";
#endif
    std::string text = ReadAll(fs::path(SKIRMARK_SOURCE_DIR) / "examples" / "scenarios" / "Crossing.scn");
    const std::string record = "object,8,8,1,Ford Watch,vanguards2,13127720,Hold the ford\\nuntil relieved\r\n";
    text.reserve(text.size() + (40u << 20));
    while (text.size() < (40u << 20)) text += record;
    WriteAll(folder_ / "objects.scn", text);
    text.clear();
    text.shrink_to_fit();
    const QString file = Path("objects.scn");
    const QStringList commands[] = {
        {"--check", file},
        {"--measure", "A0101", "A0202", file},
        {"--export-image", Path("o.png"), "--zoom", "1", file},
        {"--export-pdf", Path("o.pdf"), file},
    };
    // Memory may run out at any point of the load: where it runs out differs
    // with the limit (a worker thread's stack, the records, the battlefield).
    for (const rlim_t megabytes : {150, 200, 300}) {
        for (const QStringList& arguments : commands) {
            SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString() + " within " + std::to_string(megabytes) +
                         " MB");
            const ProgramRun run = RunProgram(arguments, megabytes << 20);
            EXPECT_TRUE(run.Exited);
            EXPECT_EQ(run.Status, 2) << run.Out << run.Errors;
            EXPECT_NE((run.Out + run.Errors).find("Not enough free memory to load selected map(s)."), std::string::npos)
                << run.Out << run.Errors;
        }
    }
}

// The commands that read, check and write text load Qt Core alone; the
// exports load Qt Gui but no widgets; only the window loads those (and only
// --join the network's).
TEST_F(CommandLine, EachCommandLoadsOnlyTheLibrariesItNeeds) {
    WriteAll(folder_ / "game.skg", "");
    const QString clean = Path("clean.map");
    const char* const kGui[] = {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libQt6OpenGL"};
    struct Case {
        QStringList arguments;
        int forbidden;  // how many of kGui must not be loaded: all, or the widgets' only
    };
    const Case cases[] = {
        {{"--version"}, 4},
        {{"--help"}, 4},
        {{"--check", clean}, 4},
        {{"--build", "1x1", "-o", Path("built.scn"), clean}, 4},
        {{"--roll", "2d6"}, 4},
        {{"--measure", "0101", "0301", clean}, 4},
        {{"--path", "0101", "0301", clean}, 4},
        {{"--record", Path("game.skg")}, 4},
        {{"--export-image", Path("x.png"), "--zoom", "1", clean}, 3},
        {{"--export-image", Path("y.png"), "--size", "64", clean}, 3},
        {{"--export-pdf", Path("x.pdf"), clean}, 3},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(c.arguments, 0, environment);
        EXPECT_TRUE(run.Exited);
        // The dynamic linker names each library it initialises.
        ASSERT_NE(run.Errors.find("calling init:"), std::string::npos) << run.Errors.substr(0, 400);
        EXPECT_NE(run.Errors.find("libQt6Core.so"), std::string::npos);
        for (int k = 4 - c.forbidden; k < 4; ++k) {
            EXPECT_EQ(run.Errors.find(std::string(kGui[k]) + ".so"), std::string::npos) << kGui[k];
        }
        if (c.forbidden == 3) {
            EXPECT_NE(run.Errors.find("libQt6Gui.so"), std::string::npos);
        }
    }
    // The program users run is linked to Qt Core alone.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(SKIRMARK_PROGRAM)});
    ASSERT_TRUE(ldd.waitForFinished(60000));
    const std::string linked = ldd.readAllStandardOutput().toStdString();
    EXPECT_NE(linked.find("libQt6Core.so"), std::string::npos) << linked;
    for (const char* library : kGui) EXPECT_EQ(linked.find(library), std::string::npos) << linked;
    // Nor to the chat client of --join and its TLS.
    EXPECT_EQ(linked.find("libstrophe"), std::string::npos) << linked;
    EXPECT_EQ(linked.find("libssl"), std::string::npos) << linked;
}

}  // namespace

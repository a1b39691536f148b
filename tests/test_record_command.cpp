// skirmark --record and --replay, run as a program on game files written
// here: the list of steps, the battlefield after a step, and the exit
// statuses for a changed record and a step past the end.
#include "GameBattlefield.h"
#include "GameRecord.h"
#include "basMap.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Starts the built program as a separate process and judges it by its exit status, its output and
// the scenario files it leaves. SetUp makes a record of five steps on the Crossing scenario and
// writes it as a game file in a temporary folder. The tests pass that file to RunProgram, which
// returns a ProgramRun, where an Exit of -1 marks a program that did not end normally. A test may
// overwrite the game file, since it is written anew for each one.
struct ProgramRun {
    int Exit = -1;
    std::vector<std::string> Lines;
    std::string Errors;
};

ProgramRun RunProgram(const QStringList& arguments) {
    QProcess program;
    program.setProgram(QStringLiteral(SKIRMARK_PROGRAM));
    program.setArguments(arguments);
    program.start();
    EXPECT_TRUE(program.waitForFinished(60000));
    ProgramRun run;
    // An exit code means something only after a normal end, so a crash is reported as -1 and
    // matches no expected status.
    run.Exit = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    std::istringstream out(program.readAllStandardOutput().toStdString());
    // getline drops the line end, and a final LF adds no empty line to the list.
    for (std::string line; std::getline(out, line);) run.Lines.push_back(line);
    run.Errors = program.readAllStandardError().toStdString();
    return run;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened gives an empty string, so a missing output fails the comparison
    // of its text.
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class RecordCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("skirmark-record-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        std::vector<std::string> messages;
        // A fatal failure here keeps the test body from running on an empty battlefield.
        ASSERT_TRUE(LoadBattlefieldText(ReadText(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn"), start_, messages));
        record_.Players = {{"Alice", 255}, {"Bob", 16711680}};
        record_.StartText = BattlefieldText(start_);
        // Object 3 goes from 8,2 to 8,4, which the list shows as A0802 to A0804.
        record_.Append(MoveStep(3, 8, 2, 8, 4));
        record_.Append(TurnStep(3, 4, 5));
        record_.Append(RollStep("2d6", {2, 6}, 8));
        // Passes play to Bob, so the note after it is listed as his, still in turn 1.
        record_.Append(EndTurnStep());
        record_.Append(NoteStep("Bob's answer"));
        game_ = folder_.string() + "/G.skg";
        WriteText(game_, GameFileText(record_));
    }
    void TearDown() override { fs::remove_all(folder_); }
    QString Path(const std::string& name) const { return QString::fromStdString((folder_ / name).string()); }

    fs::path folder_;
    Battlefield start_;
    GameRecord record_;
    std::string game_;
};

TEST_F(RecordCommand, ListsEveryStepWithItsTurnAndPlayer) {
    const ProgramRun run = RunProgram({QStringLiteral("--record"), QString::fromStdString(game_)});
    EXPECT_EQ(run.Exit, 0) << run.Errors;
    const std::vector<std::string> expected{
        "1\t1\tAlice\tmove Grendax Alpha from A0802 to A0804",
        "2\t1\tAlice\tturn Grendax Alpha from facing 4 to 5",
        "3\t1\tAlice\troll 2d6 = 2 + 6 = 8",
        "4\t1\tAlice\tend of turn",
        "5\t1\tBob\tnote: Bob's answer",
    };
    EXPECT_EQ(run.Lines, expected);
    EXPECT_TRUE(run.Errors.empty()) << run.Errors;
}

TEST_F(RecordCommand, ReplaysToTheStepAsked) {
    ProgramRun run = RunProgram({QStringLiteral("--replay"), QString::fromStdString(game_), QStringLiteral("--step"),
                          QStringLiteral("0"), QStringLiteral("-o"), Path("a.scn")});
    EXPECT_EQ(run.Exit, 0) << run.Errors;
    // Step 0 is the start itself and must come back exactly as recorded.
    EXPECT_EQ(ReadText(folder_ / "a.scn"), record_.StartText);
    run = RunProgram({QStringLiteral("--replay"), QString::fromStdString(game_), QStringLiteral("--step"), QStringLiteral("1"),
               QStringLiteral("-o"), Path("b.scn")});
    EXPECT_EQ(run.Exit, 0) << run.Errors;
    const std::string after = ReadText(folder_ / "b.scn");
    // Only the move has been made: the row is 4 and the facing is still 4. The next check makes
    // sure that no copy stays at the old place.
    EXPECT_NE(after.find("object,8,4,4,Grendax Alpha,"), std::string::npos);
    EXPECT_EQ(after.find("object,8,2,4,Grendax Alpha,"), std::string::npos);
    // Without --step: the last step.
    run = RunProgram({QStringLiteral("--replay"), QString::fromStdString(game_), QStringLiteral("-o"), Path("c.scn")});
    EXPECT_EQ(run.Exit, 0) << run.Errors;
    // The turn in step 2 set the facing to 5; the roll, the end of turn and the note leave the
    // object alone.
    EXPECT_NE(ReadText(folder_ / "c.scn").find("object,8,4,5,Grendax Alpha,"), std::string::npos);
    // Past the end, or no number: the command line is wrong, nothing written.
    for (const char* step : {"6", "-1", "two"}) {
        run = RunProgram({QStringLiteral("--replay"), QString::fromStdString(game_), QStringLiteral("--step"),
                   QString::fromLatin1(step), QStringLiteral("-o"), Path("d.scn")});
        EXPECT_EQ(run.Exit, 64) << step;
        EXPECT_FALSE(fs::exists(folder_ / "d.scn")) << step;
    }
}

TEST_F(RecordCommand, AChangedRecordSaysWhereAndListsTheStepsBeforeIt) {
    std::string text = GameFileText(record_);
    const std::size_t at = text.find("2d6");
    ASSERT_NE(at, std::string::npos);
    // The roll is step 3, so the record still holds up to step 2. The new text has the same
    // length, so nothing else in the file moves.
    text.replace(at, 3, "3d6");
    WriteText(game_, text);
    ProgramRun run = RunProgram({QStringLiteral("--record"), QString::fromStdString(game_)});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_NE(run.Errors.find("The record was changed after step 2."), std::string::npos) << run.Errors;
    // The two steps before the change are still listed although the exit status reports a failure.
    EXPECT_EQ(run.Lines.size(), 2u);
    run = RunProgram({QStringLiteral("--replay"), QString::fromStdString(game_), QStringLiteral("--step"), QStringLiteral("3"),
               QStringLiteral("-o"), Path("e.scn")});
    // Only two steps can be used, so step 3 counts as past the end and gives 64, not the 2 of a
    // damaged record.
    EXPECT_EQ(run.Exit, 64);
    // A file that is no game.
    WriteText(game_, "1.0,15,17\r\n");
    run = RunProgram({QStringLiteral("--record"), QString::fromStdString(game_)});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_NE(run.Errors.find("Line 1: this is not a Skirmark game file."), std::string::npos) << run.Errors;
}

}  // namespace

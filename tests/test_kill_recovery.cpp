// Kills at random moments of editing, saving and exporting: a window (the
// victim, edit_until_killed) works on a scenario, a new map sheet or a game
// until SIGKILL, and the next start must give back exactly the battlefield
// of the last step it made (or of the step it was making), from the journal
// or from the file it saved; no file is torn and none is left behind.
// SKIRMARK_KILLS sets the number of kills (10 unless set; tools/kill_test.sh
// runs 50).
#include "PdfAssembly.h"
#include "RandomEdits.h"
#include "RecoveryJournal.h"
#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Victim {
    std::string Ready;                 // the state's hash once it began
    std::vector<std::string> Done;     // the hash after each step made, from step 1
    long Begun = 0;                    // the last step begun
};

// Reads the victim's lines into victim until told to stop (or its end).
void ReadLines(int from, std::string& pending, Victim& victim, bool untilReady) {
    char buffer[4096];
    while (true) {
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            std::istringstream line(pending.substr(0, end));
            pending.erase(0, end + 1);
            std::string word;
            line >> word;
            if (word == "ready") {
                line >> victim.Ready;
                if (untilReady) return;
            } else if (word == "begin") {
                line >> victim.Begun;
            } else if (word == "done") {
                // "done N WHAT HASH", WHAT of one word or more.
                long n = 0;
                line >> n;
                std::vector<std::string> words;
                for (std::string w; line >> w;) words.push_back(w);
                victim.Done.push_back(words.empty() ? std::string() : words.back());
            }
        }
        if (from < 0) return;  // only what is pending
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got <= 0) return;
        pending.append(buffer, static_cast<std::size_t>(got));
    }
}

// The state after each of the seed's first steps, made again here without
// saves and exports ([0] as it began), and what each step was.
std::vector<std::string> StatesOf(std::uint32_t seed, std::size_t steps, std::vector<std::string>& what) {
    QTemporaryDir scratch;
    const std::string folder = scratch.path().toStdString();
    WriteAll(folder + "/Crossing.scn", ReadAll(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn"));
    KillTestWindow window;
    KillTestWork work(window, seed, folder, false);
    std::vector<std::string> states;
    if (!work.Begin(seed)) return states;
    states.push_back(KillTestHash(KillTestState(window)));
    for (std::size_t k = 0; k < steps; ++k) {
        what.push_back(work.Next());
        states.push_back(KillTestHash(KillTestState(window)));
    }
    return states;
}

TEST(KillRecovery, KillsAtRandomMomentsLoseNoStepAndLeaveNoFileTornOrBehind) {
    const char* asked = std::getenv("SKIRMARK_KILLS");
    const int kills = asked && std::atoi(asked) > 0 ? std::atoi(asked) : 10;
    const std::string helper = SKIRMARK_EDIT_UNTIL_KILLED;
    std::mt19937 random(20270101u);
    std::map<std::string, int> during;  // what the victim was doing when killed
    int recovered = 0, fromFile = 0, outsideSteps = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const std::uint32_t seed = 7000u + static_cast<std::uint32_t>(kill);
        SCOPED_TRACE("kill " + std::to_string(kill) + ", seed " + std::to_string(seed));
        QTemporaryDir dir;
        const std::string folder = dir.filePath(QStringLiteral("work")).toStdString();
        const QString state = dir.filePath(QStringLiteral("state"));
        QDir().mkpath(QString::fromStdString(folder));
        WriteAll(folder + "/Crossing.scn", ReadAll(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn"));

        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<std::string> arguments = {helper, folder, state.toStdString(), std::to_string(seed)};
        std::vector<char*> argv;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, helper.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        Victim victim;
        std::string pending;
        ReadLines(pipeEnds[0], pending, victim, true);
        ASSERT_FALSE(victim.Ready.empty()) << "the victim did not begin";
        if (kill % 2 == 0) {
            // A random moment of its work: the steps are quick, the saves and
            // exports slower, so most of these kills fall into those.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 600000));
        } else {
            // Right after a random step is told: the kill falls into the
            // steps that follow it, as editing goes on.
            const std::size_t after = 1 + random() % 40;
            while (victim.Done.size() < after) {
                char ch = 0;
                if (::read(pipeEnds[0], &ch, 1) != 1) break;
                pending += ch;
                if (ch == '\n') ReadLines(-1, pending, victim, false);
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ReadLines(pipeEnds[0], pending, victim, false);
        ::close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the victim ended by itself: " << status;
        const std::size_t made = victim.Done.size();
        const bool inStep = victim.Begun > static_cast<long>(made);
        std::vector<std::string> what;
        const std::vector<std::string> states = StatesOf(seed, made + 1, what);
        ASSERT_EQ(states.size(), made + 2);
        ++during[inStep ? what[made] : std::string("between steps")];
        ASSERT_EQ(states[0], victim.Ready) << "the seed's steps are not made the same way twice";
        for (std::size_t k = 0; k < made; ++k) ASSERT_EQ(states[k + 1], victim.Done[k]) << "step " << k + 1;

        // The next start: recovered from the journal, or else what was saved.
        KillTestWindow window;
        RecoveryJournal journal(window, state);
        std::string now;
        if (journal.OfferRecovery()) {
            ++recovered;
            now = KillTestHash(KillTestState(window));
            // Bookmarks or rules the saved game does not have came back from the journal.
            if (window.Game() && QFile::exists(QString::fromStdString(folder + "/Game.skg"))) {
                Battlefield start;
                const GameRecord saved = ReadGameFile(ReadAll(folder + "/Game.skg"), start).Record;
                GameRecord back = window.Game()->Record;
                std::erase_if(back.Bookmarks, [&](const GameBookmark& b) { return b.Step > back.Steps.size(); });
                if (back.Bookmarks != saved.Bookmarks || window.GameRulesText() != saved.Rules) ++outsideSteps;
            }
        } else {
            ++fromFile;
            for (const std::string& text : window.Texts) ADD_FAILURE() << "asked: " << text;
            const KillTestStart start = KillTestWork::StartOf(seed);
            if (start == KillTestStart::Game) {
                ASSERT_TRUE(window.OpenGame(folder + "/Game.skg"));
                if (!window.Game()->AtEnd()) window.ShowGameStep(window.Game()->Record.Steps.size());
                now = KillTestHash(KillTestState(window));
            } else if (start == KillTestStart::Scenario || QFile::exists(QString::fromStdString(folder + "/Sheet.scn"))) {
                window.OpenFromCommandLine(
                    QString::fromStdString(folder + (start == KillTestStart::Scenario ? "/Crossing.scn" : "/Sheet.scn")));
                ASSERT_GT(window.Map().TotalWidth, 0) << "the saved file does not open";
                now = KillTestHash(KillTestState(window));
            } else {
                now = states[0];  // a new sheet never saved nor changed
            }
        }
        // Exactly the last step made, or the one being made when the kill came.
        EXPECT_TRUE(now == states[made] || (inStep && now == states[made + 1]))
            << made << " steps made, step " << victim.Begun << " begun";
        journal.Discard();

        // Every file whole, none left behind.
        const std::set<QString> expected = {QStringLiteral("Crossing.scn"), QStringLiteral("Sheet.scn"),
                                            QStringLiteral("Game.skg"), QStringLiteral("out.png"),
                                            QStringLiteral("out.pdf")};
        for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden)) {
            EXPECT_TRUE(expected.count(name)) << "left behind: " << name.toStdString();
        }
        const QString png = QString::fromStdString(folder + "/out.png");
        if (QFile::exists(png)) {
            EXPECT_FALSE(QImage(png).isNull()) << "the picture is torn";
        }
        if (QFile::exists(QString::fromStdString(folder + "/out.pdf"))) {
            const std::string pdf = ReadAll(folder + "/out.pdf");
            PdfObjects objects;
            EXPECT_TRUE(ReadPdfObjects(pdf, objects)) << "the PDF is torn";
        }
        EXPECT_TRUE(QDir(state).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << "left in the state folder: " << QDir(state).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    }
    std::string moments;
    for (const auto& [doing, count] : during) moments += " " + doing + " " + std::to_string(count) + ",";
    moments.pop_back();
    std::printf("%d kills: %d recovered from the journal (%d with a game's bookmarks or rules its saved file lacks), "
                "%d from the saved file; killed%s\n",
                kills, recovered, outsideSteps, fromFile, moments.c_str());
}

}  // namespace

// skirmark --record GAME.skg: the steps of a game, one a line.
// skirmark --replay GAME.skg [--step N] -o OUT.scn: the battlefield after step N.
#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "GameBattlefield.h"
#include "GameRecord.h"
#include "MapReader.h"
#include "SaveFile.h"
#include "UsersLanguage.h"
#include "basMap.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr int kClean = 0;
constexpr int kFaults = 1;    // a bad line ended the record early; the good part was used
constexpr int kStopped = 2;   // no game, or its record was changed

// A text from the file, safe on a terminal: control characters as \xHH.
std::string Shown(const std::string& text) {
    const std::string line = ConsoleUserInterface::OneLine("", text);
    return line.substr(2);  // the OneLine form is "TITLE: TEXT"
}

struct OpenedGame {
    GameFileRead Read;
    Battlefield Final;
    int Status = kClean;
};

// Reads and checks the game file, every problem on the error output.
std::optional<OpenedGame> OpenGame(const QString& file) {
    const std::string path = ArgumentBytes(file);
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "cannot read '%1'"), {Shown(path)});
        return std::nullopt;
    }
    OpenedGame game;
    FillZoomTables(game.Final);
    game.Read = ReadGameFile(*text, game.Final);
    for (const UserText& problem : game.Read.Problems)
        std::fprintf(stderr, "skirmark: %s: %s\n", Shown(path).c_str(), Shown(SpokenText(problem)).c_str());
    if (!game.Read.StartLoaded || game.Read.ChangedAfter >= 0)
        game.Status = kStopped;
    else if (!game.Read.Problems.empty())
        game.Status = kFaults;
    return game;
}

}  // namespace

int RunRecord(const QString& file) {
    std::optional<OpenedGame> game = OpenGame(file);
    if (!game) return kStopped;
    const GameRecord& record = game->Read.Record;
    for (std::size_t k = 0; k < record.Steps.size(); ++k) {
        const GameStep& step = record.Steps[k];
        std::printf("%zu\t%d\t%s\t%s\n", k + 1, step.Turn, Shown(record.PlayerName(step.Player)).c_str(),
                    Shown(game->Read.Descriptions[k]).c_str());
    }
    std::fflush(stdout);
    return game->Status;
}

int RunReplay(const QString& file, const QString& step, const QString& output) {
    std::optional<std::size_t> wanted;
    if (!step.isEmpty()) {
        const std::string digits = step.toStdString();
        std::size_t value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || end != digits.data() + digits.size()) {
            PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "--step needs a step number (0 = the start)"));
            return ExitUsage;
        }
        wanted = value;
    }
    std::optional<OpenedGame> game = OpenGame(file);
    if (!game) return kStopped;
    if (!game->Read.StartLoaded) return kStopped;
    const GameRecord& record = game->Read.Record;
    const std::size_t steps = wanted.value_or(record.Steps.size());
    if (steps > record.Steps.size()) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "the game has %1 steps; there is no step %2"),
                     {std::to_string(record.Steps.size()), std::to_string(steps)});
        return ExitUsage;
    }
    Battlefield m;
    FillZoomTables(m);
    std::string why;
    if (!ReplayGame(record, steps, m, why)) {
        std::fprintf(stderr, "skirmark: %s\n", Shown(why).c_str());
        return kStopped;
    }
    const std::string text = BattlefieldText(m);
    const std::string path = ArgumentBytes(output);
    SaveFile out(path);
    if (!out.Open() || !out.Write(text.data(), text.size()) || !out.Commit()) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "cannot write '%1': %2"), {Shown(path), Shown(out.Error())});
        return kStopped;
    }
    return game->Status;
}

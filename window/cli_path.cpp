// The rules of the command line: --rules and --facing read for --measure,
// whose sight verdict and arc lines are written here, and
// skirmark --path FROM TO FILE, the cheapest move between two hexes.
#include "CliRules.h"
#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "FiringArcs.h"
#include "HexMeasure.h"
#include "LineOfSight.h"
#include "LoadPipeline.h"
#include "MapReader.h"
#include "MovePlanner.h"
#include "ReadFile.h"
#include "UsersLanguage.h"
#include "basMap.h"

#include <cstdio>
#include <iostream>

// Without --rules the game is judged by a default GameRules. An empty result means the problem has
// already been printed, so the callers just return ExitUsage.
std::optional<GameRules> RulesOfArguments(const RulesArguments& arguments) {
    if (!arguments.RulesFile) return GameRules{};
    const QString& file = *arguments.RulesFile;
    const std::optional<std::string> text = ReadRegularFile(ArgumentBytes(file));
    if (!text) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "cannot read the rules file %1: %2"),
                     {Quoted(file), EscapeControls(SpokenText(WhyUnreadable(ArgumentBytes(file))))});
        return std::nullopt;
    }
    RulesReading reading = ReadRules(*text);
    if (!reading.Rules) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "rules file %1: %2"), {Quoted(file), EscapeControls(reading.Error)});
        return std::nullopt;
    }
    // A member of a local is not moved by itself on return, hence the std::move.
    return std::move(reading.Rules);
}

// A missing --facing and an explicit 0 both give 0; callers tell StartFacing separately whether
// the option was given.
std::optional<int> FacingOfArguments(const RulesArguments& arguments) {
    if (!arguments.Facing) return 0;
    bool ok = false;
    const int facing = arguments.Facing->trimmed().toInt(&ok);
    // " 3 " is taken as 3; "7", "-1" and "two" are refused.
    if (!ok || facing < 0 || facing > 6) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "--facing needs a side from 1 to 6 (or 0 for none), not %1"),
                     {Quoted(*arguments.Facing)});
        return std::nullopt;
    }
    return facing;
}

// Needs the loaded battlefield, whose size and first label go into the message. FROM is judged
// first, so when both are wrong only FROM is reported.
std::optional<std::pair<HexCoord, HexCoord>> HexesOfArguments(const Battlefield& m, const QString& from,
                                                              const QString& to) {
    const std::optional<HexCoord> first = HexFromText(m, from.toStdString());
    const std::optional<HexCoord> last = HexFromText(m, to.toStdString());
    for (const auto& [hex, text] : {std::pair{first, from}, std::pair{last, to}}) {
        if (!hex) {
            PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "%1 is no hex of the battlefield (give a label such as %2 or "
                                                          "\"X,Y\" with X from 1 to %3 and Y from 1 to %4)"),
                         {Quoted(text), HexLabel(m, 1, 1), std::to_string(m.TotalWidth), std::to_string(m.TotalHeight)});
            return std::nullopt;
        }
    }
    return std::pair{*first, *last};
}

// An explicit --facing wins, even 0: on a hex whose unit faces 4, "--facing 0" gives 0 and no
// option gives 4. Without the option and without a unit the result is 0.
int StartFacing(const Battlefield& m, HexCoord hex, int given, bool facingGiven) {
    if (facingGiven) return given;
    const clsMapObject* unit = FacingUnitOn(m, hex);
    return unit ? unit->Facing : 0;
}

// The sight line is always there; the arc line is added only when facing stands for a side and
// ArcTowards finds an arc. Each line ends with its own newline, so the caller prints the text as
// it is.
std::string VerdictLines(const Battlefield& m, const GameRules& rules, HexCoord from, HexCoord to, int facing) {
    std::string lines = "Sight: ";
    lines += SightText(JudgeSight(m, rules, from, to));
    lines += '\n';
    if (const std::optional<Side> side = SideFromDigit(facing)) {
        if (const std::optional<FiringArc> arc = ArcTowards(from, *side, to))
            lines += std::string("Arc: ") + ArcName(*arc) + "\n";
    }
    return lines;
}

// Options are checked before the load, the hexes after it, because they can only be read against a
// battlefield. A path found returns the load's status.
int RunPath(const QString& from, const QString& to, const QString& file, const RulesArguments& arguments) {
    const std::optional<GameRules> rules = RulesOfArguments(arguments);
    const std::optional<int> facing = FacingOfArguments(arguments);
    // Tested together after both were read, so one run reports a bad rules file and a bad facing.
    if (!rules || !facing) return ExitUsage;
    // The three lines are the output; whatever the load has to say goes to
    // the error stream.
    Battlefield battlefield = StartingBattlefield();
    const int loaded = OpenBattlefieldArgument(battlefield, file, QT_TRANSLATE_NOOP("CommandLine", "plan a move on"), &std::cerr);
    if (loaded == ExitFailed) return loaded;
    const Battlefield& m = battlefield;
    const auto hexes = HexesOfArguments(m, from, to);
    if (!hexes) return ExitUsage;
    const auto [start, end] = *hexes;
    // The network is declared before the plan built on it and so outlives it. The plan knows only
    // the start and its facing; the end is asked for afterwards.
    const MoveNetwork network(m, *rules);
    const MovePlan plan(network, start, StartFacing(m, start, *facing, arguments.Facing.has_value()));
    const std::optional<PlannedPath> path = plan.PathTo(end);
    if (!path) {
        // No way to the end is an answer for the script: one line on the standard output, without
        // path or facing, and ExitRecordFaults in place of the load's status.
        std::printf("Cost: none\n");
        std::fflush(stdout);
        return ExitRecordFaults;
    }
    std::string labels;
    for (const HexCoord& hex : path->Hexes) {
        // The space goes before every label but the first, so the line has none at its end.
        if (!labels.empty()) labels += ' ';
        labels += HexLabel(m, hex.X, hex.Y);
    }
    // The cast makes the argument match %lld whatever integer type Cost has.
    std::printf("Cost: %lld\nPath: %s\nFacing: %d\n", static_cast<long long>(path->Cost), labels.c_str(), path->Facing);
    std::fflush(stdout);
    return loaded;
}

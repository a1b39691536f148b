// skirmark --measure FROM TO FILE: the range, the line and what it crosses
// between two hexes of a battlefield, for play by e-mail and scripts; with
// --rules or --facing also the sight verdict and the firing arc.
#include "CliRules.h"
#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "HexMeasure.h"
#include "LoadPipeline.h"
#include "basMap.h"

#include <cstdio>
#include <iostream>

int RunMeasure(const QString& from, const QString& to, const QString& file, const RulesArguments& arguments) {
    const std::optional<GameRules> rules = RulesOfArguments(arguments);
    const std::optional<int> facing = FacingOfArguments(arguments);
    if (!rules || !facing) return ExitUsage;
    // The lines are the output; whatever the load has to say goes to the
    // error stream, so that a script reads only them.
    Battlefield battlefield = StartingBattlefield();
    const int loaded = OpenBattlefieldArgument(battlefield, file, QT_TRANSLATE_NOOP("CommandLine", "measure on"), &std::cerr);
    if (loaded == ExitFailed) return loaded;
    const Battlefield& m = battlefield;
    const auto hexes = HexesOfArguments(m, from, to);
    if (!hexes) return ExitUsage;
    const auto [first, last] = *hexes;
    const HexMeasurement measurement = MeasureHexes(m, first, last);
    std::string path;
    for (const std::string& label : measurement.PathLabels) path += (path.empty() ? "" : " ") + label;
    std::printf("Range: %d\nPath: %s\nCrosses: %s\n", measurement.Range, path.c_str(),
                MeasurementSummary(measurement).c_str());
    // Without the rules options the three lines stand alone, as they always have.
    if (arguments.Given()) {
        const int startFacing = StartFacing(m, first, *facing, arguments.Facing.has_value());
        std::fputs(VerdictLines(m, *rules, first, last, startFacing).c_str(), stdout);
    }
    std::fflush(stdout);
    return loaded;
}

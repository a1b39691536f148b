// skirmark --measure FROM TO FILE: the range, the line and what it crosses
// between two hexes of a battlefield, for play by e-mail and scripts.
#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "HexMeasure.h"
#include "LoadPipeline.h"
#include "basMap.h"

#include <cstdio>
#include <iostream>

int RunMeasure(const QString& from, const QString& to, const QString& file) {
    // The three lines are the output; whatever the load has to say goes to the
    // error stream, so that a script reads only them.
    const int loaded = OpenBattlefieldArgument(file, "measure on", &std::cerr);
    if (loaded == ExitFailed) return loaded;
    const Battlefield& m = basMap();
    const std::optional<HexCoord> first = HexFromText(m, from.toStdString());
    const std::optional<HexCoord> last = HexFromText(m, to.toStdString());
    for (const auto& [hex, text] : {std::pair{first, from}, std::pair{last, to}}) {
        if (!hex) {
            std::fprintf(stderr,
                         "skirmark: %s is no hex of the battlefield (give a label such as %s or \"X,Y\" "
                         "with X from 1 to %d and Y from 1 to %d)\n",
                         Quoted(text).c_str(), HexLabel(m, 1, 1).c_str(), m.TotalWidth, m.TotalHeight);
            return ExitUsage;
        }
    }
    const HexMeasurement measurement = MeasureHexes(m, *first, *last);
    std::string path;
    for (const std::string& label : measurement.PathLabels) path += (path.empty() ? "" : " ") + label;
    std::printf("Range: %d\nPath: %s\nCrosses: %s\n", measurement.Range, path.c_str(),
                MeasurementSummary(measurement).c_str());
    std::fflush(stdout);
    return loaded;
}

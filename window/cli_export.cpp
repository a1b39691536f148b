#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "DisplayLayers.h"
#include "ExportImage.h"
#include "LoadPipeline.h"
#include "basMap.h"

#include <cstdio>
#include <iostream>

// Loads FILE as Open Scenario would and draws the whole battlefield with
// every layer on, without the hex cursor.
int RunExportImage(const QString& output, int zoomLevel, const QString& file) {
    ConsoleUserInterface console(std::cout);
    SetMainWindow(&console);
    OpenScenario(ArgumentBytes(file));
    int status = 0;
    if (basMap().TotalWidth <= 0 || basMap().TotalHeight <= 0) {
        std::fprintf(stderr, "skirmark: '%s' gave no battlefield to export\n", qPrintable(file));
        status = 1;
    } else {
        const std::string problem = ExportBattlefieldImage(basMap(), ArgumentBytes(output), zoomLevel, DisplayLayers{});
        if (!problem.empty()) {
            std::fprintf(stderr, "skirmark: %s\n", problem.c_str());
            status = 1;
        }
    }
    SetMainWindow(nullptr);
    return status;
}

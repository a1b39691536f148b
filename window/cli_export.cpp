#include "CommandLine.h"

#include <cstdio>

int RunExportImage(const QString&, int, const QString&) {
    std::fprintf(stderr, "skirmark: --export-image is not available yet\n");
    return ExitUsage;
}

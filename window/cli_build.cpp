#include "CommandLine.h"

#include <cstdio>

int RunBuild(const QString&, const QString&, const QStringList&) {
    std::fprintf(stderr, "skirmark: --build is not available yet\n");
    return ExitUsage;
}

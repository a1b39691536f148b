#include "CommandLine.h"

#include <cstdio>

int RunCheck(const QStringList&) {
    std::fprintf(stderr, "skirmark: --check is not available yet\n");
    return ExitUsage;
}

#include "CommandLine.h"

#include <cstdio>

int RunRoll(const QString&) {
    std::fprintf(stderr, "skirmark: --roll is not available yet\n");
    return ExitUsage;
}

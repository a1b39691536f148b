// skirmark --check FILE...: every message the load of each file shows, on stdout.
#include "CommandLine.h"
#include "MapCheck.h"

#include <iostream>

int RunCheck(const QStringList& files) {
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(files.size()));
    for (const QString& file : files) paths.push_back(ArgumentBytes(file));
    return CheckMapFiles(paths, std::cout);
}

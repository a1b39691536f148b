// skirmark --check FILE...: every message the load of each file shows, on stdout.
#include "CommandLine.h"
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapCheck.h"
#include "UsersLanguage.h"
#include "basMap.h"

#include <iostream>

int RunCheck(const QStringList& files) {
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(files.size()));
    for (const QString& file : files) paths.push_back(ArgumentBytes(file));
    Battlefield m = StartingBattlefield();
    return CheckMapFiles(m, paths, std::cout, LoadSettings{ReportedLoadStages(), {}}, UsersLanguage());
}

// skirmark --check FILE...: every message the load of each file shows, on stdout.
#include "CommandLine.h"
#include "MapCheck.h"

#include <QtCore/QFile>

#include <iostream>

int RunCheck(const QStringList& files) {
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(files.size()));
    for (const QString& file : files) paths.push_back(QFile::encodeName(file).toStdString());
    return CheckMapFiles(paths, std::cout);
}

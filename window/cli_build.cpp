// skirmark --build AxD --output OUT.scn AREA...
#include "cli_build.h"

#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapFormat.h"
#include "ScenarioSave.h"
#include "UsersLanguage.h"
#include "basMap.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <iostream>

namespace {

constexpr int kMostAreas = 25;

bool IsDigits(const std::string& text) {
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// ending is written in lower case.
bool EndsWithNoCase(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           LowerCaseAscii(std::string_view(text).substr(text.size() - ending.size())) == ending;
}

constexpr int kClean = 0;
constexpr int kRecordFaults = 1;
constexpr int kStopped = 2;

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// How a message of the load counts, as for --check: a skipped hex or a
// default is a record fault; the join's "merged water" box only tells what
// the join did (the battlefield is whole), so it is no fault; any other
// message stopped the load or reports its failure.
int StatusOfLoadMessage(const ShownMessage& message) {
    if (message.Title == ProgramName && message.Text == "merged water") return kClean;
    if (EndsWith(message.Text, "Hex skipped.") || EndsWith(message.Text, "Default used.")) return kRecordFaults;
    return kStopped;
}

}  // namespace

bool ParseBuildSize(const std::string& text, int& across, int& down) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const std::string a = text.substr(0, x);
    const std::string d = text.substr(x + 1);
    if (!IsDigits(a) || !IsDigits(d)) return false;
    across = std::stoi(a);
    down = std::stoi(d);
    return across >= 1 && across <= kMostAreas && down >= 1 && down <= kMostAreas;
}

BuildArea ParseBuildArea(const std::string& text) {
    BuildArea area;
    area.Path = text;
    for (int pass = 0; pass < 2; ++pass) {
        const bool flip = !area.Flip && EndsWithNoCase(area.Path, ":flip");
        const bool mirror = !area.Mirror && EndsWithNoCase(area.Path, ":mirror");
        if (!flip && !mirror) break;
        // A name that is an existing file is that file, even when it ends in
        // ":flip" or ":mirror" itself.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path(area.Path), ec)) break;
        if (flip) {
            area.Flip = true;
            area.Path.resize(area.Path.size() - 5);
        } else {
            area.Mirror = true;
            area.Path.resize(area.Path.size() - 7);
        }
    }
    return area;
}

bool HasUnknownSuffix(const BuildArea& area) {
    const std::size_t colon = area.Path.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string tail = area.Path.substr(colon + 1);
    const bool word = std::all_of(tail.begin(), tail.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    });
    if (!word) return false;
    std::error_code ec;
    return !std::filesystem::exists(std::filesystem::path(area.Path), ec);
}

int BuildScenario(const std::string& size, const std::string& output, const std::vector<std::string>& areas,
                  std::ostream& out, std::ostream& err) {
    int across = 0;
    int down = 0;
    if (!ParseBuildSize(size, across, down)) {
        err << "skirmark: "
            << CommandLineText(QT_TRANSLATE_NOOP("CommandLine",
                                                 "--build needs a size AxD with 1 to %1 areas across and down, not '%2'"),
                               {std::to_string(kMostAreas), EscapeControls(size)})
            << '\n';
        return ExitUsage;
    }
    if (static_cast<int>(areas.size()) != across * down) {
        err << "skirmark: "
            << CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "--build %1 needs %2 AREA file(s), %3 given"),
                               {EscapeControls(size), std::to_string(across * down), std::to_string(areas.size())})
            << '\n';
        return ExitUsage;
    }
    if (output.empty()) {
        err << "skirmark: " << CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "--build needs --output OUT.scn"))
            << '\n';
        return ExitUsage;
    }
    std::vector<BuildArea> parsed;
    for (const std::string& text : areas) {
        parsed.push_back(ParseBuildArea(text));
        if (parsed.back().Path.empty()) {
            err << "skirmark: "
                << CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "AREA '%1' names no file"), {EscapeControls(text)})
                << '\n';
            return ExitUsage;
        }
        if (HasUnknownSuffix(parsed.back())) {
            err << "skirmark: "
                << CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "AREA '%1' ends in a suffix other than :flip and "
                                                                    ":mirror (each at most once)"),
                                   {EscapeControls(text)})
                << '\n';
            return ExitUsage;
        }
    }

    // Each message is printed in the user's language and graded on its
    // English as it comes; none is kept.
    ConsoleUserInterface console(out, false);
    console.Language = UsersLanguage();
    int status = kClean;
    console.OnMessage = [&status](const ShownMessage& message) {
        status = std::max(status, StatusOfLoadMessage(message));
    };
    Battlefield m = StartingBattlefield();

    // As the wizard's finish: the grid, the files in area order, the load.
    m.ScenarioModified = false;
    m.MapAreasAcross = across;
    m.MapAreasDown = down;
    ClearMapFiles(m);
    for (const BuildArea& area : parsed) AddMapFile(m, area.Path, area.Flip, area.Mirror);
    LoadBattlefield(m, console, LoadSettings{ReportedLoadStages(), {}});

    // A load that stopped or failed leaves an empty battlefield: nothing to write.
    if (status == kStopped || m.HexCount() == 0) return kStopped;

    m.ScenarioFileName = output;
    console.OnMessage = {};  // the save's own message grades nothing
    if (!SaveScenario(m, console, false)) return kStopped;
    return status;
}

int RunBuild(const QString& size, const QString& output, const QStringList& areas) {
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(areas.size()));
    for (const QString& area : areas) paths.push_back(ArgumentBytes(area));
    return BuildScenario(size.toStdString(), ArgumentBytes(output), paths, std::cout, std::cerr);
}

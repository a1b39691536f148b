#include "MapCheck.h"

#include "ConsoleUserInterface.h"
#include "LoadPipeline.h"
#include "basMap.h"

#include <algorithm>

namespace {

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

int CheckStatusOfMessage(const std::string& text) {
    if (EndsWith(text, "Hex skipped.") || EndsWith(text, "Default used.")) return CheckRecordFaults;
    return CheckLoadStopped;
}

int CheckMapFiles(Battlefield& m, const std::vector<std::string>& paths, std::ostream& out,
                  const LoadSettings& settings, const PatternLanguage& language) {
    // Each message is printed and graded (on its English) as it comes; none is kept.
    ConsoleUserInterface console(out, false);
    console.Language = language;
    int status = CheckClean;
    console.OnMessage = [&status](const ShownMessage& message) {
        status = std::max(status, CheckStatusOfMessage(message.Text));
    };
    for (const std::string& path : paths) {
        // Each file is checked on its own, with nothing unsaved before it.
        m.ScenarioModified = false;
        OpenScenario(m, console, path, settings);
    }
    return status;
}

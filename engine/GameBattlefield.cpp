#include "GameBattlefield.h"

#include "LoadPipeline.h"
#include "MapReader.h"
#include "RecordingUserInterface.h"
#include "ScenarioWriter.h"
#include "basMap.h"

#include <utility>

std::string BattlefieldText(Battlefield& m) { return ScenarioText(m, NullUserInterface()); }

bool LoadBattlefieldText(const std::string& text, Battlefield& into, std::vector<std::string>& messages) {
    static const std::string kName = "start.scn";
    Battlefield fresh;
    FillZoomTables(fresh);
    fresh.ZoomLevel = into.ZoomLevel;
    fresh.LastDirectory = into.LastDirectory;
    into = std::move(fresh);
    // The reports go to a recorder and no display stage runs, so that nothing
    // the user sees is touched.
    LoadSettings settings;
    settings.Files = [&text](const std::string& path) -> std::optional<std::string> {
        if (path == kName) return text;
        return std::nullopt;
    };
    RecordingUserInterface recorder;
    ClearMapFiles(into);
    AddMapFile(into, kName, false, false);
    into.MapAreasAcross = 1;
    into.MapAreasDown = 1;
    into.ScenarioModified = false;
    LoadBattlefield(into, recorder, settings, kName);
    const bool loaded = into.TotalWidth > 0 && into.TotalHeight > 0;
    for (const RecordingUserInterface::Message& message : recorder.Messages) messages.push_back(message.Text);
    into.ScenarioFileName.clear();
    into.ScenarioModified = false;
    return loaded;
}

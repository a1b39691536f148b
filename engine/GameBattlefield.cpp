/*
 * Turns a battlefield into scenario text and fills one from such text through the ordinary load,
 * collecting messages instead of showing them.
 */
#include "GameBattlefield.h"

#include "LoadPipeline.h"
#include "RecordingUserInterface.h"
#include "ScenarioWriter.h"
#include "basMap.h"

#include <utility>

std::string BattlefieldText(const Battlefield& m) {
    RecordingUserInterface quiet;
    return ScenarioText(m, quiet);
}

// Replaces into before loading, so its old contents are gone even when the result is false; only
// the zoom level and last directory carry over. Messages are appended to those already in the
// list.
bool LoadBattlefieldText(const std::string& text, Battlefield& into, std::vector<std::string>& messages) {
    static const std::string kName = "start.scn";
    Battlefield fresh;
    FillZoomTables(fresh);
    fresh.ZoomLevel = into.ZoomLevel;
    fresh.LastDirectory = into.LastDirectory;
    into = std::move(fresh);
    ClearMapFiles(into);
    AddMapFile(into, kName, false, false);
    into.MapAreasAcross = 1;
    into.MapAreasDown = 1;
    into.ScenarioModified = false;
    // Only the text is read: no other file, and no display stage.
    LoadSettings settings;
    settings.Files = [&text](const std::string& path) -> std::optional<std::string> {
        if (path == kName) return text;
        return std::nullopt;
    };
    RecordingUserInterface ui;
    LoadBattlefield(into, ui, settings, kName);
    for (const RecordingUserInterface::Message& message : ui.Messages) messages.push_back(message.Text);
    // The name only served to find the text in memory, so it is not kept.
    into.ScenarioFileName.clear();
    into.ScenarioModified = false;
    return into.TotalWidth > 0 && into.TotalHeight > 0;
}

#pragma once
// Helpers of the map file tests: map contents served from memory, loads of a
// grid of areas, and a compact view of what a load produced.

#include "ScopedRecording.h"
#include "TestLoad.h"
#include "LoadPipeline.h"
#include "MapReader.h"
#include "RecordingUserInterface.h"
#include "basMap.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Map files held in memory for the life of the object, by path.
class MemoryMapFiles {
public:
    MemoryMapFiles() {
        SetTestMapFileSource([this](const std::string& path) -> std::optional<std::string> {
            const auto found = Files.find(path);
            if (found == Files.end()) return std::nullopt;
            return found->second;
        });
    }
    ~MemoryMapFiles() { SetTestMapFileSource({}); }
    MemoryMapFiles(const MemoryMapFiles&) = delete;
    MemoryMapFiles& operator=(const MemoryMapFiles&) = delete;

    std::map<std::string, std::string> Files;
};

// The header of a sheet: version 1.0, the sizes, the type and the same
// accepted type on all four sides.
inline std::string SheetHeader(const std::string& type = "normal", int width = 15, int height = 17) {
    return "1.0," + std::to_string(width) + "," + std::to_string(height) + ",0,0," + type + "," + type + "," + type +
           "," + type + "," + type + "\r\n";
}

struct GridArea {
    std::string Path;
    bool Flip = false;
    bool Mirror = false;
};

// Loads a grid of areas given row by row into m, with nothing unsaved.
inline void LoadGrid(Battlefield& m, int across, int down, const std::vector<GridArea>& areas) {
    ClearMapFiles(m);
    for (const GridArea& area : areas) AddMapFile(m, area.Path, area.Flip, area.Mirror);
    m.MapAreasAcross = across;
    m.MapAreasDown = down;
    m.ScenarioModified = false;
    LoadBattlefield(m, TestUi(), TestLoadSettings());
}

// Opens one file from memory into m as Open Scenario would.
inline void LoadOne(Battlefield& m, MemoryMapFiles& files, const std::string& path, const std::string& contents) {
    files.Files[path] = contents;
    m.ScenarioModified = false;
    OpenScenario(m, TestUi(), path, TestLoadSettings());
}

// The texts of the messages shown, in order.
inline std::vector<std::string> MessageTexts(const RecordingUserInterface& ui) {
    std::vector<std::string> texts;
    for (const auto& message : ui.Messages) texts.push_back(message.Text);
    return texts;
}

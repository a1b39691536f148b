#pragma once
// What the fuzz targets share: a failed expectation aborts (libFuzzer keeps
// the input), the battlefield loaded into, map contents served from memory,
// and the consistency check of a loaded battlefield.
#include "LoadPipeline.h"
#include "MapReader.h"
#include "UserInterface.h"
#include "TerrainCatalogue.h"
#include "basMap.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

inline void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz expectation failed: %s\n", what);
        std::abort();
    }
}

// The battlefield the fuzz target loads into, one input after another.
inline Battlefield& FuzzBattlefield() {
    static Battlefield battlefield;
    return battlefield;
}

// Map files by path, for loads with the settings MemoryLoad gives.
inline std::map<std::string, std::string>& MemoryFiles() {
    static std::map<std::string, std::string> files;
    return files;
}

// The settings of a load of files from MemoryFiles, with the stages given.
inline LoadSettings MemoryLoad(LoadStages stages = {}) {
    return LoadSettings{std::move(stages), [](const std::string& path) -> std::optional<std::string> {
                            const auto found = MemoryFiles().find(path);
                            if (found == MemoryFiles().end()) return std::nullopt;
                            return found->second;
                        }};
}

// Makes the battlefield's grid of across x down areas from fuzz input: `rest`
// is cut into the areas' file contents at every "\x00\x00" pair (the last
// area takes all that is left), each served from memory under name(a) and
// added to the map files with the flip and mirror flags turns(a) gives
// (areas numbered from 1 in row order) of m. Ready for LoadBattlefield().
template <typename Name, typename Turns>
void AddGridAreas(Battlefield& m, int across, int down, std::string_view rest, Name&& name, Turns&& turns) {
    MemoryFiles().clear();
    ClearMapFiles(m);
    const int areas = across * down;
    for (int a = 1; a <= areas; ++a) {
        std::string_view contents = rest;
        const auto cut = rest.find(std::string_view("\0\0", 2));
        if (a < areas && cut != std::string_view::npos) {
            contents = rest.substr(0, cut);
            rest = rest.substr(cut + 2);
        }
        const std::string path = name(a);
        MemoryFiles()[path] = std::string(contents);
        const std::pair<bool, bool> flipMirror = turns(a);
        AddMapFile(m, path, flipMirror.first, flipMirror.second);
    }
    m.MapAreasAcross = across;
    m.MapAreasDown = down;
    m.ScenarioModified = false;
}

inline bool OnBattlefield(const HexPosition& p, const Battlefield& m) {
    return p.Column >= 0 && p.Column < m.TotalWidth && p.Row >= 0 && p.Row < m.TotalHeight;
}

// Every picture, label and object on a hex of the battlefield, the counts
// matching their lists.
inline void CheckBattlefield(const Battlefield& m) {
    Require(m.TerrainPictures.size() == m.TerrainImageHexes.size(), "picture count");
    Require(m.ElevationLabels.size() == m.ElevationLabelHexes.size(), "label count");
    Require(m.Objects.size() == m.ObjectControls.size(), "object control count");
    Require(m.ObjectCount == static_cast<std::int32_t>(m.Objects.size()) - 1, "ObjectCount");
    Require(m.Hexes.size() == static_cast<std::size_t>(m.HexCount()) + 1 || m.Hexes.size() == 1, "hex count");
    for (std::size_t k = 1; k < m.TerrainImageHexes.size(); ++k) {
        Require(OnBattlefield(m.TerrainImageHexes[k], m), "picture off the battlefield");
        const TerrainPicture& picture = m.TerrainPictures[k];
        Require(picture.Index >= 0 && picture.Index < PictureCount(picture.Group), "picture index");
    }
    for (std::size_t k = 1; k < m.ElevationLabelHexes.size(); ++k) {
        Require(OnBattlefield(m.ElevationLabelHexes[k], m), "label off the battlefield");
    }
    for (std::size_t k = 1; k < m.Objects.size(); ++k) {
        const clsMapObject& object = m.Objects[k];
        Require(object.X >= 1 && object.X <= m.TotalWidth && object.Y >= 1 && object.Y <= m.TotalHeight,
                "object off the battlefield");
        Require(object.Facing >= 0 && object.Facing <= 6, "facing");
        Require(object.Color <= 16777215u, "colour");
    }
}

// libFuzzer target over reading, checking and decoding map files.
//
// The first byte of the input chooses the grid (1 or 2 areas across and
// down) and the flip and mirror flags of each area; the rest is cut into the
// areas' file contents at every "\x00\x00" pair. After every load the
// battlefield must be consistent: every picture, label and object on a hex
// of the battlefield, the counts matching their lists.
#include "LoadPipeline.h"
#include "MapReader.h"
#include "basMap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "battlefield inconsistent: %s\n", what);
        std::abort();
    }
}

bool OnBattlefield(const HexPosition& p, const Battlefield& m) {
    return p.Column >= 0 && p.Column < m.TotalWidth && p.Row >= 0 && p.Row < m.TotalHeight;
}

void CheckBattlefield() {
    const Battlefield& m = basMap();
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

std::map<std::string, std::string>& Files() {
    static std::map<std::string, std::string> files;
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = [] {
        SetMapFileSource([](const std::string& path) -> std::optional<std::string> {
            const auto found = Files().find(path);
            if (found == Files().end()) return std::nullopt;
            return found->second;
        });
        return true;
    }();
    (void)installed;
    if (size == 0) return 0;

    const std::uint8_t choice = data[0];
    const int across = (choice & 1) ? 2 : 1;
    const int down = (choice & 2) ? 2 : 1;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

    Files().clear();
    ClearMapFiles();
    const int areas = across * down;
    for (int a = 1; a <= areas; ++a) {
        std::string_view contents = rest;
        const auto cut = rest.find(std::string_view("\0\0", 2));
        if (a < areas && cut != std::string_view::npos) {
            contents = rest.substr(0, cut);
            rest = rest.substr(cut + 2);
        }
        const std::string path = "C:\\maps\\area" + std::to_string(a) + (choice & 0x80 ? ".scn" : ".map");
        Files()[path] = std::string(contents);
        const bool flip = (choice >> (2 + (a - 1) % 2 * 2)) & 1;
        const bool mirror = (choice >> (3 + (a - 1) % 2 * 2)) & 1;
        AddMapFile(path, flip, mirror);
    }
    basMap().MapAreasAcross = across;
    basMap().MapAreasDown = down;
    basMap().ScenarioModified = false;
    LoadBattlefield();
    CheckBattlefield();
    return 0;
}

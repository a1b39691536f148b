#include "MergeMaps.h"

#include "HexSides.h"
#include "MapFormat.h"
#include "TerrainCatalogue.h"
#include "UserInterface.h"
#include "basMap.h"

#include <string>
#include <vector>

namespace {

// The sides of a seam hex whose neighbours lie in the sheets on either side;
// sides 1 and 4 run along the seam column and are never consulted.
constexpr Side kSeamSides[] = {Side::UpperRight, Side::LowerRight, Side::LowerLeft, Side::UpperLeft};

// The sides of seam hex (g, Y) whose neighbour is described exactly as
// description and whose feature leads into the seam hex (names the
// neighbour's side that faces it).
std::string JoiningSides(const Battlefield& m, std::int32_t g, std::int32_t Y, HexTextId description) {
    std::string sides;
    for (Side side : kSeamSides) {
        const std::optional<HexCoord> next = Neighbour(m, g, Y, side);
        if (!next) continue;
        const HexTerrain& hex = m.Hexes[static_cast<std::size_t>(m.HexIndex(next->X, next->Y))];
        if (hex.DescribedAs(description) && hex.Feature().find(SideChar(Opposite(side))) != std::string::npos) {
            sides += SideChar(side);
        }
    }
    return sides;
}

bool ContainsWater(const std::string& description) {
    return LowerCaseAscii(description).find("water") != std::string::npos;
}

// Whether a hex's description names water. Its elevation notes never do, so
// its base text decides, worked out once per text.
bool DescribesWater(const HexTerrain& hex) {
    // By text number: -1 not yet known. One list a thread, as battlefields may
    // be joined on several threads at once.
    thread_local std::vector<signed char> known;
    const HexTextId id = hex.DescriptionId();
    if (id >= known.size()) known.resize(static_cast<std::size_t>(id) + 1, -1);
    if (known[id] < 0) known[id] = ContainsWater(HexText(id)) ? 1 : 0;
    return known[id] == 1;
}

void MergeSeamHex(Battlefield& m, UserInterface& ui, std::int32_t k, std::int32_t g, std::int32_t Y) {
    const std::size_t index = static_cast<std::size_t>(m.HexIndex(g, Y));

    // Water: creeks that reach the seam are carried through it; water on
    // both sides becomes plain water.
    static const HexTextId waterText = HexTextNumber("Water");
    static const HexTextId roadText = HexTextNumber("Road");
    const std::string water = JoiningSides(m, g, Y, waterText);
    if (!water.empty()) {
        const int picture = FindPictureByTag(TerrainGroup::Creek, water);
        if (picture >= 0) AddTerrainPicture(m, g, Y, TerrainGroup::Creek, picture, LowPriority, "creek" + water);
        m.Hexes[index].SetDescription("Water");
        m.Hexes[index].SetFeature("creek" + water);
    } else if (DescribesWater(m.Hexes[index - 1]) && DescribesWater(m.Hexes[index + 1])) {
        const int variants = PictureCount(TerrainGroup::Water);
        if (variants > 0) AddTerrainPicture(m, g, Y, TerrainGroup::Water, (g + Y - 1) % variants, LowPriority, "water");
        m.Hexes[index].SetDescription("Water");
        m.Hexes[index].SetFeature("water");
        ui.ShowMessageText(std::string(ProgramName), UserText("merged water"), MessageIcon::None, MessageButtons::Ok);
    }

    // Road: carried through when the catalogue has a road of those sides.
    const std::string road = JoiningSides(m, g, Y, roadText);
    if (!road.empty()) {
        const int picture = FindPictureByTag(TerrainGroup::Road, road);
        if (picture >= 0) {
            AddTerrainPicture(m, g, Y, TerrainGroup::Road, picture, HighPriority, "road" + road);
            m.Hexes[index].SetDescription("Road");
            m.Hexes[index].SetFeature("road" + road);
        }
    }

    // Elevation: the average of the two sides, when both stand off the ground.
    const int a = m.Hexes[index - 1].Elevation;
    const int b = m.Hexes[index + 1].Elevation;
    if (a != 0 && b != 0) {
        const int mean = (a + b) / 2;  // truncated toward zero
        if (mean != 0) {
            const std::string text = std::to_string(mean);
            AddElevationLabel(m, g, Y, text);
            m.Hexes[index].AddElevationToDescription(text);
            m.Hexes[index].Elevation = static_cast<std::int16_t>(mean);
            const std::int32_t area = ((Y - 1) / m.SubmapHeight) * m.MapAreasAcross + k;
            const bool normal = area >= 1 && area < static_cast<std::int32_t>(m.AreaType.size()) &&
                                m.AreaType[static_cast<std::size_t>(area)] == "normal";
            const int variants = PictureCount(TerrainGroup::Hill);
            if (mean > 0 && normal && variants > 0) {
                AddTerrainPicture(m, g, Y, TerrainGroup::Hill, (g + Y - 1) % variants, MediumPriority);
            }
        }
    }
}

}  // namespace

void MergeMaps(Battlefield& m, UserInterface& ui) {
    ui.SetStatusText(UserText("Merging Maps..."));
    if (m.SubmapWidth != m.SubmapStride && m.SubmapStride > 0 && m.SubmapHeight > 0) {
        for (std::int32_t k = 1; k <= m.MapAreasAcross - 1; ++k) {
            const std::int32_t g = k * m.SubmapStride;
            // A seam column needs a sheet column on both sides.
            if (g <= 1 || g >= m.TotalWidth) continue;
            for (std::int32_t Y = 1; Y <= m.TotalHeight; ++Y) MergeSeamHex(m, ui, k, g, Y);
        }
    }
    ui.SetStatus("");
}

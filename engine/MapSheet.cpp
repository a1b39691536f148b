/*
 * Converts a map sheet between its records, its file text and the battlefield's pictures, labels
 * and hex terrain. Records are read back from the battlefield by going through its pictures,
 * written out as text line by line, or shown again one hex at a time; opening a sheet sends its
 * text through the load pipeline instead. The battlefield lists used here skip entry 0 and number
 * hexes from 1, while a sheet's own hex list starts at 0, hence the shifts by one. Each picture or
 * label list runs in parallel with a list of hex positions, and both must be changed together.
 */
#include "MapSheet.h"

#include "ElevationChanges.h"
#include "HexSides.h"
#include "LoadPipeline.h"
#include "MapReader.h"
#include "NumberText.h"
#include "ScenarioWriter.h"
#include "TerrainKeywords.h"
#include "basMap.h"

#include <algorithm>

namespace {

constexpr const char* kLineEnd = "\r\n";

void AppendLine(std::string& text, std::string_view line) {
    text += line;
    text += kLineEnd;
}

// Matches the keyword as a whole, never as a prefix; text with a tag after it, such as "road25",
// is left to the tagged kinds in SplitFeature.
const WholeHexTerrain* FindWholeHex(std::string_view keyword) {
    for (const WholeHexTerrain& kind : kWholeHexTerrain) {
        if (keyword == kind.Keyword) return &kind;
    }
    return nullptr;
}

FeatureKind KindOf(TaggedKind kind) {
    switch (kind) {
        case TaggedKind::Creek: return FeatureKind::Creek;
        case TaggedKind::Road: return FeatureKind::Road;
        case TaggedKind::Arrow: return FeatureKind::Arrow;
        case TaggedKind::Atmosphere: return FeatureKind::Atmosphere;
    }
    return FeatureKind::Unknown;
}

// Picks the picture from the hex's place, so the same hex gets the same one whenever it is shown
// again. With 4 pictures in the group, hex (3, 6) gets 9 % 4 = 1. The sum is made in 64 bits so
// that it cannot overflow.
int Variant(TerrainGroup group, std::int32_t X, std::int32_t Y) {
    return static_cast<int>((static_cast<std::int64_t>(X) + Y) % PictureCount(group));
}

// Numbers hexes from 1, row by row: on a battlefield 10 wide, hex (3, 2) is (2 - 1) * 10 + 3 = 13.
// The caller checks that the hex is on the battlefield.
std::int32_t HexNumber(const Battlefield& m, std::int32_t X, std::int32_t Y) { return (Y - 1) * m.TotalWidth + X; }

// The hex of terrain picture or label position p, from 1; 0 when off the battlefield.
std::int32_t HexOf(const Battlefield& m, const HexPosition& p) {
    // Column and Row count from 0, unlike X and Y. At width 10, column 2 of row 1 gives 1 * 10 + 2
    // + 1 = 13, the number HexNumber gives for hex (3, 2).
    if (p.Column < 0 || p.Column >= m.TotalWidth || p.Row < 0 || p.Row >= m.TotalHeight) return 0;
    return p.Row * m.TotalWidth + p.Column + 1;
}

// The first area's type, at entry 1, stands for the whole battlefield here, in HillBoard and in
// SheetFromBattlefield.
bool SnowBoard(const Battlefield& m) { return m.AreaType.size() > 1 && m.AreaType[1] == "snowfield"; }
bool HillBoard(const Battlefield& m) { return m.AreaType.size() > 1 && m.AreaType[1] == "normal"; }

void AddPicture(Battlefield& m, std::int32_t X, std::int32_t Y, TerrainGroup group, int index, int layer,
                std::string_view feature = {}) {
    AddTerrainPicture(m, X, Y, group, index, layer, feature);
}

// Removes the terrain pictures for which drop(k) holds, keeping the order of the rest.
template <typename Drop>
void RemovePictures(Battlefield& m, Drop&& drop) {
    // Only entries present in both lists are kept; the resizes below then bring both to the same
    // length.
    const std::size_t count = std::min(m.TerrainPictures.size(), m.TerrainImageHexes.size());
    // Entry 0 is never offered to drop and always stays, so both lists hold at least one entry
    // afterwards.
    std::size_t kept = 1;
    for (std::size_t k = 1; k < count; ++k) {
        if (drop(k)) continue;
        // Until something has been dropped, an entry is already in its place and must not be moved
        // onto itself.
        if (kept != k) {
            m.TerrainPictures[kept] = std::move(m.TerrainPictures[k]);
            m.TerrainImageHexes[kept] = m.TerrainImageHexes[k];
        }
        ++kept;
    }
    m.TerrainPictures.resize(kept);
    m.TerrainImageHexes.resize(kept);
}

}  // namespace

// A negative width or height counts as 0 for the hex list, which avoids a huge size after the
// conversion to unsigned.
MapSheet EmptySheet(std::int32_t W, std::int32_t H, const std::string& boardType) {
    MapSheet sheet;
    sheet.Width = W;
    sheet.Height = H;
    sheet.BoardType = boardType;
    sheet.Accepts = {boardType, boardType, boardType, boardType};
    sheet.Hexes.assign(static_cast<std::size_t>(std::max(W, 0)) * static_cast<std::size_t>(std::max(H, 0)), {});
    return sheet;
}

// With parts "road25" and "heavywoods" and elevation 2, hex (3, 4) gives "terrain,3,4,road25" and
// "terrain,3,4,heavywoods+2". A hex without parts or elevation gives no lines.
std::vector<std::string> HexRecords(std::int32_t X, std::int32_t Y, const SheetHex& hex) {
    std::vector<std::string> lines;
    const std::string start = "terrain," + std::to_string(X) + "," + std::to_string(Y) + ",";
    // The elevation ends the hex's last record; nothing for 0.
    const std::string elevation = hex.Elevation != 0 ? SignedNumber(hex.Elevation) : std::string{};
    for (std::size_t f = 0; f < hex.Features.size(); ++f) {
        lines.push_back(start + hex.Features[f] + (f + 1 == hex.Features.size() ? elevation : std::string{}));
    }
    if (hex.Features.empty() && hex.Elevation != 0) lines.push_back(start + elevation);
    return lines;
}

// The header is written even for an empty sheet; the terrain and object headings appear only when
// a record follows them.
std::string SheetText(const MapSheet& sheet, const std::function<void(std::int32_t row)>& onRow) {
    std::string text;
    AppendLine(text, "; version");
    AppendLine(text, "1.0");
    AppendLine(text, "");
    AppendLine(text, "; total size of map");
    AppendLine(text, std::to_string(sheet.Width) + "," + std::to_string(sheet.Height));
    AppendLine(text, "");
    AppendLine(text, "; size of submaps");
    AppendLine(text, "0,0");
    AppendLine(text, "");
    AppendLine(text, "; type");
    // An empty field would be an empty line, which the reader drops.
    auto field = [](const std::string& value) { return value.empty() ? std::string("null") : value; };
    AppendLine(text, field(sheet.BoardType));
    AppendLine(text, "");
    AppendLine(text, "; acceptable adjacent types (above, right, below, left)");
    for (const std::string& type : sheet.Accepts) AppendLine(text, field(type));

    // Set at the first hex that has a record, so the heading is written once, before that record.
    bool terrainStarted = false;
    for (std::int32_t Y = 1; Y <= sheet.Height; ++Y) {
        for (std::int32_t X = 1; X <= sheet.Width; ++X) {
            const SheetHex& hex = sheet.At(X, Y);
            if (hex.Empty()) continue;
            if (!terrainStarted) {
                AppendLine(text, "");
                AppendLine(text, "; terrain");
                terrainStarted = true;
            }
            for (const std::string& line : HexRecords(X, Y, hex)) AppendLine(text, line);
        }
        // Called after rows without records too, so progress runs evenly up to Height.
        if (onRow) onRow(Y);
    }
    if (!sheet.Objects.empty()) {
        AppendLine(text, "");
        AppendLine(text, "; objects");
        for (const clsMapObject& object : sheet.Objects) AppendLine(text, ObjectLine(object));
    }
    return text;
}

// Goes through the whole picture list for a single hex; SheetFromBattlefield sorts all pictures
// into their hexes in one pass instead. A hex off the battlefield comes back empty.
SheetHex SheetHexFromBattlefield(const Battlefield& m, std::int32_t X, std::int32_t Y) {
    SheetHex hex;
    if (X < 1 || X > m.TotalWidth || Y < 1 || Y > m.TotalHeight) return hex;
    const std::int32_t i = HexNumber(m, X, Y);
    const std::size_t count = std::min(m.TerrainPictures.size(), m.TerrainImageHexes.size());
    for (std::size_t k = 1; k < count; ++k) {
        const TerrainPicture& picture = m.TerrainPictures[k];
        // Pictures without a feature and elevation changes are not records of their own. Taking
        // them in would write derived pictures to the file as terrain parts.
        if (picture.FeatureId == 0 || picture.Layer == ElevationChange) continue;
        if (HexOf(m, m.TerrainImageHexes[k]) == i) hex.Features.push_back(picture.Feature());
    }
    hex.Elevation = static_cast<std::int8_t>(m.Hexes[static_cast<std::size_t>(i)].Elevation);
    return hex;
}

// Parts keep the order of the picture list, which becomes the record order of each hex.
MapSheet SheetFromBattlefield(const Battlefield& m) {
    const std::string type = m.AreaType.size() > 1 && !m.AreaType[1].empty() ? m.AreaType[1] : std::string("normal");
    MapSheet sheet = EmptySheet(m.TotalWidth, m.TotalHeight, type);
    const std::size_t count = std::min(m.TerrainPictures.size(), m.TerrainImageHexes.size());
    for (std::size_t k = 1; k < count; ++k) {
        const TerrainPicture& picture = m.TerrainPictures[k];
        if (picture.FeatureId == 0 || picture.Layer == ElevationChange) continue;
        const std::int32_t i = HexOf(m, m.TerrainImageHexes[k]);
        // Hex numbers start at 1 and the sheet's list at 0; a position off the battlefield gave 0
        // and is passed over.
        if (i > 0) sheet.Hexes[static_cast<std::size_t>(i - 1)].Features.push_back(picture.Feature());
    }
    // One more than the sheet's hexes, because entry 0 of the battlefield's list is skipped.
    const std::size_t hexes = std::min(sheet.Hexes.size() + 1, m.Hexes.size());
    for (std::size_t i = 1; i < hexes; ++i) {
        sheet.Hexes[i - 1].Elevation = static_cast<std::int8_t>(m.Hexes[i].Elevation);
    }
    // ObjectCount leaves out entry 0, so objects 1 to ObjectCount are copied, or fewer when the
    // list is shorter. A negative count copies none.
    const std::size_t objects = std::min(static_cast<std::size_t>(std::max(m.ObjectCount, 0)) + 1, m.Objects.size());
    for (std::size_t k = 1; k < objects; ++k) sheet.Objects.push_back(m.Objects[k]);
    return sheet;
}

// Whole-hex keywords are tried first, so one that happens to begin with a tagged keyword is not
// split. "road25" gives keyword "road" and tag "25"; text matching neither table stays Unknown
// with both strings empty.
FeatureParts SplitFeature(std::string_view feature) {
    FeatureParts parts;
    if (FindWholeHex(feature)) {
        parts.Kind = FeatureKind::Whole;
        parts.Keyword = std::string(feature);
        return parts;
    }
    for (const TaggedTerrain& kind : kTaggedTerrain) {
        const std::string_view keyword = kind.Keyword;
        if (feature.substr(0, keyword.size()) != keyword) continue;
        parts.Kind = KindOf(kind.Kind);
        parts.Keyword = std::string(keyword);
        parts.Tag = std::string(feature.substr(keyword.size()));
        return parts;
    }
    return parts;
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<std::string>& WholeHexKeywords() {
    static const std::vector<std::string> keywords = [] {
        std::vector<std::string> result;
        for (const WholeHexTerrain& kind : kWholeHexTerrain) result.emplace_back(kind.Keyword);
        return result;
    }();
    return keywords;
}

std::string WholeHexDescription(std::string_view keyword) {
    const WholeHexTerrain* kind = FindWholeHex(keyword);
    return kind ? kind->Description : std::string{};
}

std::optional<FeaturePicture> PictureOfFeature(std::string_view feature, std::int32_t X, std::int32_t Y,
                                               bool snowWoods) {
    if (const WholeHexTerrain* kind = FindWholeHex(feature)) {
        // The snow group is chosen before Variant runs, since the variant depends on how many
        // pictures the final group has.
        TerrainGroup group = kind->Group;
        if (snowWoods && group == TerrainGroup::HeavyWoodsNormal) group = TerrainGroup::HeavyWoodsSnow;
        if (snowWoods && group == TerrainGroup::LightWoodsNormal) group = TerrainGroup::LightWoodsSnow;
        // A negative Picture in the keyword table means the hex's place chooses among the group's
        // pictures.
        return FeaturePicture{group, kind->Picture >= 0 ? kind->Picture : Variant(group, X, Y)};
    }
    const FeatureParts parts = SplitFeature(feature);
    for (const TaggedTerrain& kind : kTaggedTerrain) {
        // No entry of the tagged table matches an Unknown part, which therefore ends with no
        // picture.
        if (KindOf(kind.Kind) != parts.Kind) continue;
        const int index = FindPictureByTag(kind.Group, parts.Tag);
        if (index < 0) return std::nullopt;
        return FeaturePicture{kind.Group, index};
    }
    return std::nullopt;
}

// Works in a fixed order: old pictures and labels go, the hex's terrain and elevation are set, and
// only then are the dropping sides worked out. Those compare elevations, so finding them earlier
// would draw the old heights.
void ShowSheetHex(Battlefield& m, const SheetHex& hex, std::int32_t X, std::int32_t Y) {
    if (X < 1 || X > m.TotalWidth || Y < 1 || Y > m.TotalHeight) return;
    const std::int32_t i = HexNumber(m, X, Y);
    if (static_cast<std::size_t>(i) >= m.Hexes.size()) return;

    // The hex and its neighbours: their elevation-change pictures are found again below.
    std::vector<std::int32_t> around{i};
    // A hex at the edge has fewer than six neighbours; missing ones are left out.
    for (Side side : AllSides) {
        if (const std::optional<HexCoord> next = Neighbour(m.TotalWidth, m.TotalHeight, X, Y, side))
            around.push_back(HexNumber(m, next->X, next->Y));
    }
    RemovePictures(m, [&](std::size_t k) {
        const std::int32_t at = HexOf(m, m.TerrainImageHexes[k]);
        // The hex itself loses all its pictures, while a neighbour loses only its elevation
        // changes and keeps its own terrain.
        if (at == i) return true;
        return m.TerrainPictures[k].Layer == ElevationChange &&
               std::find(around.begin(), around.end(), at) != around.end();
    });
    {
        // The same closing of gaps as in RemovePictures, for the labels. Only this hex's label
        // goes, as neighbours keep their elevation.
        const std::size_t count = std::min(m.ElevationLabels.size(), m.ElevationLabelHexes.size());
        std::size_t kept = 1;
        for (std::size_t k = 1; k < count; ++k) {
            if (HexOf(m, m.ElevationLabelHexes[k]) == i) continue;
            if (kept != k) {
                m.ElevationLabels[kept] = std::move(m.ElevationLabels[k]);
                m.ElevationLabelHexes[kept] = m.ElevationLabelHexes[k];
            }
            ++kept;
        }
        m.ElevationLabels.resize(kept);
        m.ElevationLabelHexes.resize(kept);
    }

    // The records, as the decoder reads them: each part its picture and texts,
    // the last one naming the hex; then the elevation.
    HexTerrain& terrain = m.Hexes[static_cast<std::size_t>(i)];
    // Starts from a blank hex so that no text or elevation of the former terrain remains when the
    // new records lack it.
    terrain = HexTerrain{};
    const bool snow = SnowBoard(m);
    for (const std::string& feature : hex.Features) {
        const std::optional<FeaturePicture> picture = PictureOfFeature(feature, X, Y, snow);
        // A part without a picture is passed over entirely: it sets neither description nor
        // feature.
        if (!picture) continue;
        // The picture carries its feature text, from which SheetHexFromBattlefield later reads the
        // record back.
        AddPicture(m, X, Y, picture->Group, picture->Index, GroupInfo(picture->Group).Layer, feature);
        const FeatureParts parts = SplitFeature(feature);
        switch (parts.Kind) {
            case FeatureKind::Whole: terrain.SetDescription(WholeHexDescription(feature)); break;
            case FeatureKind::Creek: terrain.SetDescription("Water"); break;
            case FeatureKind::Road: terrain.SetDescription("Road"); break;
            case FeatureKind::Arrow:
                terrain.SetDescription(
                    "Gravity Well (Stength " +
                    GroupInfo(TerrainGroup::Arrow).Pictures[static_cast<std::size_t>(picture->Index)].ToolTip + ")");
                break;
            case FeatureKind::Atmosphere: terrain.SetDescription("Atmosphere"); break;
            case FeatureKind::Unknown: break;
        }
        terrain.SetFeature(feature);
        // A life planet sits on the core of its atmosphere.
        if (feature == "lifeplanet")
            AddPicture(m, X, Y, TerrainGroup::Atmosphere, 0, GroupInfo(TerrainGroup::Atmosphere).Layer);
    }
    // Comes after the parts because the elevation is added to the description they have set.
    if (hex.Elevation != 0) {
        const std::string text = SignedNumber(hex.Elevation);
        // The label drops the plus sign but keeps a minus: +2 shows as "2", -2 as "-2".
        AddElevationLabel(m, X, Y, hex.Elevation > 0 ? text.substr(1) : text);
        terrain.AddElevationToDescription(text);
        terrain.Elevation = hex.Elevation;
        if (hex.Elevation > 0 && HillBoard(m))
            AddPicture(m, X, Y, TerrainGroup::Hill, Variant(TerrainGroup::Hill, X, Y), GroupInfo(TerrainGroup::Hill).Layer);
    }

    for (const std::int32_t at : around) {
        // Turns a hex number back into X and Y: at width 10, 13 gives 12 % 10 + 1 = 3 and 12 / 10
        // + 1 = 2.
        const std::int32_t atX = (at - 1) % m.TotalWidth + 1;
        const std::int32_t atY = (at - 1) / m.TotalWidth + 1;
        const std::string sides = DroppingSides(m, atX, atY);
        if (sides.empty()) continue;
        const int index = FindPictureByTag(TerrainGroup::Elevation, sides);
        // Added without a feature and in the ElevationChange layer, so it is left out when records
        // are read back and removed at the next change nearby.
        if (index >= 0) AddPicture(m, atX, atY, TerrainGroup::Elevation, index, ElevationChange);
    }
}

bool OpenSheetText(Battlefield& m, UserInterface& ui, const std::string& name, const std::string& text,
                   const LoadSettings& settings) {
    // A copy, so the caller's settings keep their own file source.
    LoadSettings sheet = settings;
    // Answers for the sheet's name with the text in memory and passes other paths on, to the
    // caller's source or else to the file system. It holds references to the arguments and must
    // not be used after this call returns.
    sheet.Files = [&](const std::string& path) -> std::optional<std::string> {
        if (path == name) return text;
        return settings.Files ? settings.Files(path) : ReadWholeFile(path);
    };
    // The old file list is emptied first, so that the sheet becomes the only file of a grid of one
    // by one area.
    ClearMapFiles(m);
    AddMapFile(m, name, false, false);
    m.MapAreasAcross = 1;
    m.MapAreasDown = 1;
    return LoadBattlefield(m, ui, sheet);
}

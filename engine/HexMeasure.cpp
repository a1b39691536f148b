/*
 * Measures the way between two hexes of a battlefield, puts the result into words, and finds the
 * hex that a typed label or number pair means. MeasureHexes gathers path, labels, elevations and
 * terrain into one HexMeasurement; the text functions work from that alone and need no
 * battlefield. HexFromText handles a pair with a comma itself and passes other text to
 * HexFromLabel.
 */
#include "HexMeasure.h"

#include "NumberText.h"
#include "basMap.h"

#include <algorithm>
#include <charconv>

namespace {

// Null for a hex off the map. The index is tested too, for a battlefield whose Hexes holds fewer
// entries than its width and height call for; entry 0 is not accepted as a hex.
const HexTerrain* TerrainOf(const Battlefield& m, HexCoord hex) {
    if (hex.X < 1 || hex.X > m.TotalWidth || hex.Y < 1 || hex.Y > m.TotalHeight) return nullptr;
    const std::int32_t index = m.HexIndex(hex.X, hex.Y);
    if (index < 1 || index >= static_cast<std::int32_t>(m.Hexes.size())) return nullptr;
    return &m.Hexes[static_cast<std::size_t>(index)];
}

std::int32_t ElevationOf(const Battlefield& m, HexCoord hex) {
    const HexTerrain* terrain = TerrainOf(m, hex);
    return terrain ? terrain->Elevation : 0;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Nine characters at most keep the value within 32 bits. The end test refuses text with something
// left over, such as "12a".
std::optional<std::int32_t> WholeNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

}  // namespace

const std::string& TerrainClass(const Battlefield& m, HexCoord hex) {
    // Static because a reference to it is returned, which must outlive the call.
    static const std::string kNone;
    const HexTerrain* terrain = TerrainOf(m, hex);
    // The description without its elevation notes.
    return terrain ? HexText(terrain->DescriptionId()) : kNone;
}

std::int32_t HexElevation(const Battlefield& m, HexCoord hex) { return ElevationOf(m, hex); }

HexMeasurement MeasureHexes(const Battlefield& m, HexCoord from, HexCoord to) {
    HexMeasurement result;
    result.From = from;
    result.To = to;
    result.Range = HexDistance(from, to);
    result.Path = HexLine(from, to, m.TotalWidth, m.TotalHeight);
    result.PathLabels.reserve(result.Path.size());
    for (const HexCoord& hex : result.Path) result.PathLabels.push_back(HexLabel(m, hex.X, hex.Y));
    result.FromElevation = ElevationOf(m, from);
    result.ToElevation = ElevationOf(m, to);
    // Looks at the hexes between the ends. Writing i + 1 < size avoids size - 1, which would wrap
    // round to a huge number for an empty path.
    for (std::size_t i = 1; i + 1 < result.Path.size(); ++i) {
        const HexCoord hex = result.Path[i];
        const std::int32_t elevation = ElevationOf(m, hex);
        // Testing Highest first lets a path wholly below level 0 have a highest hex. The strict
        // comparison keeps the earliest of equals: of 2, 5, 5 it is the second.
        if (!result.Highest || elevation > result.HighestElevation) {
            result.Highest = hex;
            result.HighestElevation = elevation;
            result.HighestLabel = result.PathLabels[i];
        }
        const std::string& kind = TerrainClass(m, hex);
        if (kind.empty() || kind == "Clear") continue;
        // Counts by class in the order first met: Water, Clear, Heavy Woods, Water gives Water 2
        // and Heavy Woods 1.
        auto found = std::find_if(result.Crosses.begin(), result.Crosses.end(),
                                  [&](const TerrainCrossed& crossed) { return crossed.Description == kind; });
        if (found == result.Crosses.end())
            result.Crosses.push_back({kind, 1});
        else
            ++found->Hexes;
    }
    return result;
}

std::string MeasurementSummary(const HexMeasurement& measurement) {
    std::string text = "elevation " + std::to_string(measurement.FromElevation) + " to " +
                       std::to_string(measurement.ToElevation);
    // Unset when no hex lies between the ends, as for neighbours; this part is then left out.
    if (measurement.Highest)
        text += ", highest between " + SignedNumber(measurement.HighestElevation) + " at " + measurement.HighestLabel;
    text += " | crosses ";
    if (measurement.Crosses.empty()) return text + "no terrain";
    for (std::size_t i = 0; i < measurement.Crosses.size(); ++i) {
        if (i > 0) text += ", ";
        text += measurement.Crosses[i].Description + " " + std::to_string(measurement.Crosses[i].Hexes);
    }
    return text;
}

std::string MeasurementStatusText(const HexMeasurement& measurement) {
    const std::string first = measurement.PathLabels.empty() ? std::string() : measurement.PathLabels.front();
    const std::string last = measurement.PathLabels.empty() ? std::string() : measurement.PathLabels.back();
    return "Range " + std::to_string(measurement.Range) + ": " + first + " to " + last + " | " +
           MeasurementSummary(measurement);
}

std::optional<HexCoord> HexFromLabel(const Battlefield& m, std::string_view label) {
    label = Trimmed(label);
    // Area letters (none, one, two or more), then the column and the row
    // within the area, two digits each.
    if (label.size() < 4) return std::nullopt;
    // Cannot wrap, as shorter text has been turned away. "0802" has 0 letters, "ab0802" has 2.
    const std::size_t letters = label.size() - 4;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (i < letters ? !IsLetter(label[i]) : !IsDigit(label[i])) return std::nullopt;
    }
    std::string wanted(label);
    for (char& ch : wanted)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    const std::string column = wanted.substr(letters, 2);
    const std::string row = wanted.substr(letters + 2, 2);
    // The labels write the column and row within the area by their last two
    // digits, so a hex's label is looked for among the columns and rows whose
    // digits match, one pair per area.
    const std::int32_t stride = m.SubmapStride > 0 ? m.SubmapStride : 1;
    const std::int32_t height = m.SubmapHeight > 0 ? m.SubmapHeight : 1;
    // With a stride of 15, X = 18 gives (18 - 1) % 15 + 1 = 3 and so "03"; on a map 40 wide,
    // columns 3, 18 and 33 are the candidates for it.
    std::vector<std::int32_t> columns, rows;
    for (std::int32_t X = 1; X <= m.TotalWidth; ++X)
        if (TwoDigits((X - 1) % stride + 1) == column) columns.push_back(X);
    for (std::int32_t Y = 1; Y <= m.TotalHeight; ++Y)
        if (TwoDigits((Y - 1) % height + 1) == row) rows.push_back(Y);
    // HexLabel decides which candidate has the right area letters; the narrowing above spares
    // building a label for the whole map. Should several match, the lowest row wins, then the
    // lowest column.
    for (std::int32_t Y : rows)
        for (std::int32_t X : columns)
            if (HexLabel(m, X, Y) == wanted) return HexCoord{X, Y};
    return std::nullopt;
}

// A comma settles the form: "8," fails here and is not tried as a label. Blanks around either
// number are allowed, so "8, 4" is column 8, row 4.
std::optional<HexCoord> HexFromText(const Battlefield& m, std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return HexFromLabel(m, text);
    const std::optional<std::int32_t> X = WholeNumber(text.substr(0, comma));
    const std::optional<std::int32_t> Y = WholeNumber(text.substr(comma + 1));
    if (!X || !Y || *X < 1 || *X > m.TotalWidth || *Y < 1 || *Y > m.TotalHeight) return std::nullopt;
    return HexCoord{*X, *Y};
}

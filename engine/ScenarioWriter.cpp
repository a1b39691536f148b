#include "ScenarioWriter.h"

#include "UserInterface.h"
#include "basMap.h"

#include <vector>

namespace {

constexpr const char* kLineEnd = "\r\n";

// "+2", "-1", or nothing for 0.
std::string ElevationText(int elevation) {
    if (elevation > 0) return "+" + std::to_string(elevation);
    if (elevation < 0) return std::to_string(elevation);
    return {};
}

void AppendLine(std::string& text, const std::string& line) {
    text += line;
    text += kLineEnd;
}

// The format has no escape for "," and ";": in a name or notes they would cut
// the object's line into other fields (or drop the rest as a remark) when the
// scenario is read again. They are written as their full-width forms, which
// read as the same marks and keep every later field in its place.
std::string ObjectField(const std::string& text) {
    std::string field;
    field.reserve(text.size());
    for (char ch : text) {
        if (ch == ',') {
            field += "\xEF\xBC\x8C";  // U+FF0C FULLWIDTH COMMA
        } else if (ch == ';') {
            field += "\xEF\xBC\x9B";  // U+FF1B FULLWIDTH SEMICOLON
        } else {
            field += ch;
        }
    }
    return field;
}

std::string TerrainLine(std::int32_t X, std::int32_t Y, const std::string& feature) {
    return "terrain," + std::to_string(X) + "," + std::to_string(Y) + "," + feature;
}

// The terrain lines: every hex with terrain pictures at the place of its first
// picture (elevation changes aside), one line per picture that came from a
// feature, the elevation after the last; then the hexes that only stand
// higher or lower, in hex order.
std::string TerrainLines() {
    const Battlefield& m = basMap();
    UserInterface& ui = MainWindow();
    const std::int32_t pictures = m.TerrainPictureCount();
    const std::int32_t hexes = m.HexCount();
    std::string lines;
    std::vector<bool> written(static_cast<std::size_t>(hexes) + 1, false);

    auto hexOf = [&](std::int32_t k) -> std::int32_t {
        const HexPosition& at = m.TerrainImageHexes[static_cast<std::size_t>(k)];
        if (at.Column < 0 || at.Column >= m.TotalWidth || at.Row < 0 || at.Row >= m.TotalHeight) return 0;
        return at.Row * m.TotalWidth + at.Column + 1;
    };

    if (pictures >= 1) {
        ui.SetStatus("Saving Map Terrain...");
        ui.SetProgressBarMinAndMax(1, static_cast<float>(pictures));

        // The pictures of each hex, in picture order.
        std::vector<std::vector<std::int32_t>> byHex(static_cast<std::size_t>(hexes) + 1);
        for (std::int32_t k = 1; k <= pictures; ++k) {
            if (m.TerrainPictures[static_cast<std::size_t>(k)].Layer == ElevationChange) continue;
            const std::int32_t i = hexOf(k);
            if (i > 0) byHex[static_cast<std::size_t>(i)].push_back(k);
        }

        for (std::int32_t k = 1; k <= pictures; ++k) {
            ui.IncrementProgressBarValue();
            if (m.TerrainPictures[static_cast<std::size_t>(k)].Layer == ElevationChange) continue;
            const std::int32_t i = hexOf(k);
            if (i <= 0 || written[static_cast<std::size_t>(i)]) continue;
            written[static_cast<std::size_t>(i)] = true;

            const HexPosition& at = m.TerrainImageHexes[static_cast<std::size_t>(k)];
            const std::int32_t X = at.Column + 1;
            const std::int32_t Y = at.Row + 1;
            std::vector<const std::string*> features;
            for (std::int32_t p : byHex[static_cast<std::size_t>(i)]) {
                const std::string& feature = m.TerrainPictures[static_cast<std::size_t>(p)].Feature();
                if (!feature.empty()) features.push_back(&feature);
            }
            const std::string elevation = ElevationText(m.Hexes[static_cast<std::size_t>(i)].Elevation);
            if (features.empty()) {
                AppendLine(lines, TerrainLine(X, Y, elevation));
                continue;
            }
            for (std::size_t f = 0; f < features.size(); ++f) {
                AppendLine(lines, TerrainLine(X, Y, *features[f] + (f + 1 == features.size() ? elevation : "")));
            }
        }
    }

    for (std::int32_t i = 1; i <= hexes; ++i) {
        if (written[static_cast<std::size_t>(i)]) continue;
        const int elevation = m.Hexes[static_cast<std::size_t>(i)].Elevation;
        if (elevation == 0) continue;
        const std::int32_t X = (i - 1) % m.TotalWidth + 1;
        const std::int32_t Y = (i - 1) / m.TotalWidth + 1;
        AppendLine(lines, TerrainLine(X, Y, ElevationText(elevation)));
    }
    return lines;
}

}  // namespace

std::string ObjectLine(const clsMapObject& object) {
    return "object," + std::to_string(object.X) + "," + std::to_string(object.Y) + "," +
           std::to_string(object.Facing) + "," + ObjectField(object.Name) + "," + object.ImageSet + "," +
           std::to_string(object.Color) + "," + ObjectField(object.TextAsSingleLine());
}

std::string ScenarioText() {
    const Battlefield& m = basMap();
    UserInterface& ui = MainWindow();
    std::string text;

    ui.SetStatus("Saving Map Header...");
    AppendLine(text, "; version");
    AppendLine(text, "1.0");
    AppendLine(text, "");
    AppendLine(text, "; total size of map");
    AppendLine(text, std::to_string(m.TotalWidth) + "," + std::to_string(m.TotalHeight));
    AppendLine(text, "");
    AppendLine(text, "; size of submaps");
    if (m.SubmapWidth == m.TotalWidth && m.SubmapHeight == m.TotalHeight) {
        AppendLine(text, "0,0");
    } else {
        AppendLine(text, std::to_string(m.SubmapWidth) + "," + std::to_string(m.SubmapHeight));
    }
    AppendLine(text, "");
    AppendLine(text, "; type");
    // An empty type would be an empty line, which the reader drops.
    const std::string type = m.AreaType.size() > 1 ? m.AreaType[1] : std::string{};
    AppendLine(text, type.empty() ? "null" : type);
    AppendLine(text, "");
    AppendLine(text,
               "; acceptable adjacent types (scenarios should not be merged to other files, so null type is used here)");
    for (int side = 0; side < 4; ++side) AppendLine(text, "null");

    const std::string terrain = TerrainLines();
    if (!terrain.empty()) {
        AppendLine(text, "");
        AppendLine(text, "; terrain");
        text += terrain;
    }

    if (m.ObjectCount > 0) {
        ui.SetStatus("Saving Map Objects...");
        ui.SetProgressBarMinAndMax(1, static_cast<float>(m.ObjectCount));
        AppendLine(text, "");
        AppendLine(text, "; objects");
        for (std::int32_t k = 1; k <= m.ObjectCount; ++k) {
            ui.IncrementProgressBarValue();
            AppendLine(text, ObjectLine(m.Objects[static_cast<std::size_t>(k)]));
        }
    }
    return text;
}

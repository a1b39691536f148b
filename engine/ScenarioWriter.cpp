#include "ScenarioWriter.h"

#include "UserInterface.h"
#include "basFilenames.h"
#include "basMap.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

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
                const std::string& feature = m.TerrainPictures[static_cast<std::size_t>(p)].Feature;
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

// Writes text to a new file beside target and moves it over target once it
// is complete and closed. Throws when anything fails; target is then untouched.
void WriteReplacing(const fs::path& target, const std::string& text) {
    std::error_code ec;
    const bool existed = fs::exists(target, ec);
    // A file that may not be written is not replaced either: saving over it
    // fails just as writing into it would. Opening it to append, without
    // writing, asks the system exactly that and leaves the file as it is.
    if (existed && fs::is_regular_file(target, ec) && !std::ofstream(target, std::ios::binary | std::ios::app))
        throw std::runtime_error("the file may not be written");
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string stem = "." + target.filename().string() + ".saving-";

    static unsigned counter = 0;
    fs::path temporary;
    std::FILE* file = nullptr;
    const auto seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = folder / (stem + std::to_string((seed + ++counter) % 1000000007ULL));
        file = std::fopen(temporary.c_str(), "wbx");  // never reuses an existing file
    }
    if (!file) throw std::runtime_error("cannot create the file");

    const bool wrote = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!wrote || !flushed || !closed) {
        fs::remove(temporary, ec);
        throw std::runtime_error("cannot write the file");
    }
    if (existed) {
        // The replacement keeps the permissions of the file it replaces.
        const fs::file_status status = fs::status(target, ec);
        if (!ec) fs::permissions(temporary, status.permissions(), ec);
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw std::runtime_error("cannot replace the file");
    }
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

bool SaveScenario(bool askOverwrite) {
    Battlefield& m = basMap();
    UserInterface& ui = MainWindow();
    const std::string name = m.ScenarioFileName;
    ui.SetStatus("");
    ui.SetPointer(PointerShape::Busy);
    try {
        if (name.find_first_not_of(' ') == std::string::npos) throw std::runtime_error("no file name");
        fs::path target(name);
        std::error_code ec;
        const bool exists = fs::exists(fs::symlink_status(target, ec)) || fs::exists(target, ec);
        if (exists && askOverwrite) {
            const MessageAnswer answer = ui.ShowMessage("File Already Exists", "Overwrite file '" + name + "'?",
                                                        MessageIcon::Question, MessageButtons::YesNo);
            if (answer != MessageAnswer::Yes) {
                ui.SetPointer(PointerShape::Map);
                return false;
            }
        }
        // A link is saved through: the file it names is replaced, the link stays.
        if (fs::is_symlink(target, ec)) target = fs::weakly_canonical(target);
        WriteReplacing(target, ScenarioText());
    } catch (...) {
        ui.SetPointer(PointerShape::Map);
        ui.HideProgressBar();
        ui.ShowMessage("Save Unsuccessful", "Unable to save scenario as '" + name + "'.", MessageIcon::Exclamation,
                       MessageButtons::Ok);
        ui.SetStatus("");
        return false;
    }
    ui.SetCaption(std::string(ProgramName) + " [" + BareFileName(name) + "]");
    ui.HideProgressBar();
    ui.SetStatus("");
    ui.SetPointer(PointerShape::Map);
    ui.ShowMessage("Save Successful", "Scenario saved as '" + name + "'.", MessageIcon::Information,
                   MessageButtons::Ok);
    m.ScenarioModified = false;
    return true;
}

#include "ScenarioWriter.h"

#include "ParallelWork.h"
#include "UserInterface.h"
#include "basMap.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kLineEnd = "\r\n";
// Text passed on in pieces comes in pieces of at most about this size.
constexpr std::size_t kPiece = std::size_t{1} << 20;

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

void AppendNumber(std::string& text, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

// "terrain,X,Y," then the feature and the elevation ("+2", "-1", nothing for 0).
void AppendTerrainLine(std::string& text, std::int32_t X, std::int32_t Y, std::string_view feature, int elevation) {
    text += "terrain,";
    AppendNumber(text, X);
    text += ',';
    AppendNumber(text, Y);
    text += ',';
    text += feature;
    if (elevation > 0) text += '+';
    if (elevation != 0) AppendNumber(text, elevation);
    text += kLineEnd;
}

// Appends the terrain lines: every hex with terrain pictures at the place of
// its first picture (elevation changes aside), one line per picture that came
// from a feature, the elevation after the last; then the hexes that only
// stand higher or lower, in hex order.
void AppendTerrainLines(const Battlefield& m, UserInterface& ui, std::string& lines,
                        const std::function<void(std::string&)>& passOn) {
    const std::int32_t pictures = m.TerrainPictureCount();
    const std::int32_t hexes = m.HexCount();

    auto hexOf = [&](std::int32_t k) -> std::int32_t {
        if (m.TerrainPictures[static_cast<std::size_t>(k)].Layer == ElevationChange) return 0;
        const HexPosition& at = m.TerrainImageHexes[static_cast<std::size_t>(k)];
        if (at.Column < 0 || at.Column >= m.TotalWidth || at.Row < 0 || at.Row >= m.TotalHeight) return 0;
        return at.Row * m.TotalWidth + at.Column + 1;
    };

    // Most battlefields give each hex its pictures one after another (a
    // record's picture and its hill; elevation changes, which belong to no
    // hex here, come between or after them): each hex's pictures are then
    // a run of the list, read straight from it. Otherwise an index lists the
    // pictures of each hex in picture order: those of hex i are
    // byHex[first[i]] .. byHex[first[i + 1] - 1].
    std::vector<bool> seen(static_cast<std::size_t>(hexes) + 1, false);
    bool inRuns = true;
    for (std::int32_t k = 1, previous = 0; k <= pictures && inRuns; ++k) {
        const std::int32_t i = hexOf(k);
        if (i == 0 || i == previous) continue;
        if (seen[static_cast<std::size_t>(i)]) inRuns = false;
        seen[static_cast<std::size_t>(i)] = true;
        previous = i;
    }
    std::vector<std::uint32_t> first;
    std::vector<std::int32_t> byHex;
    if (!inRuns) {
        std::vector<bool>().swap(seen);
        first.assign(static_cast<std::size_t>(hexes) + 2, 0);
        // Counted into first[i], summed into the end of each hex's run, then
        // filled from the back, which leaves first[i] at the run's start.
        for (std::int32_t k = 1; k <= pictures; ++k) ++first[static_cast<std::size_t>(hexOf(k))];
        for (std::size_t i = 1; i < first.size(); ++i) first[i] += first[i - 1];
        byHex.resize(first.back());
        for (std::int32_t k = pictures; k >= 1; --k) byHex[--first[static_cast<std::size_t>(hexOf(k))]] = k;
    }
    auto hasPictures = [&](std::int32_t i) {
        if (inRuns) return static_cast<bool>(seen[static_cast<std::size_t>(i)]);
        return first[static_cast<std::size_t>(i) + 1] > first[static_cast<std::size_t>(i)];
    };
    // The lines of hex i from its pictures, given one by one by forEach
    // (elevation changes left out): one line per picture that came from a
    // feature, the elevation after the last; a hex with none gets one line of
    // its elevation. Its place is that of its first picture, k.
    auto hexLines = [&](std::string& out, std::int32_t i, std::int32_t k, const auto& forEach) {
        const HexPosition& at = m.TerrainImageHexes[static_cast<std::size_t>(k)];
        const std::int32_t X = at.Column + 1;
        const std::int32_t Y = at.Row + 1;
        const int elevation = m.Hexes[static_cast<std::size_t>(i)].Elevation;
        std::int32_t last = 0;  // the hex's last picture with a feature
        forEach([&](std::int32_t p) {
            if (m.TerrainPictures[static_cast<std::size_t>(p)].FeatureId != 0) last = p;
        });
        if (last == 0) {
            AppendTerrainLine(out, X, Y, {}, elevation);
            return;
        }
        forEach([&](std::int32_t p) {
            const TerrainPicture& picture = m.TerrainPictures[static_cast<std::size_t>(p)];
            if (picture.FeatureId != 0) AppendTerrainLine(out, X, Y, picture.Feature(), p == last ? elevation : 0);
        });
    };
    // The lines of the hexes whose first picture is one of pictures from .. to.
    auto pictureLines = [&](std::string& out, std::int32_t from, std::int32_t to) {
        if (inRuns) {
            // A run that began before from belongs to the text before.
            std::int32_t previous = 0;
            for (std::int32_t k = from - 1; k >= 1 && previous == 0; --k) previous = hexOf(k);
            for (std::int32_t k = from; k <= to; ++k) {
                const std::int32_t i = hexOf(k);
                if (i == 0 || i == previous) continue;
                previous = i;
                hexLines(out, i, k, [&](const auto& each) {
                    for (std::int32_t p = k; p <= pictures; ++p) {
                        const std::int32_t of = hexOf(p);
                        if (of == 0) continue;
                        if (of != i) break;
                        each(p);
                    }
                });
            }
            return;
        }
        for (std::int32_t k = from; k <= to; ++k) {
            const std::int32_t i = hexOf(k);
            // A hex is written at its first picture.
            if (i <= 0 || byHex[first[static_cast<std::size_t>(i)]] != k) continue;
            hexLines(out, i, k, [&](const auto& each) {
                for (std::uint32_t p = first[static_cast<std::size_t>(i)]; p < first[static_cast<std::size_t>(i) + 1]; ++p) {
                    each(byHex[p]);
                }
            });
        }
    };
    // The lines of hexes from .. to that only stand higher or lower.
    auto elevationLines = [&](std::string& out, std::int32_t from, std::int32_t to) {
        for (std::int32_t i = from; i <= to; ++i) {
            if (hasPictures(i)) continue;
            const int elevation = m.Hexes[static_cast<std::size_t>(i)].Elevation;
            if (elevation == 0) continue;
            const std::int32_t X = (i - 1) % m.TotalWidth + 1;
            const std::int32_t Y = (i - 1) / m.TotalWidth + 1;
            AppendTerrainLine(out, X, Y, {}, elevation);
        }
    };

    // The lines are made in runs of pictures and of hexes, several runs at a
    // time on worker threads, each into its own text; the texts are then
    // taken in order, so the lines come as one pass would write them.
    struct Run {
        bool Pictures;
        std::int32_t From, To;
    };
    constexpr std::int32_t kRun = 4096;
    std::vector<Run> runs;
    for (std::int32_t k = 1; k <= pictures; k += kRun) runs.push_back({true, k, std::min(pictures, k + kRun - 1)});
    for (std::int32_t i = 1; i <= hexes; i += 4 * kRun) runs.push_back({false, i, std::min(hexes, i + 4 * kRun - 1)});
    if (pictures >= 1) {
        ui.SetStatusText(UserText("Saving Map Terrain..."));
        ui.SetProgressBarMinAndMax(1, static_cast<float>(pictures));
    }
    // A rough size, so the text kept whole grows in few steps (pages never
    // written cost no memory, so the guess is generous).
    if (!passOn) lines.reserve(lines.size() + static_cast<std::size_t>(pictures) * 40 + 4096);
    // Runs are made on worker threads while this thread passes on each in
    // turn as soon as it is made (writing the file while later runs are made).
    RunJobsInOrder<std::string>(
        runs.size(), static_cast<std::size_t>(std::max(1, 2 * WorkerThreads())),
        [&](std::size_t j, std::string& out) {
            const Run& run = runs[j];
            out.clear();
            out.reserve(static_cast<std::size_t>(run.To - run.From + 1) * (run.Pictures ? 24 : 4));
            if (run.Pictures)
                pictureLines(out, run.From, run.To);
            else
                elevationLines(out, run.From, run.To);
        },
        [&](std::size_t j, std::string& text) {
            const Run& run = runs[j];
            // The bar stands one step per picture written beyond its start.
            if (run.Pictures) ui.SetProgressBarValue(static_cast<float>(1 + static_cast<std::int64_t>(run.To)));
            if (!passOn) {
                lines += text;
            } else if (!text.empty()) {
                // Passed on as it is, after what came before it.
                if (!lines.empty()) passOn(lines);
                passOn(text);
            }
        });
}

// The scenario text, passed on in pieces of at most about kPiece bytes when passOn
// is given (each piece once, then emptied), else kept whole in text.
void MakeScenarioText(const Battlefield& m, UserInterface& ui, std::string& text,
                      const std::function<void(std::string&)>& passOn) {

    ui.SetStatusText(UserText("Saving Map Header..."));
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

    // The terrain heading is taken back when no line follows it. The text
    // is passed on only after a terrain line, so the heading is still there
    // to take back when none came.
    const std::size_t beforeTerrain = text.size();
    AppendLine(text, "");
    AppendLine(text, "; terrain");
    const std::size_t headed = text.size();
    bool anyLine = false;
    std::function<void(std::string&)> terrainPiece;
    if (passOn) {
        terrainPiece = [&](std::string& piece) {
            anyLine = true;
            passOn(piece);
            piece.clear();
        };
    }
    AppendTerrainLines(m, ui, text, terrainPiece);
    if (!anyLine && text.size() == headed) text.resize(beforeTerrain);

    if (m.ObjectCount > 0) {
        ui.SetStatusText(UserText("Saving Map Objects..."));
        ui.SetProgressBarMinAndMax(1, static_cast<float>(m.ObjectCount));
        AppendLine(text, "");
        AppendLine(text, "; objects");
        for (std::int32_t k = 1; k <= m.ObjectCount; ++k) {
            // The count of objects written, passed on in batches.
            if (k % 4096 == 0 || k == m.ObjectCount) ui.SetProgressBarValue(static_cast<float>(1 + k));
            AppendLine(text, ObjectLine(m.Objects[static_cast<std::size_t>(k)]));
            if (passOn && text.size() >= kPiece) {
                passOn(text);
                text.clear();
            }
        }
    }
    if (passOn && !text.empty()) {
        passOn(text);
        text.clear();
    }
}

}  // namespace

std::string ObjectLine(const clsMapObject& object) {
    return "object," + std::to_string(object.X) + "," + std::to_string(object.Y) + "," +
           std::to_string(object.Facing) + "," + ObjectField(object.Name) + "," + object.ImageSet + "," +
           std::to_string(object.Color) + "," + ObjectField(object.TextAsSingleLine());
}

std::string ScenarioText(const Battlefield& m, UserInterface& ui) {
    std::string text;
    MakeScenarioText(m, ui, text, {});
    return text;
}

void WriteScenarioText(const Battlefield& m, UserInterface& ui,
                       const std::function<void(std::string_view piece)>& write) {
    std::string text;
    MakeScenarioText(m, ui, text, [&write](std::string& piece) { write(piece); });
}

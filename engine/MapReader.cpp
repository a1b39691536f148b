#include "MapReader.h"

#include "MapFormat.h"
#include "UserInterface.h"
#include "basFilenames.h"
#include "basMap.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

MapFileSource& Source() {
    static MapFileSource source;
    return source;
}

MapFileSource& FileSystemReader() {
    static MapFileSource reader;
    return reader;
}

const MapFileEntry& AreaFile(std::int32_t a) {
    const Battlefield& m = basMap();
    if (a < 1 || a >= static_cast<std::int32_t>(m.MapFiles.size())) throw LoadFailure("no map file for this area");
    return m.MapFiles[static_cast<std::size_t>(a)];
}

void CheckAreaNumber(std::int32_t a) {
    const Battlefield& m = basMap();
    if (a < 1 || a >= static_cast<std::int32_t>(m.AreaFieldOffset.size()) ||
        a >= static_cast<std::int32_t>(m.AreaFieldCount.size()) || a >= static_cast<std::int32_t>(m.AreaType.size())) {
        throw LoadFailure("area outside the battlefield's grid");
    }
}

bool StopLoad(const std::string& text) {
    MainWindow().ShowMessage("Error", text + "\r\n\r\nProcessing stopped.", MessageIcon::Exclamation,
                             MessageButtons::Ok);
    return false;
}

// The whole value of a header size, or nothing when the field is not numeric.
std::optional<std::int16_t> HeaderWhole(const std::string& field) {
    const auto value = MapNumber(field);
    if (!value) return std::nullopt;
    return WholeInt16(*value);
}

// Largest total size a file may declare: battlefields written back with their
// own sheet size may be far larger than one sheet.
constexpr std::int32_t kLargestSheet = 99;
constexpr std::int32_t kLargestTotal = 2500;

std::int32_t LargestTotal(std::int32_t total, const std::string& submapField) {
    const auto submap = MapNumber(submapField);
    if (!submap) return kLargestSheet;
    const double whole = RoundHalfEven(*submap);
    return whole >= 1 && whole <= total - 1 ? kLargestTotal : kLargestSheet;
}

}  // namespace

void SetMapFileSource(MapFileSource source) { Source() = std::move(source); }
MapFileSource CurrentMapFileSource() { return Source(); }
void SetFileSystemReader(MapFileSource reader) { FileSystemReader() = std::move(reader); }

std::optional<std::string> ReadWholeFile(const std::string& path) {
    return FileSystemReader() ? FileSystemReader()(path) : ReadWithStandardLibrary(path);
}

std::optional<std::string> ReadWithStandardLibrary(const std::string& path) {
    // Only a regular file is opened: a FIFO would wait for a writer for ever,
    // a device such as /dev/zero never ends.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > LargestMapFile) return std::nullopt;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string contents;
    contents.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    while (true) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        contents.append(buffer, got);
        if (contents.size() > LargestMapFile) return std::nullopt;  // grew while read
        if (got < sizeof buffer) break;
    }
    if (std::ferror(file.get())) return std::nullopt;
    return contents;
}

const std::string& AreaField(std::int32_t a, std::int32_t n) {
    static const std::string empty;
    const Battlefield& m = basMap();
    if (a < 1 || a >= static_cast<std::int32_t>(m.AreaFieldCount.size()) || n < 1 || n > m.AreaFieldCount[a]) {
        return empty;
    }
    const std::int64_t index = static_cast<std::int64_t>(m.AreaFieldOffset[a]) + n;
    if (index < 1 || index >= static_cast<std::int64_t>(m.MapFields.size())) return empty;
    return m.MapFields[static_cast<std::size_t>(index)];
}

std::string AreaName(std::int32_t a) { return BareFileName(AreaFile(a).FileName); }

void ReadMapFile(std::int32_t a) {
    Battlefield& m = basMap();
    UserInterface& ui = MainWindow();
    CheckAreaNumber(a);
    m.AreaFieldOffset[a] = m.MapFieldCount;
    m.AreaFieldCount[a] = 0;

    const std::string& path = AreaFile(a).FileName;
    const std::optional<std::string> contents = Source() ? Source()(path) : ReadWholeFile(path);
    if (!contents) throw LoadFailure("cannot read " + path);

    ui.SetProgressBarMinAndMax(1, static_cast<float>(contents->size()));
    std::int64_t charactersRead = 0;
    const std::size_t before = m.MapFields.size();
    ForEachMapLine(*contents, [&](std::string_view line, std::size_t rawLength) {
        charactersRead += static_cast<std::int64_t>(rawLength);
        ui.SetProgressBarValue(static_cast<float>(charactersRead));
        AppendLineFields(line, m.MapFields);
    });
    const std::size_t added = m.MapFields.size() - before;
    if (added > static_cast<std::size_t>(INT32_MAX - m.MapFieldCount)) throw LoadFailure("too many fields");
    m.MapFieldCount += static_cast<std::int32_t>(added);
    m.AreaFieldCount[a] = static_cast<std::int32_t>(added);
    ui.HideProgressBar();
}

bool CheckMapHeader(std::int32_t c, std::int32_t r) {
    Battlefield& m = basMap();
    const std::int32_t a = (r - 1) * m.MapAreasAcross + c;
    CheckAreaNumber(a);
    const std::string name = AreaName(a);
    auto field = [a](std::int32_t n) -> const std::string& { return AreaField(a, n); };

    if (m.AreaFieldCount[a] < 10) return StopLoad("Not enough information to generate a map in '" + name + "'.");

    const auto version = MapNumber(field(1));
    if (!version || SinglePrecision(*version) != 1.0f) {
        return StopLoad("Invalid version number '" + field(1) + "' in '" + name + "' map.");
    }

    // Totals are checked before the submap sizes, but the largest total
    // allowed depends on whether the file declares smaller submaps.
    const auto width = HeaderWhole(field(2));
    if (!width || *width < 1 || *width > LargestTotal(*width, field(4))) {
        return StopLoad("Invalid map width '" + field(2) + "' in '" + name + "' map.");
    }
    const auto height = HeaderWhole(field(3));
    if (!height || *height < 1 || *height > LargestTotal(*height, field(5))) {
        return StopLoad("Invalid map height '" + field(3) + "' in '" + name + "' map.");
    }
    const auto submapWidth = HeaderWhole(field(4));
    if (!submapWidth || *submapWidth < 0 || *submapWidth > kLargestSheet) {
        return StopLoad("Invalid submaps width '" + field(4) + "' in '" + name + "' map.");
    }
    const auto submapHeight = HeaderWhole(field(5));
    if (!submapHeight || *submapHeight < 0 || *submapHeight > kLargestSheet) {
        return StopLoad("Invalid submaps height '" + field(5) + "' in '" + name + "' map.");
    }

    m.AreaType[a] = LowerCaseAscii(field(6));
    m.AreaAcceptsAbove[a] = LowerCaseAscii(field(7));
    m.AreaAcceptsRight[a] = LowerCaseAscii(field(8));
    m.AreaAcceptsBelow[a] = LowerCaseAscii(field(9));
    m.AreaAcceptsLeft[a] = LowerCaseAscii(field(10));

    if (c > 1) {
        const std::int32_t b = a - 1;
        if (m.AreaAcceptsRight[b] != m.AreaType[a] || m.AreaAcceptsLeft[a] != m.AreaType[b]) {
            return StopLoad("'" + name + "' map may not be placed to the right of '" + AreaName(b) + "' map.");
        }
    }
    if (r > 1) {
        const std::int32_t u = a - m.MapAreasAcross;
        if (m.AreaAcceptsBelow[u] != m.AreaType[a] || m.AreaAcceptsAbove[a] != m.AreaType[u]) {
            return StopLoad("'" + name + "' map may not be placed below '" + AreaName(u) + "' map.");
        }
    }

    const std::int32_t W = *width, H = *height, SW = *submapWidth, SH = *submapHeight;
    if (SW < W && SW != 0) {
        m.TotalWidth = W;
        m.SubmapWidth = SW;
        m.ScenarioLoaded = true;
    } else if (W > m.SubmapWidth) {
        m.SubmapWidth = W;
    }
    if (SH < H && SH != 0) {
        m.TotalHeight = H;
        m.SubmapHeight = SH;
        m.ScenarioLoaded = true;
    } else if (H > m.SubmapHeight) {
        m.SubmapHeight = H;
    }
    return true;
}

#include "MapReader.h"

#include "MapFormat.h"
#include "ParallelWork.h"
#include "SystemReason.h"
#include "UserInterface.h"
#include "basFilenames.h"
#include "basMap.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

MapFileSource& FileSystemReader() {
    static MapFileSource reader;
    return reader;
}

const MapFileEntry& AreaFile(const Battlefield& m, std::int32_t a) {
    if (a < 1 || a >= static_cast<std::int32_t>(m.MapFiles.size())) throw LoadFailure("no map file for this area");
    return m.MapFiles[static_cast<std::size_t>(a)];
}

void CheckAreaNumber(const Battlefield& m, std::int32_t a) {
    if (a < 1 || a >= static_cast<std::int32_t>(m.AreaFieldOffset.size()) ||
        a >= static_cast<std::int32_t>(m.AreaFieldCount.size()) || a >= static_cast<std::int32_t>(m.AreaType.size())) {
        throw LoadFailure("area outside the battlefield's grid");
    }
}

bool StopLoad(UserInterface& ui, const UserText& text) {
    ui.ShowMessageText(UserText("Error"), UserText("%1\r\n\r\n%2", {text, UserText("Processing stopped.")}),
                       MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
}

// The whole value of a header size, or nothing when the field is not numeric.
std::optional<std::int16_t> HeaderWhole(std::string_view field) {
    const auto value = MapNumber(field);
    if (!value) return std::nullopt;
    return WholeInt16(*value);
}

// Largest total size a file may declare: battlefields written back with their
// own sheet size may be far larger than one sheet.
constexpr std::int32_t kLargestSheet = 99;
constexpr std::int32_t kLargestTotal = 2500;

std::int32_t LargestTotal(std::int32_t total, std::string_view submapField) {
    const auto submap = MapNumber(submapField);
    if (!submap) return kLargestSheet;
    const double whole = RoundHalfEven(*submap);
    return whole >= 1 && whole <= total - 1 ? kLargestTotal : kLargestSheet;
}

}  // namespace

void SetFileSystemReader(MapFileSource reader) { FileSystemReader() = std::move(reader); }

std::optional<std::string> ReadWholeFile(const std::string& path) {
    return FileSystemReader() ? FileSystemReader()(path) : ReadWithStandardLibrary(path);
}

UserText WhyUnreadable(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) return SystemReason(ec.value());
    switch (status.type()) {
        case fs::file_type::regular: break;
        case fs::file_type::directory: return UserText("a folder, not a file");
        case fs::file_type::fifo: return UserText("a FIFO, not a regular file");
        case fs::file_type::socket: return UserText("a socket, not a regular file");
        case fs::file_type::character:
        case fs::file_type::block: return UserText("a device, not a regular file");
        default: return UserText("not a regular file");
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return SystemReason(ec.value());
    if (size > LargestMapFile) return UserText("larger than %1 bytes", {std::to_string(LargestMapFile)});
    // A regular file that may not be opened says why (a plain open does not
    // wait on a regular file).
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return SystemReason(errno);
    return UserText("it could not be read to its end");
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

std::string_view AreaField(const Battlefield& m, std::int32_t a, std::int32_t n) {
    if (a < 1 || a >= static_cast<std::int32_t>(m.AreaFieldCount.size()) ||
        a >= static_cast<std::int32_t>(m.AreaTexts.size()) || n < 1 || n > m.AreaFieldCount[a]) {
        return {};
    }
    const MapFileText* file = m.AreaTexts[static_cast<std::size_t>(a)].get();
    if (!file || static_cast<std::size_t>(n) > file->FieldCount()) return {};
    return file->Field(static_cast<std::size_t>(n - 1));
}

std::string AreaName(const Battlefield& m, std::int32_t a) { return BareFileName(AreaFile(m, a).FileName); }

namespace {

// Counts the fields of a kept text (its first size bytes) line by line, as MapFieldWalk finds them
// (a line has one field per comma before any ";", and one more when it has
// a comma or a non-space there), with the checkpoint before every 64th. For
// a text kept as read, the progress is the characters of its lines, their
// ends (a CR and the LF after it) not counted.
void CountFieldsUpTo(MapFileText& file, std::size_t size, SplitFile& split, bool keptAsRead) {
    const char* const text = file.Text.data();
    std::size_t count = 0;
    std::size_t pos = file.FirstLine;
    file.Checkpoints.push_back(static_cast<std::uint32_t>(pos));
    split.AnyLine = split.AnyLine || pos < size;
    while (pos < size) {
        const std::size_t lineStart = pos;
        // One pass to the line's first ";" or CR: its commas, and whether
        // anything but spaces stands before it. Lines are short; a pass with
        // one look-up a byte costs less than several searches of each.
        std::size_t commas = 0;
        bool textBefore = false;
        std::size_t cut = pos;
        for (; cut < size; ++cut) {
            const FieldByte kind = kFieldBytes(text[cut]);
            if (kind == FieldByte::Stop) break;
            commas += kind == FieldByte::Comma;
            textBefore |= kind == FieldByte::Text;
        }
        std::size_t lineEnd = cut;
        if (cut < size && text[cut] == ';') {
            const void* cr = std::memchr(text + cut, '\r', size - cut);
            lineEnd = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text) : size;
        }
        const bool content = commas > 0 || textBefore;
        if (content) {
            const std::size_t fields = commas + 1;
            // The checkpoints that fall in this line: before its first field
            // the walk stands at the line, before any other after a comma.
            std::size_t field = 0;
            std::size_t at = lineStart;
            for (std::size_t next = file.Checkpoints.size() * MapFileText::CheckpointEvery; next < count + fields;
                 next += MapFileText::CheckpointEvery) {
                const std::size_t wanted = next - count;  // fields of the line before the checkpoint
                for (; field < wanted; ++at) {
                    if (text[at] == ',') ++field;
                }
                file.Checkpoints.push_back(static_cast<std::uint32_t>(at) | (wanted > 0 ? MapFileText::InsideLine : 0u));
            }
            count += fields;
        }
        if (keptAsRead) split.CharactersRead += static_cast<std::int64_t>(lineEnd - lineStart);
        pos = lineEnd;
        if (pos < size) {
            ++pos;                                     // the CR
            if (pos < size && text[pos] == '\n') ++pos;  // and its LF
        }
    }
    file.Fields = count;
}
void CountFields(MapFileText& file, SplitFile& split, bool keptAsRead) {
    CountFieldsUpTo(file, file.Text.size(), split, keptAsRead);
}

// Parts of a large file's text hold about this much each.
constexpr std::size_t kPart = std::size_t{1} << 20;

// Counts the fields of the kept text of file and, when it is large, cuts it
// into parts after line ends (a CR and the LF after it), each counted on its
// own: a field never runs over a line end, so the parts give the same fields.
void CutIntoParts(MapFileText& file, SplitFile& split, bool keptAsRead) {
    const std::string_view text = file.Text;
    std::vector<std::size_t> cuts;  // where each part after the first starts
    if (text.size() > 2 * kPart) {
        for (std::size_t pos = kPart; pos < text.size();) {
            const std::size_t cr = text.find('\r', pos);
            if (cr == std::string::npos) break;
            std::size_t cut = cr + 1;
            if (cut < text.size() && text[cut] == '\n') ++cut;
            if (text.size() - cut < kPart / 2) break;  // no small last part
            cuts.push_back(cut);
            pos = cut + kPart;
        }
    }
    // The parts after the first are counted on worker
    // threads, each with a progress of its own, added up after.
    std::vector<std::shared_ptr<MapFileText>> parts(cuts.size());
    std::vector<SplitFile> progress(cuts.size() + 1);
    RunJobs(cuts.size() + 1, [&](std::size_t k) {
        if (k == 0) {
            CountFieldsUpTo(file, cuts.empty() ? text.size() : cuts[0], progress[0], keptAsRead);
            return;
        }
        const std::size_t end = k < cuts.size() ? cuts[k] : text.size();
        auto part = std::make_shared<MapFileText>();
        part->Bytes = file.Bytes;
        part->Text = text.substr(cuts[k - 1], end - cuts[k - 1]);
        CountFields(*part, progress[k], keptAsRead);
        parts[k - 1] = std::move(part);
    });
    // Linked from the back, so each part's rest is there when it is linked.
    std::shared_ptr<const MapFileText> rest;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        (*part)->AllFields = (*part)->Fields + (rest ? rest->AllFields : 0);
        (*part)->Rest = std::move(rest);
        rest = std::move(*part);
    }
    for (const SplitFile& counted : progress) {
        split.CharactersRead += counted.CharactersRead;
        split.AnyLine = split.AnyLine || counted.AnyLine;
    }
    if (!cuts.empty()) file.Text = text.substr(0, cuts[0]);
    file.AllFields = file.Fields + (rest ? rest->AllFields : 0);
    file.Rest = std::move(rest);
}

// Splits a file's bytes into its kept text and fields. A file that is UTF-8
// throughout is kept as it is; otherwise the kept text is made of its lines as
// UTF-8, each ended by a CR. Touches nothing shared, so files can be split on
// several threads at once.
SplitFile SplitMapFile(std::string bytes) {
    SplitFile split;
    auto file = std::make_shared<MapFileText>();
    file->FileSize = bytes.size();
    const bool keptAsRead = IsValidUtf8(bytes);
    if (keptAsRead) {
        file->Bytes = std::make_shared<const std::string>(std::move(bytes));
        file->Text = *file->Bytes;
        if (file->Text.size() >= MapFileText::InsideLine) throw LoadFailure("file too large");
        file->FirstLine = file->Text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    } else {
        std::string text;
        text.reserve(bytes.size() + bytes.size() / 2);
        ForEachMapLine(bytes, [&](std::string_view line, std::size_t rawLength) {
            split.CharactersRead += static_cast<std::int64_t>(rawLength);
            text += line;
            text += '\r';
        });
        if (text.size() >= MapFileText::InsideLine) throw LoadFailure("file too large");
        file->Bytes = std::make_shared<const std::string>(std::move(text));
        file->Text = *file->Bytes;
    }
    CutIntoParts(*file, split, keptAsRead);
    split.File = std::move(file);
    return split;
}

// Shows the progress of reading a split file, as it stands at the end.
void ShowReadProgress(UserInterface& ui, const SplitFile& split) {
    ui.SetProgressBarMinAndMax(1, static_cast<float>(split.File->FileSize));
    if (split.AnyLine) ui.SetProgressBarValue(static_cast<float>(split.CharactersRead));
}

SplitFile ReadAndSplit(const MapFileSource& source, const std::string& path) {
    std::optional<std::string> contents = source ? source(path) : ReadWholeFile(path);
    if (!contents) throw UnreadableFile(path, WhyUnreadable(path));
    return SplitMapFile(std::move(*contents));
}

}  // namespace

void ReadMapFile(Battlefield& m, UserInterface& ui, std::int32_t a, MapFileReading* reading) {
    CheckAreaNumber(m, a);
    if (a >= static_cast<std::int32_t>(m.AreaTexts.size())) m.AreaTexts.resize(static_cast<std::size_t>(a) + 1);
    m.AreaFieldOffset[a] = m.MapFieldCount;
    m.AreaFieldCount[a] = 0;

    const std::string& path = AreaFile(m, a).FileName;
    // A file that an earlier area of the battlefield read is not read again.
    // A file still waiting among those read ahead was taken by no area yet.
    std::shared_ptr<const MapFileText> file;
    std::optional<FileReadAhead> taken;
    if (reading) {
        const auto found = reading->Ahead.find(path);
        if (found != reading->Ahead.end()) {
            taken = std::move(found->second);
            reading->Ahead.erase(found);
        }
    }
    if (taken) {
        if (taken->Failure) std::rethrow_exception(taken->Failure);
        if (!taken->Split) throw UnreadableFile(path, WhyUnreadable(path));
        ShowReadProgress(ui, *taken->Split);
        file = std::move(taken->Split->File);
    } else {
        for (std::int32_t b = 1; b < a && !file; ++b) {
            if (m.AreaTexts[static_cast<std::size_t>(b)] && AreaFile(m, b).FileName == path) {
                file = m.AreaTexts[static_cast<std::size_t>(b)];
            }
        }
        if (file) {
            ui.SetProgressBarMinAndMax(1, static_cast<float>(file->FileSize));
            if (file->FileSize > 0) ui.SetProgressBarValue(static_cast<float>(file->FileSize));
        } else {
            SplitFile split = ReadAndSplit(reading ? reading->Source : MapFileSource{}, path);
            ShowReadProgress(ui, split);
            file = std::move(split.File);
        }
    }
    const std::size_t added = file->FieldCount();
    if (added > static_cast<std::size_t>(INT32_MAX - m.MapFieldCount)) throw LoadFailure("too many fields");
    m.MapFieldCount += static_cast<std::int32_t>(added);
    m.AreaFieldCount[a] = static_cast<std::int32_t>(added);
    m.AreaTexts[static_cast<std::size_t>(a)] = std::move(file);
    ui.HideProgressBar();
}

void ReadMapFilesAhead(const Battlefield& m, MapFileReading& reading) {
    reading.Ahead.clear();
    // Files from memory come through a source that may not be safe on several threads.
    if (reading.Source) return;
    const std::int64_t areas = static_cast<std::int64_t>(m.MapAreasAcross) * m.MapAreasDown;
    std::vector<std::string> paths;
    std::unordered_set<std::string> seen;
    for (std::int64_t a = 1; a <= areas && a < static_cast<std::int64_t>(m.MapFiles.size()); ++a) {
        const std::string& path = m.MapFiles[static_cast<std::size_t>(a)].FileName;
        if (seen.insert(path).second) paths.push_back(path);
    }
    if (paths.size() < 2) return;
    std::vector<FileReadAhead> read(paths.size());
    RunJobs(paths.size(), [&](std::size_t k) {
        try {
            read[k].Split = ReadAndSplit({}, paths[k]);
        } catch (...) {
            read[k].Failure = std::current_exception();
        }
    });
    for (std::size_t k = 0; k < paths.size(); ++k) reading.Ahead.emplace(paths[k], std::move(read[k]));
}

void ReleaseMapFile(Battlefield& m, std::int32_t a) {
    if (a >= 1 && a < static_cast<std::int32_t>(m.AreaTexts.size())) m.AreaTexts[static_cast<std::size_t>(a)].reset();
}

bool CheckMapHeader(Battlefield& m, UserInterface& ui, std::int32_t c, std::int32_t r) {
    const std::int32_t a = (r - 1) * m.MapAreasAcross + c;
    CheckAreaNumber(m, a);
    const std::string name = AreaName(m, a);
    auto field = [&m, a](std::int32_t n) { return std::string(AreaField(m, a, n)); };

    if (m.AreaFieldCount[a] < 10)
        return StopLoad(ui, UserText("Not enough information to generate a map in '%1'.", {name}));

    const auto version = MapNumber(field(1));
    if (!version || SinglePrecision(*version) != 1.0f) {
        return StopLoad(ui, UserText("Invalid version number '%1' in '%2' map.", {field(1), name}));
    }

    // Totals are checked before the submap sizes, but the largest total
    // allowed depends on whether the file declares smaller submaps.
    const auto width = HeaderWhole(field(2));
    if (!width || *width < 1 || *width > LargestTotal(*width, field(4))) {
        return StopLoad(ui, UserText("Invalid map width '%1' in '%2' map.", {field(2), name}));
    }
    const auto height = HeaderWhole(field(3));
    if (!height || *height < 1 || *height > LargestTotal(*height, field(5))) {
        return StopLoad(ui, UserText("Invalid map height '%1' in '%2' map.", {field(3), name}));
    }
    const auto submapWidth = HeaderWhole(field(4));
    if (!submapWidth || *submapWidth < 0 || *submapWidth > kLargestSheet) {
        return StopLoad(ui, UserText("Invalid submaps width '%1' in '%2' map.", {field(4), name}));
    }
    const auto submapHeight = HeaderWhole(field(5));
    if (!submapHeight || *submapHeight < 0 || *submapHeight > kLargestSheet) {
        return StopLoad(ui, UserText("Invalid submaps height '%1' in '%2' map.", {field(5), name}));
    }

    m.AreaType[a] = LowerCaseAscii(field(6));
    m.AreaAcceptsAbove[a] = LowerCaseAscii(field(7));
    m.AreaAcceptsRight[a] = LowerCaseAscii(field(8));
    m.AreaAcceptsBelow[a] = LowerCaseAscii(field(9));
    m.AreaAcceptsLeft[a] = LowerCaseAscii(field(10));

    if (c > 1) {
        const std::int32_t b = a - 1;
        if (m.AreaAcceptsRight[b] != m.AreaType[a] || m.AreaAcceptsLeft[a] != m.AreaType[b]) {
            return StopLoad(ui,
                            UserText("'%1' map may not be placed to the right of '%2' map.", {name, AreaName(m, b)}));
        }
    }
    if (r > 1) {
        const std::int32_t u = a - m.MapAreasAcross;
        if (m.AreaAcceptsBelow[u] != m.AreaType[a] || m.AreaAcceptsAbove[a] != m.AreaType[u]) {
            return StopLoad(ui, UserText("'%1' map may not be placed below '%2' map.", {name, AreaName(m, u)}));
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

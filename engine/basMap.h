#pragma once
// The battlefield state: everything a battlefield is, handed to the load
// pipeline, the display and the window that work on it. Lists are numbered from 1;
// slot 0 of every list is an unused placeholder (the "template" element), so
// list.size() - 1 is the element count.
//
// Hex indexes are 32-bit: battlefields are bounded by memory only.

#include "HexTexts.h"
#include "TerrainCatalogue.h"
#include "clsMapObject.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct HexPosition {
    std::int32_t Column = 0;  // zero-based: X - 1
    std::int32_t Row = 0;     // zero-based: Y - 1
    bool operator==(const HexPosition&) const = default;
};

// What a hex is: its description for the status line ("Clear", "Heavy Woods,
// Elevation +2"), the feature text of its last terrain record ("heavywoods",
// "road25"), and its elevation. The texts are held as numbers of the shared
// text table (a few bytes a hex) and worked out when asked for.
class HexTerrain {
public:
    std::int16_t Elevation = 0;

    std::string Description() const;
    const std::string& Feature() const { return HexText(feature_); }
    HexTextId DescriptionId() const { return description_; }
    // True when the description is exactly the text of number text, without notes.
    bool DescribedAs(HexTextId text) const { return description_ == text && notes_ == 0; }
    HexTextId FeatureId() const { return feature_; }

    // A new description drops the elevation notes added so far.
    void SetDescription(std::string_view text) { SetDescription(HexTextNumber(text)); }
    void SetDescription(HexTextId text) {
        description_ = text;
        notes_ = 0;
    }
    void SetFeature(std::string_view text) { feature_ = HexTextNumber(text); }
    void SetFeature(HexTextId text) { feature_ = text; }
    // Appends ", Elevation " and the text to the description.
    void AddElevationToDescription(std::string_view elevation) { notes_ = AddElevationNote(notes_, elevation); }
    // The chain of elevation notes after the description, as AddElevationNote numbers it.
    ElevationNotes Notes() const { return notes_; }
    void SetNotes(ElevationNotes notes) { notes_ = notes; }

private:
    ElevationNotes notes_ = 0;
    HexTextId description_ = ClearHexText;
    HexTextId feature_ = 0;
};

// A map file as read: its text (as UTF-8, line by line), how many fields it
// has and, for every 64th field, where a walk over the fields stands before
// it. A field runs to the next ",", ";" or line end, less its spaces; a line
// whose text before any ";" is only spaces has none. Fields are found by
// walking the text, so the file costs little more than its text.
struct MapFileText {
    // The text, held in Bytes. A large file is kept in parts of about a
    // megabyte, each cut after a line end: each part's Text is its piece of
    // the file's one text, which all its parts share (never copied).
    std::shared_ptr<const std::string> Bytes;
    std::string_view Text;
    std::size_t Fields = 0;  // of this part
    // This part's text and fields, then the rest.
    std::shared_ptr<const MapFileText> Rest;
    std::size_t AllFields = 0;  // this part's and the rest's
    std::size_t FirstLine = 0;  // where the first line starts (after a byte-order mark)
    // Before field 64 k: where the walk resumes, with the top bit set when that
    // is inside a line (after a comma).
    std::vector<std::uint32_t> Checkpoints;
    std::size_t FileSize = 0;  // bytes in the file, for the progress of a second reading
    static constexpr std::size_t CheckpointEvery = 64;
    static constexpr std::uint32_t InsideLine = 0x80000000u;
    std::size_t FieldCount() const { return AllFields; }
    // Field k (from 0) of the whole file: found from the checkpoint before it.
    std::string_view Field(std::size_t k) const;
};

// A walk over the fields of a map file's text, one after another.
class MapFieldWalk {
public:
    // From the first field of text, whose first line starts at firstLine.
    MapFieldWalk(std::string_view text, std::size_t firstLine) : text_(text), pos_(firstLine) {}
    // Ready to give field k (below file.Fields) of the part file next.
    MapFieldWalk(const MapFileText& file, std::size_t k);
    // The next field; false at the end of the text.
    bool Next(std::string_view& field);
    // Where the walk stands, as a checkpoint keeps it.
    std::uint32_t Checkpoint() const {
        return static_cast<std::uint32_t>(pos_) | (inLine_ ? MapFileText::InsideLine : 0u);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool inLine_ = false;  // pos_ starts a piece after a comma
};

// What each byte is to a walk over fields: a space, a comma, the end of a
// line's fields (";" or CR), or part of a field.
enum class FieldByte : std::uint8_t { Text, Space, Comma, Stop };
inline constexpr struct FieldBytes {
    FieldByte Of[256] = {};
    constexpr FieldBytes() {
        Of[static_cast<unsigned char>(' ')] = FieldByte::Space;
        Of[static_cast<unsigned char>(',')] = FieldByte::Comma;
        Of[static_cast<unsigned char>(';')] = FieldByte::Stop;
        Of[static_cast<unsigned char>('\r')] = FieldByte::Stop;
    }
    FieldByte operator()(char ch) const { return Of[static_cast<unsigned char>(ch)]; }
} kFieldBytes;

// Inline: it is called for every field the decoder reads.
inline bool MapFieldWalk::Next(std::string_view& field) {
    const char* const text = text_.data();
    const std::size_t size = text_.size();
    while (true) {
        if (!inLine_ && pos_ >= size) return false;
        const bool content = inLine_;  // a comma came before in the line
        const std::size_t piece = pos_;
        std::size_t first = piece;
        while (first < size && text[first] == ' ') ++first;
        std::size_t end = first;
        // A field ends at a comma or a stop: one look-up a byte.
        while (end < size && static_cast<std::uint8_t>(kFieldBytes(text[end])) < static_cast<std::uint8_t>(FieldByte::Comma)) ++end;
        const bool started = first < end;  // the piece has a non-space
        std::size_t last = end;
        while (last > first && text[last - 1] == ' ') --last;
        if (end < size && text[end] == ',') {
            inLine_ = true;
            pos_ = end + 1;
            field = std::string_view(text + first, last - first);
            return true;
        }
        // The last piece of its line: the walk goes on at the next line.
        std::size_t next = end;
        if (next < size && text[next] == ';') {
            const void* lineEnd = std::memchr(text + next, '\r', size - next);
            next = lineEnd ? static_cast<std::size_t>(static_cast<const char*>(lineEnd) - text) : size;
        }
        if (next < size) {
            ++next;                                     // the CR
            if (next < size && text[next] == '\n') ++next;  // and its LF
        }
        pos_ = next;
        inLine_ = false;
        if (started || content) {
            field = std::string_view(text + first, last - first);
            return true;
        }
    }
}

struct MapFileEntry {
    std::string FileName;
    bool Flip = false;
    bool Mirror = false;
};

// A terrain picture on the map (element of imgHexTerrain). Its hex is the
// entry of TerrainImageHexes with the same number.
struct TerrainPicture {
    TerrainGroup Group = TerrainGroup::Water;
    std::int16_t Index = 0;      // picture index within its group
    std::int8_t Layer = LowPriority;  // TerrainLayer (the picture's Tag)
    // The feature text of the record that produced the picture ("road25",
    // "heavywoods"); empty for pictures that follow from another (a hill from
    // an elevation, the core under a life planet, elevation changes).
    HexTextId FeatureId = 0;
    const std::string& Feature() const { return HexText(FeatureId); }
};

// basID: one process-wide counter of object control ids.
std::int32_t NextUniqueId();

// The state the map keeps for an object's control (ctlObject(k)).
struct ObjectControl {
    std::int16_t Source = 0;      // index into the object catalogue
    std::int16_t Facing = 0;
    std::uint32_t MaskColor = ColorWhite;
    std::string ToolTipText;
    bool Enabled = true;
    std::int32_t UniqueId = 0;
};

// The template control (slot 0), with an id of its own.
inline ObjectControl TemplateObjectControl() {
    ObjectControl control;
    control.UniqueId = NextUniqueId();
    return control;
}

class UserInterface;

struct Battlefield {
    // Grid and sizes.
    std::int32_t MapAreasAcross = 1;
    std::int32_t MapAreasDown = 1;
    std::int32_t SubmapWidth = 0;
    std::int32_t SubmapHeight = 0;
    std::int32_t SubmapStride = 0;
    std::int32_t TotalWidth = 0;
    std::int32_t TotalHeight = 0;
    std::int32_t DisplayAreasAcross = 0;
    std::int32_t DisplayAreasDown = 0;

    // Map files, one per area in area order.
    std::vector<MapFileEntry> MapFiles{1};
    std::int32_t MapFileCount = 0;

    // Field store: the text of every area's file, with where each of its
    // fields lies in it; areas that name the same file share it. An area's
    // text is let go once the area is decoded. The counts stay.
    std::vector<std::shared_ptr<const MapFileText>> AreaTexts{1};
    std::int32_t MapFieldCount = 0;
    std::vector<std::int32_t> AreaFieldOffset{0};
    std::vector<std::int32_t> AreaFieldCount{0};

    // Area headers (lower-cased).
    std::vector<std::string> AreaType{1};
    std::vector<std::string> AreaAcceptsAbove{1};
    std::vector<std::string> AreaAcceptsRight{1};
    std::vector<std::string> AreaAcceptsBelow{1};
    std::vector<std::string> AreaAcceptsLeft{1};

    // Hexes 1 .. TotalWidth * TotalHeight.
    std::vector<HexTerrain> Hexes{1};

    // Terrain pictures and their hexes (same numbering).
    std::vector<TerrainPicture> TerrainPictures{1};
    std::vector<HexPosition> TerrainImageHexes{1};

    // Elevation labels: caption and hex (same numbering).
    std::vector<std::string> ElevationLabels{1};
    std::vector<HexPosition> ElevationLabelHexes{1};

    // Objects in stacking order (bottom first) and their controls.
    std::vector<clsMapObject> Objects{1};
    // Slot 0 is the template control; like every control it takes its id
    // when it is created, and it stays for the whole run.
    std::vector<ObjectControl> ObjectControls{TemplateObjectControl()};
    std::int32_t ObjectCount = 0;

    // Board colours (red + 256 green + 65536 blue).
    std::uint32_t BackgroundColor = 0;
    std::uint32_t LabelColor = 0;

    // Scenario bookkeeping.
    std::string ScenarioFileName;
    bool ScenarioModified = false;
    bool ScenarioLoaded = false;

    // Other state of the module.
    std::string LastDirectory;
    std::int32_t SelectedObject = 0;
    bool EditingObject = false;
    std::int32_t ZoomLevel = 8;
    std::int32_t ZoomHexSizes[12] = {};
    std::int32_t ZoomFontSizes[12] = {};
    std::string ZoomFontNames[12];

    // Counts.
    std::int32_t HexCount() const { return TotalWidth * TotalHeight; }
    std::int32_t TerrainPictureCount() const { return static_cast<std::int32_t>(TerrainPictures.size()) - 1; }
    std::int32_t ElevationLabelCount() const { return static_cast<std::int32_t>(ElevationLabels.size()) - 1; }
    std::int32_t HexIndex(std::int32_t X, std::int32_t Y) const { return (Y - 1) * TotalWidth + X; }
};

inline constexpr const char* ProgramName = "Skirmark Mapping System";
inline constexpr const char* ProgramVersion = "Beta 0.11.0";
inline constexpr const char* ProgramBuildDate = "December 30, 2001";

// Fills the per-zoom-level tables (hex sizes, font sizes, font names) of a
// battlefield.
void FillZoomTables(Battlefield& m);
// An empty battlefield with its zoom tables, as the program starts with: each
// document of the window and each command of the command line has its own.
Battlefield StartingBattlefield();

void AddMapFile(Battlefield& m, const std::string& FileName, bool Flip, bool Mirror);
void ClearMapFiles(Battlefield& m);
// Empties the battlefield (its grid of areas stays), reporting to ui.
void ResetBattlefield(Battlefield& m, UserInterface& ui);
// Sizes the battlefield from its sheets and makes its hexes, reporting to ui.
void SetUpBattlefield(Battlefield& m, UserInterface& ui);
// The label of hex (X, Y) as the map shows it: area letters, column, row.
std::string HexLabel(const Battlefield& m, std::int32_t X, std::int32_t Y);

// Appends a terrain picture for battlefield hex (X, Y); returns its number.
std::int32_t AddTerrainPicture(Battlefield& m, std::int32_t X, std::int32_t Y, TerrainGroup group, int index,
                               int layer, HexTextId feature = 0);
std::int32_t AddTerrainPicture(Battlefield& m, std::int32_t X, std::int32_t Y, TerrainGroup group, int index,
                               int layer, std::string_view feature);
// Appends an elevation label for hex (X, Y); returns its number.
std::int32_t AddElevationLabel(Battlefield& m, std::int32_t X, std::int32_t Y, const std::string& caption);

// Colour helpers.
inline constexpr std::uint32_t RGB(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) + 256u * static_cast<std::uint32_t>(g) + 65536u * static_cast<std::uint32_t>(b);
}

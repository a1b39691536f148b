#pragma once
// The map-sheet editor's tools that work on many hexes at once: the brush's
// footprint, fill, a selection of hexes, copies of hexes as text in the map
// file's own records (for the clipboard), pasting them, flipping and
// mirroring a selection as a flipped or mirrored sheet is placed, clearing it,
// and picking a hex's terrain as the tool. Each edit is worked out on a sheet
// it does not change and returned as the hexes it changes, before and after
// (ApplyHexChanges makes and takes back the change).

#include "HexSides.h"
#include "MapSheet.h"
#include "SheetTools.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int SmallestBrush = 1;
inline constexpr int LargestBrush = 5;

// The hexes a brush of `size` (SmallestBrush .. LargestBrush) covers around
// `centre` on a sheet of W x H hexes: every hex within size - 1 steps (size 2
// is 7 hexes, size 3 is 19), those off the sheet left out, row by row.
std::vector<HexCoord> BrushHexes(std::int32_t W, std::int32_t H, HexCoord centre, int size);

// A hex's terrain class for fill: the whole-hex terrain that names it (the
// last whole-hex part of its records), or "" for a hex without any.
std::string TerrainClass(const SheetHex& hex);

// The hexes a fill from `start` reaches: those connected to it through
// neighbours of its terrain class and elevation; with wholeSheet, every hex
// of its terrain class on the sheet, at any elevation. Row by row.
std::vector<HexCoord> FillHexes(const MapSheet& sheet, HexCoord start, bool wholeSheet);
// Those hexes painted with whole-hex terrain `keyword`.
std::vector<HexChange> FillChanges(const MapSheet& sheet, HexCoord start, const std::string& keyword, bool wholeSheet);

// A set of hexes of a W x H sheet, made of rectangles added and taken away.
class HexSelection {
public:
    HexSelection() = default;
    HexSelection(std::int32_t W, std::int32_t H);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    bool Contains(HexCoord hex) const;
    bool Empty() const { return count_ == 0; }
    std::size_t Count() const { return count_; }
    // The selected hexes, row by row.
    std::vector<HexCoord> Hexes() const;

    void Clear();
    void SelectAll();
    // The rectangle of hexes with corners a and b (columns and rows between
    // theirs, both included; what lies off the sheet left out) is added to
    // the selection or taken out of it.
    void AddRectangle(HexCoord a, HexCoord b);
    void RemoveRectangle(HexCoord a, HexCoord b);
    void Add(HexCoord hex);

private:
    void Mark(HexCoord a, HexCoord b, bool selected);
    std::size_t Offset(HexCoord hex) const;

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::uint8_t> selected_;
    std::size_t count_ = 0;
};

// Copied hexes: each with its place and records. Places keep the parity of
// their columns (odd columns stand half a hex higher), so the hexes stand to
// one another as they stood on the sheet.
struct ClipHex {
    HexCoord At;
    SheetHex Records;
    bool operator==(const ClipHex&) const = default;
};
struct HexClip {
    std::vector<ClipHex> Hexes;  // row by row
    std::string BoardType = "normal";
    // The rectangle the copy was taken from (the selection's, or the one
    // around the hexes of a text read): flips and mirrors turn the hexes
    // within it, and its corner (smallest column, smallest row) is the hex
    // that lands under the pointer when pasting.
    HexCoord First{1, 1};
    HexCoord Last{1, 1};
    bool operator==(const HexClip&) const = default;

    bool Empty() const { return Hexes.empty(); }
    HexCoord Corner() const { return First; }
};

// The selected hexes of the sheet, in the rectangle around them.
HexClip CopyHexes(const MapSheet& sheet, const HexSelection& selection);

// The copy as the text of a map sheet, which any reader of map files takes:
// a header whose size is the rectangle around the hexes, then the records of
// every copied hex, places counted from that rectangle's corner. A clear hex
// is written with the elevation +0, which a load reads as nothing, so that
// every copied hex has a record and a hex without one is not part of the copy.
// When the copy starts in an even column the text's first column stays empty,
// so that its columns keep their parity. CR LF line ends.
std::string ClipText(const HexClip& clip);

// Reads map records from outside text (the clipboard): a whole sheet with its
// header, or terrain records alone ("terrain,X,Y,FEATURE", as a text editor
// would copy some lines of a map file). Every hex with a record is part of the
// copy; records are read as a load reads them, and a faulty one is skipped
// with a problem naming it. Object records are skipped. Never throws; no
// copy (and a problem saying why) when the text holds no hex at all.
struct ClipReading {
    std::optional<HexClip> Clip;
    std::vector<std::string> Problems;  // the first few, in text order
    std::size_t ProblemCount = 0;       // all of them
};
ClipReading ReadClipText(std::string_view text);
// Text longer than this is not read.
inline constexpr std::size_t LargestClipText = 8u << 20;

// The copy flipped (top to bottom) and/or mirrored (left to right) within its
// rectangle, as a flipped or mirrored sheet is placed:
// rows reverse, the reversed row of an even column one less because even
// columns stand half a hex lower, and its first row's hex, which would fall
// off the rectangle, takes the last row; columns reverse, and when the
// rectangle has an even number of columns its last column, which has no
// column of its parity to go to, stays where it is. Roads, creeks, arrows and
// atmosphere edges name the reflected sides. Flipping or mirroring twice
// gives the copy back.
HexClip Turned(const HexClip& clip, bool flip, bool mirror);

// Pasting the copy with its corner at hex `at`: each copied hex takes its
// records to its place (moved as the corner moves, so the hexes stand to one
// another as in the copy; those off the sheet are left out). Where a pasted
// hex's road or creek meets a hex outside the paste across a side, the two
// are joined when either of them runs through that side and the other has a
// piece of that kind already (and the catalogue has the joined pieces).
std::vector<HexChange> PasteChanges(const MapSheet& sheet, const HexClip& clip, HexCoord at);
// The places the pasted hexes take, in the copy's order.
std::vector<HexCoord> PastedPlaces(const HexClip& clip, HexCoord at, std::int32_t W, std::int32_t H);

// Every selected hex cleared of its terrain and elevation.
std::vector<HexChange> DeleteChanges(const MapSheet& sheet, const HexSelection& selection);

// The selected hexes flipped and/or mirrored in place (as Turned does within
// the rectangle around them), joined at the edges as a paste is. The
// selection is moved to where its hexes went.
std::vector<HexChange> TurnSelectionChanges(const MapSheet& sheet, HexSelection& selection, bool flip, bool mirror);

// The tool (with its settings) that paints a hex's terrain: its whole-hex
// terrain, else its gravity-well arrow, atmosphere, road or creek, else the
// elevation tool for a raised or lowered clear hex, else the eraser.
SheetTool PickTool(const SheetHex& hex);

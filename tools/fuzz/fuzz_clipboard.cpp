// libFuzzer target over the map-sheet editor's copies: clipboard text read as
// map records, written again, flipped and mirrored, and pasted onto a sheet.
// After each step what the editor promises is checked:
//   - reading never fails hard; a copy holds only hexes of 1 to 99 and records
//     a load can show, and at most ten problems are kept of all those counted;
//   - a copy written as text reads back without a problem as the same hexes,
//     standing to one another as before;
//   - flipping or mirroring a copy twice gives it back;
//   - a paste changes only hexes of the sheet, into records a load can show,
//     and taking its changes back leaves the sheet as it was.
//
// Input: byte 0 chooses flip (bit 0) and mirror (bit 1); bytes 1 and 2 the
// hex the copy is pasted at (a 15 x 17 sheet, a little beyond its edges too);
// the rest is the clipboard text.
#include "FuzzSupport.h"

#include "MapSheet.h"
#include "SheetEdits.h"

#include <cstdint>
#include <string_view>

namespace {

bool Showable(const SheetHex& hex, HexCoord at) {
    if (hex.Elevation < LowestElevation || hex.Elevation > HighestElevation) return false;
    for (const std::string& feature : hex.Features) {
        if (!PictureOfFeature(feature, at.X, at.Y, false)) return false;
    }
    return true;
}

void CheckClip(const HexClip& clip) {
    Require(!clip.Empty(), "a copy holds a hex");
    for (const ClipHex& hex : clip.Hexes) {
        Require(hex.At.X >= 1 && hex.At.X <= LargestSheetSize && hex.At.Y >= 1 && hex.At.Y <= LargestSheetSize,
                "copied hexes lie on a sheet");
        Require(Showable(hex.Records, hex.At), "copied records can be shown");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const bool flip = data[0] & 1, mirror = data[0] & 2;
    const HexCoord at{static_cast<std::int32_t>(data[1] % 20) - 2, static_cast<std::int32_t>(data[2] % 22) - 2};
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    const ClipReading read = ReadClipText(text);
    Require(read.Problems.size() <= 10 && read.ProblemCount >= read.Problems.size(), "problems counted");
    Require(read.Clip || !read.Problems.empty(), "no copy says why");
    if (!read.Clip) return 0;
    const HexClip& clip = *read.Clip;
    CheckClip(clip);

    const ClipReading again = ReadClipText(ClipText(clip));
    Require(again.Clip && again.Problems.empty(), "a written copy reads back");
    Require(again.Clip->Hexes.size() == clip.Hexes.size(), "the same hexes come back");
    for (std::size_t k = 0; k < clip.Hexes.size(); ++k) {
        Require(again.Clip->Hexes[k].Records == clip.Hexes[k].Records, "the same records come back");
        Require(Translated(again.Clip->Hexes[k].At, again.Clip->Corner(), clip.Corner()) == clip.Hexes[k].At,
                "the hexes stand as before");
    }

    const HexClip turned = Turned(clip, flip, mirror);
    CheckClip(turned);
    Require(turned.First == clip.First && turned.Last == clip.Last, "a turned copy keeps its rectangle");
    Require(Turned(turned, flip, mirror) == clip, "turning twice gives the copy back");

    MapSheet sheet = EmptySheet(15, 17, "normal");
    sheet.At(8, 9) = SheetHex{{"road14"}, 0};
    sheet.At(3, 3) = SheetHex{{"creek25", "heavywoods"}, 2};
    const MapSheet before = sheet;
    const std::vector<HexChange> changes = PasteChanges(sheet, turned, at);
    for (const HexChange& change : changes) {
        Require(sheet.Contains(change.Hex.X, change.Hex.Y), "a paste stays on the sheet");
        Require(change.Before == sheet.At(change.Hex.X, change.Hex.Y), "a change starts from the sheet");
        Require(Showable(change.After, change.Hex), "pasted records can be shown");
    }
    for (const HexChange& change : changes) sheet.At(change.Hex.X, change.Hex.Y) = change.After;
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) sheet.At(it->Hex.X, it->Hex.Y) = it->Before;
    Require(sheet.Hexes == before.Hexes, "a paste is taken back");
    return 0;
}

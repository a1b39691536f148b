/*
 * Works out multi-hex edits on a map sheet without changing it. An edit first settles which hexes
 * it touches, from a brush, a fill, a HexSelection or a HexClip, then sets their new records in a
 * PendingHexes, whose Changes gives the before and after lists. Pasting and turning in place both
 * go through PlaceHexes, which also joins roads and creeks with the surrounding hexes. Clipboard
 * text is written by ClipText and read back by ClipReader, which collects problems and carries on
 * after a faulty record. Columns and rows count from 1, and moves keep the parity of columns
 * because even ones stand half a hex lower.
 */
#include "SheetEdits.h"

#include "MapFormat.h"
#include "SideRemaps.h"
#include "TerrainKeywords.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

// A strict order by row, then column. Places within one clip or fill are distinct, so sorting with
// it gives one definite result even though std::sort is not stable.
bool RowByRow(HexCoord a, HexCoord b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; }

// The clip's rectangle: the one around its hexes.
void FitRectangle(HexClip& clip) {
    // An empty clip keeps the rectangle it came with; there is no hex to measure from.
    if (clip.Hexes.empty()) return;
    // Starts from a real hex rather than the default (1,1), which would otherwise hold the
    // smallest corner at (1,1) for every copy. Hexes at (4,7) and (6,5) give First (4,5) and Last
    // (6,7), a corner where no hex need stand.
    clip.First = clip.Last = clip.Hexes.front().At;
    for (const ClipHex& hex : clip.Hexes) {
        clip.First.X = std::min(clip.First.X, hex.At.X);
        clip.First.Y = std::min(clip.First.Y, hex.At.Y);
        clip.Last.X = std::max(clip.Last.X, hex.At.X);
        clip.Last.Y = std::max(clip.Last.Y, hex.At.Y);
    }
}

// Guards the row-by-row offsets used below, which subtract 1 from X and Y and have no range check
// of their own.
bool OnSheet(std::int32_t W, std::int32_t H, HexCoord hex) {
    return hex.X >= 1 && hex.X <= W && hex.Y >= 1 && hex.Y <= H;
}

// The new records of some hexes of a sheet that is itself left alone: what
// each edit reads is the sheet with the records set so far.
class PendingHexes {
public:
    // Keeps a reference to the sheet, so the sheet must outlive this object and stay unchanged
    // while edits are collected. Negative sizes count as 0 here to keep them from turning into
    // huge unsigned products.
    explicit PendingHexes(const MapSheet& sheet)
        : sheet_(sheet),
          slots_(static_cast<std::size_t>(std::max(sheet.Width, 0)) * static_cast<std::size_t>(std::max(sheet.Height, 0)),
                 0) {}

    // Gives the pending records if the hex was set, else those of the sheet. The reference may
    // point into changes_, so a later Set can overwrite what it refers to or, when the vector
    // grows, leave it dangling.
    const SheetHex& Get(HexCoord hex) const {
        const std::size_t slot = slots_[Offset(hex)];
        return slot ? changes_[slot - 1].After : sheet_.At(hex.X, hex.Y);
    }
    // Takes the records by value, so a caller may pass something that lives in changes_ itself,
    // even when the push below moves the storage.
    void Set(HexCoord hex, SheetHex records) {
        std::size_t& slot = slots_[Offset(hex)];
        if (!slot) {
            // Before is taken from the sheet on the first Set only. Later ones replace After
            // alone, so a hex that is cleared and then filled still yields one change from its
            // original records to its final ones.
            changes_.push_back(HexChange{hex, sheet_.At(hex.X, hex.Y), {}});
            // The size after the push is the new place plus 1: the first hex set gets slot 1 and
            // is found at changes_[0], which leaves 0 free to mean unset.
            slot = changes_.size();
        }
        changes_[slot - 1].After = std::move(records);
    }
    // The hexes whose records differ from the sheet's, in the order first set.
    std::vector<HexChange> Changes() && {
        // Drops hexes that were set back to what they held, so an edit without effect returns an
        // empty list. The erasure shifts places and makes slots_ stale, and the list is then moved
        // out, hence the call on an rvalue only: nothing may be read or set afterwards.
        changes_.erase(std::remove_if(changes_.begin(), changes_.end(),
                                      [](const HexChange& change) { return change.Before == change.After; }),
                       changes_.end());
        return std::move(changes_);
    }

private:
    std::size_t Offset(HexCoord hex) const {
        return static_cast<std::size_t>(hex.Y - 1) * static_cast<std::size_t>(sheet_.Width) +
               static_cast<std::size_t>(hex.X - 1);
    }

    const MapSheet& sheet_;
    std::vector<std::size_t> slots_;  // 1 + the hex's place in changes_, 0 when unset
    std::vector<HexChange> changes_;
};

// Sets the records of hexes at their places, then joins their roads and
// creeks with those of the hexes around them that were not placed.
void PlaceHexes(PendingHexes& pending, const MapSheet& sheet, const std::vector<ClipHex>& placed) {
    std::vector<std::uint8_t> isPlaced(
        static_cast<std::size_t>(sheet.Width) * static_cast<std::size_t>(sheet.Height), 0);
    auto offset = [&](HexCoord hex) {
        return static_cast<std::size_t>(hex.Y - 1) * static_cast<std::size_t>(sheet.Width) +
               static_cast<std::size_t>(hex.X - 1);
    };
    // All records go in before any joining. The second pass needs the complete isPlaced table to
    // tell the edge of the placed area from its inside, and must not have a join overwritten by a
    // later placement.
    for (const ClipHex& hex : placed) {
        pending.Set(hex.At, hex.Records);
        isPlaced[offset(hex.At)] = 1;
    }
    for (const ClipHex& hex : placed) {
        for (Side side : AllSides) {
            const std::optional<HexCoord> next = Neighbour(sheet.Width, sheet.Height, hex.At.X, hex.At.Y, side);
            // Two placed neighbours are left as they were copied; only sides that face an unplaced
            // hex on the sheet are joined.
            if (!next || isPlaced[offset(*next)]) continue;
            for (FeatureKind kind : {FeatureKind::Road, FeatureKind::Creek}) {
                // Fetched anew for each kind, because a join made for roads replaces the records
                // that the creek step must build on, and may move them in memory.
                const SheetHex& inside = pending.Get(hex.At);
                const SheetHex& outside = pending.Get(*next);
                const std::string insideSides = JoinedSides(inside, kind);
                const std::string outsideSides = JoinedSides(outside, kind);
                const bool insideRuns = insideSides.find(SideChar(side)) != std::string::npos;
                const bool outsideRuns = outsideSides.find(SideChar(Opposite(side))) != std::string::npos;
                // Joins when exactly one of the two runs through the shared side and the other has
                // sides of that kind elsewhere. If a pasted road leads east and the eastern
                // neighbour has a road that does not reach back, they join; if that neighbour has
                // no road at all, the pasted road simply ends at the border.
                const bool join = (insideRuns && !outsideRuns && !outsideSides.empty()) ||
                                  (outsideRuns && !insideRuns && !insideSides.empty());
                if (!join) continue;
                const JoinResult joined = JoinAcross(inside, outside, kind, side);
                if (!joined.Joined) continue;
                pending.Set(hex.At, joined.From);
                pending.Set(*next, joined.To);
            }
        }
    }
}

// The copied hexes at their places with the copy's corner at `at`, those
// that land on the sheet.
std::vector<ClipHex> Placed(const HexClip& clip, HexCoord at, std::int32_t W, std::int32_t H) {
    std::vector<ClipHex> placed;
    if (clip.Empty()) return placed;
    const HexCoord corner = clip.Corner();
    for (const ClipHex& hex : clip.Hexes) {
        // The clip's corner goes to `at` and the other hexes move with it. The sheet test comes
        // after the move, because a copy taken well inside a sheet can still hang over the edge
        // where it lands.
        const HexCoord to = Translated(hex.At, corner, at);
        if (OnSheet(W, H, to)) placed.push_back(ClipHex{to, hex.Records});
    }
    return placed;
}

// A terrain part in the words a sheet holds it ("road25", "arrow12red3"),
// read as a load reads it: keywords in any letter case, tags that the
// catalogue has. Nothing when a load could not show it.
std::optional<std::string> CanonicalFeature(std::string_view part) {
    for (const WholeHexTerrain& kind : kWholeHexTerrain) {
        if (EqualsNoCase(part, kind.Keyword)) return std::string(kind.Keyword);
    }
    for (const TaggedTerrain& kind : kTaggedTerrain) {
        // The first keyword that begins the part decides: if its tag is not in the catalogue the
        // part is refused, and no later keyword is tried. The order of kTaggedTerrain would
        // therefore matter if one keyword began another.
        if (!StartsWithNoCase(part, kind.Keyword)) continue;
        std::string tag(part.substr(kind.Keyword.size()));
        if (kind.LowerCaseTag) tag = LowerCaseAscii(tag);
        const int picture = FindPictureByTag(kind.Group, tag);
        if (picture < 0) return std::nullopt;
        // Built from the catalogue's own keyword and tag, not from the input, so "ROAD25" and
        // "road25" become the same string and compare equal in later edits.
        return std::string(kind.Keyword) + GroupInfo(kind.Group).Pictures[static_cast<std::size_t>(picture)].Tag;
    }
    return std::nullopt;
}

// Reads the fields of clipboard text one record at a time.
class ClipReader {
public:
    explicit ClipReader(ClipReading& reading) : reading_(reading) {}

    void Read(std::string_view text) {
        if (text.size() > LargestClipText) {
            Problem("The text is too long for map hexes (more than " + std::to_string(LargestClipText >> 20) +
                    " MB).");
            return;
        }
        // Text from other programs ends its lines with LF alone.
        std::string bytes;
        bytes.reserve(text.size());
        // Brings all line ends to a single CR: the CR of a CR LF pair is dropped and LF becomes
        // CR, so "a", CR LF, "b", LF, "c" turns into three lines parted by CR. Dropping the CR
        // keeps a pair from counting as two line ends.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
            bytes += text[i] == '\n' ? '\r' : text[i];
        }
        ForEachMapLine(bytes, [&](std::string_view line, std::size_t) { AppendLineFields(line, fields_); });
        if (fields_.empty()) {
            Problem("The text holds no map records.");
            return;
        }
        // Text that opens with a record word has no header; the bounds then stay at
        // LargestSheetSize and the board type at "normal". Anything else must be a valid header,
        // or reading ends without a clip.
        if (!IsRecordWord(fields_[0]) && !ReadHeader()) return;
        while (at_ < fields_.size()) ReadRecord();
        if (objects_ > 0)
            Problem(std::to_string(objects_) + (objects_ == 1 ? " object record" : " object records") +
                    " skipped: only terrain is pasted.");
        if (hexes_.empty()) {
            Problem("The text holds no terrain records.");
            return;
        }
        HexClip clip;
        clip.BoardType = boardType_;
        clip.Hexes = std::move(hexes_);
        // Records may come in any order, while a HexClip holds its hexes row by row. HexAt has
        // already merged records of the same place, so no duplicates remain.
        std::sort(clip.Hexes.begin(), clip.Hexes.end(),
                  [](const ClipHex& a, const ClipHex& b) { return RowByRow(a.At, b.At); });
        FitRectangle(clip);
        reading_.Clip = std::move(clip);
    }

private:
    static bool IsRecordWord(std::string_view field) {
        return EqualsNoCase(field, "terrain") || EqualsNoCase(field, "object");
    }

    void Problem(std::string text) {
        // Counts every problem but keeps only the first ten texts, so badly damaged text cannot
        // pile up messages while the total stays right.
        ++reading_.ProblemCount;
        if (reading_.Problems.size() < 10) reading_.Problems.push_back(std::move(text));
    }

    // A whole number from low to high, or nothing.
    static std::optional<std::int32_t> Whole(std::string_view field, std::int32_t low, std::int32_t high) {
        const std::optional<double> number = MapNumber(field);
        if (!number) return std::nullopt;
        // Rounds before the range test, ties going to the even number: with low 1, the field 1.5
        // gives 2, while 0.5 gives 0 and is refused.
        const double whole = RoundHalfEven(*number);
        // Written as a negated "inside" test so that a NaN, which fails both comparisons, is
        // refused as well. It has to precede the cast, as converting a double beyond the int32
        // range is undefined.
        if (!(whole >= low && whole <= high)) return std::nullopt;
        return static_cast<std::int32_t>(whole);
    }

    bool ReadHeader() {
        const std::optional<double> version = MapNumber(fields_[0]);
        if (!version) {
            Problem("The text is not map records: it starts with '" + fields_[0].substr(0, 40) + "'.");
            return false;
        }
        // Checked before the fields from 1 on are read; a header has ten fields, and the records
        // start right after them at index 10.
        if (fields_.size() < 10) {
            Problem("The map header is cut short.");
            return false;
        }
        const std::optional<std::int32_t> width = Whole(fields_[1], 1, LargestSheetSize);
        const std::optional<std::int32_t> height = Whole(fields_[2], 1, LargestSheetSize);
        if (*version != 1.0 || !width || !height) {
            Problem("The map header is not of a map sheet (version 1.0, 1 to " + std::to_string(LargestSheetSize) +
                    " hexes across and down).");
            return false;
        }
        // The header's size becomes the bound for the coordinates in ReadRecord, so a record
        // outside its own sheet is reported and skipped.
        width_ = *width;
        height_ = *height;
        boardType_ = fields_[5];
        at_ = 10;
        return true;
    }

    // Moves at_ forward by at least one field on every path and never past the end, which is what
    // lets the loop in Read finish.
    void ReadRecord() {
        const std::string& word = fields_[at_];
        if (EqualsNoCase(word, "object")) {
            ++objects_;
            // An object record takes 8 fields; one cut off by the end of the text takes what is
            // left.
            at_ += std::min<std::size_t>(8, fields_.size() - at_);
            return;
        }
        if (!EqualsNoCase(word, "terrain")) {
            Problem("Unknown record '" + UpperCaseText(word.substr(0, 40)) + "' skipped.");
            // Steps over one field only, so reading picks up again at the next record word. Each
            // stray field on the way counts as a problem of its own.
            ++at_;
            return;
        }
        if (fields_.size() - at_ < 4) {
            Problem("The last terrain record is cut short.");
            at_ = fields_.size();
            return;
        }
        const std::string& xField = fields_[at_ + 1];
        const std::string& yField = fields_[at_ + 2];
        const std::string& feature = fields_[at_ + 3];
        // Moves on before the values are checked, so a record refused below costs only itself and
        // the next one is read from its start.
        at_ += 4;
        const std::optional<std::int32_t> X = Whole(xField, 1, width_);
        const std::optional<std::int32_t> Y = Whole(yField, 1, height_);
        if (!X || !Y) {
            Problem("Invalid coordinates (" + xField.substr(0, 20) + "," + yField.substr(0, 20) + ") skipped.");
            return;
        }
        const std::string where = " at (" + std::to_string(*X) + "," + std::to_string(*Y) + ")";
        // The feature splits at its first "+", or else at its first "-", as a load splits it.
        std::size_t sign = feature.find('+');
        if (sign == std::string::npos) sign = feature.find('-');
        const std::string_view terrainPart = std::string_view(feature).substr(0, sign);
        const std::string_view elevationPart =
            sign == std::string::npos ? std::string_view{} : std::string_view(feature).substr(sign);
        std::optional<std::string> part;
        if (!terrainPart.empty()) {
            part = CanonicalFeature(terrainPart);
            if (!part) {
                Problem("Invalid terrain feature '" + UpperCaseText(terrainPart.substr(0, 40)) + "'" + where +
                        " skipped.");
                return;
            }
        }
        int elevation = 0;
        if (!elevationPart.empty() && elevationPart != "+0" && elevationPart != "-0") {
            // An elevation is a sign and one digit from 1 to 9, so "+12" is refused. The return
            // also drops the terrain part of the same record, even if that part was good.
            if (elevationPart.size() != 2 || elevationPart[1] < '1' || elevationPart[1] > '9') {
                Problem("Invalid elevation '" + std::string(elevationPart.substr(0, 20)) + "'" + where + " skipped.");
                return;
            }
            elevation = elevationPart[0] == '+' ? elevationPart[1] - '0' : -(elevationPart[1] - '0');
        }
        // Reached only once both parts have passed, so a faulty record never adds a hex. A valid
        // one adds its hex even with nothing to store: "terrain,3,4,+0" puts a clear hex at (3,4)
        // into the copy.
        ClipHex& hex = HexAt({*X, *Y});
        if (part) hex.Records.Features.push_back(std::move(*part));
        // Features of several records for one hex add up in text order, while the last elevation
        // other than zero wins; a later "+0" does not reset it.
        if (elevation != 0) hex.Records.Elevation = static_cast<std::int8_t>(elevation);
    }

    // Finds or creates the hex for a place that Whole has already bounded. The reference holds
    // until the next new hex, which may make hexes_ grow and move.
    ClipHex& HexAt(HexCoord at) {
        const std::size_t offset =
            static_cast<std::size_t>(at.Y - 1) * static_cast<std::size_t>(LargestSheetSize) + static_cast<std::size_t>(at.X - 1);
        // The table is set up at the first valid record, for the largest sheet, so its row stride
        // does not depend on whether a header was read.
        if (slots_.empty()) slots_.assign(static_cast<std::size_t>(LargestSheetSize) * LargestSheetSize, 0);
        std::size_t& slot = slots_[offset];
        if (!slot) {
            hexes_.push_back(ClipHex{at, {}});
            slot = hexes_.size();
        }
        return hexes_[slot - 1];
    }

    ClipReading& reading_;
    std::vector<std::string> fields_;
    std::size_t at_ = 0;
    std::int32_t width_ = LargestSheetSize;
    std::int32_t height_ = LargestSheetSize;
    std::string boardType_ = "normal";
    std::vector<ClipHex> hexes_;
    std::vector<std::size_t> slots_;  // 1 + a hex's place in hexes_, by place
    std::size_t objects_ = 0;
};

// Only the tag names sides, so the keyword is kept and the tag remapped. Whole-hex terrain and
// parts that are not recognised come back unchanged.
std::string RemappedFeature(const std::string& feature, bool flip, bool mirror) {
    const FeatureParts parts = SplitFeature(feature);
    switch (parts.Kind) {
        case FeatureKind::Road:
        case FeatureKind::Creek:
        case FeatureKind::Arrow:
        case FeatureKind::Atmosphere: return parts.Keyword + RemapDirections(parts.Tag, flip, mirror);
        case FeatureKind::Whole:
        case FeatureKind::Unknown: break;
    }
    return feature;
}

}  // namespace

std::vector<HexCoord> BrushHexes(std::int32_t W, std::int32_t H, HexCoord centre, int size) {
    // Sizes outside the allowed range are clamped, so size 0 acts as 1 and covers just the centre.
    const std::int32_t reach = std::clamp(size, SmallestBrush, LargestBrush) - 1;
    std::vector<HexCoord> hexes;
    // A column holds the hexes within `reach` of the centre in at most
    // 2 * reach + 1 rows, one more above or below for the half hex it stands apart.
    for (std::int32_t Y = std::max(1, centre.Y - reach - 1); Y <= std::min(H, centre.Y + reach + 1); ++Y) {
        for (std::int32_t X = std::max(1, centre.X - reach); X <= std::min(W, centre.X + reach); ++X) {
            if (HexDistance(centre, {X, Y}) <= reach) hexes.push_back({X, Y});
        }
    }
    return hexes;
}

std::string TerrainClass(const SheetHex& hex) {
    // Searches from the back because the last whole-hex part names the hex; parts such as roads
    // that stand after it are passed over.
    for (auto it = hex.Features.rbegin(); it != hex.Features.rend(); ++it) {
        if (SplitFeature(*it).Kind == FeatureKind::Whole) return *it;
    }
    return {};
}

std::vector<HexCoord> FillHexes(const MapSheet& sheet, HexCoord start, bool wholeSheet) {
    std::vector<HexCoord> hexes;
    if (!sheet.Contains(start.X, start.Y)) return hexes;
    const SheetHex& first = sheet.At(start.X, start.Y);
    const std::string terrainClass = TerrainClass(first);
    if (wholeSheet) {
        for (std::int32_t Y = 1; Y <= sheet.Height; ++Y) {
            for (std::int32_t X = 1; X <= sheet.Width; ++X) {
                if (TerrainClass(sheet.At(X, Y)) == terrainClass) hexes.push_back({X, Y});
            }
        }
        return hexes;
    }
    // Compares with the start hex, not with the hex the fill came from, so a fill cannot creep up
    // a slope one elevation step at a time.
    auto alike = [&](HexCoord hex) {
        const SheetHex& records = sheet.At(hex.X, hex.Y);
        return records.Elevation == first.Elevation && TerrainClass(records) == terrainClass;
    };
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(sheet.Width) * static_cast<std::size_t>(sheet.Height), 0);
    auto mark = [&](HexCoord hex) -> bool {
        std::uint8_t& flag = seen[static_cast<std::size_t>(hex.Y - 1) * static_cast<std::size_t>(sheet.Width) +
                                  static_cast<std::size_t>(hex.X - 1)];
        if (flag) return false;
        flag = 1;
        return true;
    };
    std::deque<HexCoord> waiting{start};
    mark(start);
    while (!waiting.empty()) {
        const HexCoord hex = waiting.front();
        waiting.pop_front();
        hexes.push_back(hex);
        for (Side side : AllSides) {
            const std::optional<HexCoord> next = Neighbour(sheet.Width, sheet.Height, hex.X, hex.Y, side);
            // A hex is marked when it is queued, not when it is taken out, so one reached from
            // several neighbours enters the queue once.
            if (next && alike(*next) && mark(*next)) waiting.push_back(*next);
        }
    }
    // The search finds hexes in rings around the start; sorting restores the row-by-row order that
    // the whole-sheet branch gives by itself.
    std::sort(hexes.begin(), hexes.end(), RowByRow);
    return hexes;
}

std::vector<HexChange> FillChanges(const MapSheet& sheet, HexCoord start, const std::string& keyword, bool wholeSheet) {
    PendingHexes pending(sheet);
    const SheetTool tool{ToolKind::Terrain, keyword};
    // The hexes are found on the unchanged sheet before painting starts, so new terrain cannot
    // steer how far the fill spreads.
    for (const HexCoord& hex : FillHexes(sheet, start, wholeSheet)) pending.Set(hex, TouchHex(sheet.At(hex.X, hex.Y), tool));
    return std::move(pending).Changes();
}

// ---- Selection ----

HexSelection::HexSelection(std::int32_t W, std::int32_t H)
    : width_(std::max(W, 0)),
      height_(std::max(H, 0)),
      selected_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

std::size_t HexSelection::Offset(HexCoord hex) const {
    return static_cast<std::size_t>(hex.Y - 1) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(hex.X - 1);
}

// The sheet test must come first: for a hex off the sheet, Offset could point outside selected_ or
// at a hex of another row.
bool HexSelection::Contains(HexCoord hex) const { return OnSheet(width_, height_, hex) && selected_[Offset(hex)]; }

std::vector<HexCoord> HexSelection::Hexes() const {
    std::vector<HexCoord> hexes;
    hexes.reserve(count_);
    for (std::int32_t Y = 1; Y <= height_; ++Y) {
        for (std::int32_t X = 1; X <= width_; ++X) {
            if (selected_[Offset({X, Y})]) hexes.push_back({X, Y});
        }
    }
    return hexes;
}

void HexSelection::Clear() {
    std::fill(selected_.begin(), selected_.end(), 0);
    count_ = 0;
}

void HexSelection::SelectAll() {
    std::fill(selected_.begin(), selected_.end(), 1);
    count_ = selected_.size();
}

void HexSelection::AddRectangle(HexCoord a, HexCoord b) { Mark(a, b, true); }
void HexSelection::RemoveRectangle(HexCoord a, HexCoord b) { Mark(a, b, false); }
void HexSelection::Add(HexCoord hex) { Mark(hex, hex, true); }

void HexSelection::Mark(HexCoord a, HexCoord b, bool selected) {
    // The corners may come in any order, as when a rectangle is dragged up or to the left.
    // Clamping leaves a rectangle wholly off the sheet with left beyond right or top beyond
    // bottom, and the loops then do nothing.
    const std::int32_t left = std::max(1, std::min(a.X, b.X)), right = std::min(width_, std::max(a.X, b.X));
    const std::int32_t top = std::max(1, std::min(a.Y, b.Y)), bottom = std::min(height_, std::max(a.Y, b.Y));
    for (std::int32_t Y = top; Y <= bottom; ++Y) {
        for (std::int32_t X = left; X <= right; ++X) {
            std::uint8_t& flag = selected_[Offset({X, Y})];
            // Hexes already in the wanted state are passed over to keep count_ exact when
            // rectangles overlap: adding columns 1 to 3 and then 3 to 5 of one row counts 5 hexes,
            // not 6.
            if (flag == static_cast<std::uint8_t>(selected)) continue;
            flag = selected ? 1 : 0;
            if (selected) {
                ++count_;
            } else {
                --count_;
            }
        }
    }
}

// ---- Copies ----

HexClip CopyHexes(const MapSheet& sheet, const HexSelection& selection) {
    HexClip clip;
    clip.BoardType = sheet.BoardType;
    for (const HexCoord& hex : selection.Hexes()) {
        if (sheet.Contains(hex.X, hex.Y)) clip.Hexes.push_back(ClipHex{hex, sheet.At(hex.X, hex.Y)});
    }
    FitRectangle(clip);
    return clip;
}

std::string ClipText(const HexClip& clip) {
    const HexCoord corner = clip.First, far = clip.Last;
    // The text's first column is an odd one, as on every sheet.
    const std::int32_t columnsBefore = corner.X % 2 == 1 ? corner.X - 1 : corner.X - 2;
    const std::int32_t rowsBefore = corner.Y - 1;
    std::string text = "; " + std::to_string(clip.Hexes.size()) + " hexes copied from columns " +
                       std::to_string(corner.X) + " to " + std::to_string(far.X) + ", rows " +
                       std::to_string(corner.Y) + " to " + std::to_string(far.Y) + "\r\n";
    text += SheetText(EmptySheet(far.X - columnsBefore, far.Y - rowsBefore, clip.BoardType));
    text += "\r\n; terrain (+0: a clear hex)\r\n";
    for (const ClipHex& hex : clip.Hexes) {
        const std::int32_t X = hex.At.X - columnsBefore, Y = hex.At.Y - rowsBefore;
        if (hex.Records.Empty()) {
            text += "terrain," + std::to_string(X) + "," + std::to_string(Y) + ",+0\r\n";
            continue;
        }
        for (const std::string& line : HexRecords(X, Y, hex.Records)) text += line + "\r\n";
    }
    return text;
}

ClipReading ReadClipText(std::string_view text) {
    ClipReading reading;
    ClipReader(reading).Read(text);
    return reading;
}

HexClip Turned(const HexClip& clip, bool flip, bool mirror) {
    if (!flip && !mirror) return clip;
    const HexCoord corner = clip.First, far = clip.Last;
    HexClip turned;
    turned.BoardType = clip.BoardType;
    // The rectangle is carried over, not fitted again: the turned hexes may span a smaller one,
    // and a second turn around other axes would not bring them back.
    turned.First = clip.First;
    turned.Last = clip.Last;
    turned.Hexes.reserve(clip.Hexes.size());
    for (const ClipHex& hex : clip.Hexes) {
        HexCoord to = hex.At;
        if (mirror) {
            // An even sum means an odd number of columns, and reflection keeps parity: in columns
            // 3 to 7, column 4 goes to 6. In columns 3 to 6 the sum is 9, so columns 3 to 5
            // reflect around 4 and column 6 stays.
            if ((corner.X + far.X) % 2 == 0) {
                to.X = corner.X + far.X - hex.At.X;
            } else if (hex.At.X != far.X) {
                to.X = corner.X + far.X - 1 - hex.At.X;
            }
        }
        if (flip) {
            // Mirroring keeps parity, so testing to.X is the same as testing the old column. In
            // rows 2 to 5 an odd column sends row 2 to 5; an even one sends 2 to 4, 3 to 3 and 4
            // to 2, while row 5 would come to 1, above the rectangle, and is put back at 5.
            to.Y = corner.Y + far.Y - hex.At.Y - (to.X % 2 == 0 ? 1 : 0);
            if (to.Y < corner.Y) to.Y = far.Y;
        }
        ClipHex moved{to, hex.Records};
        for (std::string& feature : moved.Records.Features) feature = RemappedFeature(feature, flip, mirror);
        turned.Hexes.push_back(std::move(moved));
    }
    // Reflection reverses the order of the hexes, and a HexClip must list them row by row.
    std::sort(turned.Hexes.begin(), turned.Hexes.end(),
              [](const ClipHex& a, const ClipHex& b) { return RowByRow(a.At, b.At); });
    return turned;
}

std::vector<HexCoord> PastedPlaces(const HexClip& clip, HexCoord at, std::int32_t W, std::int32_t H) {
    std::vector<HexCoord> places;
    // Uses the same Placed as PasteChanges, so the places shown and the places pasted agree,
    // including which hexes fall off the sheet.
    for (const ClipHex& hex : Placed(clip, at, W, H)) places.push_back(hex.At);
    return places;
}

std::vector<HexChange> PasteChanges(const MapSheet& sheet, const HexClip& clip, HexCoord at) {
    PendingHexes pending(sheet);
    PlaceHexes(pending, sheet, Placed(clip, at, sheet.Width, sheet.Height));
    return std::move(pending).Changes();
}

std::vector<HexChange> DeleteChanges(const MapSheet& sheet, const HexSelection& selection) {
    PendingHexes pending(sheet);
    for (const HexCoord& hex : selection.Hexes()) {
        // Neighbours are not touched, so a road that led into a cleared hex still points at it.
        // Hexes that were already clear drop out in Changes.
        if (sheet.Contains(hex.X, hex.Y)) pending.Set(hex, SheetHex{});
    }
    return std::move(pending).Changes();
}

std::vector<HexChange> TurnSelectionChanges(const MapSheet& sheet, HexSelection& selection, bool flip, bool mirror) {
    const HexClip clip = CopyHexes(sheet, selection);
    if (clip.Empty() || (!flip && !mirror)) return {};
    const HexClip turned = Turned(clip, flip, mirror);
    PendingHexes pending(sheet);
    // Clears all the old places before any hex is put down, so places that no turned hex takes end
    // up clear. In the reverse order this would wipe hexes just placed.
    for (const ClipHex& hex : clip.Hexes) pending.Set(hex.At, SheetHex{});
    PlaceHexes(pending, sheet, turned.Hexes);
    // The clip already holds the old places, so the selection can be rebuilt here. The caller's
    // selection moves at once, although the sheet itself changes only when the returned list is
    // applied.
    selection.Clear();
    for (const ClipHex& hex : turned.Hexes) selection.Add(hex.At);
    return std::move(pending).Changes();
}

SheetTool PickTool(const SheetHex& hex) {
    if (const std::string whole = TerrainClass(hex); !whole.empty()) return {ToolKind::Terrain, whole};
    // The outer loop runs over kinds, so this order decides and not the order of the records: a
    // hex holding "road25" and then "arrow12red3" gives the arrow tool. Arrows and atmospheres
    // pass on their tag; roads and creeks pass an empty setting.
    for (FeatureKind kind : {FeatureKind::Arrow, FeatureKind::Atmosphere, FeatureKind::Road, FeatureKind::Creek}) {
        for (const std::string& feature : hex.Features) {
            const FeatureParts parts = SplitFeature(feature);
            if (parts.Kind != kind) continue;
            switch (kind) {
                case FeatureKind::Arrow: return {ToolKind::Arrow, parts.Tag};
                case FeatureKind::Atmosphere: return {ToolKind::Atmosphere, parts.Tag};
                case FeatureKind::Road: return {ToolKind::Road, ""};
                default: return {ToolKind::Creek, ""};
            }
        }
    }
    if (hex.Elevation != 0) return {ToolKind::Elevation, ""};
    return {ToolKind::Eraser, ""};
}

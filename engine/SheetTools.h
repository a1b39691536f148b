#pragma once
// The tools of the map-sheet editor and the records each makes. A tool works
// on the records of a hex (SheetHex); a stroke, from the press of a button to
// its release, walks the hexes under the pointer, changes their records and
// shows each changed hex on the battlefield at once, and remembers every hex
// it changed with its records before and after, which makes it one step to
// take back.

#include "HexSides.h"
#include "MapSheet.h"

#include <string>
#include <vector>

struct Battlefield;

// Fill, Select and Pick work on many hexes or none and are the editor's own
// (see SheetEdits.h); a stroke and TouchHex leave hexes alone with them.
enum class ToolKind { Pointer, Terrain, Road, Creek, Arrow, Atmosphere, Elevation, Eraser, Fill, Select, Pick };

struct SheetTool {
    ToolKind Kind = ToolKind::Pointer;
    // Terrain and Fill: the whole-hex keyword ("heavywoods"); Arrow and
    // Atmosphere: the tag chosen ("12red3", "core").
    std::string Value;
    bool operator==(const SheetTool&) const = default;
};

// The records of a hex after one touch of a tool that works on single hexes
// (terrain, arrow, atmosphere, elevation, eraser; every other tool leaves the
// hex as it is). Terrain replaces the hex's whole-hex terrain and keeps its
// roads, creeks, arrows and atmosphere; an arrow or atmosphere replaces the
// hex's arrow or atmosphere; elevation adds elevationStep within the format's
// limits; the eraser removes every terrain record of the hex. (A stroke of
// the eraser also takes the erased roads' and creeks' sides out of the
// neighbours they ran into.)
SheetHex TouchHex(const SheetHex& hex, const SheetTool& tool, int elevationStep = 1);

// A road or creek drawn from one hex into its neighbour across side `across`
// of the first: the first hex's side set gains that side, the second's the
// opposite side, each joined with the pieces of that kind already there into
// one piece whose digits ascend. Refused, with a hint for the status line,
// when the catalogue has no picture for either set.
struct JoinResult {
    bool Joined = false;
    SheetHex From;
    SheetHex To;
    std::string Hint;  // why it was refused
};
JoinResult JoinAcross(const SheetHex& from, const SheetHex& to, FeatureKind kind, Side across);

// The hex with side `side` taken out of its pieces of one kind (road or
// creek); a piece left without sides goes.
SheetHex WithoutSide(const SheetHex& hex, FeatureKind kind, Side side);

// The side set of a hex's pieces of one kind (road or creek), joined: "" when none.
std::string JoinedSides(const SheetHex& hex, FeatureKind kind);

// One hex changed by a stroke.
struct HexChange {
    HexCoord Hex;
    SheetHex Before;
    SheetHex After;
};

// Sets the records of each changed hex to `after` (or `before` when undoing)
// and shows it on the battlefield.
void ApplyHexChanges(MapSheet& sheet, Battlefield& battlefield, const std::vector<HexChange>& changes, bool undo);

class SheetStroke {
public:
    // elevationStep: +1 for the left button, -1 for the right one. The
    // whole-hex terrain tools, the eraser and elevation work on every hex of
    // a brush of brushSize (1 to 5, see BrushHexes) around the hex reached.
    SheetStroke(MapSheet& sheet, Battlefield& battlefield, SheetTool tool, int elevationStep = 1,
                int brushSize = 1);

    // The pointer is over hex (X, Y). Works the tool on it (and, for roads and
    // creeks, on the way from the hex before; for a brush, on the hexes
    // around it); returns the hexes changed now.
    std::vector<HexCoord> Reach(HexCoord hex);
    // The pointer left the battlefield: a road or creek starts afresh where it comes back.
    void Leave() { last_.reset(); }

    // Every hex the stroke changed, in the order first changed, with its
    // records before the stroke and now.
    const std::vector<HexChange>& Changes() const { return changes_; }
    // The hint of the last refused step, cleared by the next step that works.
    const std::string& Hint() const { return hint_; }

private:
    void Set(HexCoord hex, const SheetHex& records, std::vector<HexCoord>& changed);
    void Step(HexCoord from, HexCoord to, std::vector<HexCoord>& changed);
    // The roads and creeks of a hex just erased ran into its neighbours: the
    // neighbours lose the sides that faced it, and keep no stub.
    void CutNeighbours(HexCoord hex, const SheetHex& erased, std::vector<HexCoord>& changed);

    MapSheet& sheet_;
    Battlefield& battlefield_;
    SheetTool tool_;
    int elevationStep_;
    int brushSize_;
    std::optional<HexCoord> last_;
    // By hex, row by row: 1 once a single-hex tool has worked on it; and
    // 1 + its place in changes_ once it changed.
    std::vector<std::uint8_t> touched_;
    std::vector<std::size_t> changeSlots_;
    std::vector<HexChange> changes_;
    std::string hint_;
};

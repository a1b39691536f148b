/*
 * Keeps a game as its starting battlefield plus a numbered list of steps, and turns that record
 * into the text of a game file and back. Writing goes through StepLine and Arguments, reading
 * through TakeWords and ParseArguments, so the two sides have to agree on the form of a line. The
 * lines after the starting battlefield are chained: NextCheck mixes the previous check value into
 * the next, so their order matters. The reader also plays each step on a battlefield with
 * ApplyStep as it goes, since a step is valid only in the state the steps before it left.
 */
#include "GameRecord.h"

#include "GameRules.h"

#include "GameBattlefield.h"
#include "ScenarioWriter.h"
#include "Sha256.h"
#include "basMap.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// GameFileText writes this line and ReadGameFile demands exactly it. A file with another number
// after the format name is refused, with the number quoted.
constexpr std::string_view kFirstLine = "skirmark game 1";
// The first line without its version, so that a file of another version is still recognised as a
// game file and gets a message of its own.
constexpr std::string_view kFormatName = "skirmark game ";
// Hex digits kept from the SHA-256 text, 16 of its 64. SplitCheck finds the check value by this
// length, so a change here makes existing files unreadable.
constexpr std::size_t kCheckDigits = 16;

// Pairs a step kind with its word in the file. WordOf and KindOf both search this one table, so
// writing and reading cannot drift apart.
struct StepName {
    StepKind Kind;
    std::string_view Word;
};
// The words are part of the file format and of the text that is checked: renaming one makes older
// files fail. A new kind needs a row here and a case in Arguments, ParseArguments, DescribeStep
// and ApplyStep.
constexpr StepName kStepNames[] = {
    {StepKind::Add, "add"},         {StepKind::Edit, "edit"},       {StepKind::Move, "move"},
    {StepKind::Turn, "turn"},       {StepKind::Restack, "restack"}, {StepKind::Delete, "delete"},
    {StepKind::Terrain, "terrain"}, {StepKind::Roll, "roll"},       {StepKind::Note, "note"},
    {StepKind::EndTurn, "end"},
};

std::string_view WordOf(StepKind kind) {
    for (const StepName& name : kStepNames) {
        if (name.Kind == kind) return name.Word;
    }
    // Reached only by a kind that has no row in the table.
    return "note";
}

std::optional<StepKind> KindOf(std::string_view word) {
    for (const StepName& name : kStepNames) {
        if (name.Word == word) return name.Kind;
    }
    // Unlike WordOf there is no fallback: an unknown word must stop the reading, because a skipped
    // step would leave the later ones without the state they build on.
    return std::nullopt;
}

// Free text in a line: "%", control characters and (in a token) spaces are
// written as %HH, so that a line holds no line break and splits at its spaces.
std::string Escaped(std::string_view text, bool token) {
    // Written in upper case; HexDigit reads both cases.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters. As unsigned values they are copied unchanged, so UTF-8 text stays readable
        // in the file.
        const auto byte = static_cast<unsigned char>(ch);
        // "%" itself has to be escaped or Unescaped could not tell it from an escape. As a token
        // "50% up" becomes "50%25%20up", otherwise "50%25 up".
        if (byte < 0x20 || byte == 0x7F || ch == '%' || (token && ch == ' ')) {
            out += '%';
            out += kDigits[byte >> 4];
            out += kDigits[byte & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// Reverses Escaped for both of its forms, since a plain space passes through as it is. Gives
// nothing when a "%" is not followed by two hex digits.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie within the text: "%4" has size 2, and 0 + 2 >= 2 refuses it, while
        // "%41" gets through and gives "A".
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own increment steps over the "%".
        i += 2;
    }
    return out;
}

// Reads a whole number that fills the text completely: "12x", "" and " 12" give nothing, and so
// does a value too large for Number. Choosing a narrow or unsigned Number is therefore already
// part of the range check.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    if (text.empty()) return std::nullopt;
    // from_chars accepts no plus sign, but TerrainHexText writes one before elevations above 0. A
    // lone "+" is kept and then fails below.
    if (text.size() > 1 && text[0] == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The text cut at its spaces, the last piece (from `rest` on) kept whole.
struct Pieces {
    // Views into the text handed to TakeWords, as Rest is too; that text has to outlive the
    // Pieces.
    std::vector<std::string_view> Words;
    std::string_view Rest;  // what follows the words taken
};

// Takes `count` words off the front of text; nothing when there are fewer.
std::optional<Pieces> TakeWords(std::string_view text, std::size_t count) {
    Pieces pieces;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t space = text.find(' ');
        std::string_view word = text.substr(0, space);
        // Catches both a text that has run out and two spaces in a row: words are separated by
        // exactly one space.
        if (word.empty()) return std::nullopt;
        pieces.Words.push_back(word);
        // After the last word nothing is left. Without this case npos + 1 would wrap to 0 and the
        // same word would be taken again.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    pieces.Rest = text;
    return pieces;
}

// Keeps empty pieces, so n separators give n + 1 pieces. An empty text gives one empty piece, not
// none; callers that mean "no items" test for emptiness first.
std::vector<std::string_view> SplitAll(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

// Reads "X,Y" as HexText writes it. Only the form is checked here; whether the hex exists is for
// ApplyStep to say, which has the battlefield.
std::optional<std::pair<std::int32_t, std::int32_t>> ParseHex(std::string_view text) {
    const std::vector<std::string_view> parts = SplitAll(text, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto x = ParseNumber<std::int32_t>(parts[0]);
    const auto y = ParseNumber<std::int32_t>(parts[1]);
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

std::string HexText(std::int32_t x, std::int32_t y) { return std::to_string(x) + "," + std::to_string(y); }

// "object,X,Y,facing,name,image set,colour,notes", read as the map decoder
// reads an object record (an unknown image set shows no facing).
std::optional<clsMapObject> ParseObject(std::string_view text) {
    const std::vector<std::string_view> fields = SplitAll(text, ',');
    // Exactly eight fields, so a comma inside a name or a note would shift the count and the
    // object is refused.
    if (fields.size() != 8 || fields[0] != "object") return std::nullopt;
    clsMapObject object;
    const auto x = ParseNumber<std::int32_t>(fields[1]);
    const auto y = ParseNumber<std::int32_t>(fields[2]);
    const auto facing = ParseNumber<std::int16_t>(fields[3]);
    const auto color = ParseNumber<std::uint32_t>(fields[6]);
    // Facing is 0 to 6, and a colour may not exceed ColorWhite. A negative colour has failed
    // earlier, as the number is read unsigned.
    if (!x || !y || !facing || !color || *facing < 0 || *facing > 6 || *color > ColorWhite) return std::nullopt;
    object.X = *x;
    object.Y = *y;
    object.Facing = *facing;
    object.Name = std::string(fields[4]);
    object.ImageSet = std::string(fields[5]);
    object.Color = *color;
    object.Text = std::string(fields[7]);
    // Image number 0 marks an image set that is not known. The object is still accepted, but with
    // facing 0, so a later turn step for it must start from facing 0.
    if (object.ImageNumber() == 0) {
        object.Facing = 0;
        object.ImageSet = "unknown";
    }
    return object;
}

// Between 1 and 64 ASCII letters or digits. This keeps "/", "@", "=" and spaces, which separate
// the parts of a terrain step, out of a feature.
bool FeatureWord(std::string_view feature) {
    if (feature.empty() || feature.size() > 64) return false;
    return std::all_of(feature.begin(), feature.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    });
}

// "X,Y=feature/feature@elevation"
std::string TerrainHexText(const TerrainHex& hex) {
    std::string text = HexText(hex.X, hex.Y) + "=";
    for (std::size_t k = 0; k < hex.After.Features.size(); ++k) {
        if (k > 0) text += '/';
        text += hex.After.Features[k];
    }
    text += '@';
    // to_string writes the minus of negative values itself, so only values above 0 need a sign
    // added; 0 is written bare.
    if (hex.After.Elevation > 0) text += '+';
    text += std::to_string(hex.After.Elevation);
    return text;
}

// Reads "3,4=woods/road@+1" as hex 3,4 with two features and elevation 1. Feature words are
// checked for their form only, not for being known.
std::optional<TerrainHex> ParseTerrainHex(std::string_view text) {
    const std::size_t equals = text.find('=');
    const std::size_t at = text.rfind('@');
    // An "@" before the "=" would make the length at - equals - 1 below wrap round to a huge
    // value.
    if (equals == std::string_view::npos || at == std::string_view::npos || at < equals) return std::nullopt;
    const auto hex = ParseHex(text.substr(0, equals));
    const auto elevation = ParseNumber<int>(text.substr(at + 1));
    // The elevation is read as int and checked against its limits before it is narrowed to 8 bits,
    // where a larger value would turn into another one.
    if (!hex || !elevation || *elevation < LowestElevation || *elevation > HighestElevation) return std::nullopt;
    TerrainHex result;
    result.X = hex->first;
    result.Y = hex->second;
    result.After.Elevation = static_cast<std::int8_t>(*elevation);
    // In "3,4=woods/road@+1" the "=" is at 3 and the "@" at 14, which gives 14 - 3 - 1 = 10
    // characters from position 4.
    const std::string_view features = text.substr(equals + 1, at - equals - 1);
    // "3,4=@0" is a hex without features. SplitAll would give one empty piece for it, which
    // FeatureWord refuses.
    if (!features.empty()) {
        for (const std::string_view feature : SplitAll(features, '/')) {
            if (!FeatureWord(feature)) return std::nullopt;
            result.After.Features.emplace_back(feature);
        }
    }
    return result;
}

std::string DiceText(const std::vector<int>& dice) {
    std::string text;
    for (std::size_t k = 0; k < dice.size(); ++k) {
        if (k > 0) text += ',';
        text += std::to_string(dice[k]);
    }
    return text;
}

// What follows the step's number, turn, player and kind.
std::string Arguments(const GameStep& step) {
    const std::string slot = std::to_string(step.Slot);
    switch (step.Kind) {
        case StepKind::Add:
        // The object line may hold spaces and stands last, so they stay as they are;
        // ParseArguments takes one word and keeps the rest whole.
        case StepKind::Edit: return slot + " " + Escaped(ObjectLine(step.Object), false);
        case StepKind::Move: return slot + " " + HexText(step.FromX, step.FromY) + " " + HexText(step.ToX, step.ToY);
        case StepKind::Turn: return slot + " " + std::to_string(step.FromFacing) + " " + std::to_string(step.ToFacing);
        case StepKind::Restack: return slot + " " + std::to_string(step.ToSlot);
        case StepKind::Delete: return slot;
        case StepKind::Terrain: {
            std::string text;
            for (const TerrainHex& hex : step.Hexes) {
                if (!text.empty()) text += ' ';
                text += TerrainHexText(hex);
            }
            return text;
        }
        case StepKind::Roll:
            // The expression is followed by more words, so its spaces are escaped too. Dice 4 and
            // 5 with total 11 end the line as "4,5 11".
            return Escaped(step.Expression, true) + " " + DiceText(step.Dice) + " " + std::to_string(step.Total);
        case StepKind::Note: return Escaped(step.Text, false);
        case StepKind::EndTurn: return {};
    }
    return {};
}

// Reads the arguments of a step of the given kind into step; false when malformed.
bool ParseArguments(StepKind kind, std::string_view text, GameStep& step) {
    step.Kind = kind;
    // Takes exactly count words: anything left over makes the step malformed, so no stray text
    // goes unnoticed at the end of a line.
    auto words = [&](std::size_t count) -> std::optional<Pieces> {
        std::optional<Pieces> pieces = TakeWords(text, count);
        if (pieces && pieces->Rest.empty()) return pieces;
        return std::nullopt;
    };
    switch (kind) {
        case StepKind::Add:
        case StepKind::Edit: {
            // Not the words helper above: the object line after the slot may contain spaces and
            // has to stay in one piece.
            const std::optional<Pieces> pieces = TakeWords(text, 1);
            if (!pieces) return false;
            const auto slot = ParseNumber<std::int32_t>(pieces->Words[0]);
            const std::optional<std::string> line = Unescaped(pieces->Rest);
            if (!slot || !line) return false;
            const std::optional<clsMapObject> object = ParseObject(*line);
            if (!object) return false;
            step.Slot = *slot;
            step.Object = *object;
            return true;
        }
        case StepKind::Move: {
            const std::optional<Pieces> pieces = words(3);
            if (!pieces) return false;
            const auto slot = ParseNumber<std::int32_t>(pieces->Words[0]);
            const auto from = ParseHex(pieces->Words[1]);
            const auto to = ParseHex(pieces->Words[2]);
            if (!slot || !from || !to) return false;
            step.Slot = *slot;
            step.FromX = from->first;
            step.FromY = from->second;
            step.ToX = to->first;
            step.ToY = to->second;
            return true;
        }
        case StepKind::Turn: {
            const std::optional<Pieces> pieces = words(3);
            if (!pieces) return false;
            const auto slot = ParseNumber<std::int32_t>(pieces->Words[0]);
            const auto from = ParseNumber<std::int16_t>(pieces->Words[1]);
            const auto to = ParseNumber<std::int16_t>(pieces->Words[2]);
            // The same facings as ParseObject allows, 0 to 6. Both ends of the turn are checked,
            // since ApplyStep compares the first with the object and stores the second.
            if (!slot || !from || !to || *from < 0 || *from > 6 || *to < 0 || *to > 6) return false;
            step.Slot = *slot;
            step.FromFacing = *from;
            step.ToFacing = *to;
            return true;
        }
        case StepKind::Restack: {
            const std::optional<Pieces> pieces = words(2);
            if (!pieces) return false;
            const auto from = ParseNumber<std::int32_t>(pieces->Words[0]);
            const auto to = ParseNumber<std::int32_t>(pieces->Words[1]);
            if (!from || !to) return false;
            step.Slot = *from;
            step.ToSlot = *to;
            return true;
        }
        case StepKind::Delete: {
            const std::optional<Pieces> pieces = words(1);
            if (!pieces) return false;
            const auto slot = ParseNumber<std::int32_t>(pieces->Words[0]);
            if (!slot) return false;
            step.Slot = *slot;
            return true;
        }
        case StepKind::Terrain: {
            // A terrain step has to name at least one hex.
            if (text.empty()) return false;
            for (const std::string_view part : SplitAll(text, ' ')) {
                const std::optional<TerrainHex> hex = ParseTerrainHex(part);
                if (!hex) return false;
                step.Hexes.push_back(*hex);
            }
            return true;
        }
        case StepKind::Roll: {
            const std::optional<Pieces> pieces = words(3);
            if (!pieces) return false;
            const std::optional<std::string> expression = Unescaped(pieces->Words[0]);
            const auto total = ParseNumber<int>(pieces->Words[2]);
            if (!expression || !total) return false;
            for (const std::string_view die : SplitAll(pieces->Words[1], ',')) {
                const auto value = ParseNumber<int>(die);
                // A die shows at least 1. How many sides it has is not known here, so there is no
                // upper limit, and the total is not compared with the dice: it may differ from
                // their sum, which DescribeStep shows as an addition or subtraction.
                if (!value || *value < 1) return false;
                step.Dice.push_back(*value);
            }
            step.Expression = *expression;
            step.Total = *total;
            return true;
        }
        case StepKind::Note: {
            const std::optional<std::string> note = Unescaped(text);
            if (!note) return false;
            step.Text = *note;
            return true;
        }
        // An end of turn has no arguments, so anything after its word is refused.
        case StepKind::EndTurn: return text.empty();
    }
    return false;
}

// Hexes count from 1 in both directions, and the width and height are themselves valid
// coordinates.
bool OnBattlefield(const Battlefield& m, std::int32_t X, std::int32_t Y) {
    return X >= 1 && X <= m.TotalWidth && Y >= 1 && Y <= m.TotalHeight;
}

// Slots run from 1 to ObjectCount. Index 0 of Objects and ObjectControls belongs to no object, so
// a slot can be used directly as an index once this holds.
bool HasSlot(const Battlefield& m, std::int32_t k) { return k >= 1 && k <= m.ObjectCount; }

// The control's appearance follows its object; the control keeps its id.
void ShowObjectOnControl(const clsMapObject& object, ObjectControl& control) {
    control.Source = object.ImageNumber();
    control.Facing = object.Facing;
    control.MaskColor = object.Color;
    control.ToolTipText = object.Name;
}

// Moves object and appearance of slot `from` into slot `to` (the slot's id stays).
void MoveSlot(Battlefield& m, std::size_t to, std::size_t from) {
    m.Objects[to] = m.Objects[from];
    // The assignment below copies the whole control, id included, so the id of the target slot is
    // saved first and put back. Ids therefore belong to places in the stacking order and stay
    // unique while objects move through them.
    const std::int32_t id = m.ObjectControls[to].UniqueId;
    m.ObjectControls[to] = m.ObjectControls[from];
    m.ObjectControls[to].UniqueId = id;
}

// Puts object into slot k and moves the ones from k upwards up by one. k must be from 1 to
// ObjectCount + 1, which ApplyStep checks; the highest value puts the object on top.
void InsertObject(Battlefield& m, std::int32_t k, const clsMapObject& object) {
    ObjectControl top;
    top.UniqueId = NextUniqueId();
    // Both vectors grow together, because one slot number indexes both.
    m.Objects.emplace_back();
    m.ObjectControls.push_back(top);
    // One less than the size, as slot 0 holds no object.
    m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
    // Runs from the top down so that each slot is copied before it is overwritten. Inserting at 2
    // among three objects copies 3 to 4, then 2 to 3, and leaves 2 free. The new id stays with the
    // new top slot.
    for (auto i = static_cast<std::size_t>(m.ObjectCount); i > static_cast<std::size_t>(k); --i) MoveSlot(m, i, i - 1);
    m.Objects[static_cast<std::size_t>(k)] = object;
    ShowObjectOnControl(object, m.ObjectControls[static_cast<std::size_t>(k)]);
}

// Closes the gap from below and drops the top slot. With ids 11, 12 and 13, removing slot 1 leaves
// ids 11 and 12, now showing what slots 2 and 3 held. k must be an existing slot.
void RemoveObject(Battlefield& m, std::int32_t k) {
    const auto n = static_cast<std::size_t>(m.ObjectCount);
    for (auto i = static_cast<std::size_t>(k); i < n; ++i) MoveSlot(m, i, i + 1);
    m.Objects.pop_back();
    m.ObjectControls.pop_back();
    m.ObjectCount = static_cast<std::int32_t>(n) - 1;
}

// Takes the object out of slot from and puts it into slot to; the ones between shift by one
// towards the gap. Both slots must exist. Restacking 1 to 3 turns the order A, B, C into B, C, A.
void RestackObject(Battlefield& m, std::int32_t from, std::int32_t to) {
    if (from == to) return;
    const auto f = static_cast<std::size_t>(from);
    const auto t = static_cast<std::size_t>(to);
    // Copies, not references: the first MoveSlot below overwrites slot f.
    const clsMapObject object = m.Objects[f];
    const ObjectControl control = m.ObjectControls[f];
    if (f < t) {
        for (std::size_t i = f; i < t; ++i) MoveSlot(m, i, i + 1);
    } else {
        for (std::size_t i = f; i > t; --i) MoveSlot(m, i, i - 1);
    }
    m.Objects[t] = object;
    // Only the appearance travels with the object; the id stays with the slot, as in MoveSlot.
    const std::int32_t id = m.ObjectControls[t].UniqueId;
    m.ObjectControls[t] = control;
    m.ObjectControls[t].UniqueId = id;
}

std::string NoObject(std::int32_t slot) {
    return "there is no object " + std::to_string(slot) + " on the battlefield";
}

std::string OffBattlefield(std::int32_t X, std::int32_t Y) {
    return "hex (" + HexText(X, Y) + ") is not on the battlefield";
}

// Works for a slot that does not exist as well, because ReadGameFile describes a step before
// ApplyStep has checked it. An object without a name is called by its slot number.
std::string NameOf(const Battlefield& m, std::int32_t slot) {
    if (!HasSlot(m, slot)) return "object " + std::to_string(slot);
    const std::string& name = m.Objects[static_cast<std::size_t>(slot)].Name;
    return name.empty() ? "object " + std::to_string(slot) : name;
}

std::string LabelOf(const Battlefield& m, std::int32_t X, std::int32_t Y) {
    // A step may name a hex outside the battlefield. Its plain coordinates are shown then, and
    // HexLabel is asked only about hexes that exist.
    if (!OnBattlefield(m, X, Y)) return "(" + HexText(X, Y) + ")";
    return HexLabel(m, X, Y);
}

// Lines of text, each without its line end (LF or CR LF).
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Lower-case hex digits only, in exactly the length NextCheck cuts to.
bool IsCheckValue(std::string_view text) {
    return text.size() == kCheckDigits && std::all_of(text.begin(), text.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
           });
}

// A checked line cut into its text and its check value; nothing when it has none.
std::optional<std::pair<std::string_view, std::string_view>> SplitCheck(std::string_view line) {
    // The shortest possible ending is " #" and 16 digits, 18 characters. This also makes sure that
    // before has the two characters looked at below.
    if (line.size() < kCheckDigits + 2) return std::nullopt;
    const std::string_view check = line.substr(line.size() - kCheckDigits);
    const std::string_view before = line.substr(0, line.size() - kCheckDigits);
    // Just the end of the line is looked at, so a " #" inside a note does no harm.
    if (!IsCheckValue(check) || before.substr(before.size() - 2) != " #") return std::nullopt;
    return std::pair{before.substr(0, before.size() - 2), check};
}

// A rules file has several lines; Escaped turns its line breaks into %0D and %0A so that it fits
// on one.
std::string RulesLine(const std::string& rules) {
    std::string line = "rules ";
    line += Escaped(rules, false);
    return line;
}

// Players are numbered from 1. The name comes last because it may contain spaces.
std::string PlayerLine(std::size_t number, const GamePlayer& player) {
    return "player " + std::to_string(number) + " " + std::to_string(player.Color) + " " + Escaped(player.Name, false);
}

// A text of the load for one line: its line breaks as spaces.
std::string OneLine(std::string text) {
    for (char& ch : text) {
        if (ch == '\r' || ch == '\n') ch = ' ';
    }
    return text;
}

}  // namespace

// Turn and player are not set by this or the following builders; GameRecord::Append fills them in
// when the step joins the game.
GameStep AddStep(std::int32_t slot, const clsMapObject& object) {
    GameStep step;
    step.Kind = StepKind::Add;
    step.Slot = slot;
    step.Object = object;
    return step;
}

// The step carries the whole object as it is after the edit, not the differences, so applying it
// replaces everything the slot held.
GameStep EditStep(std::int32_t slot, const clsMapObject& after) {
    GameStep step = AddStep(slot, after);
    step.Kind = StepKind::Edit;
    return step;
}

// The starting hex is recorded too, so that ApplyStep can refuse the move when the object is not
// there.
GameStep MoveStep(std::int32_t slot, std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) {
    GameStep step;
    step.Kind = StepKind::Move;
    step.Slot = slot;
    step.FromX = fromX;
    step.FromY = fromY;
    step.ToX = toX;
    step.ToY = toY;
    return step;
}

// Like a move, a turn records where it starts from, and ApplyStep compares that with the object's
// facing.
GameStep TurnStep(std::int32_t slot, std::int16_t fromFacing, std::int16_t toFacing) {
    GameStep step;
    step.Kind = StepKind::Turn;
    step.Slot = slot;
    step.FromFacing = fromFacing;
    step.ToFacing = toFacing;
    return step;
}

// The target is the slot the object has afterwards, counted with the object already taken out of
// its old place.
GameStep RestackStep(std::int32_t from, std::int32_t to) {
    GameStep step;
    step.Kind = StepKind::Restack;
    step.Slot = from;
    step.ToSlot = to;
    return step;
}

GameStep DeleteStep(std::int32_t slot) {
    GameStep step;
    step.Kind = StepKind::Delete;
    step.Slot = slot;
    return step;
}

GameStep TerrainStep(std::vector<TerrainHex> hexes) {
    GameStep step;
    step.Kind = StepKind::Terrain;
    step.Hexes = std::move(hexes);
    return step;
}

// The dice are stored as rolled, so a replay shows the same result and rolls nothing again.
GameStep RollStep(std::string expression, std::vector<int> dice, int total) {
    GameStep step;
    step.Kind = StepKind::Roll;
    step.Expression = std::move(expression);
    step.Dice = std::move(dice);
    step.Total = total;
    return step;
}

GameStep NoteStep(std::string text) {
    GameStep step;
    step.Kind = StepKind::Note;
    step.Text = std::move(text);
    return step;
}

GameStep EndTurnStep() {
    GameStep step;
    step.Kind = StepKind::EndTurn;
    return step;
}

// The turn the next step belongs to once the given number of steps is made; a larger number counts
// as the whole game. A game starts in turn 1. An end of turn raises the number only when the last
// player ends: with two players, turn 3 continues after player 1 and turn 4 follows player 2.
std::int32_t GameRecord::TurnAfter(std::size_t steps) const {
    steps = std::min(steps, Steps.size());
    if (steps == 0) return 1;
    const GameStep& last = Steps[steps - 1];
    if (last.Kind != StepKind::EndTurn) return last.Turn;
    // Counts as one player when none are listed, so that each end of turn then starts a new turn.
    const auto players = static_cast<std::int32_t>(std::max<std::size_t>(Players.size(), 1));
    return last.Player >= players ? last.Turn + 1 : last.Turn;
}

// The player whose step comes next, found like TurnAfter from the last step alone. With two
// players an end of turn by player 1 gives 2, one by player 2 gives 1 again; other steps leave the
// player as is.
std::int32_t GameRecord::PlayerAfter(std::size_t steps) const {
    steps = std::min(steps, Steps.size());
    if (steps == 0) return 1;
    const GameStep& last = Steps[steps - 1];
    if (last.Kind != StepKind::EndTurn) return last.Player;
    const auto players = static_cast<std::int32_t>(std::max<std::size_t>(Players.size(), 1));
    return last.Player >= players ? 1 : last.Player + 1;
}

void GameRecord::Append(GameStep step) {
    // Both values are worked out before the step is added, and whatever the caller had put there
    // is overwritten. ReadGameFile demands the same values, so steps added here read back in turn.
    step.Turn = TurnAfter(Steps.size());
    step.Player = PlayerAfter(Steps.size());
    Steps.push_back(std::move(step));
}

std::string GameRecord::PlayerName(std::int32_t p) const {
    // Players count from 1, the vector from 0. A number outside the list gets a general name
    // instead.
    if (p >= 1 && static_cast<std::size_t>(p) <= Players.size()) return Players[static_cast<std::size_t>(p) - 1].Name;
    return "Player " + std::to_string(p);
}

// For example "12 3.2 move 4 5,6 7,8": step 12, made in turn 3 by player 2, moves object 4 from
// 5,6 to 7,8. The check value is not part of it.
std::string StepLine(std::size_t number, const GameStep& step) {
    std::string line = std::to_string(number) + " " + std::to_string(step.Turn) + "." + std::to_string(step.Player) +
                       " " + std::string(WordOf(step.Kind));
    const std::string arguments = Arguments(step);
    // No space is written after the kind when there are no arguments, as for an end of turn or an
    // empty note.
    if (!arguments.empty()) line += " " + arguments;
    return line;
}

// Depends on the value before it and so on all that came before: a changed, inserted or removed
// line no longer fits the check value of the line that follows it in the chain. The line is passed
// without its own " #" ending.
std::string NextCheck(std::string_view previous, std::string_view line) {
    std::string text(previous);
    text += '\n';
    text += line;
    return Sha256Hex(text).substr(0, kCheckDigits);
}

// The chain begins with the starting battlefield, so changing that text breaks the check of the
// first line after it.
std::string StartCheck(std::string_view startText) { return Sha256Hex(startText).substr(0, kCheckDigits); }

// Writes the first line, the number of battlefield lines and the lines themselves, then the
// checked lines: players, rules, steps, bookmarks. ReadGameFile expects players and rules in this
// order before the first step.
std::string GameFileText(const GameRecord& record) {
    std::string text(kFirstLine);
    text += "\r\n";
    // The line count tells the reader where the battlefield text ends, so nothing in that text
    // needs escaping.
    const std::vector<std::string_view> startLines = Lines(record.StartText);
    text += "start " + std::to_string(startLines.size()) + "\r\n";
    for (const std::string_view line : startLines) {
        text += line;
        text += "\r\n";
    }
    // Taken from StartText as it stands, while the reader rebuilds that text with CR LF after each
    // line. The two values agree only if StartText has that form, its last line included.
    std::string check = StartCheck(record.StartText);
    // Moves the chain on and then writes the line with its new value. Calling it in any order but
    // that of the file would give values the reader cannot reproduce.
    auto checked = [&](const std::string& line) {
        check = NextCheck(check, line);
        text += line + " #" + check + "\r\n";
    };
    for (std::size_t p = 0; p < record.Players.size(); ++p) checked(PlayerLine(p + 1, record.Players[p]));
    if (!record.Rules.empty()) checked(RulesLine(record.Rules));
    for (std::size_t k = 0; k < record.Steps.size(); ++k) checked(StepLine(k + 1, record.Steps[k]));
    for (const GameBookmark& bookmark : record.Bookmarks) {
        // A bookmark past the last step is left out, because the reader would stop at it as
        // malformed. Step 0, the starting battlefield, is allowed.
        if (bookmark.Step <= record.Steps.size())
            checked("bookmark " + std::to_string(bookmark.Step) + " " + Escaped(bookmark.Name, false));
    }
    return text;
}

// Needs the battlefield as it was before the step: afterwards a deleted object has no name left,
// and its slot may hold another one. Wrong slots and hexes are put into words too, as the step may
// not have been checked yet.
std::string DescribeStep(const Battlefield& before, const GameStep& step) {
    switch (step.Kind) {
        case StepKind::Add:
            return "add " + (step.Object.Name.empty() ? std::string("an object") : step.Object.Name) + " at " +
                   LabelOf(before, step.Object.X, step.Object.Y);
        case StepKind::Edit: {
            const std::string name = NameOf(before, step.Slot);
            // The new name is added only when there is one and it differs: "edit Scout (now
            // Guard)".
            if (HasSlot(before, step.Slot) && !step.Object.Name.empty() && step.Object.Name != name)
                return "edit " + name + " (now " + step.Object.Name + ")";
            return "edit " + name;
        }
        case StepKind::Move:
            return "move " + NameOf(before, step.Slot) + " from " + LabelOf(before, step.FromX, step.FromY) + " to " +
                   LabelOf(before, step.ToX, step.ToY);
        case StepKind::Turn:
            return "turn " + NameOf(before, step.Slot) + " from facing " + std::to_string(step.FromFacing) + " to " +
                   std::to_string(step.ToFacing);
        case StepKind::Restack:
            // The highest slot is the front and slot 1 the back. A restack to the same slot is
            // neither and gets the general wording.
            if (step.ToSlot == before.ObjectCount && step.ToSlot > step.Slot)
                return "bring " + NameOf(before, step.Slot) + " to front";
            if (step.ToSlot == 1 && step.ToSlot < step.Slot) return "send " + NameOf(before, step.Slot) + " to back";
            return "restack " + NameOf(before, step.Slot) + " to place " + std::to_string(step.ToSlot);
        case StepKind::Delete: {
            std::string text = "delete " + NameOf(before, step.Slot);
            if (HasSlot(before, step.Slot)) {
                const clsMapObject& object = before.Objects[static_cast<std::size_t>(step.Slot)];
                text += " at " + LabelOf(before, object.X, object.Y);
            }
            return text;
        }
        case StepKind::Terrain: {
            if (step.Hexes.empty()) return "terrain";
            std::string text = "terrain at " + LabelOf(before, step.Hexes.front().X, step.Hexes.front().Y);
            if (step.Hexes.size() == 2) text += " and 1 more hex";
            if (step.Hexes.size() > 2) text += " and " + std::to_string(step.Hexes.size() - 1) + " more hexes";
            return text;
        }
        case StepKind::Roll: {
            std::string text = "roll " + step.Expression + " = ";
            int sum = 0;
            for (std::size_t k = 0; k < step.Dice.size(); ++k) {
                if (k > 0) text += " + ";
                text += std::to_string(step.Dice[k]);
                sum += step.Dice[k];
            }
            // Dice 4 and 5 with total 11 read "4 + 5 + 2 = 11", the 2 being what the total adds to
            // the dice. A single die equal to the total is shown once, without a second "= 4".
            if (step.Dice.size() > 1 || sum != step.Total) {
                if (sum != step.Total) text += (step.Total > sum ? " + " : " - ") + std::to_string(std::abs(step.Total - sum));
                text += " = " + std::to_string(step.Total);
            }
            return text;
        }
        case StepKind::Note: return "note: " + step.Text;
        case StepKind::EndTurn: return "end of turn";
    }
    return {};
}

// Plays one step on m. All checks come before the first change, so when it returns false m is as
// it was and why holds the reason. The step's turn and player are not looked at; they are compared
// when a step is read.
bool ApplyStep(Battlefield& m, const GameStep& step, std::string& why) {
    switch (step.Kind) {
        case StepKind::Add:
            if (step.Slot < 1 || step.Slot > m.ObjectCount + 1) {
                // One place more than there are objects: the extra one puts the new object on top.
                why = "there is no place " + std::to_string(step.Slot) + " in the stacking order";
                return false;
            }
            if (!OnBattlefield(m, step.Object.X, step.Object.Y)) {
                why = OffBattlefield(step.Object.X, step.Object.Y);
                return false;
            }
            InsertObject(m, step.Slot, step.Object);
            return true;
        case StepKind::Edit: {
            if (!HasSlot(m, step.Slot)) {
                why = NoObject(step.Slot);
                return false;
            }
            if (!OnBattlefield(m, step.Object.X, step.Object.Y)) {
                why = OffBattlefield(step.Object.X, step.Object.Y);
                return false;
            }
            const auto k = static_cast<std::size_t>(step.Slot);
            m.Objects[k] = step.Object;
            ShowObjectOnControl(step.Object, m.ObjectControls[k]);
            return true;
        }
        case StepKind::Move: {
            if (!HasSlot(m, step.Slot)) {
                why = NoObject(step.Slot);
                return false;
            }
            clsMapObject& object = m.Objects[static_cast<std::size_t>(step.Slot)];
            // The object has to stand where the step says it starts. A difference means that the
            // battlefield is not the one the step was made on.
            if (object.X != step.FromX || object.Y != step.FromY) {
                why = "object " + std::to_string(step.Slot) + " is not at (" + HexText(step.FromX, step.FromY) + ")";
                return false;
            }
            if (!OnBattlefield(m, step.ToX, step.ToY)) {
                why = OffBattlefield(step.ToX, step.ToY);
                return false;
            }
            // Only the object has a hex to change; ShowObjectOnControl copies no position to the
            // control.
            object.X = step.ToX;
            object.Y = step.ToY;
            return true;
        }
        case StepKind::Turn: {
            if (!HasSlot(m, step.Slot)) {
                why = NoObject(step.Slot);
                return false;
            }
            const auto k = static_cast<std::size_t>(step.Slot);
            if (m.Objects[k].Facing != step.FromFacing) {
                why = "object " + std::to_string(step.Slot) + " does not face " + std::to_string(step.FromFacing);
                return false;
            }
            m.Objects[k].Facing = step.ToFacing;
            // The facing is held by both object and control, so both are set.
            m.ObjectControls[k].Facing = step.ToFacing;
            return true;
        }
        case StepKind::Restack:
            if (!HasSlot(m, step.Slot) || !HasSlot(m, step.ToSlot)) {
                // Names the slot that is missing, the first one if neither exists.
                why = NoObject(HasSlot(m, step.Slot) ? step.ToSlot : step.Slot);
                return false;
            }
            RestackObject(m, step.Slot, step.ToSlot);
            return true;
        case StepKind::Delete:
            if (!HasSlot(m, step.Slot)) {
                why = NoObject(step.Slot);
                return false;
            }
            RemoveObject(m, step.Slot);
            return true;
        case StepKind::Terrain:
            // A pass of its own before any hex is changed; otherwise a wrong third hex would leave
            // the first two altered.
            for (const TerrainHex& hex : step.Hexes) {
                if (!OnBattlefield(m, hex.X, hex.Y)) {
                    why = OffBattlefield(hex.X, hex.Y);
                    return false;
                }
            }
            for (const TerrainHex& hex : step.Hexes) ShowSheetHex(m, hex.After, hex.X, hex.Y);
            return true;
        case StepKind::Roll:
        case StepKind::Note:
        // These change nothing on the battlefield. They matter for the record, and an end of turn
        // for whose step is next.
        case StepKind::EndTurn: return true;
    }
    return true;
}

// Rebuilds the battlefield after the given number of steps from the start, replacing what m held.
// A number beyond the end means the whole game, 0 just the starting battlefield. If a step fails,
// m stays as the steps before it left it.
bool ReplayGame(const GameRecord& record, std::size_t steps, Battlefield& m, std::string& why) {
    std::vector<std::string> messages;
    if (!LoadBattlefieldText(record.StartText, m, messages)) {
        why = "the starting battlefield does not load";
        // Only the first message of the load is passed on, brought onto one line.
        if (!messages.empty()) why += ": " + OneLine(messages.front());
        return false;
    }
    steps = std::min(steps, record.Steps.size());
    for (std::size_t k = 0; k < steps; ++k) {
        std::string reason;
        if (!ApplyStep(m, record.Steps[k], reason)) {
            why = "step " + std::to_string(k + 1) + " cannot be made: " + reason;
            return false;
        }
    }
    return true;
}

UserText ChangedAfterMessage(std::int64_t step) {
    return UserText("The record was changed after step %1.", {std::to_string(step)});
}

// Looks at the format name and not at the version, so a file of another version counts too and
// ReadGameFile can say why it cannot be read. A UTF-8 byte order mark in front is skipped.
bool LooksLikeGameFile(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text.substr(0, kFormatName.size()) == kFormatName;
}

// Reads as far as the text holds. At the first problem after the battlefield has loaded it stops,
// keeping the steps read so far, and m stands as those steps left it. Steps and Descriptions grow
// together, so the same index belongs to the same step.
GameFileRead ReadGameFile(std::string_view text, Battlefield& m) {
    GameFileRead read;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::vector<std::string_view> lines = Lines(text);
    auto problem = [&](std::size_t line, UserText what) {
        read.Problems.push_back(UserText("Line %1: %2", {std::to_string(line), std::move(what)}));
    };

    if (lines.empty() || lines[0] != kFirstLine) {
        if (!lines.empty() && lines[0].substr(0, kFormatName.size()) == kFormatName)
            problem(1, UserText("this game file is of version %1, which this program cannot read.",
                                {OneLine(std::string(lines[0].substr(kFormatName.size())))}));
        else
            problem(1, UserText("this is not a Skirmark game file."));
        return read;
    }
    std::size_t at = 1;  // index of the next line
    const std::optional<Pieces> start = lines.size() > 1 ? TakeWords(lines[1], 2) : std::nullopt;
    const std::optional<std::size_t> startLines =
        start && start->Rest.empty() && start->Words[0] == "start" ? ParseNumber<std::size_t>(start->Words[1])
                                                                   : std::nullopt;
    if (!startLines) {
        problem(2, UserText("the line \"start\" and the number of lines of the starting battlefield are missing."));
        return read;
    }
    at = 2;
    // Compared with what is left, not by adding to at, so a huge number in the file cannot
    // overflow. The subtraction cannot wrap, because the start line has been read and there are at
    // least two lines.
    if (*startLines > lines.size() - at) {
        problem(lines.size() + 1,
                UserText("the starting battlefield ends before its %1 lines.", {std::to_string(*startLines)}));
        return read;
    }
    for (std::size_t k = 0; k < *startLines; ++k) {
        read.Record.StartText += lines[at + k];
        // Each line gets CR LF whatever the file used, so a file whose line ends were converted
        // still gives the same check value.
        read.Record.StartText += "\r\n";
    }
    std::vector<std::string> messages;
    read.StartLoaded = LoadBattlefieldText(read.Record.StartText, m, messages);
    if (!read.StartLoaded) {
        problem(3, messages.empty() ? UserText("the starting battlefield does not load.")
                                    : UserText("the starting battlefield does not load: %1", {OneLine(messages.front())}));
        return read;
    }
    // The load succeeded, so these are reported without stopping.
    for (const std::string& message : messages) problem(3, UserText("the starting battlefield: %1", {OneLine(message)}));
    at += *startLines;

    // The value the first checked line builds on; checkedText carries it forward from line to
    // line.
    std::string check = StartCheck(read.Record.StartText);
    // Whether the checked line `line` holds: its text, or nothing when the
    // chain breaks there (ChangedAfter is then set) or it has no check value.
    auto checkedText = [&](std::size_t index) -> std::optional<std::string_view> {
        const std::string_view line = lines[index];
        if (line.size() > LongestGameLine) {
            problem(index + 1, UserText("the line is longer than %1 characters.", {std::to_string(LongestGameLine)}));
            return std::nullopt;
        }
        const auto split = SplitCheck(line);
        if (!split) {
            problem(index + 1, UserText("the line has no check value."));
            return std::nullopt;
        }
        // Worked out from the running value and compared with the one in the file. The running
        // value moves on only after a match, so the lines have to be handed over once each and in
        // order.
        const std::string next = NextCheck(check, split->first);
        if (next != split->second) {
            // The number of steps read up to here; 0 when the break is among the players or the
            // rules.
            read.ChangedAfter = static_cast<std::int64_t>(read.Record.Steps.size());
            read.Problems.push_back(ChangedAfterMessage(read.ChangedAfter));
            return std::nullopt;
        }
        check = next;
        return split->first;
    };
    auto blank = [](std::string_view line) {
        return std::all_of(line.begin(), line.end(), [](char ch) { return ch == ' ' || ch == '\t'; });
    };

    // The players.
    bool stopped = false;
    while (at < lines.size() && lines[at].substr(0, 7) == "player ") {
        if (read.Record.Players.size() >= LargestGamePlayers) {
            problem(at + 1, UserText("a game has at most %1 players.", {std::to_string(LargestGamePlayers)}));
            stopped = true;
            break;
        }
        const std::optional<std::string_view> line = checkedText(at);
        if (!line) {
            stopped = true;
            break;
        }
        const std::optional<Pieces> pieces = TakeWords(*line, 3);
        const auto number = pieces ? ParseNumber<std::size_t>(pieces->Words[1]) : std::nullopt;
        const auto color = pieces ? ParseNumber<std::uint32_t>(pieces->Words[2]) : std::nullopt;
        const std::optional<std::string> name = pieces ? Unescaped(pieces->Rest) : std::nullopt;
        // Player numbers must run 1, 2, 3 without a gap, because steps name a player by place in
        // the list.
        if (!number || *number != read.Record.Players.size() + 1 || !color || *color > ColorWhite || !name ||
            name->empty()) {
            problem(at + 1, UserText("malformed player."));
            stopped = true;
            break;
        }
        read.Record.Players.push_back({*name, *color});
        ++at;
    }
    if (!stopped && read.Record.Players.size() < 2) {
        problem(at + 1, UserText("a game needs at least two players."));
        stopped = true;
    }
    // From here on the record has at least two players, even when the player lines could not be
    // read, so TurnAfter and PlayerName have a full list to work with.
    while (read.Record.Players.size() < 2)
        read.Record.Players.push_back({"Player " + std::to_string(read.Record.Players.size() + 1), 0});
    if (stopped) return read;

    // The rules played with, when given: a rules file's text that reads.
    if (at < lines.size() && lines[at].substr(0, 6) == "rules ") {
        const std::optional<std::string_view> line = checkedText(at);
        if (!line) return read;
        const std::optional<std::string> rules = Unescaped(line->substr(6));
        // The rules are parsed here only to be sure that they read; the record keeps their text,
        // which GameFileText writes out again.
        if (!rules || rules->empty() || !ReadRules(*rules).Rules) {
            problem(at + 1, rules && !rules->empty()
                                ? UserText("malformed rules: %1.", {OneLine(ReadRules(*rules).Error)})
                                : UserText("malformed rules."));
            return read;
        }
        read.Record.Rules = *rules;
        ++at;
    }

    // The steps.
    for (; at < lines.size(); ++at) {
        // Blank lines carry no check value and are not part of the chain, so they may stand
        // between steps.
        if (blank(lines[at])) continue;
        const std::size_t number = read.Record.Steps.size() + 1;
        if (number > LargestGameSteps) {
            problem(at + 1, UserText("the game has more than %1 steps; the rest is not read.",
                                     {std::to_string(LargestGameSteps)}));
            break;
        }
        const std::optional<std::string_view> line = checkedText(at);
        if (!line) break;
        if (line->substr(0, 9) == "bookmark ") {
            const std::optional<Pieces> words = TakeWords(*line, 2);
            const auto step = words ? ParseNumber<std::size_t>(words->Words[1]) : std::nullopt;
            const std::optional<std::string> name = words ? Unescaped(words->Rest) : std::nullopt;
            // A bookmark can point only to steps already read, or to 0 for the start. It uses up
            // no step number.
            if (!step || *step > read.Record.Steps.size() || !name) {
                problem(at + 1, UserText("malformed bookmark."));
                break;
            }
            read.Record.Bookmarks.push_back({*step, *name});
            continue;
        }
        const std::optional<Pieces> pieces = TakeWords(*line, 3);
        if (!pieces) {
            problem(at + 1, UserText("malformed step."));
            break;
        }
        const auto stepNumber = ParseNumber<std::size_t>(pieces->Words[0]);
        const std::size_t dot = pieces->Words[1].find('.');
        // "3.2" is turn 3 of player 2. Without a dot the whole word is read as the turn and the
        // player stays empty, which fails below.
        const auto turn = ParseNumber<std::int32_t>(pieces->Words[1].substr(0, dot));
        const auto player = dot == std::string_view::npos ? std::nullopt
                                                          : ParseNumber<std::int32_t>(pieces->Words[1].substr(dot + 1));
        if (!stepNumber || *stepNumber != number) {
            problem(at + 1, UserText("step %1 is missing.", {std::to_string(number)}));
            break;
        }
        // Turn and player follow from the steps already read; the values in the file must match
        // them and cannot set them.
        const std::int32_t dueTurn = read.Record.TurnAfter(number - 1);
        const std::int32_t duePlayer = read.Record.PlayerAfter(number - 1);
        if (!turn || !player || *turn != dueTurn || *player != duePlayer) {
            problem(at + 1, UserText("step %1 should be in turn %2 of %3.",
                                     {std::to_string(number), std::to_string(dueTurn), read.Record.PlayerName(duePlayer)}));
            break;
        }
        const std::optional<StepKind> kind = KindOf(pieces->Words[2]);
        if (!kind) {
            // At most 40 characters of the word are quoted, to keep the message short.
            problem(at + 1, UserText("unknown step '%1'.", {OneLine(std::string(pieces->Words[2].substr(0, 40)))}));
            break;
        }
        GameStep step;
        if (!ParseArguments(*kind, pieces->Rest, step)) {
            problem(at + 1, UserText("malformed step %1.", {std::to_string(number)}));
            break;
        }
        step.Turn = dueTurn;
        step.Player = duePlayer;
        // Has to come before ApplyStep, since the description speaks of the battlefield before the
        // step.
        std::string description = DescribeStep(m, step);
        std::string why;
        if (!ApplyStep(m, step, why)) {
            problem(at + 1, UserText("step %1 cannot be made: %2.", {std::to_string(number), why}));
            break;
        }
        read.Record.Steps.push_back(std::move(step));
        read.Descriptions.push_back(std::move(description));
    }
    return read;
}

// The check value after the last step, worked out without building the file's text. It must go
// through the same lines in the same order as GameFileText; bookmarks are not included.
std::string LastCheck(const GameRecord& record) {
    std::string check = StartCheck(record.StartText);
    for (std::size_t p = 0; p < record.Players.size(); ++p) check = NextCheck(check, PlayerLine(p + 1, record.Players[p]));
    if (!record.Rules.empty()) check = NextCheck(check, RulesLine(record.Rules));
    for (std::size_t k = 0; k < record.Steps.size(); ++k) check = NextCheck(check, StepLine(k + 1, record.Steps[k]));
    return check;
}

// Reads a single step line, without check value, as the one that follows the record's last.
// Neither the record nor a battlefield is changed: whether the step can be made is left to
// ApplyStep, and adding it to the caller.
bool ReadNextStep(const GameRecord& record, std::string_view line, GameStep& step, std::string& why) {
    if (line.size() > LongestGameLine) {
        why = "the step is too long";
        return false;
    }
    const std::size_t number = record.Steps.size() + 1;
    const std::optional<Pieces> pieces = TakeWords(line, 3);
    if (!pieces) {
        why = "malformed step";
        return false;
    }
    const auto stepNumber = ParseNumber<std::size_t>(pieces->Words[0]);
    const std::size_t dot = pieces->Words[1].find('.');
    const auto turn = ParseNumber<std::int32_t>(pieces->Words[1].substr(0, dot));
    const auto player =
        dot == std::string_view::npos ? std::nullopt : ParseNumber<std::int32_t>(pieces->Words[1].substr(dot + 1));
    // The number ties the line to the present length of the record, so a step that comes twice or
    // too early is refused.
    if (!stepNumber || *stepNumber != number) {
        why = "it is not step " + std::to_string(number);
        return false;
    }
    const std::int32_t dueTurn = record.TurnAfter(number - 1);
    const std::int32_t duePlayer = record.PlayerAfter(number - 1);
    if (!turn || !player || *turn != dueTurn || *player != duePlayer) {
        why = "step " + std::to_string(number) + " should be in turn " + std::to_string(dueTurn) + " of " +
              record.PlayerName(duePlayer);
        return false;
    }
    const std::optional<StepKind> kind = KindOf(pieces->Words[2]);
    // Filled apart from the caller's step, which is set only at the end and so keeps its content
    // on failure. It also gives ParseArguments the fresh step it needs.
    GameStep read;
    if (!kind || !ParseArguments(*kind, pieces->Rest, read)) {
        why = kind ? "malformed step " + std::to_string(number) : "unknown step";
        return false;
    }
    read.Turn = dueTurn;
    read.Player = duePlayer;
    step = std::move(read);
    return true;
}

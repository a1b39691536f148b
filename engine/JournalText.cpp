/*
 * Turns the changes of a battlefield and its game into lines of text and reads them back after the
 * program has ended early. Each line is a record of fields parted by tabs, followed by one more
 * tab and a checksum; escaping keeps tabs and line ends out of free text, so splitting at them is
 * exact. The record writers return a bare record, which JournalLine closes into a line.
 * ReadJournal takes such lines through a heading, then through steps that run from "step" to
 * "end", and gives back the complete steps or a problem. ReplayJournalGame then applies the game
 * part of those steps to a GameRecord. Field order is shared between writers and reader without
 * names or versions, so both must change together.
 */
#include "JournalText.h"

#include "GameRecord.h"
#include "GameRules.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

namespace {

// The 32-bit FNV-1a sum of the bytes. The cast to unsigned char matters: where char is signed, a
// byte above 0x7f would otherwise be sign-extended and give another sum for the same text.
std::uint32_t Checksum(std::string_view text) {
    std::uint32_t sum = 2166136261u;
    for (const char ch : text) sum = (sum ^ static_cast<unsigned char>(ch)) * 16777619u;
    return sum;
}

// Lower case hexadecimal, filled with zeros on the left to at least the given digits: 255 with 8
// digits is 000000ff. ReadJournal compares checksums as text, so case and padding are part of the
// format. A 64-bit value needs at most 16 digits, which fits the buffer.
std::string Hex(std::uint64_t value, int digits) {
    char text[20];
    std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

// A field with its tabs, line ends and backslashes written as \t, \n, \r and \\.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += ch;
        }
    }
    return out;
}

// Undoes Escaped in one pass from left to right, so an escaped backslash followed by the letter t
// comes back as those two characters and not as a tab. A backslash at the very end stays as it is,
// and one before any other character is dropped while that character is kept.
std::string Unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// Splits at every tab and keeps empty fields, so positions stay fixed when a name is empty. There
// is at least one field even for an empty line, which lets ReadJournal look at the first without a
// check. The views point into the line and live no longer than its text.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// True only when the whole field is one number that fits the type: empty text, "12x", "+5" and "
// 5" are refused. Value may have been changed even when the answer is false, as "12x" stores 12
// first, so callers must drop it then.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Writes 14 fields, the word "object" being field 0, in the order ReadObject takes them by index.
// A field added here needs the count and the indexes there changed too.
std::string JournalObjectRecord(std::int32_t slot, const clsMapObject& o, const ObjectControl& c) {
    std::ostringstream line;
    line << "object\t" << slot << '\t' << o.X << '\t' << o.Y << '\t' << o.Facing << '\t' << o.Color << '\t'
         << Escaped(o.Name) << '\t' << Escaped(o.ImageSet) << '\t' << Escaped(o.Text) << '\t' << c.Source << '\t'
         << c.Facing << '\t' << c.MaskColor << '\t' << Escaped(c.ToolTipText) << '\t' << (c.Enabled ? 1 : 0);
    return line.str();
}

namespace {

// Reads the numbers first and the texts only once all numbers are good. On failure the object may
// be half filled, so the caller throws it away. Slots count from 1.
bool ReadObject(const std::vector<std::string_view>& f, JournalObject& read) {
    if (f.size() != 14) return false;
    std::int32_t& slot = read.Slot;
    clsMapObject& o = read.Object;
    ObjectControl& c = read.Control;
    int enabled = 0;
    if (!ReadNumber(f[1], slot) || slot < 1 || !ReadNumber(f[2], o.X) || !ReadNumber(f[3], o.Y) ||
        !ReadNumber(f[4], o.Facing) || !ReadNumber(f[5], o.Color) || !ReadNumber(f[9], c.Source) ||
        !ReadNumber(f[10], c.Facing) || !ReadNumber(f[11], c.MaskColor) || !ReadNumber(f[13], enabled))
        return false;
    o.Name = Unescaped(f[6]);
    o.ImageSet = Unescaped(f[7]);
    o.Text = Unescaped(f[8]);
    c.ToolTipText = Unescaped(f[12]);
    c.Enabled = enabled != 0;
    return true;
}

}  // namespace

// The features come last because their number varies: the reader takes every field from index 4 on
// as a feature, and a hex without features ends after its elevation.
std::string JournalHexRecord(std::int32_t X, std::int32_t Y, const SheetHex& hex) {
    std::string line = "hex\t" + std::to_string(X) + '\t' + std::to_string(Y) + '\t' + std::to_string(hex.Elevation);
    for (const std::string& feature : hex.Features) line += '\t' + Escaped(feature);
    return line;
}

// Must be written before the sheet records: the reader accepts a sheet only once it knows how many
// areas there are.
std::string JournalAreasRecord(std::int32_t across, std::int32_t down, bool loaded) {
    return "areas\t" + std::to_string(across) + '\t' + std::to_string(down) + '\t' + (loaded ? "1" : "0");
}

std::string JournalSheetRecord(const MapFileEntry& sheet) {
    return std::string("sheet\t") + (sheet.Flip ? "1" : "0") + '\t' + (sheet.Mirror ? "1" : "0") + '\t' +
           Escaped(sheet.FileName);
}

std::string JournalBookmarkRecord(const GameBookmark& mark) {
    return "bookmark\t" + std::to_string(mark.Step) + '\t' + Escaped(mark.Name);
}

std::string JournalRulesRecord(std::string_view rules) { return "rules\t" + Escaped(rules); }

std::string JournalShownRecord(std::string_view name) { return "shown\t" + Escaped(name); }

// The limit counts bytes, not letters. The cast to unsigned char lets bytes from 0x80 up pass,
// such as those of UTF-8 letters; as signed values they would be below 0x20 and be refused as
// control characters.
bool JournalShownFits(std::string_view name) {
    return name.size() <= JournalShownLimit && std::none_of(name.begin(), name.end(), [](char ch) {
               return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
           });
}

// The 64-bit FNV-1a sum as 16 digits. ReadJournal keeps the heading's hash as text and does not
// compare it with any file.
std::string JournalHash(std::string_view bytes) {
    std::uint64_t sum = 14695981039346656037ull;
    for (const char ch : bytes) sum = (sum ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    return Hex(sum, 16);
}

// Each line is matched by the first branch that fits, so the order of the branches is part of the
// format: heading records, then "saving" and "step", then the records inside a step. No steps and
// an empty Problem mean there is nothing to recover; a filled Problem means the journal was
// refused as a whole, even if earlier steps were good.
JournalContents ReadJournal(const std::string& text) {
    JournalContents contents;
    // Drops the steps already read, so that a caller cannot take part of a damaged journal for a
    // good one. Heading fields read so far stay in the result.
    auto damaged = [&](const std::string& why) {
        contents.Steps.clear();
        contents.Problem = why;
        return contents;
    };
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) break;  // a last line cut off: never complete
        lines.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    JournalContents::Step step;
    bool inStep = false;
    bool heading = false;  // in the lines that say what the changes were made onto
    bool hasBase = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        // The checksum stands after the last tab. Tabs within fields are escaped, so for a record
        // "keep", tab, "3" the payload is exactly that text, which JournalLine summed.
        const std::size_t tab = line.rfind('\t');
        if (tab == std::string_view::npos || line.substr(tab + 1) != Hex(Checksum(line.substr(0, tab)), 8))
            return damaged("line " + std::to_string(n + 1) + " is damaged");
        const std::string_view payload = line.substr(0, tab);
        const std::vector<std::string_view> f = Fields(payload);
        if (n == 0) {
            if (payload != JournalFirstLine) return damaged("it is not a journal of this program");
            continue;
        }
        // The second line must name the file, even if the name is empty. It opens the heading,
        // which lasts until the first "saving" or "step".
        if (f[0] == "file" && f.size() == 2 && n == 1) {
            contents.File = Unescaped(f[1]);
            heading = true;
        } else if (n == 1) {
            return damaged("its heading is damaged");
        } else if (heading && f[0] == "size" && f.size() == 2) {
            if (!ReadNumber(f[1], contents.Size)) return damaged("line " + std::to_string(n + 1) + " is damaged");
        } else if (heading && f[0] == "hash" && f.size() == 2) {
            contents.Hash = std::string(f[1]);
        } else if (heading && f[0] == "base" && f.size() == 2) {
            contents.Base = Unescaped(f[1]);
            hasBase = true;
        } else if (heading && f[0] == "areas" && f.size() == 4 && contents.AreasAcross == 0) {
            int loaded = 0;
            if (!ReadNumber(f[1], contents.AreasAcross) || !ReadNumber(f[2], contents.AreasDown) ||
                !ReadNumber(f[3], loaded) || contents.AreasAcross < 1 || contents.AreasDown < 1 || loaded < 0 ||
                loaded > 1)
                return damaged("line " + std::to_string(n + 1) + " is damaged");
            contents.AreasLoaded = loaded == 1;
        } else if (heading && f[0] == "sheet" && f.size() == 4 && contents.AreasAcross > 0) {
            int flip = 0, mirror = 0;
            // Both counts are widened before they are multiplied: 70000 by 70000 is 4900000000,
            // too much for 32 bits. A sheet beyond one for each area is refused here, and too few
            // are found after the last line.
            if (!ReadNumber(f[1], flip) || !ReadNumber(f[2], mirror) || flip < 0 || flip > 1 || mirror < 0 ||
                mirror > 1 ||
                contents.Sheets.size() >= static_cast<std::uint64_t>(contents.AreasAcross) * static_cast<std::uint64_t>(contents.AreasDown))
                return damaged("line " + std::to_string(n + 1) + " is damaged");
            contents.Sheets.push_back(MapFileEntry{Unescaped(f[3]), flip == 1, mirror == 1});
        } else if (heading && f[0] == "game" && f.size() == 2) {
            if (!ReadNumber(f[1], contents.Player) || contents.Player < 1)
                return damaged("line " + std::to_string(n + 1) + " is damaged");
        } else if (heading && f[0] == "shown" && f.size() == 2 && !contents.Shown) {
            // A caption's name, on one line and not longer than a caption should be.
            std::string name = Unescaped(f[1]);
            // Checked after unescaping, since an escaped line end looks harmless in the file and
            // becomes a control character only then.
            if (!JournalShownFits(name))
                return damaged("line " + std::to_string(n + 1) + " is damaged");
            contents.Shown = std::move(name);
        } else if (f[0] == "saving" && f.size() == 2 && !inStep) {
            heading = false;
            // Stays true only if no step begins afterwards, because "step" clears it. It thus
            // tells whether a save was the last thing noted.
            contents.SavingLast = true;
            contents.SavingTo = Unescaped(f[1]);
            continue;
        } else if (f[0] == "step" && !inStep) {
            heading = false;
            contents.SavingLast = false;
            step = JournalContents::Step{};
            step.Text = f.size() > 1 ? Unescaped(f[1]) : std::string();
            inStep = true;
            continue;
        } else if (!inStep) {
            // Also reached by heading records that come twice where one is allowed, or after the
            // heading has closed. The branches below run only inside a step and need not test for
            // it.
            return damaged("line " + std::to_string(n + 1) + " stands outside a step");
        } else if (f[0] == "count" && f.size() == 2) {
            if (!ReadNumber(f[1], step.Count) || step.Count < 0) return damaged("line " + std::to_string(n + 1) + " is damaged");
        } else if (f[0] == "object") {
            JournalObject object;
            if (!ReadObject(f, object)) return damaged("line " + std::to_string(n + 1) + " is damaged");
            step.Objects.push_back(std::move(object));
        } else if (f[0] == "hex" && f.size() >= 4) {
            HexCoord hex;
            int elevation = 0;
            if (!ReadNumber(f[1], hex.X) || !ReadNumber(f[2], hex.Y) || !ReadNumber(f[3], elevation) ||
                elevation < LowestElevation || elevation > HighestElevation)
                return damaged("line " + std::to_string(n + 1) + " is damaged");
            // The range was checked on the int above, before the value is narrowed to 8 bits.
            SheetHex terrain;
            terrain.Elevation = static_cast<std::int8_t>(elevation);
            for (std::size_t k = 4; k < f.size(); ++k) terrain.Features.push_back(Unescaped(f[k]));
            step.Hexes.emplace_back(hex, std::move(terrain));
        } else if (f[0] == "keep" && f.size() == 2) {
            // ReplayJournalGame takes a negative Keep as nothing to cut, so a negative number in
            // the file is refused here instead of being passed over. The same holds for the marks.
            if (!ReadNumber(f[1], step.Keep) || step.Keep < 0) return damaged("line " + std::to_string(n + 1) + " is damaged");
        } else if (f[0] == "record" && f.size() == 2) {
            step.Records.push_back(Unescaped(f[1]));
        } else if (f[0] == "marks" && f.size() == 2) {
            if (!ReadNumber(f[1], step.KeepMarks) || step.KeepMarks < 0)
                return damaged("line " + std::to_string(n + 1) + " is damaged");
        } else if (f[0] == "bookmark" && f.size() == 3) {
            GameBookmark mark;
            if (!ReadNumber(f[1], mark.Step)) return damaged("line " + std::to_string(n + 1) + " is damaged");
            mark.Name = Unescaped(f[2]);
            step.Marks.push_back(std::move(mark));
        } else if (f[0] == "rules" && f.size() == 2) {
            step.Rules = Unescaped(f[1]);
        } else if (f[0] == "end" && f.size() == 1) {
            inStep = false;
            contents.Steps.push_back(std::move(step));
            // The moved-from step has no dependable contents, so it is replaced by a fresh one.
            step = JournalContents::Step{};
            continue;
        } else {
            return damaged("line " + std::to_string(n + 1) + " is not understood");
        }
        // Keeps the whole line with its checksum. The "step" and "end" lines skip this by their
        // continue, so they are not among the lines.
        if (inStep) step.Lines.emplace_back(line);
    }
    // Ended before a step was complete (in the middle of its heading, say):
    // it holds nothing to recover.
    if (contents.Steps.empty()) return contents;
    // Made onto a file as it was (its size and hash), or onto the base written whole.
    const bool onFile = !contents.Hash.empty();
    // Equal flags mean both or neither, and exactly one of hash and base must be given. With a
    // hash the file must be named as well.
    if (lines.size() < 2 || onFile == hasBase || (onFile && contents.File.empty()))
        return damaged("its heading is missing");
    // The areas go with a base, a sheet for each.
    if (contents.AreasAcross > 0 &&
        (onFile || contents.Sheets.size() !=
                       static_cast<std::uint64_t>(contents.AreasAcross) * static_cast<std::uint64_t>(contents.AreasDown)))
        return damaged("its heading is damaged");
    // A step begun but not ended is the one the program was writing when it
    // ended: it was never complete and is left out.
    return contents;
}

// The sum covers the record without the tab that follows it. The record must hold no raw line end,
// or it would be read back as two lines; the writers see to that by escaping free text.
std::string JournalLine(std::string_view record) {
    return std::string(record) + '\t' + Hex(Checksum(record), 8) + '\n';
}

// Expects a line made by JournalLine, with or without its line end, and does not check the sum.
// Given a bare record it would cut off the last field. The result points into the line.
std::string_view JournalRecord(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    const std::size_t tab = line.rfind('\t');
    return tab == std::string_view::npos ? line : line.substr(0, tab);
}

std::string JournalEscaped(std::string_view text) { return Escaped(text); }

// Applies steps in order, each on what the one before left. Objects, hexes and the count are not
// used here. On failure the record keeps the changes made so far, so a caller that needs the old
// game must hold a copy.
bool ReplayJournalGame(GameRecord& record, const JournalContents& contents, std::string& why) {
    for (const JournalContents::Step& step : contents.Steps) {
        if (step.Keep >= 0) {
            if (static_cast<std::uint64_t>(step.Keep) > record.Steps.size()) {
                why = "it takes back steps the game does not have";
                return false;
            }
            // Cut first, append after: with 5 steps, a Keep of 3 and 2 records, the game goes to 3
            // steps and back to 5. A Keep equal to the size changes nothing.
            record.Steps.resize(static_cast<std::size_t>(step.Keep));
        }
        for (const std::string& line : step.Records) {
            GameStep made;
            std::string reason;
            if (!ReadNextStep(record, line, made, reason)) {
                why = "step " + std::to_string(record.Steps.size() + 1) + " of the game does not follow: " + reason;
                return false;
            }
            // Appended before the next line is read, because ReadNextStep is given the record as
            // it stands by then.
            record.Append(std::move(made));
        }
        if (step.KeepMarks >= 0) {
            if (static_cast<std::uint64_t>(step.KeepMarks) > record.Bookmarks.size()) {
                why = "it takes back bookmarks the game does not have";
                return false;
            }
            record.Bookmarks.resize(static_cast<std::size_t>(step.KeepMarks));
        }
        for (const GameBookmark& mark : step.Marks) {
            // Checked after this step's records are in, so a bookmark may name a step made in the
            // same journal step: with 5 steps, 5 passes and 6 does not.
            if (mark.Step > record.Steps.size()) {
                why = "a bookmark names step " + std::to_string(mark.Step) + ", which the game does not have";
                return false;
            }
            record.Bookmarks.push_back(mark);
        }
        // Without a rules record the game keeps its rules. An empty text is taken without being
        // read and replaces them; any other text must read before it is stored.
        if (step.Rules) {
            if (!step.Rules->empty() && !ReadRules(*step.Rules).Rules) {
                why = "its rules do not read";
                return false;
            }
            record.Rules = *step.Rules;
        }
    }
    return true;
}

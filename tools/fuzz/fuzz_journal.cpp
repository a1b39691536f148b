// libFuzzer target over the journal of unsaved changes, which the next
// start reads from the state folder: any text is a usable journal or a
// problem, never a crash; a usable one written again from what was read
// reads back the same.
#include "FuzzSupport.h"

#include "JournalText.h"

#include <cstdint>
#include <string>

namespace {

// The journal's text again, from what ReadJournal made of it.
std::string Written(const JournalContents& contents) {
    // Pieces are put together in a fixed order: heading, steps, then the saving record. An
    // optional piece is written only when its field says it was read, so a field left at its
    // absent value adds no line.
    std::string text = JournalLine(JournalFirstLine) + JournalLine("file\t" + JournalEscaped(contents.File));
    // The heading takes one of two forms. With a hash, the size and hash lines are written;
    // without one, the base line stands in their place and Size is not written at all.
    if (contents.Hash.empty())
        text += JournalLine("base\t" + JournalEscaped(contents.Base));
    else
        text += JournalLine("size\t" + std::to_string(contents.Size)) + JournalLine("hash\t" + contents.Hash);
    // Zero areas across means there is no areas record, and the sheets are then left out too,
    // since they are written only below that record.
    if (contents.AreasAcross > 0) {
        text += JournalLine(JournalAreasRecord(contents.AreasAcross, contents.AreasDown, contents.AreasLoaded));
        for (const MapFileEntry& sheet : contents.Sheets) text += JournalLine(JournalSheetRecord(sheet));
    }
    if (contents.Player > 0) text += JournalLine("game\t" + std::to_string(contents.Player));
    if (contents.Shown) text += JournalLine(JournalShownRecord(*contents.Shown));
    for (const JournalContents::Step& step : contents.Steps) {
        text += JournalLine("step\t" + JournalEscaped(step.Text));
        // A negative number means the line was absent, while zero is a real value: a Keep of 0
        // writes "keep", a tab and "0", a Keep of -1 writes nothing. Count and KeepMarks follow
        // the same rule.
        if (step.Count >= 0) text += JournalLine("count\t" + std::to_string(step.Count));
        if (step.Keep >= 0) text += JournalLine("keep\t" + std::to_string(step.Keep));
        for (const std::string& record : step.Records) text += JournalLine("record\t" + JournalEscaped(record));
        if (step.KeepMarks >= 0) text += JournalLine("marks\t" + std::to_string(step.KeepMarks));
        for (const GameBookmark& mark : step.Marks) text += JournalLine(JournalBookmarkRecord(mark));
        if (step.Rules) text += JournalLine(JournalRulesRecord(*step.Rules));
        for (const JournalObject& object : step.Objects)
            text += JournalLine(JournalObjectRecord(object.Slot, object.Object, object.Control));
        for (const auto& [hex, terrain] : step.Hexes) text += JournalLine(JournalHexRecord(hex.X, hex.Y, terrain));
        text += JournalLine("end");
    }
    // SavingTo is written only under SavingLast, yet the comparison after the second reading
    // covers both, so a target read without the flag would count as a changed heading.
    if (contents.SavingLast) text += JournalLine("saving\t" + JournalEscaped(contents.SavingTo));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An input of exactly 65536 bytes is still read; one byte more is passed over.
    if (size > 65536) return 0;
    // The length is given because the input has no terminating zero and may hold zero bytes, which
    // must reach the reader too.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const JournalContents read = ReadJournal(text);
    if (!read.Problem.empty()) {
        Require(read.Steps.empty(), "a journal with a problem kept steps");
        return 0;
    }
    // No complete step: nothing to recover, and the next start removes it.
    // Its heading may be cut off anywhere, so it is not written again.
    if (read.Steps.empty()) return 0;
    // Only a journal with a hash must name its file; one without a hash passes whatever File
    // holds.
    Require(!read.Hash.empty() ? !read.File.empty() : true, "a usable journal without its file");
    if (read.Shown) Require(JournalShownFits(*read.Shown), "a caption's name too long or with a control character");
    // The two readings are compared, not the two texts, so input may be spelled differently from
    // what Written produces as long as it means the same.
    const JournalContents again = ReadJournal(Written(read));
    Require(again.Problem.empty(), "a journal written again reads as damaged");
    Require(again.File == read.File && again.Size == read.Size && again.Hash == read.Hash && again.Base == read.Base &&
                again.Player == read.Player && again.SavingLast == read.SavingLast && again.SavingTo == read.SavingTo &&
                again.AreasAcross == read.AreasAcross && again.AreasDown == read.AreasDown &&
                again.AreasLoaded == read.AreasLoaded && again.Sheets.size() == read.Sheets.size() &&
                again.Shown == read.Shown,
            "the heading changed");
    // The number of sheets must be compared before this loop, because it indexes both lists with
    // the count of the first.
    for (std::size_t k = 0; k < read.Sheets.size(); ++k)
        Require(again.Sheets[k].FileName == read.Sheets[k].FileName && again.Sheets[k].Flip == read.Sheets[k].Flip &&
                    again.Sheets[k].Mirror == read.Sheets[k].Mirror,
                "a sheet changed");
    Require(again.Steps.size() == read.Steps.size(), "the steps changed in number");
    for (std::size_t k = 0; k < read.Steps.size(); ++k) {
        const JournalContents::Step& a = read.Steps[k];
        const JournalContents::Step& b = again.Steps[k];
        // Objects and hexes are compared here by number only, which the two loops below need
        // before they index both lists; the other fields are compared whole.
        Require(a.Text == b.Text && a.Count == b.Count && a.Objects.size() == b.Objects.size() &&
                    a.Hexes.size() == b.Hexes.size() && a.Keep == b.Keep && a.Records == b.Records &&
                    a.KeepMarks == b.KeepMarks && a.Marks == b.Marks && a.Rules == b.Rules,
                "a step changed");
        for (std::size_t h = 0; h < a.Hexes.size(); ++h)
            Require(a.Hexes[h].first == b.Hexes[h].first && a.Hexes[h].second == b.Hexes[h].second, "a hex changed");
        // Objects are compared field by field, so a further field that must survive the round trip
        // needs its own comparison here.
        for (std::size_t o = 0; o < a.Objects.size(); ++o)
            Require(a.Objects[o].Slot == b.Objects[o].Slot && a.Objects[o].Object.Name == b.Objects[o].Object.Name &&
                        a.Objects[o].Object.Text == b.Objects[o].Object.Text &&
                        a.Objects[o].Control.ToolTipText == b.Objects[o].Control.ToolTipText,
                    "an object changed");
    }
    return 0;
}

/*
 * Interns strings and chains of elevation notes as small numbers, so that equal content gets an
 * equal number. Both tables work alike: look the key up, otherwise append an entry and hand out
 * its index. A chain stores the number of the chain before it and a text number, so reading one
 * back walks the links and then looks up each text. No entry is removed and nothing here locks.
 */
#include "HexTexts.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct TextTable {
    // A deque keeps every text where it is while the table grows, so the
    // references HexText hands out stay valid.
    std::deque<std::string> Texts{std::string{}, std::string("Clear")};
    // The keys view characters owned by Texts, so Texts must be declared first and its strings
    // must not move or change.
    std::unordered_map<std::string_view, HexTextId> Numbers{{std::string_view{}, HexTextId{0}},
                                                            {std::string_view(Texts[ClearHexText]), ClearHexText}};
};

TextTable& Table() {
    static TextTable table;
    return table;
}

struct NoteLink {
    ElevationNotes Before;
    HexTextId Elevation;
};

struct NoteChains {
    // Link 0 is a placeholder, so that a real chain's number is its index and 0 can end a walk.
    std::vector<NoteLink> Links{NoteLink{0, 0}};
    std::unordered_map<std::uint64_t, ElevationNotes> Numbers;
};

NoteChains& Chains() {
    static NoteChains chains;
    return chains;
}

}  // namespace

HexTextId HexTextNumber(std::string_view text) {
    TextTable& table = Table();
    const auto found = table.Numbers.find(text);
    if (found != table.Numbers.end()) return found->second;
    // At 65536 entries the last id, 65535, is taken; one more would wrap to 0, the empty text.
    if (table.Texts.size() > 0xFFFF) throw std::length_error("too many distinct hex texts");
    const std::string& kept = table.Texts.emplace_back(text);
    const auto id = static_cast<HexTextId>(table.Texts.size() - 1);
    table.Numbers.emplace(std::string_view(kept), id);
    return id;
}

const std::string& HexText(HexTextId id) {
    const TextTable& table = Table();
    return id < table.Texts.size() ? table.Texts[id] : table.Texts[0];
}

ElevationNotes AddElevationNote(ElevationNotes notes, std::string_view elevation) {
    return AddElevationNote(notes, HexTextNumber(elevation));
}

ElevationNotes AddElevationNote(ElevationNotes notes, HexTextId text) {
    NoteChains& chains = Chains();
    // The text number fills the low 16 bits, so no two pairs share a key: chain 3 with text 5
    // gives 3 * 65536 + 5 = 196613.
    const std::uint64_t key = (static_cast<std::uint64_t>(notes) << 16) | text;
    const auto found = chains.Numbers.find(key);
    if (found != chains.Numbers.end()) return found->second;
    if (chains.Links.size() >= ElevationNotesAside) throw std::length_error("too many elevation notes");
    chains.Links.push_back(NoteLink{notes, text});
    const auto id = static_cast<ElevationNotes>(chains.Links.size() - 1);
    chains.Numbers.emplace(key, id);
    return id;
}

void AppendElevationNotes(std::string& text, ElevationNotes notes) {
    const NoteChains& chains = Chains();
    std::vector<HexTextId> newestFirst;
    // The bound also ends the walk for numbers set aside, which lie above every link index.
    while (notes != 0 && notes < chains.Links.size()) {
        newestFirst.push_back(chains.Links[notes].Elevation);
        notes = chains.Links[notes].Before;
    }
    // Links lead from newest to oldest: "+2" then "-1" is collected as "-1", "+2", so it is read
    // backwards.
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
        text += ", Elevation ";
        text += HexText(*it);
    }
}

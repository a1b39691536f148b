#include "HexTexts.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Battlefields may be loaded on several threads at once: new texts are
// entered under a lock, and a text once entered is read without one.
struct TextTable {
    // A deque keeps every text where it is while the table grows, so the
    // references HexText hands out stay valid.
    std::deque<std::string> Texts{std::string{}, std::string("Clear")};
    std::unordered_map<std::string_view, HexTextId> Numbers{{std::string_view{}, HexTextId{0}},
                                                            {std::string_view(Texts[ClearHexText]), ClearHexText}};
    // Every text by its number, set once the text is in place.
    std::unique_ptr<std::atomic<const std::string*>[]> Kept{new std::atomic<const std::string*>[0x10000]()};
    std::mutex Entering;

    TextTable() {
        Kept[0].store(&Texts[0]);
        Kept[ClearHexText].store(&Texts[ClearHexText]);
    }
};

TextTable& Table() {
    static TextTable table;
    return table;
}

struct NoteLink {
    ElevationNotes Before;
    HexTextId Elevation;
};

// Used under its lock: chains are entered and read far less often than texts.
struct NoteChains {
    std::vector<NoteLink> Links{NoteLink{0, 0}};
    std::unordered_map<std::uint64_t, ElevationNotes> Numbers;
    std::mutex Guard;
};

NoteChains& Chains() {
    static NoteChains chains;
    return chains;
}

}  // namespace

HexTextId HexTextNumber(std::string_view text) {
    TextTable& table = Table();
    const std::lock_guard<std::mutex> lock(table.Entering);
    const auto found = table.Numbers.find(text);
    if (found != table.Numbers.end()) return found->second;
    if (table.Texts.size() > 0xFFFF) throw std::length_error("too many distinct hex texts");
    const std::string& kept = table.Texts.emplace_back(text);
    const auto id = static_cast<HexTextId>(table.Texts.size() - 1);
    table.Numbers.emplace(std::string_view(kept), id);
    table.Kept[id].store(&kept, std::memory_order_release);
    return id;
}

const std::string& HexText(HexTextId id) {
    static const std::string none;
    const std::string* kept = Table().Kept[id].load(std::memory_order_acquire);
    return kept ? *kept : none;
}

ElevationNotes AddElevationNote(ElevationNotes notes, std::string_view elevation) {
    return AddElevationNote(notes, HexTextNumber(elevation));
}

ElevationNotes AddElevationNote(ElevationNotes notes, HexTextId text) {
    NoteChains& chains = Chains();
    const std::lock_guard<std::mutex> lock(chains.Guard);
    const std::uint64_t key = (static_cast<std::uint64_t>(notes) << 16) | text;
    const auto found = chains.Numbers.find(key);
    if (found != chains.Numbers.end()) return found->second;
    if (chains.Links.size() >= ElevationNotesAside) throw std::length_error("too many elevation notes");
    chains.Links.push_back(NoteLink{notes, text});
    const auto id = static_cast<ElevationNotes>(chains.Links.size() - 1);
    chains.Numbers.emplace(key, id);
    return id;
}

namespace {

// The texts of the chain's notes, newest first.
std::vector<HexTextId> NotesNewestFirst(ElevationNotes notes) {
    NoteChains& chains = Chains();
    std::vector<HexTextId> newestFirst;
    const std::lock_guard<std::mutex> lock(chains.Guard);
    while (notes != 0 && notes < chains.Links.size()) {
        newestFirst.push_back(chains.Links[notes].Elevation);
        notes = chains.Links[notes].Before;
    }
    return newestFirst;
}

}  // namespace

void AppendElevationNotes(std::string& text, ElevationNotes notes) {
    const std::vector<HexTextId> newestFirst = NotesNewestFirst(notes);
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
        text += ", Elevation ";
        text += HexText(*it);
    }
}

std::vector<std::string> ElevationNoteTexts(ElevationNotes notes) {
    const std::vector<HexTextId> newestFirst = NotesNewestFirst(notes);
    std::vector<std::string> texts;
    texts.reserve(newestFirst.size());
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) texts.push_back(HexText(*it));
    return texts;
}

#pragma once
// The text of the journal of unsaved changes (the window keeps it, see
// RecoveryJournal): one record a line, each line ending in a tab and the
// checksum of what comes before it, so that a damaged line is known.
//     skirmark journal 1            (first line)
//     file <path>                   the file the changes belong to (empty: none yet)
//     size <bytes> / hash <hex>     the changes were made onto that file as it is; or
//     base <text>                   the battlefield (scenario text) or game (game
//                                   file text) they were made onto, written whole
//     areas <across> <down> <loaded>  with a base: the battlefield's grid of areas, and
//                                   whether it was opened as one file (1) or built (0); then
//     sheet <flip> <mirror> <name>  the sheet of each area, in area order
//     game <player>                 the file or base is a game, played at this keyboard by player
//     shown <name>                  the name the window's caption showed in brackets
//                                   (empty: the program's name alone), at most
//                                   JournalShownLimit bytes
//     step <text>                   a step made, undone or redone; then
//     count <objects>               the number of objects, when it changed
//     object <slot> <fields...>     an object slot as it is now
//     hex <X> <Y> <elevation> <feature...>   a hex's terrain as it is now
//     keep <steps>                  a game's record keeps its first steps (the rest undone)
//     record <line>                 a game's step added, as the game file writes it
//     marks <bookmarks>             a game's bookmarks keep their first ones (the rest gone)
//     bookmark <step> <name>        a game's bookmark added (the battlefield after that step)
//     rules <text>                  a game's rules as they now are: a rules file's text
//                                   (empty: the program's own)
//     end                           the step is complete
//     saving <path>                 the changes so far are being saved into path
// Text fields have their tabs, line ends and backslashes written as \t, \n,
// \r and \\.
#include "GameRecord.h"
#include "HexSides.h"
#include "MapSheet.h"
#include "basMap.h"
#include "clsMapObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* JournalFirstLine = "skirmark journal 1";
// The longest name a journal may give its window's caption.
inline constexpr std::size_t JournalShownLimit = 1024;

struct JournalObject {
    std::int32_t Slot = 0;
    clsMapObject Object;
    ObjectControl Control;
};

// What a journal says: its file and its complete steps, or why it cannot be used.
struct JournalContents {
    std::string File;
    std::uint64_t Size = 0;
    std::string Hash;  // empty: the changes were made onto Base
    std::string Base;
    std::int32_t Player = 0;  // above 0: File or Base is a game
    // The areas of the battlefield the base holds, and the sheet each came
    // from (AreasAcross 0: not given).
    std::int32_t AreasAcross = 0;
    std::int32_t AreasDown = 0;
    bool AreasLoaded = false;
    std::vector<MapFileEntry> Sheets;
    // The name the window's caption showed (none: not given, the recovered
    // battlefield's own is shown).
    std::optional<std::string> Shown;
    struct Step {
        std::string Text;
        std::int32_t Count = -1;  // -1: unchanged
        std::vector<JournalObject> Objects;
        std::vector<std::pair<HexCoord, SheetHex>> Hexes;
        std::int64_t Keep = -1;  // a game's record keeps its first Keep steps (-1: all)
        std::vector<std::string> Records;  // a game's steps added, as their lines
        std::int64_t KeepMarks = -1;  // a game's bookmarks keep their first KeepMarks (-1: all)
        std::vector<GameBookmark> Marks;  // a game's bookmarks added
        std::optional<std::string> Rules;  // a game's rules as they now are (empty: the program's own)
        std::vector<std::string> Lines;  // the step's count, object and hex records as written
    };
    std::vector<Step> Steps;
    // The journal ends in a save that was begun: when the file no longer
    // matches, the save landed and there is nothing to recover.
    bool SavingLast = false;
    std::string SavingTo;
    std::string Problem;  // empty: usable
};

// Reads a journal's text. A last step cut off before its end (the program
// ended while writing it) is left out, and a journal that ended before its
// first step was complete holds no steps; anything else amiss is a problem.
JournalContents ReadJournal(const std::string& text);
// The line of a record (its fields joined by tabs): the record, a tab, its checksum, a line end.
std::string JournalLine(std::string_view record);
// The record of its line (without checksum and line end).
std::string_view JournalRecord(std::string_view line);
// A text field as the journal writes it.
std::string JournalEscaped(std::string_view text);
// The records of an object slot and of a hex's terrain.
std::string JournalObjectRecord(std::int32_t slot, const clsMapObject& object, const ObjectControl& control);
std::string JournalHexRecord(std::int32_t X, std::int32_t Y, const SheetHex& hex);
// The records of a battlefield's areas and of an area's sheet.
std::string JournalAreasRecord(std::int32_t across, std::int32_t down, bool loaded);
std::string JournalSheetRecord(const MapFileEntry& sheet);
// The records of a game's bookmark added and of its rules as they now are.
std::string JournalBookmarkRecord(const GameBookmark& mark);
std::string JournalRulesRecord(std::string_view rules);
// The record of the name the window's caption shows, and whether a name
// can be one (a line of at most JournalShownLimit bytes, no control character).
std::string JournalShownRecord(std::string_view name);
bool JournalShownFits(std::string_view name);
// The hash a journal records for its file's bytes.
std::string JournalHash(std::string_view bytes);

// Makes a journal's game steps on record (the game as its file or base
// holds it): each step's record is cut to the steps it keeps and the steps
// added are read as the game file reads them, then its bookmarks and rules
// follow. False, with the reason, when a step does not follow, a bookmark
// names a step the game does not have or the rules do not read.
bool ReplayJournalGame(GameRecord& record, const JournalContents& contents, std::string& why);

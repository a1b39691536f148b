#pragma once
// A game: the battlefield it began with and the record of every step made on
// it since, in the order made. The game file (*.skg) is UTF-8 text, one line
// a step, so that a game reads and compares like a chess game's record:
//
//     skirmark game 1
//     start 23                     the starting battlefield, 23 lines of scenario text
//     ...
//     player 1 255 Alice #3f0c...  number, colour, name; then the check value
//     rules {"move":{...}} #51d2...   the rules played with, when not the program's own
//     1 1.1 move 3 8,2 8,4 #9a1e...   step 1, turn 1, player 1: object 3 from (8,2) to (8,4)
//     bookmark 1 The first move #77d0...  a name for the battlefield after step 1
//
// Every player and step line ends in " #" and a check value: the first 16
// hexadecimal digits of SHA-256 over the check value before it and the line
// (without its own check). The first check value is that of the starting
// battlefield's text, so a change anywhere shows where it was made.
//
// Every function here works on the battlefield it is handed.

#include "MapSheet.h"
#include "UserText.h"
#include "clsMapObject.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Battlefield;

struct GamePlayer {
    std::string Name;
    std::uint32_t Color = 0;  // red + 256 green + 65536 blue
    bool operator==(const GamePlayer&) const = default;
};

enum class StepKind { Add, Edit, Move, Turn, Restack, Delete, Terrain, Roll, Note, EndTurn };

// One hex as a terrain edit of the map-sheet editor left it.
struct TerrainHex {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    SheetHex After;
    bool operator==(const TerrainHex&) const = default;
};

struct GameStep {
    StepKind Kind = StepKind::Note;
    // Whose step: the turn (a round of every player, from 1) and the player
    // (from 1). The record fills them in as the step is added.
    std::int32_t Turn = 1;
    std::int32_t Player = 1;
    // The object's place in the stacking order (add, edit, move, turn,
    // delete), or where a restack takes it from.
    std::int32_t Slot = 0;
    std::int32_t ToSlot = 0;    // restack: where it goes
    clsMapObject Object;        // add, edit: the object as it now stands
    std::int32_t FromX = 0, FromY = 0, ToX = 0, ToY = 0;  // move
    std::int16_t FromFacing = 0, ToFacing = 0;            // turn
    std::vector<TerrainHex> Hexes;                        // terrain
    std::string Expression;                               // roll: as rolled ("2d6+1")
    std::vector<int> Dice;                                // roll: each die
    int Total = 0;                                        // roll: dice and constant
    std::string Text;                                     // note
};

// The steps of the record, made to measure.
GameStep AddStep(std::int32_t slot, const clsMapObject& object);
GameStep EditStep(std::int32_t slot, const clsMapObject& after);
GameStep MoveStep(std::int32_t slot, std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
GameStep TurnStep(std::int32_t slot, std::int16_t fromFacing, std::int16_t toFacing);
GameStep RestackStep(std::int32_t from, std::int32_t to);
GameStep DeleteStep(std::int32_t slot);
GameStep TerrainStep(std::vector<TerrainHex> hexes);
GameStep RollStep(std::string expression, std::vector<int> dice, int total);
GameStep NoteStep(std::string text);
GameStep EndTurnStep();

// The largest game the reader takes.
inline constexpr std::size_t LargestGameSteps = 1000000;
inline constexpr std::size_t LargestGamePlayers = 16;
inline constexpr std::size_t LongestGameLine = 1 << 20;

// A named place in a game: the battlefield after step Step.
struct GameBookmark {
    std::size_t Step = 0;
    std::string Name;
    bool operator==(const GameBookmark&) const = default;
};

class GameRecord {
public:
    std::vector<GamePlayer> Players;
    // The starting battlefield's scenario text, lines ending in CR LF.
    std::string StartText;
    std::vector<GameStep> Steps;
    // Written after the steps ("bookmark 12 The ford is taken #..."); those
    // past the last step are not written.
    std::vector<GameBookmark> Bookmarks;
    // The rules the game is played with, as a rules file's text (JSON on one
    // line), written after the players ("rules {...} #..."); empty: none
    // given, the program's own.
    std::string Rules;

    // Whose turn it is after the first `steps` steps: the turn (from 1) and
    // the player (from 1). Turns count rounds of all players.
    std::int32_t TurnAfter(std::size_t steps) const;
    std::int32_t PlayerAfter(std::size_t steps) const;
    // Appends a step, naming the turn and player whose it is now.
    void Append(GameStep step);
    // The name of player p (from 1), or "Player p" when there is none.
    std::string PlayerName(std::int32_t p) const;
};

// A step's line in the game file, without its check value ("1 1.1 end").
std::string StepLine(std::size_t number, const GameStep& step);
// The check value after `line`, from the one before it.
std::string NextCheck(std::string_view previous, std::string_view line);
// The check value the chain begins with: that of the starting battlefield's text.
std::string StartCheck(std::string_view startText);

// The game file's text, lines ending in CR LF.
std::string GameFileText(const GameRecord& record);

// What a step did, for a list of steps, in the words of the battlefield
// before it ("move Tiger from 0802 to 0804").
std::string DescribeStep(const Battlefield& before, const GameStep& step);

// Makes a step on the battlefield. False, with the reason, when the step
// cannot be made there (it names an object or a hex that is not there);
// the battlefield is then as it was.
bool ApplyStep(Battlefield& m, const GameStep& step, std::string& why);

// The battlefield of a game after its first `steps` steps: the start loaded,
// the steps made. False with the reason when the start does not load or a
// step cannot be made (m then stands after the last step that could).
bool ReplayGame(const GameRecord& record, std::size_t steps, Battlefield& m, std::string& why);

// A game file read: the good part of the game, and what was wrong with the rest.
struct GameFileRead {
    GameRecord Record;
    // Everything wrong, each starting "Line N: ", in the order found; empty
    // for a sound file.
    std::vector<UserText> Problems;
    // The step after which the check chain broke (its message is
    // "The record was changed after step N."), or -1 when it holds.
    std::int64_t ChangedAfter = -1;
    // The start loaded (false: there is no game at all).
    bool StartLoaded = false;
    // For every step of the record, what it did (DescribeStep).
    std::vector<std::string> Descriptions;
};

// Reads a game file, checks its chain and replays it onto m, keeping every
// step up to the first one that is malformed, unknown, breaks the chain or
// cannot be made; m is left after the last step kept. Never raises for what
// the text holds.
GameFileRead ReadGameFile(std::string_view text, Battlefield& m);

// The message of a broken chain.
UserText ChangedAfterMessage(std::int64_t step);

// True when text begins like a game file.
bool LooksLikeGameFile(std::string_view text);

// The check value after the record's last line: its last step's, or its
// last player's when it has no step yet.
std::string LastCheck(const GameRecord& record);
// Reads line (a step line without its check value) as the next step of the
// record: its number, turn and player must be the next ones. False, with the
// reason, when it is not (the step is then left as it was).
bool ReadNextStep(const GameRecord& record, std::string_view line, GameStep& step, std::string& why);

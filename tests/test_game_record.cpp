// The game record: the check values, every kind of step recorded, written,
// read back and replayed to every step, and what the reader makes of files
// that were changed, cut or made up.
#include "GameBattlefield.h"
#include "GameRecord.h"
#include "GameRules.h"
#include "MapSheet.h"
#include "SheetTools.h"
#include "Sha256.h"
#include "basMap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct DigestCase {
    std::string Text;
    const char* Digest;
};

// The examples of FIPS 180-4 and the NIST test vectors for SHA-256.
TEST(Sha256, GivesTheNistDigests) {
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        // 55, 56 and 64 bytes: the padding fits, just does not fit, and takes a block of its own.
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    for (const DigestCase& c : cases) EXPECT_EQ(Sha256Hex(c.Text), c.Digest) << c.Text.size() << " bytes";
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string CrossingText() { return ReadText(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn"); }

clsMapObject Unit(const std::string& name, int X, int Y, int facing) {
    clsMapObject object;
    object.Name = name;
    object.X = X;
    object.Y = Y;
    object.Facing = static_cast<std::int16_t>(facing);
    object.ImageSet = "grendax";
    object.Color = 2631880;
    object.Text = "Line one\\nLine two";
    return object;
}

// A game of every kind of step on Crossing, each made on the battlefield in
// play the way the window makes it (straight on the battlefield's lists, or
// with the sheet editor's tools) and recorded.
struct Played {
    GameRecord Record;
    std::vector<std::string> Saved;  // the battlefield's text before step 1, after step 1, ...
};

Played PlayEveryKind() {
    Played played;
    Battlefield live;
    std::vector<std::string> messages;
    EXPECT_TRUE(LoadBattlefieldText(CrossingText(), live, messages));
    played.Record.Players = {{"Alice", 255}, {"Bob", 16711680}};
    played.Record.StartText = BattlefieldText(live);
    played.Saved.push_back(played.Record.StartText);

    MapSheet sheet = SheetFromBattlefield(live);
    auto record = [&](GameStep step) {
        played.Record.Append(std::move(step));
        played.Saved.push_back(BattlefieldText(live));
    };
    auto object = [&](int k) -> clsMapObject& { return live.Objects[static_cast<std::size_t>(k)]; };

    // Move (8,2) to (8,4), turn it right, edit it, add one, bring it... each kind.
    object(3).X = 8;
    object(3).Y = 4;
    record(MoveStep(3, 8, 2, 8, 4));
    object(3).Facing = 5;
    record(TurnStep(3, 4, 5));
    record(RollStep("2d6", {3, 5}, 8));
    record(EndTurnStep());
    clsMapObject added = Unit("Scout, the fast", 12, 12, 2);
    live.Objects.insert(live.Objects.begin() + 2, added);
    live.ObjectControls.insert(live.ObjectControls.begin() + 2, ObjectControl{});
    live.ObjectCount += 1;
    record(AddStep(2, added));
    object(2).Name = "Scout";
    object(2).Text = "renamed";
    record(EditStep(2, object(2)));
    {
        const clsMapObject moved = object(1);
        live.Objects.erase(live.Objects.begin() + 1);
        live.Objects.push_back(moved);
        record(RestackStep(1, live.ObjectCount));
    }
    {
        SheetStroke stroke(sheet, live, SheetTool{ToolKind::Terrain, "heavywoods"});
        stroke.Reach({5, 5});
        stroke.Reach({6, 5});
        std::vector<TerrainHex> hexes;
        for (const HexChange& change : stroke.Changes()) hexes.push_back({change.Hex.X, change.Hex.Y, change.After});
        record(TerrainStep(hexes));
    }
    {
        SheetStroke stroke(sheet, live, SheetTool{ToolKind::Elevation, ""}, 1);
        stroke.Reach({7, 7});
        std::vector<TerrainHex> hexes;
        for (const HexChange& change : stroke.Changes()) hexes.push_back({change.Hex.X, change.Hex.Y, change.After});
        record(TerrainStep(hexes));
    }
    record(NoteStep("Alice: the ford holds; 100% sure\r\nnext line"));
    live.Objects.erase(live.Objects.begin() + 4);
    live.ObjectControls.pop_back();
    live.ObjectCount -= 1;
    record(DeleteStep(4));
    record(EndTurnStep());
    record(EndTurnStep());
    played.Record.Bookmarks = {{0, "The start"}, {3, "After Alice's roll"}};
    return played;
}

TEST(GameRecord, EveryKindOfStepReplaysToTheBattlefieldOfItsMoment) {
    const Played played = PlayEveryKind();
    const GameRecord& record = played.Record;
    ASSERT_EQ(record.Steps.size() + 1, played.Saved.size());
    // Every kind is in the game.
    for (StepKind kind : {StepKind::Add, StepKind::Edit, StepKind::Move, StepKind::Turn, StepKind::Restack,
                          StepKind::Delete, StepKind::Terrain, StepKind::Roll, StepKind::Note, StepKind::EndTurn}) {
        EXPECT_TRUE(std::any_of(record.Steps.begin(), record.Steps.end(),
                                [kind](const GameStep& step) { return step.Kind == kind; }));
    }

    const std::string file = GameFileText(record);
    Battlefield reopened;
    const GameFileRead read = ReadGameFile(file, reopened);
    ASSERT_TRUE(read.Problems.empty()) << read.Problems.front().English();
    EXPECT_EQ(read.ChangedAfter, -1);
    EXPECT_EQ(read.Record.Players, record.Players);
    EXPECT_EQ(read.Record.Bookmarks, record.Bookmarks);
    ASSERT_EQ(read.Record.Steps.size(), record.Steps.size());
    EXPECT_EQ(BattlefieldText(reopened), played.Saved.back());
    // Written again, the file is the same.
    EXPECT_EQ(GameFileText(read.Record), file);
    for (std::size_t k = 0; k < played.Saved.size(); ++k) {
        Battlefield m;
        std::string why;
        ASSERT_TRUE(ReplayGame(read.Record, k, m, why)) << why;
        EXPECT_TRUE(BattlefieldText(m) == played.Saved[k]) << "after step " << k;
    }
    EXPECT_EQ(read.Record.Steps[7].Text, record.Steps[7].Text);
    EXPECT_EQ(read.Descriptions[0], "move Grendax Alpha from A0802 to A0804");
    EXPECT_EQ(read.Descriptions[1], "turn Grendax Alpha from facing 4 to 5");
    EXPECT_EQ(read.Descriptions[2], "roll 2d6 = 3 + 5 = 8");
    EXPECT_EQ(read.Descriptions[3], "end of turn");
}

TEST(GameRecord, TurnsCountRoundsOfAllPlayers) {
    GameRecord record;
    record.Players = {{"A", 0}, {"B", 0}, {"C", 0}};
    const int expected[][2] = {{1, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 1}};
    record.Append(NoteStep("a"));
    record.Append(EndTurnStep());
    record.Append(EndTurnStep());
    record.Append(EndTurnStep());
    record.Append(NoteStep("again"));
    record.Append(NoteStep("more"));
    for (std::size_t k = 0; k < record.Steps.size(); ++k) {
        EXPECT_EQ(record.Steps[k].Turn, expected[k][0]) << k;
        EXPECT_EQ(record.Steps[k].Player, expected[k][1]) << k;
    }
    EXPECT_EQ(record.TurnAfter(4), 2);
    EXPECT_EQ(record.PlayerAfter(3), 3);
}

// A small game whose lines are each changed in turn: the chain breaks at
// the line changed and the game opens up to the step before it.
TEST(GameRecord, ChangingAnyLineBreaksTheChainThere) {
    const Played played = PlayEveryKind();
    const std::string file = GameFileText(played.Record);
    std::vector<std::string> lines;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::size_t startLines = std::stoul(lines[1].substr(6));
    const std::size_t firstPlayer = 2 + startLines;
    const std::size_t firstStep = firstPlayer + played.Record.Players.size();
    ASSERT_EQ(lines.size(), firstStep + played.Record.Steps.size() + played.Record.Bookmarks.size());

    // A terrain line of the start, a player, and every step.
    std::vector<std::size_t> changed{2 + 20, firstPlayer, firstPlayer + 1};
    for (std::size_t k = firstStep; k < firstStep + played.Record.Steps.size(); ++k) changed.push_back(k);
    for (const std::size_t index : changed) {
        std::vector<std::string> copy = lines;
        std::string& line = copy[index];
        // One character changed before the check value (a digit turned, or a letter added).
        const std::size_t at = line.find_first_of("0123456789");
        if (at != std::string::npos && at + 20 < line.size()) line[at] = line[at] == '9' ? '8' : '9';
        else line.insert(0, "x");
        std::string text;
        for (const std::string& l : copy) text += l + "\n";
        Battlefield m;
        const GameFileRead read = ReadGameFile(text, m);
        const std::size_t goodSteps = index < firstStep ? 0 : index - firstStep;
        if (index < firstPlayer && !read.StartLoaded) continue;  // a start that no longer loads says so instead
        ASSERT_EQ(read.ChangedAfter, static_cast<std::int64_t>(goodSteps)) << "line " << index + 1;
        ASSERT_FALSE(read.Problems.empty());
        EXPECT_EQ(read.Problems.back().English(), "The record was changed after step " + std::to_string(goodSteps) + ".");
        EXPECT_EQ(read.Record.Steps.size(), goodSteps);
        // A changed start is shown as it now reads, with no step made on it.
        if (index >= firstPlayer) {
            EXPECT_TRUE(BattlefieldText(m) == played.Saved[goodSteps]) << "line " << index + 1;
        }
    }
}

// A line made up after the check values were worked out: the reader names
// the line and keeps the game up to it.
struct BadLineCase {
    const char* Name;
    std::function<std::string(std::size_t number, const std::string& check)> Line;
    const char* Problem;  // after "Line N: "
};

TEST(GameRecord, ABadStepIsReportedWithItsLineAndTheGoodPartKept) {
    const Played played = PlayEveryKind();
    GameRecord first = played.Record;
    first.Steps.resize(2);
    first.Bookmarks.clear();
    const std::string good = GameFileText(first);
    std::string check = StartCheck(first.StartText);
    check = NextCheck(check, "player 1 255 Alice");
    check = NextCheck(check, "player 2 16711680 Bob");
    for (std::size_t k = 0; k < 2; ++k) check = NextCheck(check, StepLine(k + 1, first.Steps[k]));
    auto signedLine = [&](const std::string& body) { return body + " #" + NextCheck(check, body); };
    const BadLineCase cases[] = {
        {"unknown step", [&](std::size_t, const std::string&) { return signedLine("3 1.1 teleport 3"); },
         "unknown step 'teleport'."},
        {"malformed move", [&](std::size_t, const std::string&) { return signedLine("3 1.1 move 3 8,4"); },
         "malformed step 3."},
        {"missing object", [&](std::size_t, const std::string&) { return signedLine("3 1.1 delete 99"); },
         "step 3 cannot be made: there is no object 99 on the battlefield."},
        {"object elsewhere", [&](std::size_t, const std::string&) { return signedLine("3 1.1 move 3 1,1 2,2"); },
         "step 3 cannot be made: object 3 is not at (1,1)."},
        {"off the map", [&](std::size_t, const std::string&) { return signedLine("3 1.1 move 3 8,4 99,99"); },
         "step 3 cannot be made: hex (99,99) is not on the battlefield."},
        {"wrong player", [&](std::size_t, const std::string&) { return signedLine("3 1.2 end"); },
         "step 3 should be in turn 1 of Alice."},
        {"skipped number", [&](std::size_t, const std::string&) { return signedLine("4 1.1 end"); },
         "step 3 is missing."},
        {"no check value", [&](std::size_t, const std::string&) { return std::string("3 1.1 end"); },
         "the line has no check value."},
        {"bad escape", [&](std::size_t, const std::string&) { return signedLine("3 1.1 note 50%"); },
         "malformed step 3."},
        {"bad terrain", [&](std::size_t, const std::string&) { return signedLine("3 1.1 terrain 5,5=wo,ods@0"); },
         "malformed step 3."},
    };
    const std::size_t line = 2 + std::stoul(good.substr(good.find("start ") + 6)) + 2 + 2 + 1;
    for (const BadLineCase& c : cases) {
        Battlefield m;
        const GameFileRead read = ReadGameFile(good + c.Line(3, check) + "\r\n3 1.1 end #0000000000000000\r\n", m);
        ASSERT_EQ(read.Problems.size(), 1u) << c.Name;
        EXPECT_EQ(read.Problems[0].English(), "Line " + std::to_string(line) + ": " + c.Problem) << c.Name;
        EXPECT_EQ(read.Record.Steps.size(), 2u) << c.Name;
        EXPECT_TRUE(BattlefieldText(m) == played.Saved[2]) << c.Name;
    }
}

TEST(GameRecord, FilesThatAreNoGameOrWhoseStartDoesNotLoadSaySo) {
    Battlefield m;
    EXPECT_EQ(ReadGameFile("", m).Problems.at(0).English(), "Line 1: this is not a Skirmark game file.");
    EXPECT_EQ(ReadGameFile("skirmark game 7\r\n", m).Problems.at(0).English(),
              "Line 1: this game file is of version 7, which this program cannot read.");
    EXPECT_EQ(ReadGameFile("skirmark game 1\r\nstart 9\r\n1.0\r\n", m).Problems.at(0).English(),
              "Line 4: the starting battlefield ends before its 9 lines.");
    const GameFileRead bad = ReadGameFile("skirmark game 1\r\nstart 1\r\n2.5,1,1,0,0,normal,a,a,a,a\r\n", m);
    EXPECT_FALSE(bad.StartLoaded);
    ASSERT_EQ(bad.Problems.size(), 1u);
    EXPECT_EQ(bad.Problems[0].English().rfind("Line 3: the starting battlefield does not load", 0), 0u) << bad.Problems[0].English();
    // A start with no players after it.
    GameRecord record;
    record.StartText = CrossingText();
    const GameFileRead lonely = ReadGameFile(GameFileText(record), m);
    EXPECT_TRUE(lonely.StartLoaded);
    EXPECT_EQ(lonely.Problems.at(0).English().substr(lonely.Problems.at(0).English().find(':')), ": a game needs at least two players.");
    EXPECT_EQ(lonely.Record.Players.size(), 2u);
    // A line too long to be a step: the steps before it stay.
    record.Players = {{"A", 0}, {"B", 0}};
    record.Append(NoteStep("short"));
    record.Append(NoteStep(std::string(LongestGameLine, 'x')));
    const GameFileRead huge = ReadGameFile(GameFileText(record), m);
    ASSERT_EQ(huge.Problems.size(), 1u);
    EXPECT_EQ(huge.Problems[0].English().substr(huge.Problems[0].English().find(':')), ": the line is longer than 1048576 characters.");
    EXPECT_EQ(huge.Record.Steps.size(), 1u);
}

}  // namespace

// The rules a game is played with go into its file after the players, in
// the chain, and come back; a rules line that does not read stops the game there.
TEST(GameRecord, TheRulesPlayedWithAreKeptInTheChain) {
    Played played = PlayEveryKind();
    GameRules rules;
    rules.Move.Turn = 2;
    rules.Sight.BlockedAt = 3;
    played.Record.Rules = RulesText(rules);
    const std::string file = GameFileText(played.Record);
    EXPECT_NE(file.find("\r\nrules {"), std::string::npos);
    Battlefield m;
    const GameFileRead read = ReadGameFile(file, m);
    ASSERT_TRUE(read.Problems.empty()) << read.Problems.front().English();
    EXPECT_EQ(read.Record.Rules, played.Record.Rules);
    EXPECT_EQ(read.Record.Steps.size(), played.Record.Steps.size());
    EXPECT_EQ(LastCheck(read.Record), LastCheck(played.Record));
    const RulesReading back = ReadRules(read.Record.Rules);
    ASSERT_TRUE(back.Rules);
    EXPECT_EQ(*back.Rules, rules);

    // A changed rules line breaks the chain before the first step.
    std::string changed = file;
    const std::size_t turn = changed.find("\"turn\"");
    ASSERT_NE(turn, std::string::npos);
    changed[changed.find('2', turn)] = '0';
    Battlefield m2;
    EXPECT_EQ(ReadGameFile(changed, m2).ChangedAfter, 0);
    // Without rules the file is as it always was.
    played.Record.Rules.clear();
    EXPECT_EQ(GameFileText(played.Record).find("\r\nrules "), std::string::npos);
}

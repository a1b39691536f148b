// What the seats of a table say in the room: every kind written and read
// back, and the texts from the room that are refused.
#include "TableMessage.h"

#include <gtest/gtest.h>

#include <string>

// A round trip compares all ten fields, so one that a kind does not carry must come back at its
// default as well as the ones it does.
TEST(TableMessage, EveryKindWritesAndReadsBack) {
    TableMessage step{TableMessageKind::Step, "9f3c2a", {}, 0, 0, {}, {}, "move 4 8,4"};
    // A game part keeps its line ends, the last one included. Step and chat payloads are held to
    // one line, as the refusals below show, so this is the message that proves "\r\n" survives the
    // trip.
    TableMessage part{TableMessageKind::GamePart, {}, "g7", 2, 3, {}, {}, "line one\r\nline two\r\n"};
    TableMessage ruler{TableMessageKind::Ruler, {}, {}, 0, 0, "A0305", "B0210", {}};
    // The last two bytes are one letter in UTF-8, so the payload has to come through byte for
    // byte, not just as ASCII.
    TableMessage chat{TableMessageKind::Chat, {}, {}, 0, 0, {}, {}, "Your turn, Bob. \xc3\xa9"};
    TableMessage request{TableMessageKind::GameRequest, {}, {}, 0, 0, {}, {}, {}};
    TableMessage refused{TableMessageKind::Refused, "77aa01", {}, 0, 0, {}, {}, {}};
    // A seat message carries its player number in Part. The number 2 is inside the range; 0 and 65
    // are refused below.
    TableMessage seat{TableMessageKind::Seat, {}, {}, 2, 0, {}, {}, {}};
    // Bytes and Steps are the last two members, which is why the other messages can leave them out
    // and take their defaults.
    TableMessage url{TableMessageKind::GameUrl, "5e0d", {}, 0, 0, {}, {}, "https://upload.example.org/a%20b/g.skg?x=1", 300000, 12};
    TableMessage parts{TableMessageKind::PartsRequest, {}, {}, 0, 0, {}, {}, {}};
    for (const TableMessage& message : {step, part, ruler, chat, request, refused, seat, url, parts}) {
        const std::string text = WriteTableMessage(message);
        const auto read = ReadTableMessage(text);
        // The assertion ends the test before an empty result could be dereferenced in the
        // comparisons below.
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->Kind, message.Kind);
        EXPECT_EQ(read->Check, message.Check);
        EXPECT_EQ(read->GameId, message.GameId);
        EXPECT_EQ(read->Part, message.Part);
        EXPECT_EQ(read->Parts, message.Parts);
        EXPECT_EQ(read->From, message.From);
        EXPECT_EQ(read->To, message.To);
        EXPECT_EQ(read->Payload, message.Payload);
        EXPECT_EQ(read->Bytes, message.Bytes);
        EXPECT_EQ(read->Steps, message.Steps);
    }
    // The exact text is pinned because a round trip would still pass if writer and reader changed
    // their order together. Size 300000, step count 12 and check 5e0d share the first line, and
    // the address follows the line end.
    EXPECT_EQ(WriteTableMessage(url), "skirmark-table 1 game-url 300000 12 5e0d\nhttps://upload.example.org/a%20b/g.skg?x=1");
    EXPECT_EQ(WriteTableMessage(step), "skirmark-table 1 step 9f3c2a\nmove 4 8,4");
}

// A refusal has to give the right reason, not merely happen: a text turned down by another rule
// than the intended one fails here.
TEST(TableMessage, TextsThatAreNotOursOrBreakABoundAreRefused) {
    // One character over the limit and all on one line, so the size and not the one-line rule for
    // chats is what refuses it.
    const std::string big(TableMessageMaxPayload + 1, 'x');
    // The literal "a\x01" "b" is in two pieces because a hex escape takes in every hex digit that
    // follows: joined, it would be the single character 0x1b.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"hello everyone", "not a table message"},
        {"skirmark-table 2 step ab\nx", "not a table message"},
        {"skirmark-table 1", "no kind"},
        {"skirmark-table 1 dance", "an unknown kind"},
        {"skirmark-table 1 step\nx", "the wrong number of words"},
        {"skirmark-table 1 step a b\nx", "the wrong number of words"},
        {"skirmark-table 1  step ab\nx", "words not parted by one space"},
        {"skirmark-table 1 step ab", "no payload"},
        {"skirmark-table 1 step a\x01" "b\nx", "a word with a control character or too long"},
        {"skirmark-table 1 step " + std::string(129, 'c') + "\nx", "a word with a control character or too long"},
        {"skirmark-table 1 step ab\nline\nsecond line", "a step or chat of more than one line"},
        {"skirmark-table 1 chat\n" + big, "the payload is too large"},
        {"skirmark-table 1 game-request\nextra", "a payload where none belongs"},
        {"skirmark-table 1 game-part g 0 3\nx", "a part number out of range"},
        {"skirmark-table 1 game-part g 4 3\nx", "a part number out of range"},
        {"skirmark-table 1 game-part g 1 0\nx", "a part number out of range"},
        {"skirmark-table 1 game-part g 01 3\nx", "a part number out of range"},
        {"skirmark-table 1 game-part g 1 99999\nx", "a part number out of range"},
        {"skirmark-table 1 game-part g 1 -3\nx", "a part number out of range"},
        {"skirmark-table 1 ruler " + std::string(700, 'A'), "the first line is too long"},
        {"skirmark-table 1 seat 0", "a player number out of range"},
        {"skirmark-table 1 seat 65", "a player number out of range"},
        {"skirmark-table 1 game-url 0 3 ab\nhttps://a/b", "a size or step count out of range"},
        {"skirmark-table 1 game-url 12 -1 ab\nhttps://a/b", "a size or step count out of range"},
        {"skirmark-table 1 game-url 99999999999 3 ab\nhttps://a/b", "a size or step count out of range"},
        {"skirmark-table 1 game-url 12 3 ab\n", "an address that is empty or too long"},
        {"skirmark-table 1 game-url 12 3 ab\nhttps://a/" + std::string(2048, 'b'), "an address that is empty or too long"},
        {"skirmark-table 1 game-url 12 3 ab\nhttps://a/b c", "an address with a space or a character it cannot hold"},
        {"skirmark-table 1 game-url 12 3 ab\nhttps://a/b\nhttps://c/d", "an address with a space or a character it cannot hold"},
        {"skirmark-table 1 game-url 12 3 ab\nhttps://\xc3\xa9.org/", "an address with a space or a character it cannot hold"},
        {"skirmark-table 1 parts-request\nextra", "a payload where none belongs"},
    };
    for (const auto& c : cases) {
        // The reason is new and empty for each case, so a refusal that sets none cannot pass on
        // the words of the case before.
        std::string reason;
        // The text is cut to 60 characters in the output, as some cases run to thousands.
        EXPECT_FALSE(ReadTableMessage(c.text, &reason)) << c.text.substr(0, 60);
        EXPECT_EQ(reason, c.reason) << c.text.substr(0, 60);
    }
}

#pragma once
// What the seats of a shared table say to each other in the room: one
// message a text, its first line "skirmark-table 1 KIND ..." and, for the
// kinds that carry one, a payload after it. Room messages come from anyone
// on the server: the reader takes only what fits this form and these bounds.
//
//   step PREVIOUS        the next step of the game record, after the step whose
//                        check value is PREVIOUS; payload: the step's line
//   game-request         a newcomer asks any seat for the game
//   game-part ID N OF    part N (1 .. OF) of game ID; payload: that part's text
//   game-url BYTES STEPS CHECK
//                        the game, BYTES long with STEPS steps, the last with
//                        check value CHECK, lies at an address of the sender's
//                        server's HTTP upload service; payload: the address
//   parts-request        a seat that could not fetch the game from its address
//                        asks for it in parts
//   chat                 payload: one line a player typed
//   ruler FROM TO        a measurement a player shows the table (hex labels)
//   refused CHECK        a seat could not apply the step with check value CHECK
//   seat N               the sender takes the chair of player N (from 1)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TableMessageKind { Step, GameRequest, GamePart, Chat, Ruler, Refused, Seat, GameUrl, PartsRequest };

struct TableMessage {
    TableMessageKind Kind = TableMessageKind::Chat;
    std::string Check;          // step: PREVIOUS; refused, game-url: CHECK
    std::string GameId;         // game-part
    std::uint32_t Part = 0;     // game-part: 1 .. Parts; seat: the player
    std::uint32_t Parts = 0;
    std::string From, To;       // ruler
    std::string Payload;        // step, game-part, chat, game-url
    std::uint32_t Bytes = 0;    // game-url
    std::uint32_t Steps = 0;    // game-url
};

inline constexpr std::string_view TableMessageTag = "skirmark-table 1";
// The most a payload may hold; a game larger than one part goes in parts.
inline constexpr std::size_t TableMessageMaxPayload = 192 * 1024;
inline constexpr std::uint32_t TableMessageMaxParts = 4096;
// The longest address of a game.
inline constexpr std::size_t TableMessageMaxUrl = 2048;

// The message's text, as the room carries it.
std::string WriteTableMessage(const TableMessage& message);
// The message a room text holds; nothing for a text that is not one of ours
// or breaks a bound (then reason, when given, says why in a few words).
std::optional<TableMessage> ReadTableMessage(std::string_view text, std::string* reason = nullptr);

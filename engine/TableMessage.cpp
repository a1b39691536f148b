/*
 * Writes table messages as text and reads them back under strict checks. Both directions look up
 * the Kinds table for a kind's word and whether it has a payload, then a switch on the kind
 * handles its own fields. The reader works inward, from the first line to its words, the payload
 * and the single values, and the first check that fails ends it through Refuse. The writer checks
 * nothing, so callers must fill the fields within the reader's bounds. A new kind needs a row in
 * Kinds and a case in both switches.
 */
#include "TableMessage.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

// Words must agree with both switches: the reader compares it with the words found and then
// indexes up to words[Words] with no further check.
struct KindName {
    TableMessageKind Kind;
    std::string_view Name;
    int Words;         // after the kind
    bool HasPayload;
};

// The size must match the rows: a larger one would add an empty row whose name is "". The step row
// stands first because KindOf falls back on it.
constexpr std::array<KindName, 9> Kinds{{
    {TableMessageKind::Step, "step", 1, true},
    {TableMessageKind::GameRequest, "game-request", 0, false},
    {TableMessageKind::GamePart, "game-part", 3, true},
    {TableMessageKind::Chat, "chat", 0, true},
    {TableMessageKind::Ruler, "ruler", 2, false},
    {TableMessageKind::Refused, "refused", 1, false},
    {TableMessageKind::Seat, "seat", 1, false},
    {TableMessageKind::GameUrl, "game-url", 3, true},
    {TableMessageKind::PartsRequest, "parts-request", 0, false},
}};

const KindName* FindKind(std::string_view name) {
    for (const KindName& kind : Kinds)
        if (kind.Name == name) return &kind;
    return nullptr;
}

const KindName& KindOf(TableMessageKind kind) {
    for (const KindName& entry : Kinds)
        if (entry.Kind == kind) return entry;
    return Kinds[0];
}

// A word of the first line: printable ASCII without spaces, at most 128 bytes.
bool GoodWord(std::string_view word) {
    if (word.empty() || word.size() > 128) return false;
    // Bytes above 127 fail whether char is signed or not: they are negative and so below the
    // space, or larger than '~'.
    for (char ch : word)
        if (ch <= ' ' || ch > '~') return false;
    return true;
}

// A count in plain digits, without leading zeros, so that it writes back the same.
bool ReadCount(std::string_view word, std::uint32_t& value) {
    // "0" passes but "007" does not. from_chars accepts no sign here and reports a value beyond 32
    // bits as an error, and the end test below refuses "12x". As value may be set even then,
    // callers must go by the result.
    if (word.size() > 1 && word[0] == '0') return false;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

std::optional<TableMessage> Refuse(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return std::nullopt;
}

}  // namespace

std::string WriteTableMessage(const TableMessage& message) {
    const KindName& kind = KindOf(message.Kind);
    std::string text(TableMessageTag);
    text += ' ';
    text += kind.Name;
    switch (message.Kind) {
    case TableMessageKind::Step:
    case TableMessageKind::Refused: text += ' ' + message.Check; break;
    case TableMessageKind::GamePart:
        text += ' ' + message.GameId + ' ' + std::to_string(message.Part) + ' ' + std::to_string(message.Parts);
        break;
    case TableMessageKind::Ruler: text += ' ' + message.From + ' ' + message.To; break;
    case TableMessageKind::Seat: text += ' ' + std::to_string(message.Part); break;
    case TableMessageKind::GameUrl:
        text += ' ' + std::to_string(message.Bytes) + ' ' + std::to_string(message.Steps) + ' ' + message.Check;
        break;
    case TableMessageKind::GameRequest:
    case TableMessageKind::PartsRequest:
    case TableMessageKind::Chat: break;
    }
    // The line break is written even before an empty payload, because the reader refuses a payload
    // kind without one.
    if (kind.HasPayload) {
        text += '\n';
        text += message.Payload;
    }
    return text;
}

std::optional<TableMessage> ReadTableMessage(std::string_view text, std::string* reason) {
    const std::size_t lineEnd = text.find('\n');
    const std::string_view head = text.substr(0, lineEnd);
    // Limits the work before the line is split. The longest line that can pass is a ruler with two
    // words of 128 bytes, 16 + 6 + 2 * 129 = 280 bytes, so no valid message is lost.
    if (head.size() > 600) return Refuse(reason, "the first line is too long");
    // The tag must end at a space or at the line's end; otherwise "skirmark-table 12" would pass
    // as this form.
    if (head.substr(0, TableMessageTag.size()) != TableMessageTag ||
        (head.size() > TableMessageTag.size() && head[TableMessageTag.size()] != ' '))
        return Refuse(reason, "not a table message");
    std::vector<std::string_view> words;
    std::string_view rest = head.substr(TableMessageTag.size());
    while (!rest.empty()) {
        if (rest.front() != ' ') return Refuse(reason, "words not parted by one space");
        rest.remove_prefix(1);
        const std::size_t space = rest.find(' ');
        // A space at 0 means two in a row, and an empty rest means one at the line's end. Both are
        // refused, so a message has just one spelling of its first line.
        if (space == 0 || rest.empty()) return Refuse(reason, "words not parted by one space");
        words.push_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space);
    }
    if (words.empty()) return Refuse(reason, "no kind");
    const KindName* kind = FindKind(words[0]);
    if (!kind) return Refuse(reason, "an unknown kind");
    // The extra one is the kind itself. From here on the switch below may index the kind's words
    // freely.
    if (static_cast<int>(words.size()) != kind->Words + 1) return Refuse(reason, "the wrong number of words");
    for (std::size_t i = 1; i < words.size(); ++i)
        if (!GoodWord(words[i])) return Refuse(reason, "a word with a control character or too long");
    TableMessage message;
    message.Kind = kind->Kind;
    if (kind->HasPayload) {
        // Only the line break is required here; the payload after it may be empty, except for
        // game-url, which is checked below.
        if (lineEnd == std::string_view::npos) return Refuse(reason, "no payload");
        const std::string_view payload = text.substr(lineEnd + 1);
        if (payload.size() > TableMessageMaxPayload) return Refuse(reason, "the payload is too large");
        message.Payload = std::string(payload);
    } else if (lineEnd != std::string_view::npos) {
        return Refuse(reason, "a payload where none belongs");
    }
    switch (message.Kind) {
    case TableMessageKind::Step:
    case TableMessageKind::Refused: message.Check = std::string(words[1]); break;
    case TableMessageKind::GamePart:
        message.GameId = std::string(words[1]);
        // Both numbers are read before they are compared: "2 2" passes, while "3 2" and "0 2" are
        // refused.
        if (!ReadCount(words[2], message.Part) || !ReadCount(words[3], message.Parts) || message.Parts == 0 ||
            message.Parts > TableMessageMaxParts || message.Part == 0 || message.Part > message.Parts)
            return Refuse(reason, "a part number out of range");
        break;
    case TableMessageKind::Ruler:
        message.From = std::string(words[1]);
        message.To = std::string(words[2]);
        break;
    case TableMessageKind::Seat:
        if (!ReadCount(words[1], message.Part) || message.Part == 0 || message.Part > 64)
            return Refuse(reason, "a player number out of range");
        break;
    case TableMessageKind::GameUrl:
        // The size must be at least 1, while a step count of 0 is accepted.
        if (!ReadCount(words[1], message.Bytes) || message.Bytes == 0 || !ReadCount(words[2], message.Steps))
            return Refuse(reason, "a size or step count out of range");
        message.Check = std::string(words[3]);
        if (message.Payload.empty() || message.Payload.size() > TableMessageMaxUrl)
            return Refuse(reason, "an address that is empty or too long");
        for (char ch : message.Payload)
            if (ch <= ' ' || ch > '~') return Refuse(reason, "an address with a space or a character it cannot hold");
        break;
    case TableMessageKind::GameRequest:
    case TableMessageKind::PartsRequest:
    case TableMessageKind::Chat: break;
    }
    // A step or chat line is one line; a part of a game may hold many.
    if ((message.Kind == TableMessageKind::Step || message.Kind == TableMessageKind::Chat) &&
        message.Payload.find_first_of("\r\n") != std::string::npos)
        return Refuse(reason, "a step or chat of more than one line");
    // On success reason is left as it was, so callers must test the returned optional and not the
    // reason.
    return message;
}

// The reader of what a table's room says: any text is either refused or read
// into a message that writes back to the same text and reads the same again;
// a game's address read from it holds nothing but what an address may.
#include "TableMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const auto message = ReadTableMessage(text, &reason);
    if (!message) {
        if (reason.empty()) std::abort();
        return 0;
    }
    const std::string written = WriteTableMessage(*message);
    if (written != text) std::abort();
    const auto again = ReadTableMessage(written);
    if (!again || again->Payload != message->Payload || again->Check != message->Check) std::abort();
    // A game's address is one short run of printable characters, and its game not empty.
    if (message->Kind == TableMessageKind::GameUrl) {
        if (message->Payload.empty() || message->Payload.size() > TableMessageMaxUrl || message->Bytes == 0) std::abort();
        for (char ch : message->Payload)
            if (ch <= ' ' || ch > '~') std::abort();
    }
    return 0;
}

// libFuzzer target over the game record reader.
//
// The input is a game file. With the first byte's lowest bit set, the rest is
// first given fresh check values (every line after the starting battlefield
// gets the value its chain calls for), so that the steps are read and made
// rather than stopped at the first check; otherwise the rest is read as it is.
// Whatever the file holds, the battlefield after the steps kept must be
// consistent, every step kept must have its description, and the game kept,
// written again, must read back whole with the same steps and the same
// battlefield.
#include "FuzzSupport.h"

#include "GameBattlefield.h"
#include "GameRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The text with every line after the start block checked anew.
std::string Resigned(std::string_view text) {
    std::string out;
    std::string check;
    std::size_t startLeft = 0;
    bool inStart = false, afterStart = false;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++number;
        if (afterStart) {
            const std::size_t hash = line.rfind(" #");
            if (hash != std::string::npos && line.size() - hash == 18) line.resize(hash);
            check = NextCheck(check, line);
            line += " #" + check;
        } else if (inStart) {
            check += line + "\r\n";
            if (--startLeft == 0) {
                afterStart = true;
                check = StartCheck(check);
            }
        } else if (number == 2 && line.rfind("start ", 0) == 0) {
            startLeft = static_cast<std::size_t>(std::strtoul(line.c_str() + 6, nullptr, 10));
            inStart = startLeft > 0;
            if (startLeft == 0) {
                afterStart = true;
                check = StartCheck("");
            }
        }
        out += line + "\r\n";
    }
    return out;
}

void CheckGame(const GameFileRead& read, Battlefield& m) {
    Require(read.Descriptions.size() == read.Record.Steps.size(), "a description for every step");
    if (!read.StartLoaded) {
        Require(read.Record.Steps.empty(), "steps without a start");
        return;
    }
    Require(read.Record.Players.size() >= 2, "at least two players");
    CheckBattlefield(m);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string text = (data[0] & 1) ? Resigned(rest) : std::string(rest);

    Battlefield m;
    FillZoomTables(m);
    const GameFileRead read = ReadGameFile(text, m);
    CheckGame(read, m);
    if (!read.StartLoaded) return 0;

    // The good part, written again, reads back whole.
    const std::string again = GameFileText(read.Record);
    Battlefield second;
    FillZoomTables(second);
    const GameFileRead reread = ReadGameFile(again, second);
    Require(reread.StartLoaded, "the start written again loads");
    Require(reread.ChangedAfter == -1, "the game written again has its chain whole");
    Require(reread.Record.Steps.size() == read.Record.Steps.size(), "the game written again has every step");
    Require(BattlefieldText(second) == BattlefieldText(m), "the game written again gives the same battlefield");
    return 0;
}

// libFuzzer target over reading, checking and decoding map files.
//
// The first byte of the input chooses the grid (1 or 2 areas across and
// down) and the flip and mirror flags of each area; the rest is cut into the
// areas' file contents at every "\x00\x00" pair. After every load the
// battlefield must be consistent: every picture, label and object on a hex
// of the battlefield, the counts matching their lists. The first area's file
// is also checked as --check does: its status must follow what it printed,
// and no control character may reach the terminal raw.
#include "FuzzSupport.h"

#include "LoadPipeline.h"
#include "MapCheck.h"
#include "MapFormat.h"
#include "SheetBoards.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// True when text holds a byte a terminal takes for a control: below 0x20 but
// tab and line feed, DEL, or a C1 control (0x80 to 0x9F) either as UTF-8
// (C2 80 .. C2 9F) or as a byte that is no part of a well-formed sequence.
bool HasTerminalControls(const std::string& text) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned ch = at(i);
        if (ch < 0x80) {
            if ((ch < 0x20 && ch != '\t' && ch != '\n') || ch == 0x7F) return true;
            ++i;
            continue;
        }
        // The length of a well-formed sequence starting here, or 1 for a lone byte.
        std::size_t length = ch >= 0xC2 && ch <= 0xDF ? 2 : ch >= 0xE0 && ch <= 0xEF ? 3 : ch >= 0xF0 && ch <= 0xF4 ? 4 : 1;
        if (i + length > text.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k) {
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) length = 1;
        }
        if (length == 2 && ch == 0xC2 && at(i + 1) <= 0x9F) return true;
        if (length == 1 && ch <= 0x9F) return true;
        i += length;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;

    const std::uint8_t choice = data[0];
    const int across = (choice & 1) ? 2 : 1;
    const int down = (choice & 2) ? 2 : 1;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

    AddGridAreas(
        FuzzBattlefield(), across, down, rest,
        [&](int a) { return "C:\\maps\\area" + std::to_string(a) + (choice & 0x80 ? ".scn" : ".map"); },
        [&](int a) {
            const bool flip = (choice >> (2 + (a - 1) % 2 * 2)) & 1;
            const bool mirror = (choice >> (3 + (a - 1) % 2 * 2)) & 1;
            return std::pair<bool, bool>{flip, mirror};
        });
    Battlefield& m = FuzzBattlefield();
    LoadBattlefield(m, NullUserInterface(), MemoryLoad());
    CheckBattlefield(FuzzBattlefield());

    // The map authors' check of the first area's file: its status follows
    // the lines printed, and nothing in them can drive a terminal.
    std::ostringstream out;
    const int status = CheckMapFiles(m, {"C:\\maps\\area1" + std::string(choice & 0x80 ? ".scn" : ".map")}, out, MemoryLoad());
    const std::string printed = out.str();
    Require(status >= CheckClean && status <= CheckLoadStopped, "check status");
    Require((status == CheckClean) == printed.empty(), "a clean check prints nothing, any other something");
    Require(printed.empty() || printed.back() == '\n', "the check's last line is not ended");
    Require(!HasTerminalControls(printed), "a control character reaches the terminal raw");

    // The board types the wizard reads of a sheet before a load come lower-cased, as the load reads them.
    if (const std::optional<SheetBoard> board = SheetBoardOfText(rest)) {
        for (const std::string* type : {&board->Type, &board->Above, &board->Right, &board->Below, &board->Left})
            Require(LowerCaseAscii(*type) == *type, "a board type is not lower-cased");
    }
    return 0;
}

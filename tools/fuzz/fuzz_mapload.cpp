// libFuzzer target over reading, checking and decoding map files.
//
// The first byte of the input chooses the grid (1 or 2 areas across and
// down) and the flip and mirror flags of each area; the rest is cut into the
// areas' file contents at every "\x00\x00" pair. After every load the
// battlefield must be consistent: every picture, label and object on a hex
// of the battlefield, the counts matching their lists.
#include "FuzzSupport.h"

#include "LoadPipeline.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;

    const std::uint8_t choice = data[0];
    const int across = (choice & 1) ? 2 : 1;
    const int down = (choice & 2) ? 2 : 1;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

    AddGridAreas(
        across, down, rest,
        [&](int a) { return "C:\\maps\\area" + std::to_string(a) + (choice & 0x80 ? ".scn" : ".map"); },
        [&](int a) {
            const bool flip = (choice >> (2 + (a - 1) % 2 * 2)) & 1;
            const bool mirror = (choice >> (3 + (a - 1) % 2 * 2)) & 1;
            return std::pair<bool, bool>{flip, mirror};
        });
    LoadBattlefield();
    CheckBattlefield();
    return 0;
}

// libFuzzer target over the whole round trip: a battlefield of up to 3 x 3
// areas, each flipped or mirrored as the input says, is loaded and joined at
// its seams, written as a scenario, reopened and written again. From the
// second write on, the text must not change: writing what was read gives back
// the same bytes.
//
// Input: byte 0 chooses the grid (1 to 3 across, 1 to 3 down), bytes 1 to 3
// hold a flip and a mirror bit for each of the nine areas; the rest is cut
// into the areas' file contents at every "\x00\x00" pair.
#include "FuzzSupport.h"

#include "ConsoleUserInterface.h"
#include "LoadPipeline.h"
#include "MergeMaps.h"
#include "ScenarioWriter.h"

#include <cstdint>
#include <ostream>
#include <string_view>

namespace {

// Opens text as a scenario file and returns what the writer makes of it.
// The loads join the sheets; nothing is shown.
LoadSettings RoundTripLoad() { return MemoryLoad(LoadStages{&MergeMaps, {}}); }

std::string Reopened(Battlefield& m, UserInterface& ui, const std::string& text, int& messages) {
    MemoryFiles()["/round/trip.scn"] = text;
    const int before = messages;
    m.ScenarioModified = false;
    OpenScenario(m, ui, "/round/trip.scn", RoundTripLoad());
    Require(messages == before, "a written scenario shows a message when it is reopened");
    CheckBattlefield(m);
    Require(m.HexCount() > 0, "a written scenario reopens empty");
    return ScenarioText(m, ui);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::ostream quiet(nullptr);
    static ConsoleUserInterface console(quiet, false);
    static int messages = 0;
    static const bool ready = [] {
        console.OnMessage = [](const ShownMessage&) { ++messages; };
        return true;
    }();
    (void)ready;
    if (size < 4) return 0;

    const int across = 1 + data[0] % 3;
    const int down = 1 + (data[0] / 3) % 3;
    const std::uint32_t turns = data[1] | (data[2] << 8) | (static_cast<std::uint32_t>(data[3]) << 16);
    std::string_view rest(reinterpret_cast<const char*>(data + 4), size - 4);

    AddGridAreas(
        FuzzBattlefield(), across, down, rest, [](int a) { return "/maps/area" + std::to_string(a) + ".map"; },
        [&](int a) {
            return std::pair<bool, bool>{(turns >> (2 * (a - 1))) & 1, (turns >> (2 * (a - 1) + 1)) & 1};
        });
    Battlefield& m = FuzzBattlefield();
    LoadBattlefield(m, console, RoundTripLoad());
    CheckBattlefield(m);
    if (m.HexCount() == 0) return 0;

    const std::string first = ScenarioText(m, console);
    const std::string second = Reopened(m, console, first, messages);
    const std::string third = Reopened(m, console, second, messages);
    Require(second == third, "the second and third writes differ");
    return 0;
}

// libFuzzer target over the rules file reader, and over what the rules it
// reads drive: any text gives rules or a reason, never both; rules written
// out read back the same; on a small battlefield of woods, water, roads and
// hills, every sight verdict follows its line and every cheapest path is
// continuous, within the battlefield and as dear as the plan says.
#include "FuzzSupport.h"

#include "FiringArcs.h"
#include "GameRules.h"
#include "HexTexts.h"
#include "LineOfSight.h"
#include "MovePlanner.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::int32_t kSize = 7;

// A 7 x 7 battlefield: heavy woods, water and rough here and there, a ridge
// of hills and a road down column 4.
const Battlefield& SmallBattlefield() {
    static const Battlefield battlefield = [] {
        Battlefield m;
        m.SubmapWidth = m.SubmapStride = m.TotalWidth = kSize;
        m.SubmapHeight = m.TotalHeight = kSize;
        m.Hexes.resize(static_cast<std::size_t>(kSize * kSize) + 1);
        const char* const kinds[] = {"Clear", "Heavy Woods", "Water", "Rough", "Light Woods"};
        for (std::int32_t i = 1; i <= kSize * kSize; ++i) {
            HexTerrain& hex = m.Hexes[static_cast<std::size_t>(i)];
            hex.SetDescription(kinds[(i * 7) % 5]);
            hex.Elevation = static_cast<std::int16_t>((i % 6 == 0) ? 3 : (i % 4 == 0) ? -1 : 0);
        }
        const int roadPicture = FindPictureByTag(TerrainGroup::Road, "14");
        for (std::int32_t Y = 1; Y <= kSize; ++Y) {
            m.TerrainPictures.push_back({TerrainGroup::Road, static_cast<std::int16_t>(roadPicture), HighPriority, 0});
            m.TerrainImageHexes.push_back({3, Y - 1});
            m.Hexes[static_cast<std::size_t>(m.HexIndex(4, Y))].SetDescription("Road");
        }
        return m;
    }();
    return battlefield;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RulesReading reading = ReadRules(text);
    Require(reading.Rules.has_value() != !reading.Error.empty(), "rules and a reason, or neither");
    if (!reading.Rules) return 0;
    const GameRules& rules = *reading.Rules;
    const RulesReading again = ReadRules(RulesText(rules));
    Require(again.Rules.has_value(), "written rules do not read back");
    // Class names that are not UTF-8 cannot pass the reader, so the text is exact.
    Require(*again.Rules == rules, "written rules read back otherwise");

    const Battlefield& m = SmallBattlefield();
    const HexCoord corners[] = {{1, 1}, {kSize, kSize}, {4, 1}, {1, kSize}, {3, 4}};
    for (const HexCoord from : corners) {
        for (const HexCoord to : corners) {
            const SightVerdict verdict = JudgeSight(m, rules, from, to);
            Require(verdict.Line.size() == static_cast<std::size_t>(HexDistance(from, to)) + 1, "the sight line's length");
            if (verdict.BlockedAt) {
                Require(*verdict.BlockedAt > 0 && *verdict.BlockedAt + 1 < verdict.Line.size(), "an end blocks");
            }
            Require(verdict.Cost >= 0, "a negative sight cost");
            if (!(from == to)) Require(ArcTowards(from, Side::Top, to).has_value(), "no arc to another hex");
        }
    }
    const MoveNetwork network(m, rules);
    for (int facing = 0; facing <= 6; facing += 3) {
        const MovePlan plan(network, {1, 1}, facing);
        for (std::int32_t Y = 1; Y <= kSize; ++Y) {
            for (std::int32_t X = 1; X <= kSize; ++X) {
                const std::optional<PlannedPath> path = plan.PathTo({X, Y});
                Require(path.has_value() == plan.CostTo({X, Y}).has_value(), "a cost without a path");
                if (!path) continue;
                Require(path->Cost == *plan.CostTo({X, Y}), "the path's cost");
                Require(path->Hexes.front() == HexCoord{1, 1} && path->Hexes.back() == HexCoord{X, Y}, "the path's ends");
                for (std::size_t k = 1; k < path->Hexes.size(); ++k)
                    Require(SideTowards(path->Hexes[k - 1], path->Hexes[k]).has_value(), "a path that jumps");
            }
        }
    }
    return 0;
}

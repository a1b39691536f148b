#pragma once
// Small map patches for the overview sheet and the About picture: hexes laid
// out in the map's geometry (columns step three quarters of a hex, odd
// zero-based columns half a hex lower) and stacked in the map's layer order.

#include "HexSides.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace art {

struct Board {
    const char* Name;
    QColor Background;
    QColor Label;
    bool Snow;
};
inline const Board Boards[] = {
    {"normal", QColor(32, 128, 0), QColor(224, 224, 224), false},
    {"dark", QColor(112, 48, 32), QColor(224, 224, 224), false},
    {"moonscape", QColor(144, 144, 144), QColor(224, 224, 224), false},
    {"snowfield", QColor(240, 240, 240), QColor(0, 0, 0), true},
    {"space", QColor(0, 0, 0), QColor(224, 224, 224), false},
};
const Board& BoardNamed(const char* name);

struct Hex {
    bool Water = false, Hill = false, Rough = false, Concrete = false, Asteroid = false;
    int Woods = 0;  // 1 light, 2 heavy
    std::set<int> Creek, Road;
    std::string Atmosphere, Planet, Arrow, Object;
    QRgb ObjectColour = 0xFFFFFFFF;
};

class Patch {
public:
    Patch(int columns, int rows) : columns_(columns), rows_(rows), hexes_(static_cast<std::size_t>(columns * rows)) {}
    Hex& At(int c, int r) { return hexes_[static_cast<std::size_t>(r * columns_ + c)]; }
    bool Inside(int c, int r) const { return c >= 0 && r >= 0 && c < columns_ && r < rows_; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // The hex across side n of zero-based (c, r), or nothing off the patch.
    // Zero-based odd columns are the battlefield's even ones, which sit lower.
    std::optional<std::pair<int, int>> Neighbour(int c, int r, Side side) const {
        const std::optional<HexCoord> next = ::Neighbour(columns_, rows_, c + 1, r + 1, side);
        if (!next) return std::nullopt;
        return std::make_pair(next->X - 1, next->Y - 1);
    }
    // The side of zero-based (c, r) that faces (c2, r2); 0 when they are not neighbours.
    static int SideTowards(int c, int r, int c2, int r2) {
        const std::optional<Side> side = ::SideTowards(HexCoord{c + 1, r + 1}, HexCoord{c2 + 1, r2 + 1});
        return side ? SideDigit(*side) : 0;
    }
    // A creek or road along a chain of neighbouring hexes; `enter` and
    // `leave` are the sides it comes in by and goes out by (0 for none).
    void Path(const std::vector<std::pair<int, int>>& chain, int enter, int leave, bool road) {
        for (std::size_t i = 0; i + 1 < chain.size(); ++i)
            if (!SideTowards(chain[i].first, chain[i].second, chain[i + 1].first, chain[i + 1].second))
                std::fprintf(stderr, "patch path: (%d,%d) and (%d,%d) are not neighbours\n", chain[i].first,
                             chain[i].second, chain[i + 1].first, chain[i + 1].second);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            auto& sides = road ? At(chain[i].first, chain[i].second).Road : At(chain[i].first, chain[i].second).Creek;
            if (i > 0) sides.insert(SideTowards(chain[i].first, chain[i].second, chain[i - 1].first, chain[i - 1].second));
            if (i + 1 < chain.size())
                sides.insert(SideTowards(chain[i].first, chain[i].second, chain[i + 1].first, chain[i + 1].second));
        }
        if (enter) (road ? At(chain.front().first, chain.front().second).Road : At(chain.front().first, chain.front().second).Creek).insert(enter);
        if (leave) (road ? At(chain.back().first, chain.back().second).Road : At(chain.back().first, chain.back().second).Creek).insert(leave);
    }

private:
    int columns_, rows_;
    std::vector<Hex> hexes_;
};

// The side digits of a set, ascending ("135").
std::string SideSet(const std::set<int>& sides);

// Draws the patch with its top-left corner at origin, `hex` pixels a hex:
// terrain classes 1, 2, 4, 3, 5 (elevation drops found around hills), hex
// outlines, objects, and the hex cursor on `cursor` unless it is (-1, -1).
void DrawPatch(QPainter& p, const std::map<std::string, QImage>& pictures, Patch& patch, const Board& board,
               QPointF origin, double hex, std::pair<int, int> cursor);

// The patches shown on the sheet.
Patch GreenPatch();
Patch SpacePatch();
Patch SnowPatch();
Patch AboutPatch();

}  // namespace art

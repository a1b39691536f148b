/*
 * Builds small hex scenes and paints them from a table of ready-made pictures. The scene builders
 * fill a Patch with terrain flags, side sets and object paths, but store neither pixels nor a
 * board, so a scene takes its ground colour and snow look from the board given to DrawPatch.
 * DrawPatch turns the fields into picture paths, which must match the keys of the picture table.
 * Patch::At does no bounds check, so the coordinates written into a builder must fit the size its
 * Patch was created with.
 */
#include "MapPatch.h"

#include "Artwork.h"

namespace art {

const Board& BoardNamed(const char* name) {
    // The first match wins, and an unknown name falls back to the first board, "normal". The name
    // must not be null, as it is compared with a std::string.
    for (const Board& b : Boards)
        if (std::string(b.Name) == name) return b;
    return Boards[0];
}

std::string SideSet(const std::set<int>& sides) {
    std::string s;
    for (int side : sides) s += static_cast<char>('0' + side);
    return s;
}

// Draws a patch the way the map stacks its layers: classes 1, 2, 4, 3, 5,
// outlines, objects, then the cursor on one hex.
void DrawPatch(QPainter& p, const std::map<std::string, QImage>& pictures, Patch& patch, const Board& board,
               QPointF origin, double hex, std::pair<int, int> cursor) {
    // The static empty image gives the returned reference something lasting to point at. Drawing a
    // null QImage does nothing, so a misspelt path shows up only as a missing picture.
    auto picture = [&](const std::string& path) -> const QImage& {
        static const QImage none;
        const auto it = pictures.find(path);
        return it == pictures.end() ? none : it->second;
    };
    // The last column needs its full width, and the extra half hex of height holds the lowered odd
    // columns. 7 x 5 hexes at 64 pixels give 6 * 48 + 64 = 352 by 320 + 32 = 352.
    const double width = (patch.Columns() - 1) * hex * 0.75 + hex;
    const double height = patch.Rows() * hex + hex / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(board.Background);
    p.drawRect(QRectF(origin, QSizeF(width, height)));
    auto box = [&](int c, int r) {
        return QRectF(origin + QPointF(c * hex * 0.75, r * hex + (c % 2 ? hex / 2 : 0)), QSizeF(hex, hex));
    };
    // Picks one of four pictures, 0 to 3, from the one-based coordinates, so a hex looks the same
    // on every run: (3, 0) gives (4 + 1) % 4 = 1.
    auto variant = [](int c, int r, const std::string& folder) {
        return folder + "/" + std::to_string((c + 1 + r + 1) % 4) + ".png";
    };
    auto draw = [&](int c, int r, const std::string& path) { p.drawImage(box(c, r), picture(path)); };
    auto isHill = [&](int c, int r) { return patch.Inside(c, r) && patch.At(c, r).Hill; };
    const char* woods = board.Snow ? "terrain/woods/snow/" : "terrain/woods/normal/";
    // The layer loop is outermost because the boxes of adjacent columns overlap by a quarter hex.
    // Going hex by hex instead would let one hex's ground cover its neighbour's woods.
    for (int layer : {1, 2, 4, 3, 5})
        for (int c = 0; c < patch.Columns(); ++c)
            for (int r = 0; r < patch.Rows(); ++r) {
                const Hex& h = patch.At(c, r);
                if (layer == 1) {
                    if (!h.Atmosphere.empty()) draw(c, r, "terrain/atmosphere/" + h.Atmosphere + ".png");
                    if (h.Water) draw(c, r, variant(c, r, "terrain/water"));
                    if (!h.Creek.empty()) draw(c, r, "terrain/creek/" + SideSet(h.Creek) + ".png");
                    if (!h.Arrow.empty()) draw(c, r, "terrain/arrow/" + h.Arrow + ".png");
                } else if (layer == 2) {
                    if (h.Concrete) draw(c, r, variant(c, r, "terrain/concrete"));
                    if (h.Hill) draw(c, r, variant(c, r, "terrain/hill"));
                } else if (layer == 4) {
                    if (h.Asteroid) draw(c, r, variant(c, r, "terrain/asteroid"));
                    if (h.Rough) draw(c, r, variant(c, r, "terrain/rough"));
                    if (!h.Road.empty()) draw(c, r, "terrain/road/" + SideSet(h.Road) + ".png");
                    if (!h.Planet.empty()) draw(c, r, "terrain/planet/" + h.Planet + ".png");
                } else if (layer == 3) {
                    if (!h.Hill) continue;
                    // Drops are worked out from the Hill flags on each draw. A side on the patch
                    // edge has no neighbour and gets none, so in GreenPatch the hill at (6, 2) has
                    // a single drop, towards (6, 3).
                    std::set<int> drops;
                    for (Side side : AllSides) {
                        const auto next = patch.Neighbour(c, r, side);
                        if (next && !isHill(next->first, next->second)) drops.insert(SideDigit(side));
                    }
                    if (!drops.empty()) draw(c, r, "terrain/elevation/" + SideSet(drops) + ".png");
                } else if (h.Woods) {
                    draw(c, r, variant(c, r, std::string(woods) + (h.Woods == 2 ? "heavy" : "light")));
                }
            }
    const std::string outline = board.Snow ? "outline/black/" : "outline/white/";
    for (int c = 0; c < patch.Columns(); ++c)
        for (int r = 0; r < patch.Rows(); ++r) {
            // The left test comes first, so a patch of one column uses the left picture.
            const char* part = c == 0 ? "left" : (c == patch.Columns() - 1 ? "right" : "normal");
            draw(c, r, outline + part + ".png");
        }
    for (int c = 0; c < patch.Columns(); ++c)
        for (int r = 0; r < patch.Rows(); ++r)
            if (!patch.At(c, r).Object.empty())
                p.drawImage(box(c, r), TintObject(picture(patch.At(c, r).Object), patch.At(c, r).ObjectColour));
    if (cursor.first >= 0) {
        // The cursor picture is 69 pixels square around a 64-pixel hex set in by 2, so offset and
        // size scale together. At 52 pixels a hex, s is 0.8125 and the picture is drawn about 56
        // pixels wide.
        const double s = hex / 64.0;
        const QRectF b = box(cursor.first, cursor.second);
        p.drawImage(QRectF(b.topLeft() - QPointF(2 * s, 2 * s), QSizeF(69 * s, 69 * s)),
                    picture("cursor/hexcursor.png"));
    }
}

Patch GreenPatch() {
    Patch patch(7, 5);
    // A lake in the lower left fed by a meandering creek from the top.
    for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 3}, {0, 4}, {1, 4}, {1, 3}}) patch.At(c, r).Water = true;
    // Side 4 of the last hex, (1, 2), leads down into the lake at (1, 3).
    patch.Path({{3, 0}, {3, 1}, {2, 1}, {2, 2}, {1, 2}}, 1, 4, false);
    // A side stream joining it.
    patch.Path({{5, 0}, {4, 0}, {3, 0}}, 2, 0, false);
    // A road from left to right, crossing the creek, with a branch to a paved yard.
    patch.Path({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, 5, 3, true);
    // Starts on a hex of the main road for the same reason. Both ends lie inside the patch, hence
    // no entry or exit side.
    patch.Path({{4, 2}, {4, 3}, {5, 3}, {5, 4}}, 0, 0, true);
    // A hill with its drops, woods, rough ground and a paved yard.
    for (auto [c, r] : std::vector<std::pair<int, int>>{{5, 1}, {6, 1}, {6, 2}, {5, 2}}) patch.At(c, r).Hill = true;
    for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}) patch.At(c, r).Woods = 2;
    for (auto [c, r] : std::vector<std::pair<int, int>>{{6, 2}, {3, 3}, {4, 4}}) patch.At(c, r).Woods = 1;
    patch.At(2, 3).Rough = true;
    patch.At(2, 4).Rough = true;
    for (auto [c, r] : std::vector<std::pair<int, int>>{{5, 4}, {6, 4}}) patch.At(c, r).Concrete = true;
    patch.At(3, 2).Object = "objects/vraxen.png";
    // The colour is a bit mask, not a blend: white becomes exactly this red, while a grey of 160
    // becomes (128, 32, 32).
    patch.At(3, 2).ObjectColour = qRgb(220, 50, 40);
    patch.At(5, 2).Object = "objects/thaldric.png";
    patch.At(5, 2).ObjectColour = qRgb(70, 130, 255);
    patch.At(2, 4).Object = "objects/vanguards4.png";
    patch.At(2, 4).ObjectColour = qRgb(255, 220, 40);
    return patch;
}

Patch SpacePatch() {
    Patch patch(5, 5);
    // The centre must keep a full ring of hexes around it, because the loop below dereferences
    // each neighbour without testing it.
    const int cc = 2, cr = 2;
    patch.At(cc, cr).Atmosphere = "core";
    patch.At(cc, cr).Planet = "lifeplanet";
    for (Side around : AllSides) {
        // Every hex around the centre lies inside the patch.
        const auto [c, r] = *patch.Neighbour(cc, cr, around);
        const int side = SideDigit(around);
        patch.At(c, r).Atmosphere = std::to_string(side);
        // The arrows point back at the planet.
        const int toward = SideDigit(Opposite(around));
        // Odd sides take the 8 arrows and even ones the 12; sides 1 to 3 are red, the rest blue.
        // Side 2 gives "12red" followed by the digit of the opposite side.
        patch.At(c, r).Arrow = std::to_string(side % 2 ? 8 : 12) + (side < 4 ? "red" : "blue") + std::to_string(toward);
    }
    patch.At(0, 0).Planet = "moon";
    patch.At(4, 4).Planet = "redplanet";
    for (auto [c, r] : std::vector<std::pair<int, int>>{{4, 0}, {3, 0}, {0, 4}, {1, 4}, {0, 3}}) patch.At(c, r).Asteroid = true;
    patch.At(4, 1).Object = "objects/morvane.png";
    patch.At(4, 1).ObjectColour = qRgb(80, 220, 90);
    return patch;
}

Patch SnowPatch() {
    Patch patch(5, 4);
    patch.Path({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}, 5, 3, true);
    // Crosses the road at (1, 2). Creek and Road are separate sets, and the road's later layer
    // puts it on top.
    patch.Path({{2, 0}, {2, 1}, {1, 1}, {1, 2}, {1, 3}}, 1, 4, false);
    for (auto [c, r] : std::vector<std::pair<int, int>>{{3, 0}, {4, 0}, {4, 1}}) patch.At(c, r).Woods = 2;
    for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 0}, {3, 3}, {0, 3}}) patch.At(c, r).Woods = 1;
    patch.At(3, 1).Object = "objects/grendax.png";
    patch.At(3, 1).ObjectColour = qRgb(200, 40, 40);
    return patch;
}

}  // namespace art

namespace art {

Patch AboutPatch() {
    // DrawAboutPicture draws this at 52 pixels a hex from (-10, -14) on a 470 x 270 image. Twelve
    // columns span 481 pixels and five rows 286, just enough to reach the right and bottom edges;
    // a smaller patch would leave a strip without hexes.
    Patch patch(12, 5);
    for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}, {0, 3}, {0, 4}}) patch.At(c, r).Water = true;
    patch.Path({{3, 0}, {3, 1}, {2, 1}, {1, 1}}, 1, 6, false);
    patch.Path({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}, {11, 3}}, 6, 3, true);
    patch.Path({{6, 3}, {6, 2}, {6, 1}, {6, 0}}, 0, 1, true);
    for (auto [c, r] : std::vector<std::pair<int, int>>{{8, 0}, {8, 1}, {9, 1}, {9, 2}}) patch.At(c, r).Hill = true;
    for (auto [c, r] : std::vector<std::pair<int, int>>{{4, 0}, {5, 0}, {4, 1}, {11, 1}, {11, 2}}) patch.At(c, r).Woods = 2;
    for (auto [c, r] : std::vector<std::pair<int, int>>{{2, 2}, {5, 2}, {10, 0}, {9, 1}, {3, 4}}) patch.At(c, r).Woods = 1;
    patch.At(3, 2).Rough = true;
    patch.At(10, 2).Rough = true;
    for (auto [c, r] : std::vector<std::pair<int, int>>{{5, 4}, {6, 4}}) patch.At(c, r).Concrete = true;
    // DrawAboutPicture puts the hex cursor on (7, 2), so moving this object means changing the
    // cursor there too.
    patch.At(7, 2).Object = "objects/vraxen.png";
    patch.At(7, 2).ObjectColour = qRgb(230, 60, 40);
    patch.At(9, 2).Object = "objects/grendax.png";
    patch.At(9, 2).ObjectColour = qRgb(70, 130, 255);
    patch.At(2, 3).Object = "objects/vanguards3.png";
    patch.At(2, 3).ObjectColour = qRgb(255, 230, 60);
    return patch;
}

}  // namespace art

// The embedded pictures (":/assets/..."): every catalogue group has its count,
// index order and Tags, and every picture exists with the right size and the
// shape the map relies on (transparency outside the hex, side-tagged pictures
// reaching exactly their sides, the object key colour).

#include "ObjectCatalogue.h"
#include "TerrainCatalogue.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

QImage Embedded(const std::string& path) {
    return QImage(QString::fromStdString(":/assets/" + path)).convertToFormat(QImage::Format_ARGB32);
}

bool HasSide(const std::string& sideSet, int side) { return sideSet.find(static_cast<char>('0' + side)) != std::string::npos; }

// Midpoints of sides 1 to 6 in the 64 x 64 frame.
constexpr double Midpoints[7][2] = {{0, 0}, {32, 0}, {56, 16}, {56, 48}, {32, 64}, {8, 48}, {8, 16}};

// Largest alpha among pixels 2 to 5 pixels inward from the midpoint of a side.
int AlphaNearSide(const QImage& image, int side) {
    const double mx = Midpoints[side][0], my = Midpoints[side][1];
    const double dx = 32 - mx, dy = 32 - my, length = std::hypot(dx, dy);
    int best = 0;
    for (double inward = 2; inward <= 5; inward += 1) {
        const int x = std::clamp(static_cast<int>(std::floor(mx + dx / length * inward)), 0, 63);
        const int y = std::clamp(static_cast<int>(std::floor(my + dy / length * inward)), 0, 63);
        best = std::max(best, qAlpha(image.pixel(x, y)));
    }
    return best;
}

std::vector<std::string> AllTerrainAndOutlinePaths() {
    std::vector<std::string> paths;
    for (const TerrainGroupInfo& info : TerrainGroups())
        for (int i = 0; i < static_cast<int>(info.Pictures.size()); ++i) paths.push_back(TerrainAssetPath(info.Group, i));
    for (OutlineColour colour : {OutlineColour::White, OutlineColour::Black})
        for (OutlinePart part : {OutlinePart::Left, OutlinePart::Normal, OutlinePart::Right})
            paths.push_back(OutlineAssetPath(colour, part));
    return paths;
}

std::vector<const ObjectPicture*> AllObjectPictures() {
    std::vector<const ObjectPicture*> pictures;
    for (const ObjectPicture& o : ObjectPictures()) pictures.push_back(&o);
    for (const ObjectPicture& b : BridgePictures())
        if (!b.Tag.empty()) pictures.push_back(&b);
    return pictures;
}

}  // namespace

TEST(Assets, GroupsHaveTheirCountsIndexOrderAndTags) {
    struct Row {
        TerrainGroup Group;
        int Count;
        const char* First;  // Tag (or file name) of index 0
        const char* Last;   // of the last index
    };
    const Row rows[] = {
        {TerrainGroup::Water, 4, "0", "3"},          {TerrainGroup::Creek, 63, "1", "123456"},
        {TerrainGroup::Arrow, 144, "2blue1", "24red6"}, {TerrainGroup::Atmosphere, 7, "core", "6"},
        {TerrainGroup::Concrete, 4, "0", "3"},       {TerrainGroup::Hill, 4, "0", "3"},
        {TerrainGroup::Elevation, 63, "1", "123456"}, {TerrainGroup::Asteroid, 4, "0", "3"},
        {TerrainGroup::Rough, 4, "0", "3"},          {TerrainGroup::Road, 57, "1", "123456"},
        {TerrainGroup::Planet, 5, "greenplanet", "yellowplanet"},
        {TerrainGroup::HeavyWoodsNormal, 4, "0", "3"}, {TerrainGroup::LightWoodsNormal, 4, "0", "3"},
        {TerrainGroup::HeavyWoodsSnow, 4, "0", "3"}, {TerrainGroup::LightWoodsSnow, 4, "0", "3"},
    };
    for (const Row& row : rows) {
        const auto& pictures = GroupInfo(row.Group).Pictures;
        ASSERT_EQ(static_cast<int>(pictures.size()), row.Count) << GroupInfo(row.Group).Folder;
        EXPECT_EQ(pictures.front().Name, row.First);
        EXPECT_EQ(pictures.back().Name, row.Last);
        for (int i = 0; i < row.Count; ++i) {
            const std::string path = TerrainAssetPath(row.Group, i);
            EXPECT_TRUE(QFile::exists(QString::fromStdString(":/assets/" + path))) << path;
            const auto& picture = pictures[static_cast<std::size_t>(i)];
            if (!picture.Tag.empty()) { EXPECT_EQ(FindPictureByTag(row.Group, picture.Tag), i) << picture.Tag; }
        }
    }
    // Side sets: the singles first, then the pairs in ascending order.
    const auto& creeks = GroupInfo(TerrainGroup::Creek).Pictures;
    EXPECT_EQ(creeks[5].Tag, "6");
    EXPECT_EQ(creeks[6].Tag, "12");
    EXPECT_EQ(creeks[7].Tag, "13");
    // Roads have no picture for two adjacent sides.
    for (const char* pair : {"12", "16", "23", "34", "45", "56"}) EXPECT_EQ(FindPictureByTag(TerrainGroup::Road, pair), -1);
    // Arrow index = 12 (strength / 2 - 1) + (6 if red) + (side - 1); the tooltip is the strength.
    struct Arrow { const char* Tag; int Index; const char* ToolTip; };
    for (const Arrow& a : {Arrow{"2blue1", 0, "2"}, Arrow{"2red1", 6, "2"}, Arrow{"14blue1", 72, "14"},
                           Arrow{"12red3", 68, "12"}, Arrow{"24red6", 143, "24"}}) {
        EXPECT_EQ(FindPictureByTag(TerrainGroup::Arrow, a.Tag), a.Index) << a.Tag;
        EXPECT_EQ(GroupInfo(TerrainGroup::Arrow).Pictures[static_cast<std::size_t>(a.Index)].ToolTip, a.ToolTip);
    }
    // Objects and bridges.
    const char* objects[] = {"unknown", "vanguards1", "vanguards2", "vanguards3", "vanguards4",
                             "vanguards5", "grendax", "morvane", "thaldric", "vraxen"};
    ASSERT_EQ(ObjectPictures().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(ObjectPictures()[i].Tag, objects[i]);
    ASSERT_EQ(BridgePictures().size(), 19u);
    EXPECT_EQ(BridgePictures()[1].Tag, "roadbridge13");
    EXPECT_EQ(BridgePictures()[18].Tag, "roadbridgerubble46");
    for (const ObjectPicture* o : AllObjectPictures())
        EXPECT_TRUE(QFile::exists(QString::fromStdString(":/assets/" + o->AssetPath))) << o->AssetPath;
}

TEST(Assets, EveryPictureHasItsSize) {
    struct Row { std::string Path; int Width, Height; };
    std::vector<Row> rows;
    for (const std::string& path : AllTerrainAndOutlinePaths()) rows.push_back({path, 64, 64});
    for (const ObjectPicture* o : AllObjectPictures()) rows.push_back({o->AssetPath, 64, 64});
    rows.push_back({HexCursorAsset, 69, 69});
    rows.push_back({MapPointerAsset, 32, 32});
    rows.push_back({FlipIconAsset, 16, 16});
    rows.push_back({MirrorIconAsset, 16, 16});
    for (const Row& row : rows) {
        const QImage image = Embedded(row.Path);
        ASSERT_FALSE(image.isNull()) << row.Path;
        EXPECT_EQ(image.width(), row.Width) << row.Path;
        EXPECT_EQ(image.height(), row.Height) << row.Path;
    }
    const QImage icon = Embedded(WindowIconAsset);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 32);
    // The About box shows its picture in a 3528 x 2028 twip box.
    const QImage about = Embedded(AboutPictureAsset);
    ASSERT_FALSE(about.isNull());
    EXPECT_NEAR(static_cast<double>(about.width()) / about.height(), 3528.0 / 2028.0, 0.02);
    EXPECT_GE(about.width(), 235);
}

TEST(Assets, TerrainAndOutlinesAreTransparentOutsideTheHex) {
    // The corners of the square, and points a few pixels outside each slanted side.
    const int outside[][2] = {{0, 0}, {63, 0}, {0, 63}, {63, 63}, {3, 3}, {60, 3}, {3, 60}, {60, 60}, {6, 10}, {57, 10}};
    for (const std::string& path : AllTerrainAndOutlinePaths()) {
        const QImage image = Embedded(path);
        ASSERT_FALSE(image.isNull()) << path;
        for (const auto& p : outside) EXPECT_EQ(qAlpha(image.pixel(p[0], p[1])), 0) << path << " at " << p[0] << "," << p[1];
    }
    // The atmosphere core is the one opaque picture: solid inside the hex.
    const QImage core = Embedded(TerrainAssetPath(TerrainGroup::Atmosphere, 0));
    for (const auto& p : {std::pair{32, 32}, std::pair{32, 2}, std::pair{32, 61}, std::pair{3, 32}, std::pair{60, 32},
                          std::pair{17, 3}, std::pair{46, 60}})
        EXPECT_EQ(qAlpha(core.pixel(p.first, p.second)), 255) << p.first << "," << p.second;
}

TEST(Assets, SideTaggedPicturesReachExactlyTheirSides) {
    for (TerrainGroup group : {TerrainGroup::Creek, TerrainGroup::Road, TerrainGroup::Elevation}) {
        const TerrainGroupInfo& info = GroupInfo(group);
        for (int i = 0; i < static_cast<int>(info.Pictures.size()); ++i) {
            const std::string& tag = info.Pictures[static_cast<std::size_t>(i)].Tag;
            const QImage image = Embedded(TerrainAssetPath(group, i));
            ASSERT_FALSE(image.isNull()) << tag;
            for (int side = 1; side <= 6; ++side) {
                const int alpha = AlphaNearSide(image, side);
                if (HasSide(tag, side))
                    EXPECT_GE(alpha, 64) << info.Folder << "/" << tag << " side " << side;
                else
                    EXPECT_EQ(alpha, 0) << info.Folder << "/" << tag << " side " << side;
            }
        }
    }
}

TEST(Assets, CreeksAndRoadsMeetTheirNeighboursAtTheSharedSide) {
    // Across side n the neighbour's side n + 3 lies on the same edge: the
    // pictures must put the same pixels there. Compare the column of pixels
    // each draws along its edge, reflected through the midpoint.
    for (TerrainGroup group : {TerrainGroup::Creek, TerrainGroup::Road}) {
        for (int side = 1; side <= 3; ++side) {
            const int opposite = side + 3;
            const QImage here = Embedded(TerrainAssetPath(group, FindPictureByTag(group, std::to_string(side))));
            const QImage there = Embedded(TerrainAssetPath(group, FindPictureByTag(group, std::to_string(opposite))));
            const double mx = Midpoints[side][0], my = Midpoints[side][1];
            const double ex = Midpoints[opposite][0], ey = Midpoints[opposite][1];
            // Along the edge direction, sample 1 pixel inside each picture.
            const double ax = 32 - mx, ay = 32 - my, length = std::hypot(ax, ay);
            const double tx = -ay / length, ty = ax / length;  // along the edge (near enough)
            for (int k = -6; k <= 6; ++k) {
                const double hx = mx + ax / length * 1.5 + tx * k, hy = my + ay / length * 1.5 + ty * k;
                // The same map point seen from the neighbour, 1.5 pixels on its own side.
                const double nx = ex - ax / length * 1.5 + tx * k, ny = ey - ay / length * 1.5 + ty * k;
                auto alphaAt = [](const QImage& image, double x, double y) {
                    return qAlpha(image.pixel(std::clamp(static_cast<int>(std::floor(x)), 0, 63),
                                              std::clamp(static_cast<int>(std::floor(y)), 0, 63)));
                };
                EXPECT_NEAR(alphaAt(here, hx, hy), alphaAt(there, nx, ny), 90)
                    << GroupInfo(group).Folder << " side " << side << " offset " << k;
            }
        }
    }
}

TEST(Assets, ObjectPicturesAreGreyOnTheKeyColour) {
    for (const ObjectPicture* o : AllObjectPictures()) {
        const QImage image = Embedded(o->AssetPath);
        ASSERT_FALSE(image.isNull()) << o->AssetPath;
        const QRgb key = image.pixel(0, 0);
        EXPECT_EQ(qRed(key), 255) << o->AssetPath;
        EXPECT_EQ(qGreen(key), 128) << o->AssetPath;
        EXPECT_EQ(qBlue(key), 128) << o->AssetPath;
        EXPECT_EQ(static_cast<std::uint32_t>(qRed(key) + 256 * qGreen(key) + 65536 * qBlue(key)), ObjectKeyColor);
        int white = 0, drawn = 0, coloured = 0, translucent = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) != 255) ++translucent;
                if ((p & 0xFFFFFFu) == (key & 0xFFFFFFu)) continue;
                ++drawn;
                if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) ++coloured;
                if (qRed(p) >= 235) ++white;  // near white: shows close to the full colour
            }
        EXPECT_EQ(translucent, 0) << o->AssetPath;
        EXPECT_EQ(coloured, 0) << o->AssetPath << ": white, greys and black only, so the colour mask tints it";
        EXPECT_GT(drawn, 200) << o->AssetPath;
        if (!o->Tag.starts_with("roadbridge")) { EXPECT_GT(white, 30) << o->AssetPath << ": white parts show the colour"; }
    }
}

TEST(Assets, CursorAndPointerFrameTheirSpots) {
    // The hex cursor: yellow along the edges of a hex 2 pixels in from the left and top, clear inside.
    const QImage cursor = Embedded(HexCursorAsset);
    for (const auto& p : {std::pair{34, 2}, std::pair{34, 66}, std::pair{10, 18}, std::pair{58, 50}}) {
        const QRgb c = cursor.pixel(p.first, p.second);
        EXPECT_GT(qAlpha(c), 200) << p.first << "," << p.second;
        EXPECT_GT(qRed(c), 180);
        EXPECT_GT(qGreen(c), 150);
        EXPECT_LT(qBlue(c), 140);
    }
    for (const auto& p : {std::pair{34, 34}, std::pair{0, 0}, std::pair{68, 68}, std::pair{34, 10}})
        EXPECT_EQ(qAlpha(cursor.pixel(p.first, p.second)), 0) << p.first << "," << p.second;
    // The magnifier: the lens ring stands evenly around the hot spot (9, 8).
    const QImage pointer = Embedded(MapPointerAsset);
    EXPECT_GT(qAlpha(pointer.pixel(9, 8)), 200);
    for (const auto& p : {std::pair{15, 8}, std::pair{2, 8}, std::pair{9, 1}, std::pair{9, 14}}) {
        const QRgb c = pointer.pixel(p.first, p.second);
        EXPECT_GT(qAlpha(c), 200) << p.first << "," << p.second;
        EXPECT_LT(qGray(c), 110) << p.first << "," << p.second;
    }
}

TEST(Assets, TurnableObjectsStayInsideTheirTurningCircle) {
    // Walker units are turned about the centre of the picture; any part
    // farther than 32 pixels from it would be cut off at some facing.
    for (const ObjectPicture& o : ObjectPictures()) {
        if (!o.TakesFacing) continue;
        const QImage image = Embedded(o.AssetPath);
        const QRgb key = image.pixel(0, 0) & 0xFFFFFFu;
        int outside = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if ((image.pixel(x, y) & 0xFFFFFFu) != key && std::hypot(x + 0.5 - 32, y + 0.5 - 32) > 32.0) ++outside;
        EXPECT_EQ(outside, 0) << o.AssetPath;
    }
}

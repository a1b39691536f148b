// docs/catalogue.png: every picture of the program, labelled, on the board
// colours, with small map patches laid out in the map's hex geometry to show
// how neighbouring pictures join.

#include "ArtCommon.h"
#include "Artwork.h"
#include "MapPatch.h"

#include <QtGui/QFontMetricsF>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace art {

namespace {

constexpr int SheetWidth = 1560;
constexpr int Margin = 16;
// The 12 spare pixels are split evenly by Grid, 6 on each side of a picture.
constexpr int Cell = 76;      // picture 64 plus gap
constexpr int CellHigh = 82;  // picture plus label

// Lays the page out from top to bottom on one tall image. `y_` is the top of the next free band:
// Heading and Grid draw there and move it down, while Text draws where it is told and leaves it
// alone. Callers change it through Y() to place things by hand.
class Sheet {
public:
    // The image cannot grow while it is being painted, so it starts far taller than needed and
    // Finish cuts it to the used height. Anything drawn below 12000 pixels would be lost.
    explicit Sheet(const std::map<std::string, QImage>& pictures)
        : pictures_(pictures), image_(SheetWidth, 12000, QImage::Format_ARGB32_Premultiplied) {
        image_.fill(QColor(44, 46, 50));
        p_.begin(&image_);
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setRenderHint(QPainter::SmoothPixmapTransform);
    }

    // An unknown path gives a null image, which draws as an empty cell above its label. The result
    // refers to the map entry or to the static image, so its address can be kept in Item::Under as
    // long as the map lives.
    const QImage& Picture(const std::string& path) const {
        static const QImage none;
        const auto it = pictures_.find(path);
        return it == pictures_.end() ? none : it->second;
    }

    QPainter& Painter() { return p_; }
    int& Y() { return y_; }

    // `at` is the left end of the text's baseline, not its top corner. The pen and font stay set
    // on the painter afterwards.
    void Text(const QString& text, QPointF at, double size, const QColor& colour, bool bold = false) {
        p_.setPen(colour);
        p_.setFont(ArtFont(size, bold));
        p_.drawText(at, text);
    }

    // Moves down 44 pixels in all without a note and 64 with one, including the gap of 14 above
    // the title.
    void Heading(const QString& title, const QString& note = QString()) {
        y_ += 14;
        Text(title, QPointF(Margin, y_ + 20), 19, QColor(250, 250, 245), true);
        if (!note.isEmpty()) Text(note, QPointF(Margin, y_ + 40), 12, QColor(190, 194, 200));
        y_ += note.isEmpty() ? 30 : 50;
    }

    // One labelled picture per cell, in rows, on a panel of the board colour.
    struct Item {
        QImage Image;
        QString Label;
        // Not owned: the image must stay alive until Grid has drawn the item.
        const QImage* Under = nullptr;  // drawn first (the atmosphere core under a planet)
    };
    // Draws a caption and, below it, a panel just wide enough for the fullest row. With `columns`
    // at 0 the row length follows from the sheet width: (1560 - 32 - 16) / 76 gives 19 cells.
    void Grid(const QString& caption, const std::vector<Item>& items, const Board& board, int columns = 0) {
        const int perRow = columns ? columns : (SheetWidth - 2 * Margin - 16) / Cell;
        // Rounds up so a part-filled last row counts: 21 items at 19 per row need 2 rows.
        const int rows = (static_cast<int>(items.size()) + perRow - 1) / perRow;
        const int used = std::min(perRow, static_cast<int>(items.size()));
        const QRectF panel(Margin, y_ + 22, used * Cell + 16, rows * CellHigh + 12);
        Text(caption, QPointF(Margin, y_ + 16), 12.5, QColor(235, 235, 230), true);
        p_.setPen(Qt::NoPen);
        p_.setBrush(board.Background);
        p_.drawRoundedRect(panel, 4, 4);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
            // Pictures smaller than 64 pixels start at this same corner, so they sit at the top
            // left of their cell rather than in its middle.
            const QPointF at(panel.left() + 8 + col * Cell + (Cell - 64) / 2.0, panel.top() + 8 + row * CellHigh);
            const QRectF box(at, QSizeF(items[i].Image.width() > 64 ? 64 : items[i].Image.width(),
                                        items[i].Image.height() > 64 ? 64 : items[i].Image.height()));
            // Goes first so that the item's own picture covers it.
            if (items[i].Under) p_.drawImage(QRectF(at, QSizeF(64, 64)), *items[i].Under);
            // The 69-pixel cursor picture is larger than the usual frame, so it is shifted to
            // overhang the 64-pixel area by 2 pixels at the top left and 3 at the bottom right.
            if (items[i].Image.width() == 69)
                p_.drawImage(QRectF(at - QPointF(2, 2), QSizeF(69, 69)), items[i].Image);
            else
                p_.drawImage(box.topLeft(), items[i].Image);
            p_.setFont(ArtFont(10, false));
            p_.setPen(board.Label);
            // The label box spans the full cell width of 76 and ends 79 pixels below the picture's
            // top, inside the row height of 82.
            p_.drawText(QRectF(at.x() - 6, at.y() + 65, 76, 14), Qt::AlignHCenter | Qt::AlignTop, items[i].Label);
        }
        // Must match the panel's offset of 22 above, plus a gap of 10. One row has a panel 94 high
        // and so moves the page down by 126.
        y_ += 22 + static_cast<int>(panel.height()) + 10;
    }

    // The painter has to end before the image is copied, so this is the last call on a Sheet;
    // drawing afterwards would have no active painter.
    QImage Finish() {
        p_.end();
        return image_.copy(0, 0, SheetWidth, y_ + Margin).convertToFormat(QImage::Format_ARGB32);
    }

private:
    // Held by reference, so the caller's map must outlive the sheet.
    const std::map<std::string, QImage>& pictures_;
    QImage image_;
    // Declared after the image so that it is destroyed first; a painter must not outlive the image
    // it paints on.
    QPainter p_;
    int y_ = 0;
};

}  // namespace

// Builds the page section by section, each starting where the last one left Y(). Labels use
// whichever font family LoadFonts has set by then.
QImage DrawCatalogueSheet(const std::map<std::string, QImage>& pictures) {
    Sheet sheet(pictures);
    using Item = Sheet::Item;
    sheet.Y() = 8;
    sheet.Text(QStringLiteral("Skirmark Mapping System: the pictures"), QPointF(Margin, 40), 26, QColor(255, 255, 250), true);
    sheet.Text(QStringLiteral("Drawn by tools/artgen; every file lives below assets/ under the name shown."),
               QPointF(Margin, 62), 13, QColor(190, 194, 200));
    // The title lines were placed at fixed heights and did not move the page down, so the start of
    // the first section is set by hand.
    sheet.Y() = 72;

    // Patches: the pictures laid out in the map's hex geometry.
    sheet.Heading(QStringLiteral("Map patches"),
                  QStringLiteral("Columns step 48 pixels, every second column 32 pixels lower; the layers stack as on "
                                 "the map. Creeks and roads meet at the shared side midpoints."));
    {
        Patch green = GreenPatch(), space = SpacePatch(), snow = SnowPatch();
        // All the patches hang from this one height, side by side, at fixed distances from the
        // left margin.
        const int top = sheet.Y();
        DrawPatch(sheet.Painter(), pictures, green, BoardNamed("normal"), QPointF(Margin, top), 64, {3, 2});
        DrawPatch(sheet.Painter(), pictures, space, BoardNamed("space"), QPointF(Margin + 370, top), 64, {-1, -1});
        DrawPatch(sheet.Painter(), pictures, snow, BoardNamed("snowfield"), QPointF(Margin + 650, top), 64, {-1, -1});
        // The green patch again at zoom level 8 (51 screen pixels a hex) and level 4 (26).
        Patch again = GreenPatch();
        DrawPatch(sheet.Painter(), pictures, again, BoardNamed("normal"), QPointF(Margin + 930, top), 51.2, {3, 2});
        Patch small = GreenPatch();
        DrawPatch(sheet.Painter(), pictures, small, BoardNamed("normal"), QPointF(Margin + 1230, top), 25.6, {-1, -1});
        sheet.Text(QStringLiteral("zoom 8"), QPointF(Margin + 930, top + 300), 11, QColor(200, 200, 200));
        sheet.Text(QStringLiteral("zoom 4"), QPointF(Margin + 1230, top + 152), 11, QColor(200, 200, 200));
        // Drawing the patches does not move Y(), so a fixed band of 352 pixels plus a gap is
        // reserved. A taller patch would run into the next heading.
        sheet.Y() = top + 352 + 12;
    }

    // One of each kind on every board colour.
    sheet.Heading(QStringLiteral("On every board colour"));
    for (const Board& board : Boards) {
        // Boards marked as snow get the snow woods and the black outline; the others get the
        // normal woods and the white outline.
        const std::string woods = board.Snow ? "terrain/woods/snow/" : "terrain/woods/normal/";
        const std::string outline = board.Snow ? "outline/black/normal.png" : "outline/white/normal.png";
        // Holds exactly 20 items to fill the single row of 20 columns asked for below. That panel
        // ends at x = 1552, 8 pixels from the sheet's edge, so one more column would not fit and
        // one more item starts a second row.
        std::vector<Item> items = {
            {sheet.Picture("terrain/water/1.png"), "water"},
            {sheet.Picture("terrain/creek/14.png"), "creek 14"},
            {sheet.Picture("terrain/creek/135.png"), "creek 135"},
            {sheet.Picture("terrain/road/14.png"), "road 14"},
            {sheet.Picture("terrain/road/246.png"), "road 246"},
            {sheet.Picture("terrain/concrete/0.png"), "concrete"},
            {sheet.Picture("terrain/hill/0.png"), "hill"},
            {sheet.Picture("terrain/elevation/123.png"), "elev. 123"},
            {sheet.Picture("terrain/rough/0.png"), "rough"},
            {sheet.Picture("terrain/asteroid/0.png"), "asteroid"},
            {sheet.Picture(woods + "heavy/0.png"), "heavy woods"},
            {sheet.Picture(woods + "light/0.png"), "light woods"},
            {sheet.Picture("terrain/arrow/12red3.png"), "12red3"},
            {sheet.Picture("terrain/arrow/8blue6.png"), "8blue6"},
            {sheet.Picture("terrain/planet/lifeplanet.png"), "life planet", &sheet.Picture("terrain/atmosphere/core.png")},
            {sheet.Picture(outline), "outline"},
            {sheet.Picture("cursor/hexcursor.png"), "cursor"},
            {TintObject(sheet.Picture("objects/vraxen.png"), qRgb(230, 50, 40)), "vraxen"},
            {TintObject(sheet.Picture("objects/vanguards3.png"), qRgb(60, 120, 255)), "vanguards3"},
            {TintObject(sheet.Picture("objects/unknown.png"), qRgb(255, 255, 255)), "unknown"},
        };
        sheet.Grid(QString::fromUtf8(board.Name), items, board, 20);
    }

    // Every terrain group in index order.
    sheet.Heading(QStringLiteral("Terrain catalogue"), QStringLiteral("Each group in index order, labelled by Tag (or by file name)."));
    for (const TerrainGroupInfo& info : TerrainGroups()) {
        std::vector<Item> items;
        // The loop index is also the catalogue index from which the asset path is made, so the
        // order of the pictures must not be changed here.
        for (int i = 0; i < static_cast<int>(info.Pictures.size()); ++i) {
            const CataloguePicture& pic = info.Pictures[static_cast<std::size_t>(i)];
            Item item{sheet.Picture(TerrainAssetPath(info.Group, i)),
                      QString::fromStdString(pic.Tag.empty() ? pic.Name : pic.Tag)};
            // The life planet is shown on top of the atmosphere core; the pointer refers to the
            // caller's map, so it stays valid when the item is copied into the list.
            if (info.Group == TerrainGroup::Planet && i == LifePlanet) item.Under = &sheet.Picture("terrain/atmosphere/core.png");
            items.push_back(item);
        }
        // Picks the ground for each group: space for arrows, atmosphere, asteroids and planets,
        // snow for the snow woods, and the normal board for the rest.
        const bool space = info.Group == TerrainGroup::Arrow || info.Group == TerrainGroup::Atmosphere ||
                           info.Group == TerrainGroup::Asteroid || info.Group == TerrainGroup::Planet;
        const bool snow = info.Group == TerrainGroup::HeavyWoodsSnow || info.Group == TerrainGroup::LightWoodsSnow;
        const Board& board = BoardNamed(space ? "space" : (snow ? "snowfield" : "normal"));
        sheet.Grid(QStringLiteral("%1  (%2, %3 pictures)")
                       .arg(QString::fromUtf8(info.Folder), QString::fromUtf8(info.Array))
                       .arg(info.Pictures.size()),
                   items, board);
    }
    {
        std::vector<Item> white, black;
        // Indexed by the numeric value of OutlinePart, so the order must follow that enum.
        const char* names[] = {"left", "normal", "right"};
        for (int part = 0; part < 3; ++part) {
            white.push_back({sheet.Picture(OutlineAssetPath(OutlineColour::White, OutlinePart(part))), names[part]});
            black.push_back({sheet.Picture(OutlineAssetPath(OutlineColour::Black, OutlinePart(part))), names[part]});
        }
        // Remembered so that the second panel can start at the same height as the first.
        const int top = sheet.Y();
        sheet.Grid(QStringLiteral("outline/white"), white, BoardNamed("normal"));
        const int after = sheet.Y();
        sheet.Y() = top;
        // Second panel beside the first.
        QPainter& p = sheet.Painter();
        p.save();
        // Grid always starts at the left margin, so the painter itself is moved. The first panel
        // ends at x = 260 (16 + 3 * 76 + 16) and the second begins at 316. Save and restore keep
        // the shift from affecting later sections.
        p.translate(300, 0);
        sheet.Grid(QStringLiteral("outline/black"), black, BoardNamed("snowfield"));
        p.restore();
        // Continues below the taller of the two panels.
        sheet.Y() = std::max(after, sheet.Y());
    }

    // Objects: as stored (on the key colour) and as the map tints them.
    sheet.Heading(QStringLiteral("Object pictures"),
                  QStringLiteral("As stored, on the key colour, then as the map shows them in four colours (facing 4)."));
    {
        std::vector<Item> raw;
        for (const ObjectPicture& o : ObjectPictures()) raw.push_back({sheet.Picture(o.AssetPath), QString::fromStdString(o.Tag)});
        sheet.Grid(QStringLiteral("objects"), raw, BoardNamed("moonscape"));
        // Paired by index with the board names below: white on normal, red on dark, blue on
        // snowfield, yellow on space. Both lists need an entry for each round of the loop.
        const QRgb colours[] = {qRgb(255, 255, 255), qRgb(230, 50, 40), qRgb(60, 120, 255), qRgb(255, 230, 60)};
        const char* boards[] = {"normal", "dark", "snowfield", "space"};
        for (int k = 0; k < 4; ++k) {
            std::vector<Item> tinted;
            for (const ObjectPicture& o : ObjectPictures())
                tinted.push_back({TintObject(sheet.Picture(o.AssetPath), colours[k]), QString::fromStdString(o.Tag)});
            sheet.Grid(QStringLiteral("on %1").arg(QString::fromUtf8(boards[k])), tinted, BoardNamed(boards[k]));
        }
        std::vector<Item> bridges;
        // The label drops the first 10 characters, the length of "roadbridge", so a rubble bridge
        // is labelled from "rubble" on. Entries with an empty tag are skipped, and must be, since
        // substr throws when the start lies past the end.
        for (const ObjectPicture& b : BridgePictures())
            if (!b.Tag.empty()) bridges.push_back({sheet.Picture(b.AssetPath), QString::fromStdString(b.Tag.substr(10))});
        sheet.Grid(QStringLiteral("objects/bridges  (roadbridge.. / roadbridgerubble..)"), bridges, BoardNamed("moonscape"));
    }

    // Everything else.
    sheet.Heading(QStringLiteral("Cursor, pointer and icons"));
    {
        const int top = sheet.Y();
        // Grid draws these pictures at their own size, so the large window icon is first reduced
        // to the 64-pixel frame.
        std::vector<Item> misc = {
            {sheet.Picture(HexCursorAsset), "hexcursor"},
            {sheet.Picture(MapPointerAsset), "magnifier"},
            {sheet.Picture(FlipIconAsset), "flip"},
            {sheet.Picture(MirrorIconAsset), "mirror"},
            {sheet.Picture(WindowIconAsset).scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "window icon"},
        };
        sheet.Grid(QStringLiteral("on normal"), misc, BoardNamed("normal"));
        sheet.Grid(QStringLiteral("on snowfield"), misc, BoardNamed("snowfield"));
        QPainter& p = sheet.Painter();
        // The pointer and the icons at their real size, as the system shows them.
        const QImage& about = sheet.Picture(AboutPictureAsset);
        sheet.Text(QStringLiteral("about/about.png"), QPointF(520, top + 16), 12.5, QColor(235, 235, 230), true);
        p.drawImage(QPointF(520, top + 22), about);
        const QImage& icon = sheet.Picture(WindowIconAsset);
        sheet.Text(QStringLiteral("icons/skirmark.png"), QPointF(1010, top + 16), 12.5, QColor(235, 235, 230), true);
        // One stored icon, scaled by the painter to 128, 32 and 16 pixels to show how it holds up
        // when small.
        p.drawImage(QRectF(1010, top + 22, 128, 128), icon);
        p.drawImage(QRectF(1150, top + 22, 32, 32), icon);
        p.drawImage(QRectF(1190, top + 22, 16, 16), icon);
        // The two panels on the left take 252 pixels together, so an About picture higher than 218
        // decides where the page ends.
        sheet.Y() = std::max(sheet.Y(), top + 22 + about.height() + 12);
    }
    return sheet.Finish();
}

}  // namespace art
